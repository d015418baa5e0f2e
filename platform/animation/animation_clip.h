// A clip: curves over time for objects at paths below the animated one, and events that call methods by name.
//
// Clips are YAML files under resources/clips/, read once and shared:
//
//     length: 2                    # seconds
//     wrapMode: once               # once (the default), loop, pingPong or clampForever
//     curves:
//       - path: Door/Left          # below the animated object; leave it out for the object itself
//         property: localPosition  # localPosition, localEulerAngles, localScale, each whole or .x .y .z;
//                                  # active; material.NAME (a float); materialColor.NAME (r, g, b, a)
//         smooth: true             # eased keys; straight lines between keys otherwise (active always steps)
//         keys:                    # time, then one value for each component of the property
//           - [0, 0, 0, 0]
//           - [2, 8, 0, 0]
//     events:
//       - { time: 1, function: PlayBrakeSound }
//
// A fault stops the load with the file, the line and what was expected. A clip's name is its file's stem.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/fields.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

enum class ClipProperty { Position, EulerAngles, Scale, Active, MaterialFloat, MaterialColor };

struct Curve {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    int component = -1;        // x 0, y 1, z 2 for one component; -1 for the whole value
    std::string materialName;  // for material properties
    bool smooth = false;
    int width = 1;              // values a key
    std::vector<float> times;   // rising
    std::vector<float> values;  // `width` a key

    // The value at `time`, held flat before the first key and after the last.
    void Evaluate(float time, float* out) const;
};

struct ClipEvent {
    float time = 0;
    std::string function;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Curve> curves;
    std::vector<ClipEvent> events;  // in order of time

    // Reads a clip from YAML text; `file` names it in error messages and gives the clip its name.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view text, const std::string& file);
    // "Door" or "clips/Door.yaml": the clip from resources/clips/, read the first time it is asked for.
    static std::shared_ptr<const AnimationClip> Find(std::string_view nameOrPath);
};

using ClipRef = std::shared_ptr<const AnimationClip>;

// "once", "loop", "pingPong", "clampForever"; nothing for any other name.
std::optional<WrapMode> WrapModeNamed(std::string_view name);

template <>
struct FieldTraits<WrapMode> : PlainCopy<WrapMode> {
    static void Load(WrapMode& mode, DataReader& r);
};

// Data files name clips as Find does.
template <>
struct FieldTraits<ClipRef> : PlainCopy<ClipRef> {
    static void Load(ClipRef& clip, DataReader& r);
};

}  // namespace engine
