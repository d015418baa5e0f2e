/*
 * Starts the diagnostic scenes by name and contains the touch scene itself. TouchMarks reads the
 * touches in each update, logs them and appends marks to the list in TouchPainter, which paints
 * the whole list again whenever it draws. The component finds the painter through the world, so
 * the painter has to be provided first.
 */
#include "app/test_scenes.h"

#include <vector>

#include <GLES3/gl3.h>

#include "app/start_game.h"
#include "platform/render/render_service.h"
#include "platform/scene/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace {

using namespace engine;

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "canceled";
    }
    return "?";
}

// Paints the marks in the drawing step, with scissored clears, which need nothing but a context.
class TouchPainter : public Service {
public:
    // Positions with the phase they were seen in. Nothing empties the list, so the trails stay
    // until the scene ends.
    std::vector<std::pair<vec2, TouchPhase>> marks;

    // Draws when the drawing service does, into the bound framebuffer, which is the screen's size.
    void Draw(World& world) override {
        auto* render = world.Find<RenderService>();
        // Without a drawing service, or while it is not drawing, nothing may be painted.
        if (!render || !render->drawing) return;
        // glClear fills the whole framebuffer unless the scissor test is on. It goes off again at
        // the end, or later clears would be cut to the last mark.
        glEnable(GL_SCISSOR_TEST);
        Fill(0, 0, world.device().screenWidth, world.device().screenHeight, {0.5f, 0.5f, 0.5f, 1});
        for (auto& [p, phase] : marks) {
            // Red for a beginning, blue for an end; everything else is green, a canceled touch
            // included.
            Color c = phase == TouchPhase::Began   ? Color{1, 0, 0, 1}
                      : phase == TouchPhase::Ended ? Color{0, 0, 1, 1}
                                                   : Color{0, 1, 0, 1};
            // Four pixels to each side of the centre make 9: a touch at x = 100 covers 96 to 104.
            Fill(int(p.x) - 4, int(p.y) - 4, 9, 9, c);
        }
        glDisable(GL_SCISSOR_TEST);
    }

private:
    static void Fill(int x, int y, int w, int h, Color c) {
        glScissor(x, y, w, h);
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

class TouchMarks : public Component {
public:
    void OnApplicationFocus(bool focused) override {
        Log::Debug("focus {} at frame {}", focused ? "on" : "off", world().time().frameCount);
    }
    void Update() override {
        Input& input = world().input();
        auto& marks = world().Get<TouchPainter>().marks;
        for (const Touch& t : input.touches()) {
            Log::Debug("touch {} {} {} {}", t.fingerId, PhaseName(t.phase), int(t.position.x), int(t.position.y));
            // A resting finger is logged in each update but adds no mark, which would only repeat
            // the last one.
            if (t.phase != TouchPhase::Stationary) marks.push_back({t.position, t.phase});
        }
        if (input.backKeyDown()) {
            Log::Debug("back key at frame {}", world().time().frameCount);
            world().Quit();
        }
    }
};
ENGINE_COMPONENT(TouchMarks);

}  // namespace

bool StartTestScene(World& world, std::string_view name) {
    if (name == "showcase") {
        ProvideEngineServices(world);
        StartShowcase(world);
        return true;
    }
    if (name != "touches") return false;
    // Play has already provided this service; the check serves a caller that has not, since the
    // painter draws nothing without it.
    if (!world.Find<RenderService>()) world.Provide(std::make_unique<RenderService>());
    world.Provide(std::make_unique<TouchPainter>());
    world.CreateObject("Touches")->AddComponent<TouchMarks>();
    return true;
}
