// The surgeon's eyes: what a player sees of the game. Things in the scene are found by name and seen where the
// camera shows them; widgets where they are drawn, and only when a touch there would reach them. The eyes read the
// game and its single instances and never change them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class Camera;
class Object;
class World;
}  // namespace engine

namespace playtest {

class Eyes {
public:
    explicit Eyes(engine::World& world) : world_(world) {}

    engine::World& world() const { return world_; }
    engine::vec2 screen() const;

    // A showing object by name or path; none when it is absent or hidden.
    engine::Object* Showing(std::string_view name) const;
    // The showing children of an object.
    static std::vector<engine::Object*> ChildrenOf(engine::Object* parent);

    // The middle of what an object shows: its drawn box's centre, or its place when it draws nothing.
    static engine::vec3 Middle(engine::Object& object);
    // Where the main camera shows a world point; nothing behind the camera or off the screen.
    std::optional<engine::vec2> Sees(engine::vec3 world) const;
    // Where the main camera would show a point in front of it, on the screen or off it.
    std::optional<engine::vec2> Toward(engine::vec3 world) const;
    // The point nearest `near` on the screen where the object shows in front of everything else, with only the
    // operating area over it, at least `margin` virtual units inside its outline: a touch there meets the object
    // first. Nothing when none of it is in clear view.
    std::optional<engine::vec2> SeesClearly(engine::Object& object, engine::vec2 near, float margin) const;
    // Whether a touch at that point would work on the patient: on the screen, with no widget over it but the
    // operating area.
    bool OnOperatingArea(engine::vec2 p) const;
    // The point nearest `near` where something solid of the scene shows, with only the operating area over it:
    // where a tool that works on what it points at takes effect, with solid a ring's step around it so that a hand
    // that misses by a little still meets it. Nothing within a third of the screen.
    std::optional<engine::vec2> SeesSolidNear(engine::vec2 near) const;
    // Where a touch at that point meets the patient's bare skin first, with only the operating area over it.
    std::optional<engine::vec3> SkinAt(engine::vec2 p) const;
    // Where the instrument camera shows a world point (the instrument in hand is drawn by it).
    std::optional<engine::vec2> SeesInHand(engine::vec3 world) const;

    // The centre of a showing widget that a tap there would reach; nothing when it is hidden or covered.
    std::optional<engine::vec2> Button(std::string_view name) const;
    std::optional<engine::vec2> Button(engine::Object* object) const;
    // A widget drawn in its full colour, as a usable button is; a greyed one is not.
    static bool LooksUsable(engine::Object& object);
    // The text of a showing label by name, or nothing.
    std::optional<std::string> Text(std::string_view name) const;

    // A strip (a wound, a dressing, a target line) as its centre line: sections' centres in world space.
    static std::vector<engine::vec3> CentreLine(engine::Object& strip);
    // The ends of a long thing (a drawn mark) as the screen shows them: the two of its vertices farthest apart.
    std::optional<std::pair<engine::vec2, engine::vec2>> SeesEnds(engine::Object& object) const;
    // The first and last centre seen on screen, or nothing when the strip is empty or out of view.
    std::optional<std::pair<engine::vec2, engine::vec2>> SeesStrip(engine::Object& strip) const;

private:
    engine::Camera* Main() const;
    engine::Camera* Instruments() const;

    engine::World& world_;
};

}  // namespace playtest
