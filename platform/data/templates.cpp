/*
 * Reads a template's YAML, builds it as an object tree in a separate dormant world and keeps the
 * result by path. Load parses the text and hands it to BuildObject, which creates or clones one
 * object and lets Apply lay the spec's keys over it; children go back through BuildObject and
 * edits through Apply. References are gathered in a list while fields load, and ResolveRefs binds
 * them once the file's whole tree stands. A template named inside another loads by the same route,
 * so Load is entered again while the outer load is still under way, and all of them share one
 * cache.
 */
#include "platform/data/templates.h"

#include <map>
#include <set>

#include "platform/data/data_error.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

struct Cache {
    std::unique_ptr<World> world;
    std::map<std::string, TemplateRef, std::less<>> loaded;
    std::set<std::string, std::less<>> loading;  // to catch a template that includes itself
};

// Makes the prototype world on first use. Whichever world was current before is made current
// again, so a first load in the middle of play does not leave the game working in the prototype
// world.
Cache& TheCache() {
    static Cache cache;
    if (!cache.world) {
        World* running = World::hasCurrent() ? &World::current() : nullptr;
        cache.world = std::make_unique<World>();
        cache.world->dormant = true;
        if (running) running->MakeCurrent();
    }
    return cache;
}

std::string FileOf(std::string_view path) { return "templates/" + std::string(path) + ".yaml"; }

const std::set<std::string> kObjectKeys = {"name",     "include",  "template", "layer",      "tag",      "active",
                                           "position", "rotation", "scale",    "components", "children", "edit"};

vec3 ReadVec3(const YAML::Node& n, const std::string& file, std::vector<PendingRef>& refs) {
    vec3 v;
    YamlReader r(n, file, refs);
    // A single number fills all three parts: `scale: 2` gives (2, 2, 2). Position and rotation
    // come through here too and accept the same short form.
    if (n.IsScalar()) return vec3(float(r.Number()));
    LoadNumbers<3>(v, r);
    return v;
}

TemplateRef LoadAt(const YAML::Node& at, const std::string& file, std::vector<PendingRef>& refs) {
    YamlReader r(at, file, refs);
    std::string path = r.String();
    if (!Templates::Exists(path)) FailAt(at, file, "expected a template, but there is no " + FileOf(path));
    return Templates::Load(path);
}

void AddComponents(Object& o, const YAML::Node& list, const std::string& file, std::vector<PendingRef>& refs) {
    if (!list.IsSequence()) FailAt(list, file, "expected a list of components");
    for (const YAML::Node& entry : list) {
        if (!entry.IsMap() || entry.size() != 1) FailAt(entry, file, "expected a component as  - Type: {fields}");
        auto it = entry.begin();
        std::string type = it->first.Scalar();
        // With a plus the search below is skipped, so a new component is made each time. Without
        // it the first live component of that type is changed: two `- Panel:` entries on a bare
        // object set up one Panel, while `- Panel:` and `- +Panel:` give two.
        bool another = !type.empty() && type[0] == '+';
        if (another) type = type.substr(1);
        Component* target = nullptr;
        if (!another) {
            for (auto& c : o.rawComponents()) {
                if (!c->life()->destroyed && ComponentRegistry::Has(type) && ComponentRegistry::NameOf(*c) == type) {
                    target = c.get();
                    break;
                }
            }
        }
        if (!target) {
            auto made = ComponentRegistry::Create(type);
            if (!made) FailAt(it->first, file, "expected a component class, but there is none named \"" + type + "\"");
            target = &o.Attach(std::move(made), false);
        }
        LoadFields(*target, type, it->second, file, refs);
    }
}

void Apply(const YAML::Node& spec, Object& o, const std::string& file, std::vector<PendingRef>& refs);

void ApplyChildren(const YAML::Node& list, Object& o, const std::string& file, std::vector<PendingRef>& refs) {
    if (!list.IsSequence()) FailAt(list, file, "expected a list of children");
    for (const YAML::Node& child : list) Templates::BuildObject(child, &o, file, refs);
}

// Paths start from the object that holds the `edit` key, which need not be the file's root, and
// "." names that object itself. Each change is a full object spec, so an edit can add children or
// hold further edits.
void ApplyEdits(const YAML::Node& edits, Object& o, const std::string& file, std::vector<PendingRef>& refs) {
    if (!edits.IsMap()) FailAt(edits, file, "expected a map of paths to changes");
    for (auto it = edits.begin(); it != edits.end(); ++it) {
        std::string path = it->first.Scalar();
        Object* target = path == "." ? &o : o.transform().Find(path).unchecked();
        if (!target)
            FailAt(it->first, file, "expected a path below " + o.name() + ", but there is no \"" + path + "\"");
        Apply(it->second, *target, file, refs);
    }
}

// Every key is checked before anything is changed, so a misspelt key is reported rather than
// ignored. The order of the steps below matters: children are made before edits run, so an edit
// can reach a child that the same spec has just added.
void Apply(const YAML::Node& spec, Object& o, const std::string& file, std::vector<PendingRef>& refs) {
    if (!spec.IsMap()) FailAt(spec, file, "expected an object as a map");
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        if (!kObjectKeys.count(it->first.Scalar())) {
            FailAt(it->first, file, "expected an object's key, not \"" + it->first.Scalar() + "\"");
        }
    }
    if (spec["name"]) o.SetName(spec["name"].Scalar());
    if (auto n = spec["layer"]) o.SetLayer(int(YamlReader(n, file, refs).Number()));
    if (auto n = spec["tag"]) o.SetTag(n.Scalar());
    if (auto n = spec["active"]) o.SetActive(YamlReader(n, file, refs).Bool());
    if (auto n = spec["position"]) o.transform().SetLocalPosition(ReadVec3(n, file, refs));
    if (auto n = spec["rotation"]) o.transform().SetLocalEulerAngles(ReadVec3(n, file, refs));
    if (auto n = spec["scale"]) o.transform().SetLocalScale(ReadVec3(n, file, refs));
    if (auto n = spec["components"]) AddComponents(o, n, file, refs);
    if (auto n = spec["children"]) ApplyChildren(n, o, file, refs);
    if (auto n = spec["edit"]) ApplyEdits(n, o, file, refs);
}

}  // namespace

World& Templates::prototypes() { return *TheCache().world; }

// Starts from a clone when the spec names a base, otherwise from a new object. `template` and
// `include` act alike here, and `template` is taken when both are given.
Object& Templates::BuildObject(const YAML::Node& spec, Object* parent, const std::string& file,
                               std::vector<PendingRef>& refs) {
    World& w = prototypes();
    YAML::Node base = spec["template"] ? spec["template"] : spec["include"];
    Object* o;
    if (base) {
        // The base has its own list of references, already bound when Load returns. The list
        // passed in here gathers just those written in the current file.
        TemplateRef t = LoadAt(base, file, refs);
        o = w.Clone(t->root(), Handle<Object>(parent)).unchecked();
        // The clone takes the plain template name first; a `name` in the spec then replaces it in
        // Apply.
        o->SetName(t->root().name());
    } else {
        std::string name = spec.IsMap() && spec["name"] ? spec["name"].Scalar() : "Object";
        o = w.CreateObject(name, Handle<Object>(parent)).unchecked();
    }
    Apply(spec, *o, file, refs);
    return *o;
}

// One leading slash is dropped, so "/Frame/Resume" and "Frame/Resume" are the same path, and "",
// "/" and "." all mean the root. The list is emptied at the end, ready for use with another tree.
void Templates::ResolveRefs(Object& root, std::vector<PendingRef>& refs) {
    for (auto& ref : refs) {
        std::string path = ref.path;
        if (!path.empty() && path[0] == '/') path = path.substr(1);
        Object* target = (path.empty() || path == ".") ? &root : root.transform().Find(path).unchecked();
        if (!target)
            throw DataError(ref.file, ref.line, "expected a path below the root, but there is no \"" + ref.path + "\"");
        if (!ref.bind(target)) {
            throw DataError(
                ref.file, ref.line,
                "expected a path to an object with the component that this field needs: \"" + ref.path + "\"");
        }
    }
    refs.clear();
}

bool Templates::Exists(std::string_view path) {
    return TheCache().loaded.count(path) || !Resources::Find(FileOf(path)).empty();
}

TemplateRef Templates::TryLoad(std::string_view path) { return Exists(path) ? Load(path) : nullptr; }

// A path enters `loaded` only after its tree is built and its references are bound, so a load that
// failed is tried afresh at the next call. While it is being built the path stands in `loading`,
// and each way out after that point takes it off again.
TemplateRef Templates::Load(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.loaded.find(path); it != cache.loaded.end()) return it->second;
    std::string file = FileOf(path);
    auto text = Resources::TryReadText(file);
    if (!text) throw CheckedError("no template " + std::string(path));
    // If A includes B and B includes A, the second Load of A finds no finished A but sees it in
    // `loading`, and stops here instead of recursing without end. It throws before the insert, so
    // the mark that the outer load set is left for that load to remove.
    if (cache.loading.count(path)) throw DataError(file, 1, "expected a template that does not include itself");
    cache.loading.insert(std::string(path));
    YAML::Node spec;
    try {
        spec = YAML::Load(*text);
    } catch (const YAML::Exception& e) {
        cache.loading.erase(std::string(path));
        throw DataError(file, e.mark.line + 1, "expected well-formed YAML: " + e.msg);
    }
    std::vector<PendingRef> refs;
    Object* root = nullptr;
    try {
        YAML::Node named = spec;
        root = &BuildObject(spec, nullptr, file, refs);
        // "UIPrefabs/Pause" gives the name "Pause". This also replaces the name that an included
        // template brought along.
        if (!spec["name"]) root->SetName(std::filesystem::path(std::string(path)).filename().string());
        ResolveRefs(*root, refs);
    } catch (...) {
        cache.loading.erase(std::string(path));
        // A tree that cannot be completed, for instance because a reference has no target, is
        // taken out of the prototype world before the fault goes on to the caller.
        if (root) prototypes().Destroy(*root);
        throw;
    }
    cache.loading.erase(std::string(path));
    auto t = std::make_shared<Template>(std::string(path), *root);
    cache.loaded.emplace(std::string(path), t);
    return t;
}

Handle<Object> Templates::Instantiate(const TemplateRef& t, World& world, const Handle<Object>& parent) {
    if (!t) throw CheckedError("instantiating an empty template");
    auto copy = world.Clone(t->root(), parent, false);
    copy->SetName(t->root().name() + "(Clone)");
    return copy;
}

Handle<Object> Templates::Instantiate(std::string_view path, World& world, const Handle<Object>& parent) {
    return Instantiate(Load(path), world, parent);
}

// A Template holds a plain pointer to its root, so a TemplateRef kept from before this call points
// into the world that is replaced here and must not be used afterwards.
void Templates::Forget() {
    Cache& cache = TheCache();
    cache.loaded.clear();
    World* running = World::hasCurrent() ? &World::current() : nullptr;
    cache.world = std::make_unique<World>();
    cache.world->dormant = true;
    if (running && running != cache.world.get()) running->MakeCurrent();
}

// The named template is loaded at once, even in the middle of another load. Two templates whose
// fields name each other are therefore refused as a cycle, just like two that include each other.
void FieldTraits<TemplateRef>::Load(TemplateRef& v, DataReader& r) {
    if (r.IsNull()) return v.reset();
    std::string path = r.String();
    if (!Templates::Exists(path)) r.Fail("a template, but there is no " + FileOf(path));
    v = Templates::Load(path);
}

}  // namespace engine
