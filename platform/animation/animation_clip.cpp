/*
 * Reads animation clips from YAML and shares them by name. Find looks in a cache and otherwise
 * loads the text and hands it to Parse, which lets ClipReader fill a new clip. The reader checks
 * each value as it takes it and throws an error with file and line at the first fault, so a clip
 * that is returned has passed all the checks.
 */
#include "platform/animation/animation_clip.h"

#include <filesystem>
#include <map>

#include <yaml-cpp/yaml.h>

#include "platform/animation/method_registry.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

// Reads one clip file, failing with its name and the line of the faulty value.
class ClipReader {
public:
    explicit ClipReader(const std::string& file) : file_(file) {}

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& what) const {
        throw CheckedError(fmt::format("{}:{}: expected {}", file_, at.Mark().line + 1, what));
    }
    // Refuses unknown keys, so a misspelt "wrapmode" is an error and not silently ignored. Keys
    // that are absent pass; the callers check for the ones they need.
    void OnlyKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const {
        if (!map.IsMap()) Fail(map, "a map");
        for (auto entry : map) {
            auto key = entry.first.as<std::string>();
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(entry.first, "no key " + key + " here");
        }
    }
    float Number(const YAML::Node& n) const {
        try {
            return n.as<float>();
        } catch (const YAML::Exception&) {
            Fail(n, "a number");
        }
    }
    std::string Text(const YAML::Node& n) const {
        if (!n.IsScalar()) Fail(n, "a text");
        return n.as<std::string>();
    }

    WrapMode Wrap(const YAML::Node& n) const {
        auto mode = WrapModeNamed(Text(n));
        if (!mode) Fail(n, "once, loop, pingPong or clampForever");
        return *mode;
    }

    // Sets the property, the component and the width that Keys relies on. "localPosition" keeps
    // component -1 and gets width 3; "localPosition.y" gets component 1 and keeps width 1.
    void Property(const YAML::Node& n, Curve& c) const {
        std::string p = Text(n);
        size_t dot = p.find('.');
        // Only the first dot splits, so a material property name may itself contain dots.
        std::string head = p.substr(0, dot), tail = dot == std::string::npos ? "" : p.substr(dot + 1);
        static const std::map<std::string, ClipProperty> transforms = {{"localPosition", ClipProperty::Position},
                                                                       {"localEulerAngles", ClipProperty::EulerAngles},
                                                                       {"localScale", ClipProperty::Scale}};
        if (auto it = transforms.find(head); it != transforms.end()) {
            c.property = it->second;
            if (tail.empty()) return void(c.width = 3);
            if (tail.size() != 1 || tail[0] < 'x' || tail[0] > 'z') Fail(n, "a component x, y or z after the dot");
            c.component = tail[0] - 'x';
            return;
        }
        if (p == "active") return void(c.property = ClipProperty::Active);
        if ((head == "material" || head == "materialColor") && !tail.empty()) {
            c.property = head == "material" ? ClipProperty::MaterialFloat : ClipProperty::MaterialColor;
            c.width = head == "material" ? 1 : 4;
            c.materialName = tail;
            return;
        }
        Fail(n,
             "a property: localPosition, localEulerAngles, localScale (.x .y .z), active, material.NAME or "
             "materialColor.NAME");
    }

    // Needs c.width to be set already. With width 3 a key has four numbers: [2, 8, 0, 0] adds the
    // time 2 and the values 8, 0, 0.
    void Keys(const YAML::Node& list, Curve& c) const {
        if (!list.IsSequence() || list.size() == 0) Fail(list, "a list of keys");
        for (auto key : list) {
            if (!key.IsSequence() || int(key.size()) != 1 + c.width) {
                Fail(key, fmt::format("a key of a time and {} value(s)", c.width));
            }
            float t = Number(key[0]);
            // Equal times are refused too, so the span between two neighbouring keys is never
            // zero.
            if (!c.times.empty() && t <= c.times.back()) Fail(key, "keys in rising order of time");
            c.times.push_back(t);
            for (int k = 1; k <= c.width; k++) c.values.push_back(Number(key[k]));
        }
    }

    Curve ReadCurve(const YAML::Node& n) const {
        OnlyKeys(n, {"path", "property", "smooth", "keys"});
        Curve c;
        if (n["path"]) c.path = Text(n["path"]);
        if (!n["property"]) Fail(n, "a property");
        // Must come before Keys, which checks each key against the width found here.
        Property(n["property"], c);
        if (n["smooth"]) c.smooth = n["smooth"].as<bool>();
        if (!n["keys"]) Fail(n, "keys");
        Keys(n["keys"], c);
        return c;
    }

    ClipEvent ReadEvent(const YAML::Node& n) const {
        OnlyKeys(n, {"time", "function"});
        if (!n["time"] || !n["function"]) Fail(n, "an event with a time and a function");
        ClipEvent e{Number(n["time"]), Text(n["function"])};
        // Only asks whether the method is known at all; whether the animated object has it is
        // checked when the clip is bound.
        if (!MethodRegistry::Has(e.function)) Fail(n["function"], "a method that a component has: " + e.function);
        return e;
    }

    void Read(const YAML::Node& root, AnimationClip& clip) const {
        OnlyKeys(root, {"length", "wrapMode", "curves", "events"});
        if (root["wrapMode"]) clip.wrapMode = Wrap(root["wrapMode"]);
        // A missing "curves" or "events" gives an empty loop, so both are optional.
        for (auto c : root["curves"]) clip.curves.push_back(ReadCurve(c));
        for (auto e : root["events"]) clip.events.push_back(ReadEvent(e));
        // The sort is stable, so events at the same time stay in the order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        if (!root["length"]) Fail(root, "a length");
        clip.length = Number(root["length"]);
        if (clip.length <= 0) Fail(root["length"], "a length above 0");
    }

private:
    // Only a reference: the reader must not outlive the string. Parse keeps to this by using it as
    // a temporary.
    const std::string& file_;
};

}  // namespace

std::optional<WrapMode> WrapModeNamed(std::string_view name) {
    // The transparent comparison lets a string_view be looked up without building a string.
    // WrapMode::Default has no name here, so data cannot ask for it.
    static const std::map<std::string, WrapMode, std::less<>> modes = {{"once", WrapMode::Once},
                                                                       {"loop", WrapMode::Loop},
                                                                       {"pingPong", WrapMode::PingPong},
                                                                       {"clampForever", WrapMode::ClampForever}};
    auto it = modes.find(name);
    if (it == modes.end()) return std::nullopt;
    return it->second;
}

void FieldTraits<WrapMode>::Load(WrapMode& mode, DataReader& r) {
    auto named = WrapModeNamed(r.String());
    if (!named) r.Fail("once, loop, pingPong or clampForever");
    mode = *named;
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text, const std::string& file) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        throw CheckedError(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
    }
    auto clip = std::make_shared<AnimationClip>();
    // The stem of the path: "clips/Door.yaml" gives the name "Door".
    clip->name = std::filesystem::path(file).stem().string();
    ClipReader(file).Read(root, *clip);
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Find(std::string_view nameOrPath) {
    // Keyed by the text as it was asked for. The cache holds a reference to each clip, so clips
    // stay loaded until the program ends.
    static std::map<std::string, ClipRef, std::less<>> cache;
    if (auto it = cache.find(nameOrPath); it != cache.end()) return it->second;
    std::string path(nameOrPath);
    // A name without a slash is short for a file in the clips folder: "Door" becomes
    // "clips/Door.yaml".
    if (path.find('/') == std::string::npos) path = "clips/" + path + ".yaml";
    ClipRef clip = Parse(Resources::ReadText(path), path);
    // Reached only when parsing succeeded, so a clip that failed is read again at the next
    // request.
    cache.emplace(std::string(nameOrPath), clip);
    return clip;
}

void FieldTraits<ClipRef>::Load(ClipRef& clip, DataReader& r) {
    // Cleared first, so a null in the data means no clip and leaves no earlier one in place.
    clip = nullptr;
    if (r.IsNull()) return;
    std::string name = r.String();
    try {
        clip = AnimationClip::Find(name);
    } catch (const std::exception& e) {
        r.Fail(e.what());
    }
}

}  // namespace engine
