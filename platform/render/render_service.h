// The drawing service: in the frame's Draw step it draws every enabled camera on an active object, in order of
// depth, into whatever framebuffer is bound (the window's, or the offscreen one of gl_context.h).
//
// A frame of one camera: set its viewport, clear as its flags say, draw the renderers it sees, then run its draw
// callbacks (widgets). Nothing is drawn when there is no GL context, so the windowless player plays exactly as
// one that draws.
#pragma once

#include <vector>

#include "platform/scene/service.h"

namespace engine {

class Camera;

class RenderService : public Service {
public:
    void Draw(World& world) override;
    // Draws one camera now; for pictures of a single view.
    void DrawCamera(World& world, Camera& camera);
    // Cameras that draw this frame, in drawing order.
    static std::vector<Camera*> DrawOrder(World& world);

    // Skips drawing while false, for runs that only need pictures now and then.
    bool drawing = true;
};

}  // namespace engine
