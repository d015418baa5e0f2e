// The showcase: a diagnostic scene with every part of the engine at work, for screenshots and the window test.
#include "app/test_scenes.h"
#include "platform/data/templates.h"
#include "platform/scene/log.h"
#include "platform/scene/registry.h"
#include "platform/ui/event_listener.h"

namespace {

using namespace engine;

// Says in the debug log which button of the list was tapped, and how a drag went.
class ShowcaseItem : public Component, public WidgetHandler {
public:
    void OnClick() override { Log::Debug("showcase: tapped {}", name()); }
    void OnDragEnd() override { Log::Debug("showcase: dragged from {}", name()); }
};
ENGINE_COMPONENT(ShowcaseItem);

}  // namespace

void StartShowcase(World& world) { Templates::Instantiate("Diagnostics/Showcase", world); }
