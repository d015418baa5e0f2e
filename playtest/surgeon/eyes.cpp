/*
 * Turns the state of the scene into screen points a finger could touch, or an empty result where
 * nothing can be seen or reached. World points are projected through the main or the tool camera
 * and checked against the screen, while hit tests and physics rays tell what a touch at a pixel
 * would meet. OnOperatingArea is the gate shared by the searches for points on the patient: a
 * widget over a pixel rules it out before a ray is cast there. Nothing is cached, so a result
 * holds for the moment of the call.
 */
#include "playtest/surgeon/eyes.h"

#include <algorithm>
#include <cmath>

#include "body/body_layers.h"
#include "operation/select_tool.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "playtest/locate.h"
#include "playtest/surgeon/screen_parts.h"

namespace playtest {

using engine::vec2;
using engine::vec3;

vec2 Eyes::screen() const { return {float(world_.device().screenWidth), float(world_.device().screenHeight)}; }

engine::Object* Eyes::Showing(std::string_view name) const {
    engine::Object* o = world_.FindObject(name).ifAlive();
    return o && o->activeInHierarchy() ? o : nullptr;
}

std::vector<engine::Object*> Eyes::ChildrenOf(engine::Object* parent) {
    std::vector<engine::Object*> children;
    if (!parent) return children;
    for (int i = 0; i < parent->transform().childCount(); i++) {
        engine::Object* child = parent->transform().GetChild(i).ifAlive();
        if (child && child->activeInHierarchy()) children.push_back(child);
    }
    return children;
}

vec3 Eyes::Middle(engine::Object& object) {
    auto renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer && !renderer->empty()) return renderer->bounds().center;
    return object.transform().position();
}

// The camera held by the select tool comes first, and the engine's own main camera stands in when
// the tool or its camera is gone. Callers still test the result for null.
engine::Camera* Eyes::Main() const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Camera* camera = tools ? tools->mainCamera.ifAlive() : nullptr;
    return camera ? camera : engine::Camera::main();
}

// There is no fallback here: without a tool camera, SeesInHand reports nothing.
engine::Camera* Eyes::Instruments() const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    return tools ? tools->toolCamera.ifAlive() : nullptr;
}

namespace {
std::optional<vec2> OnScreen(const engine::Camera* camera, vec3 world, vec2 size) {
    if (!camera) return std::nullopt;
    vec3 p = camera->WorldToScreenPoint(world);
    // z is the depth in front of the camera. A point behind it can still project to an x and y
    // within the screen, so the bounds alone would let it through.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) return std::nullopt;
    return vec2(p);
}
}  // namespace

std::optional<vec2> Eyes::Sees(vec3 world) const { return OnScreen(Main(), world, screen()); }
// Leaves out the bounds test that Sees makes, so the result may be negative or past the screen's
// edge: it gives a direction, not a place to touch.
std::optional<vec2> Eyes::Toward(vec3 world) const {
    engine::Camera* camera = Main();
    if (!camera) return std::nullopt;
    vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return std::nullopt;
    return vec2(p);
}

// Tried at up to this many of the object's vertices, spread over its mesh.
constexpr size_t kClearViewSamples = 96;

std::optional<vec2> Eyes::SeesClearly(engine::Object& object, vec2 near, float margin) const {
    auto filter = object.GetComponent<engine::MeshFilter>();
    engine::Camera* camera = Main();
    if (!filter || !filter->sharedMesh || !camera) return std::nullopt;
    const auto& vertices = filter->sharedMesh->vertices();
    // The stride rounds down: 960 and 1000 vertices both give 10, so 96 and 100 of them are tried.
    // The max keeps it at 1 for meshes of fewer than 96, where a stride of 0 would never end the
    // loop.
    size_t step = std::max<size_t>(1, vertices.size() / kClearViewSamples);
    std::optional<vec2> best;
    for (size_t i = 0; i < vertices.size(); i += step) {
        auto at = Sees(object.transform().TransformPoint(vertices[i]));
        // A vertex no nearer than the best so far is dropped here, before the widget hit test and
        // the five rays.
        if (!at || (best && glm::length(*at - near) >= glm::length(*best - near))) continue;
        if (!OnOperatingArea(*at)) continue;
        // The ray must hit this very object; a hit on another one, even its own child, counts as
        // covered.
        auto meets = [&](vec2 p) {
            engine::RaycastHit hit;
            return engine::Physics::Raycast(camera->ScreenPointToRay(p), hit) && hit.object.ifAlive() == &object;
        };
        // Well inside its outline, so that a touch a little wide still meets it.
        float r = margin * screen().y / 800;
        // The point and four more r pixels away must all meet the object, so a thin one can show
        // and still give nothing. With a margin of 4 on a screen 1600 pixels high, r is 4 * 1600 /
        // 800 = 8.
        if (meets(*at) && meets(*at + vec2(r, 0)) && meets(*at - vec2(r, 0)) && meets(*at + vec2(0, r)) &&
            meets(*at - vec2(0, r)))
            best = at;
    }
    return best;
}

bool Eyes::OnOperatingArea(vec2 p) const {
    if (p.x < 0 || p.y < 0 || p.x > screen().x || p.y > screen().y) return false;
    auto* widgets = world_.Find<engine::Widgets>();
    engine::Object* widget = widgets ? widgets->HitTest(world_, p).ifAlive() : nullptr;
    // No widget hit means bare scene, which passes. Otherwise the hit must be the operating area's
    // own object, so a different widget lying on it blocks the point.
    return !widget || widget == parts::OperatingArea();
}

std::optional<vec2> Eyes::SeesSolidNear(vec2 near) const {
    engine::Camera* camera = Main();
    if (!camera) return std::nullopt;
    auto solid = [&](vec2 p) { return OnOperatingArea(p) && engine::Physics::Raycast(camera->ScreenPointToRay(p)); };
    // Rings of growing radius around the point, eight virtual units apart.
    float step = 8 * screen().y / 800;
    // The four neighbours must be solid too, which also rules out points less than a step from the
    // screen's edge.
    auto inside = [&](vec2 p) {
        for (vec2 d : {vec2(0), vec2(step, 0), vec2(-step, 0), vec2(0, step), vec2(0, -step)}) {
            if (!solid(p + d)) return false;
        }
        return true;
    };
    // The first pass tries the point itself; later rings hold points about a step apart. On a
    // screen 800 pixels high the step is 8, so r = 8 tries 6 points, r = 16 tries 12, and the last
    // ring is r = 264. Going outwards makes the first match the nearest to within about a ring.
    for (float r = 0; r < screen().y / 3; r += step) {
        int count = r == 0 ? 1 : int(6.2831853f * r / step);
        for (int k = 0; k < count; k++) {
            float a = 6.2831853f * float(k) / float(count);
            vec2 p = near + r * vec2(std::cos(a), std::sin(a));
            if (inside(p)) return p;
        }
    }
    return std::nullopt;
}

std::optional<vec3> Eyes::SkinAt(vec2 p) const {
    engine::Camera* camera = Main();
    engine::RaycastHit hit;
    if (!camera || !OnOperatingArea(p) || !engine::Physics::Raycast(camera->ScreenPointToRay(p), hit)) return {};
    engine::Object* met = hit.object.ifAlive();
    // The layer is that of the object the ray met, so skin beneath something else gives nothing.
    if (!met || met->layer() != Layer::Skin) return std::nullopt;
    return hit.point;
}

std::optional<vec2> Eyes::SeesInHand(vec3 world) const { return OnScreen(Instruments(), world, screen()); }

std::optional<vec2> Eyes::Button(std::string_view name) const { return Button(Showing(name)); }

// Null is accepted, so a lookup that found nothing can be passed straight in.
std::optional<vec2> Eyes::Button(engine::Object* object) const {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto centre = WidgetCentre(*object);
    auto* widgets = world_.Find<engine::Widgets>();
    if (!centre || !widgets) return std::nullopt;
    if (centre->x < 0 || centre->y < 0 || centre->x > screen().x || centre->y > screen().y) return std::nullopt;
    // What a touch there would press must be the button itself or something on it.
    for (engine::Object* hit = widgets->HitTest(world_, *centre).ifAlive(); hit;
         hit = hit->transform().parent().ifAlive()) {
        // The hit may be a label inside the button, so the walk climbs from it through its
        // parents. A widget from elsewhere drawn on top climbs to the root without a match, and
        // the button counts as covered.
        if (hit == object) return centre;
    }
    return std::nullopt;
}

bool Eyes::LooksUsable(engine::Object& object) {
    auto widget = object.GetComponent<engine::Widget>();
    if (!widget) return true;
    engine::Color c = widget->color();
    // The weakest channel decides: (1, 1, 0.95) passes, while a grey of 0.5 and a pure red both
    // fail.
    return std::min({c.r, c.g, c.b}) > 0.9f;
}

std::optional<std::string> Eyes::Text(std::string_view name) const {
    engine::Object* o = Showing(name);
    auto label = o ? o->GetComponent<engine::Label>() : nullptr;
    if (!label) return std::nullopt;
    return label->text();
}

// Strips keep three vertices a section, the centre first, relative to the strip's unrotated object.
std::vector<vec3> Eyes::CentreLine(engine::Object& strip) {
    std::vector<vec3> line;
    auto filter = strip.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return line;
    const auto& v = filter->sharedMesh->vertices();
    vec3 origin = strip.transform().position();
    // Only the position is added, without rotation or scale. An incomplete last section is
    // skipped: 7 vertices give the centres at 0 and 3.
    for (size_t i = 0; i + 2 < v.size(); i += 3) line.push_back(origin + v[i]);
    return line;
}

std::optional<std::pair<vec2, vec2>> Eyes::SeesEnds(engine::Object& object) const {
    auto filter = object.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices().empty()) return std::nullopt;
    std::vector<vec2> seen;
    for (vec3 v : filter->sharedMesh->vertices()) {
        if (auto at = Sees(object.transform().TransformPoint(v))) seen.push_back(*at);
    }
    if (seen.size() < 2) return std::nullopt;
    // The farthest from any point is one end; the farthest from that, the other.
    auto farthest = [&](vec2 from) {
        return *std::max_element(seen.begin(), seen.end(),
                                 [&](vec2 a, vec2 b) { return glm::length(a - from) < glm::length(b - from); });
    };
    // Two sweeps replace comparing every pair, which suits a long, thin shape. For points at x =
    // 3, 0 and 10, the farthest from 3 is 10, and the farthest from 10 is 0.
    vec2 one = farthest(seen.front());
    return std::pair{one, farthest(one)};
}

std::optional<std::pair<vec2, vec2>> Eyes::SeesStrip(engine::Object& strip) const {
    auto line = CentreLine(strip);
    if (line.size() < 2) return std::nullopt;
    // Only the two end sections are tested; those between may be off the screen.
    auto a = Sees(line.front()), b = Sees(line.back());
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace playtest
