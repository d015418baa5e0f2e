// Copying live objects: the same field lists that load templates copy components, and handles into the copied
// tree are moved into the copy.
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// Points into the live original, so it holds only while that component stays in place.
struct Collected {
    void* value;
    const FieldType* type;
};

// Names are dropped: fields are matched by their position in Bind.
class Collector : public Fields {
public:
    std::vector<Collected> values;
    void Field(const char*, void* value, const FieldType& type) override { values.push_back({value, &type}); }
};

// Runs the copy's Bind against the collected list, pairing the first field with the first, and so
// on. Types compare by address, which works because FieldTypeOf keeps one static per type; at()
// throws if the copy lists more fields than the original.
class Applier : public Fields {
public:
    Applier(const std::vector<Collected>& source, const CopyMap& map) : source_(source), map_(map) {}
    void Field(const char*, void* value, const FieldType& type) override {
        const Collected& s = source_.at(next_++);
        if (s.type != &type) throw CheckedError("a component listed its fields differently for its copy");
        type.copy(value, s.value, map_);
    }

private:
    const std::vector<Collected>& source_;
    const CopyMap& map_;
    size_t next_ = 0;
};

// Builds the objects and bare components, parent before children, and enters each in the map.
// Fields wait for CloneAll's second pass, because a handle may point at something not yet copied.
Object& CopyTree(World& world, Object& original, Object* parent, CopyMap& map,
                 std::vector<std::pair<Component*, Component*>>& pairs) {
    Object& copy = *world.CreateObject(original.name(), Handle<Object>(parent)).unchecked();
    map.things[original.life()] = &copy;
    copy.SetLayer(original.layer());
    copy.SetTag(original.tag());
    copy.SetActive(original.activeSelf());
    const Transform& t = original.transform();
    copy.transform().SetLocalPosition(t.localPosition());
    copy.transform().SetLocalRotation(t.localRotation());
    copy.transform().SetLocalScale(t.localScale());
    for (auto& c : original.rawComponents()) {
        // Left out of the map, so a handle to a destroyed component isn't redirected.
        if (c->life()->destroyed) continue;
        std::unique_ptr<Component> made = ComponentRegistry::CreateLike(*c);
        Component* raw = made.get();
        // SetEnabled tells the world only when a component has an object; before Attach it just
        // stores the flag.
        raw->SetEnabled(c->enabled());
        copy.Attach(std::move(made));
        map.things[c->life()] = raw;
        pairs.push_back({c.get(), raw});
    }
    for (Object* child : original.transform().rawChildren()) {
        if (!child->destroyed()) CopyTree(world, *child, &copy, map, pairs);
    }
    return copy;
}

}  // namespace

Handle<Object> World::Clone(Object& original, const Handle<Object>& parent, bool worldPositionStays) {
    auto copies = CloneAll({&original}, {});
    // CloneAll keeps local positions when it sets a parent, so the choice of worldPositionStays is
    // applied here.
    if (Object* p = parent.unchecked()) copies[0]->transform().SetParent(Handle<Object>(p), worldPositionStays);
    return copies[0];
}

std::vector<Handle<Object>> World::CloneAll(const std::vector<Object*>& originals, const Handle<Object>& parent) {
    // Remembered so that a clone made during another build leaves the flag set, and the waking to
    // the outer build.
    bool wasBuilding = building;
    building = true;
    CopyMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    std::vector<Handle<Object>> copies;
    try {
        for (Object* original : originals) copies.emplace_back(&CopyTree(*this, *original, nullptr, map, pairs));
        // All trees share one map: if A holds a handle to B and both are cloned together, A's copy
        // points at B's copy; if A is cloned alone, it still points at B.
        for (auto& [from, to] : pairs) {
            Collector collector;
            from->Bind(collector);
            Applier applier(collector.values, map);
            to->Bind(applier);
        }
        for (auto& c : copies) {
            if (parent.alive()) c->transform().SetParent(parent, false);
        }
    } catch (...) {
        // Without this, a throw would leave the world marked as building and later clones would
        // wake nothing.
        building = wasBuilding;
        throw;
    }
    building = wasBuilding;
    if (!building) WakePending();
    return copies;
}

}  // namespace engine
