// Where scenes come from. The data layer implements this; the world only asks it by index.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class World;

class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int SceneCount() const = 0;
    // -1 for a name that no scene has.
    virtual int SceneIndex(std::string_view name) const = 0;
    virtual std::string SceneName(int index) const = 0;
    // Does a slice of the work that may be spread over frames (reading files, loading models and pictures), and
    // returns how much of it is done, from 0 to 1.
    virtual float Prepare(int index) = 0;
    // Makes the scene's objects; called once Prepare has returned 1.
    virtual void Build(int index, World& world) = 0;
};

// What an asynchronous load reports while it runs.
struct SceneLoad {
    int index = -1;
    float progress = 0;
    bool isDone = false;
};

}  // namespace engine
