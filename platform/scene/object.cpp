/*
 * Carries out an object's construction and teardown, its active flags and its list of components.
 * Flag changes are written here first and then passed to the world's RefreshActivation, while new
 * components are registered with the world and queued there for waking.
 */
#include "platform/scene/object.h"

#include "platform/scene/world.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), life_(Life::Make(this)), name_(std::move(name)), transform_(*this) {
    life_->isObject = true;
}

Object::~Object() {
    // Components go while the life record still points here, so a handle to this object still
    // resolves in their destructors. The record itself lasts until the last handle lets go.
    components_.clear();
    life_->thing = nullptr;
    Life::Release(life_);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->transform_.rawParent()) {
        if (!o->activeSelf_ || o->life_->destroyed) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.RefreshActivation(*this);
}

void Object::SetActiveRecursively(bool active) {
    // There is no early return as in SetActive, since a descendant's flag may differ even when
    // this one matches.
    ForEachInTree([&](Object& o) { o.activeSelf_ = active; });
    world_.RefreshActivation(*this);
}

void Object::SetLayerRecursively(int layer) {
    ForEachInTree([&](Object& o) { o.layer_ = layer; });
    Transform::NoteChange();
}

Component& Object::Attach(std::unique_ptr<Component> component, bool wake) {
    Component& c = *component;
    c.AttachTo(*this);
    components_.push_back(std::move(component));
    world_.Register(c);
    if (wake) {
        // During a build the component only joins the queue; otherwise WakePending is called at
        // once.
        if (world_.building) {
            world_.pendingWakes().push_back(&c);
        } else {
            world_.pendingWakes().push_back(&c);
            world_.WakePending();
        }
    }
    return c;
}

void Object::RemoveComponent(Component* component) {
    std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

std::string Object::path() const {
    std::string p = name_;
    for (const Object* o = transform_.rawParent(); o; o = o->transform().rawParent()) p = o->name() + "/" + p;
    return p;
}

}  // namespace engine
