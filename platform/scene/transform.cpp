/*
 * Keeps each object's local pose and works out its world pose on demand. A change to a pose marks
 * the transform and those below it dirty, and the next read of the matrix rebuilds it from the
 * parent's. World setters turn their argument into a local value and pass it to the local setters,
 * so changes go through one path. Reparenting works with the world, which keeps the root list and
 * decides which components are active.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

void Transform::MarkDirty() {
    // Counted even when the transform is already dirty, so a service comparing the count also
    // notices a second move made before the matrix was read.
    ++changeCount_;
    if (dirty_) return;
    dirty_ = true;
    for (Object* child : children_) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(vec3 p) {
    localPosition_ = p;
    dirty_ = false;  // force the walk: children may be clean while this one is dirty
    MarkDirty();
}
void Transform::SetLocalRotation(quat q) {
    localRotation_ = glm::normalize(q);
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalScale(vec3 s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

// Rebuilds the cached matrix only when dirty, asking the parent first, which may rebuild in turn.
// Scale applies first, then rotation, then translation: the local point (1,0,0) at scale 2 and
// position (5,0,0) lands at (7,0,0).
const mat4& Transform::localToWorld() const {
    if (dirty_) {
        mat4 local =
            glm::translate(mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(mat4(1), localScale_);
        world_ = parent_ ? parent_->transform().localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

vec3 Transform::position() const { return vec3(localToWorld()[3]); }

// Multiplies local rotations up the chain instead of taking the matrix apart, so scale cannot
// distort the result.
quat Transform::rotation() const {
    quat q = localRotation_;
    for (Object* p = parent_; p; p = p->transform().parent_) q = p->transform().localRotation_ * q;
    return q;
}

// A plain product per axis that ignores rotation, so it is only approximate below a rotated parent
// with uneven scale.
vec3 Transform::lossyScale() const {
    vec3 s = localScale_;
    for (Object* p = parent_; p; p = p->transform().parent_) s *= p->transform().localScale_;
    return s;
}

void Transform::SetPosition(vec3 p) { SetLocalPosition(parent_ ? parent_->transform().InverseTransformPoint(p) : p); }

// World rotation is parent times local, so the local one is the parent's inverse times the world
// one.
void Transform::SetRotation(quat q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->transform().rotation()) * q : q);
}

// In Self space the step is rotated but not scaled: a delta of length 1 moves one world unit at
// any scale.
void Transform::Translate(vec3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(vec3 eulerDegrees, Space space) {
    quat q = Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(vec3 point, vec3 axis, float degrees) {
    quat q = AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    // Moving did not alter the rotation, so this still turns the old one by the same q.
    SetRotation(q * rotation());
}

void Transform::LookAt(vec3 target, vec3 up) {
    vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation is then left
    // alone.
    if (glm::length(d) > 1e-9f) SetRotation(LookRotation(d, up));
}

Handle<Object> Transform::parent() const { return Handle<Object>(parent_); }

void Transform::Unlink(Object& child) { std::erase(children_, &child); }

// Does not take the child out of its former list; the caller unlinks it first. A negative or too
// large index appends.
void Transform::Link(Object& child, int index) {
    Transform& t = child.transform();
    t.parent_ = &owner_;
    t.dirty_ = false;  // force the walk, as a move does
    t.MarkDirty();
    if (index < 0 || index > int(children_.size())) {
        children_.push_back(&child);
    } else {
        children_.insert(children_.begin() + index, &child);
    }
}

int Transform::childCount() const {
    return int(std::count_if(children_.begin(), children_.end(), [](Object* c) { return !c->destroyed(); }));
}

// The index counts live children only: with A, a destroyed B and C, index 1 gives C.
Handle<Object> Transform::GetChild(int index) const {
    int i = 0;
    for (Object* c : children_) {
        if (c->destroyed()) continue;
        if (i++ == index) return Handle<Object>(c);
    }
    throw CheckedError("child " + std::to_string(index) + " of " + owner_.path() + ", which has " +
                       std::to_string(childCount()));
}

// Follows the first live child of each name and does not go back to try a namesake. An empty path
// gives null, not this object.
Handle<Object> Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Object* c : t->children_) {
            if (!c->destroyed() && c->name() == part) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return {};
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t == this ? Handle<Object>() : Handle<Object>(&t->owner_);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    int i = 0;
    for (Object* c : parent_->transform().children_) {
        if (c == &owner_) return i;
        if (!c->destroyed()) i++;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->transform().children_;
    std::erase(list, &owner_);
    // Clamped after the removal, when the list is one shorter: moving A to 2 in A, B, C gives B,
    // C, A.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, &owner_);
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& list = parent_->transform().children_;
    std::erase(list, &owner_);
    list.push_back(&owner_);
}

// An object counts as its own child here, which lets SetParent refuse the object itself as well as
// its descendants.
bool Transform::IsChildOf(const Object& ancestor) const {
    for (const Object* o = &owner_; o; o = o->transform().parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(const Handle<Object>& parent, bool worldPositionStays) {
    Object* p = parent.unchecked();
    if (p == parent_) return;
    if (p && p->transform().IsChildOf(owner_)) throw CheckedError("an object cannot go under its own descendant");
    // The world pose must be read before the links change, since it depends on the old parent.
    vec3 pos = position();
    quat rot = rotation();
    vec3 scale = lossyScale();
    owner_.world().UnlinkObject(owner_);  // out of the root list or the old parent's children
    // Set only after UnlinkObject, which uses the old parent to find the list to remove from.
    parent_ = p;
    if (p) {
        p->transform().Link(owner_);
        owner_.scene = p->scene;
    } else {
        owner_.world().LinkRoot(owner_);
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        vec3 ps = p ? p->transform().lossyScale() : vec3(1);
        // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. An axis
        // where the parent's scale is 0 gets 0, avoiding a division by zero.
        SetLocalScale(vec3(ps.x ? scale.x / ps.x : 0, ps.y ? scale.y / ps.y : 0, ps.z ? scale.z / ps.z : 0));
    } else {
        dirty_ = false;
        MarkDirty();
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    owner_.world().RefreshActivation(owner_);
}

}  // namespace engine
