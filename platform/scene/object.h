// A scene object: a name, a layer, a tag, an active flag, a transform and components.
//
// Objects are made by the world (empty, from a template, or as a copy of a live object) and taken out of play by
// `World::Destroy`. Look-ups by name or tag find inactive objects too, but never destroyed ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class World;

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Life* life() const { return life_; }
    Handle<Object> handle() { return Handle<Object>(this); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        Transform::NoteChange();
    }
    // Sets the layer of this object and of everything below it.
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents, and not destroyed.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Writes the flag of this object and of every descendant.
    void SetActiveRecursively(bool active);
    bool destroyed() const { return life_->destroyed; }
    // Set from the moment `World::Destroy` reaches this object, so that its disable handlers (and those below it)
    // can tell being destroyed from being deactivated.
    bool destroying() const { return destroying_ || life_->destroyed; }
    void MarkDestroying() { destroying_ = true; }

    // Components of this object in the order they were added, destroyed ones skipped.
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    std::vector<Handle<T>> GetComponents() const;
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    Handle<T> GetComponentInParent();
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args);
    // Adds a component made elsewhere (by a template or a copy); wakes it when `wake` is set.
    Component& Attach(std::unique_ptr<Component> component, bool wake = true);

    const std::vector<std::unique_ptr<Component>>& rawComponents() const { return components_; }
    // "Root/Child/Grandchild", for messages.
    std::string path() const;

    // Set by the world: the scene that owns this object, or kPersistent for one that outlives scene changes.
    int scene = 0;
    static constexpr int kPersistent = -1;

    // For the engine: walks this object and everything below it, destroyed children included.
    template <class F>
    void ForEachInTree(F&& f);
    void RemoveComponent(Component* component);

private:
    World& world_;
    Life* life_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Handle<T> Object::GetComponent() const {
    for (auto& c : components_) {
        if (c->life()->destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return Handle<T>(t);
    }
    return {};
}

template <class T>
std::vector<Handle<T>> Object::GetComponents() const {
    std::vector<Handle<T>> found;
    for (auto& c : components_) {
        if (c->life()->destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.emplace_back(t);
    }
    return found;
}

template <class F>
void Object::ForEachInTree(F&& f) {
    f(*this);
    for (size_t i = 0; i < transform_.rawChildren().size(); i++) transform_.rawChildren()[i]->ForEachInTree(f);
}

template <class T>
Handle<T> Object::GetComponentInChildren(bool includeInactive) {
    if (destroyed() || (!includeInactive && !activeInHierarchy())) return {};
    if (auto h = GetComponent<T>()) return h;
    for (Object* child : transform_.rawChildren()) {
        if (auto h = child->GetComponentInChildren<T>(includeInactive)) return h;
    }
    return {};
}

template <class T>
std::vector<Handle<T>> Object::GetComponentsInChildren(bool includeInactive) {
    std::vector<Handle<T>> found;
    if (destroyed() || (!includeInactive && !activeInHierarchy())) return found;
    for (auto& h : GetComponents<T>()) found.push_back(h);
    for (Object* child : transform_.rawChildren()) {
        for (auto& h : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(h);
    }
    return found;
}

template <class T>
Handle<T> Object::GetComponentInParent() {
    for (Object* o = this; o; o = o->transform_.rawParent()) {
        if (auto h = o->GetComponent<T>()) return h;
    }
    return {};
}

template <class T, class... Args>
Handle<T> Object::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return Handle<T>(raw);
}

template <class T>
Handle<T> ComponentOn(Object* object) {
    return object ? object->GetComponent<T>() : Handle<T>();
}

}  // namespace engine
