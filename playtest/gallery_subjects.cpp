/*
 * Reads the gallery's YAML into plain structs and matches mesh names against patterns. ReadGallery
 * parses the text and hands each section to a Reader, whose methods check a node before they
 * convert it and report a bad one through Fail. Lights, cameras and places must be read before the
 * subjects, which look their names up in them. The pattern functions stand apart from the reading
 * and need no state.
 */
#include "playtest/gallery_subjects.h"

#include <set>

#include <yaml-cpp/yaml.h>

#include "platform/data/data_error.h"

namespace playtest {
namespace {

using engine::Color;
using engine::DataError;
using engine::vec3;

// Holds only the file name, for the errors. In the methods that build a struct, an optional key
// that is absent leaves the struct's default in place.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& what) const {
        throw DataError(file_, at.Mark().line + 1, what);
    }

    // A map whose every key is one of `known`.
    void Keys(const YAML::Node& node, std::set<std::string> known) const {
        // An empty node is no map either, so a section written with nothing under it fails here.
        if (!node.IsMap()) Fail(node, "expected a map");
        for (auto entry : node) {
            auto key = entry.first.as<std::string>();
            // The error points at the key itself, not at the map's start.
            if (!known.contains(key)) Fail(entry.first, "unknown key \"" + key + "\"");
        }
    }

    // Numbers are scalars too, so an unquoted 6 is read as "6".
    std::string Text(const YAML::Node& node) const {
        if (!node.IsScalar()) Fail(node, "expected a text");
        return node.as<std::string>();
    }

    float Number(const YAML::Node& node) const {
        // The library's own exception is caught so that the error carries the file name and line
        // like the others.
        try {
            return node.as<float>();
        } catch (const YAML::Exception&) {
            Fail(node, "expected a number");
        }
    }

    vec3 Vector(const YAML::Node& node) const {
        if (!node.IsSequence() || node.size() != 3) Fail(node, "expected three numbers");
        return {Number(node[0]), Number(node[1]), Number(node[2])};
    }

    // "#RRGGBB".
    Color Colour(const YAML::Node& node) const {
        // The colour needs quotes in the YAML: a bare # after a space starts a comment, which
        // leaves the value empty and fails in Text.
        std::string text = Text(node);
        // The length is tested first, so text[0] exists, and after the digit test stoul cannot
        // throw. "#fff0d6" passes and becomes 0xfff0d6; the short form "#fff" is refused.
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            Fail(node, "expected a colour as #RRGGBB");
        return Color::FromHex(uint32_t(std::stoul(text.substr(1), nullptr, 16)));
    }

    std::vector<std::string> Texts(const YAML::Node& node) const {
        // A single name may stand without brackets: `hide: Heart` equals `hide: [Heart]`.
        if (node.IsScalar()) return {Text(node)};
        if (!node.IsSequence()) Fail(node, "expected a list of names");
        std::vector<std::string> texts;
        for (auto item : node) texts.push_back(Text(item));
        return texts;
    }

    GalleryLight Light(const YAML::Node& node) const {
        Keys(node, {"table", "toward", "key", "intensity", "sky", "ground", "rim"});
        GalleryLight l;
        // Only the path is kept; the table is opened when a stage is lit, so a wrong path does not
        // show up here.
        if (node["table"]) l.table = Text(node["table"]);
        if (node["toward"]) l.toward = Vector(node["toward"]);
        if (node["key"]) l.key = Colour(node["key"]);
        if (node["intensity"]) l.intensity = Number(node["intensity"]);
        if (node["sky"]) l.sky = Colour(node["sky"]);
        if (node["ground"]) l.ground = Colour(node["ground"]);
        if (node["rim"]) l.rim = Colour(node["rim"]);
        return l;
    }

    GalleryCamera Camera(const YAML::Node& node) const {
        Keys(node, {"position", "rotation", "fieldOfView", "orthographicSize", "background"});
        GalleryCamera c;
        if (node["position"]) c.position = Vector(node["position"]);
        if (node["rotation"]) c.rotation = Vector(node["rotation"]);
        if (node["fieldOfView"]) c.fieldOfView = Number(node["fieldOfView"]);
        if (node["orthographicSize"]) c.orthographicSize = Number(node["orthographicSize"]);
        if (node["background"]) c.background = Colour(node["background"]);
        return c;
    }

    GalleryPose Pose(const YAML::Node& node) const {
        Keys(node, {"position", "rotation", "scale"});
        GalleryPose p;
        if (node["position"]) p.position = Vector(node["position"]);
        if (node["rotation"]) p.rotation = Vector(node["rotation"]);
        if (node["scale"]) p.scale = Number(node["scale"]);
        return p;
    }

    // Whether the place in `at` exists is checked by SubjectOf, which has the gallery at hand.
    Placement Place(const YAML::Node& node) const {
        Keys(node, {"model", "at", "table", "meshes", "without", "turn", "materials"});
        Placement p;
        if (!node["model"]) Fail(node, "a placement needs a model");
        p.model = Text(node["model"]);
        if (node["at"]) p.at = Text(node["at"]);
        if (node["table"]) p.table = Text(node["table"]);
        // A given list replaces the default "*" instead of adding to it, so an empty list shows no
        // mesh by default.
        if (node["meshes"]) p.meshes = Texts(node["meshes"]);
        if (node["without"]) p.without = Texts(node["without"]);
        if (auto turn = node["turn"]) {
            if (!turn.IsMap()) Fail(turn, "expected a map of mesh names to Euler angles");
            // The model is not loaded here, so mesh names go unchecked; one that fits no mesh has
            // no effect on the stage. The same goes for the materials below.
            for (auto entry : turn) p.turn[entry.first.as<std::string>()] = Vector(entry.second);
        }
        if (auto materials = node["materials"]) {
            if (!materials.IsMap()) Fail(materials, "expected a map of mesh names to materials");
            for (auto entry : materials) p.materials[entry.first.as<std::string>()] = Text(entry.second);
        }
        return p;
    }

    GalleryView View(const YAML::Node& node) const {
        GalleryView v;
        // The short form: `room` alone is a view named room through the camera room, with nothing
        // shown, hidden or swapped.
        if (node.IsScalar()) {
            v.camera = v.name = Text(node);
            return v;
        }
        Keys(node, {"name", "camera", "show", "hide", "look"});
        if (!node["camera"]) Fail(node, "a view needs a camera");
        v.camera = Text(node["camera"]);
        v.name = node["name"] ? Text(node["name"]) : v.camera;
        if (node["show"]) v.show = Texts(node["show"]);
        if (node["hide"]) v.hide = Texts(node["hide"]);
        if (node["look"]) v.look = Text(node["look"]);
        return v;
    }

    GalleryPlay PlayOf(const YAML::Node& node) const {
        Keys(node, {"name", "level", "case", "memory", "frames"});
        for (const char* key : {"name", "level", "frames"})
            if (!node[key]) Fail(node, std::string("a play needs ") + key);
        // Numbers are read as float and cut to int, so 6.9 would become level 6.
        GalleryPlay play{Text(node["name"]), int(Number(node["level"]))};
        if (node["case"]) play.disease = Text(node["case"]);
        if (node["memory"]) play.memoryMB = int(Number(node["memory"]));
        // Starting at 0 makes the first frame at least 1, and each must exceed the one before:
        // [60, 240, 600] passes, [0, 60] and [60, 60] fail.
        int last = 0;
        for (auto frame : node["frames"]) {
            play.frames.push_back(int(Number(frame)));
            if (play.frames.back() <= last) Fail(frame, "frames that rise from 1");
            last = play.frames.back();
        }
        return play;
    }

    // Needs the lights, cameras and places of `g` filled already. Checking the names here gives an
    // error with a line, and lets Stage look them up with at(), which would throw without one.
    Subject SubjectOf(const YAML::Node& node, const Gallery& g) const {
        Keys(node, {"name", "group", "light", "place", "views"});
        Subject s;
        for (const char* key : {"name", "light", "place", "views"})
            if (!node[key]) Fail(node, std::string("a subject needs ") + key);
        s.name = Text(node["name"]);
        s.group = node["group"] ? Text(node["group"]) : "other";
        s.light = Text(node["light"]);
        if (!g.lights.contains(s.light)) Fail(node["light"], "no light is named \"" + s.light + "\"");
        for (auto item : node["place"]) {
            s.place.push_back(Place(item));
            if (!s.place.back().at.empty() && !g.places.contains(s.place.back().at))
                Fail(item, "no place is named \"" + s.place.back().at + "\"");
        }
        for (auto item : node["views"]) {
            s.views.push_back(View(item));
            if (!g.cameras.contains(s.views.back().camera))
                Fail(item, "no camera is named \"" + s.views.back().camera + "\"");
        }
        return s;
    }

    // `read` turns one entry into a T, so one loop serves lights, cameras and places. An absent
    // section leaves the map empty.
    template <class T, class Read>
    void Named(const YAML::Node& node, std::map<std::string, T>& into, Read read) const {
        if (!node) return;
        if (!node.IsMap()) Fail(node, "expected a map of names");
        for (auto entry : node) into[entry.first.as<std::string>()] = read(entry.second);
    }

private:
    std::string file_;
};

}  // namespace

Gallery ReadGallery(const std::string& text, const std::string& file) {
    Reader r(file);
    YAML::Node root;
    try {
        // Only syntax errors are caught here; the mark again counts from 0.
        root = YAML::Load(text);
    } catch (const YAML::ParserException& e) {
        throw DataError(file, e.mark.line + 1, e.msg);
    }
    r.Keys(root, {"lights", "cameras", "places", "subjects", "plays", "films"});
    Gallery g;
    r.Named(root["lights"], g.lights, [&](const YAML::Node& n) { return r.Light(n); });
    r.Named(root["cameras"], g.cameras, [&](const YAML::Node& n) { return r.Camera(n); });
    r.Named(root["places"], g.places, [&](const YAML::Node& n) { return r.Pose(n); });
    std::set<std::string> names;
    for (auto item : root["subjects"]) {
        g.subjects.push_back(r.SubjectOf(item, g));
        // insert reports false for a name already taken. Names go into the picture files' names,
        // so two alike would write over each other.
        if (!names.insert(g.subjects.back().name).second) r.Fail(item, "a second subject of that name");
    }
    for (auto item : root["plays"]) g.plays.push_back(r.PlayOf(item));
    if (const YAML::Node films = root["films"]) {
        r.Keys(films, {"template", "cases"});
        g.filmTemplate = r.Text(films["template"]);
        g.filmCases = r.Texts(films["cases"]);
    }
    return g;
}

// Splits at the first star: the part before must begin the name, and the rest, which may hold more
// stars, is tried on every tail. "*Bad" on "HeartBad" tries the tails from 0 and matches at 5.
// Case counts.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    size_t star = pattern.find('*');
    if (star == std::string::npos) return name == pattern;
    // Also false when the name is shorter than the part before the star, so `from` never starts
    // past the name's end.
    if (name.compare(0, star, pattern, 0, star) != 0) return false;
    std::string rest = pattern.substr(star + 1);
    // The end itself is included, to try the empty tail: that is how "Heart*" matches "Heart", and
    // how a last star swallows everything.
    for (size_t from = star; from <= name.size(); from++) {
        if (MatchesPattern(name.substr(from), rest)) return true;
    }
    return false;
}

// An empty list matches nothing, so an empty `without` or `hide` takes no mesh away.
bool MatchesAny(const std::string& name, const std::vector<std::string>& patterns) {
    for (const std::string& p : patterns)
        if (MatchesPattern(name, p)) return true;
    return false;
}

}  // namespace playtest
