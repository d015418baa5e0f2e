// Where an object is: a local pose under its parent, and the world pose that follows from it.
//
// Every object has exactly one transform, built into it. Child lists skip destroyed objects at once, although
// they are only unlinked by the sweep at the end of the frame.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {

class Object;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& gameObject() const { return owner_; }

    vec3 localPosition() const { return localPosition_; }
    quat localRotation() const { return localRotation_; }
    vec3 localScale() const { return localScale_; }
    vec3 localEulerAngles() const { return EulerOf(localRotation_); }
    void SetLocalPosition(vec3 p);
    void SetLocalRotation(quat q);
    void SetLocalScale(vec3 s);
    void SetLocalEulerAngles(vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    vec3 position() const;
    quat rotation() const;
    vec3 eulerAngles() const { return EulerOf(rotation()); }
    vec3 lossyScale() const;
    void SetPosition(vec3 p);
    void SetRotation(quat q);
    void SetEulerAngles(vec3 degrees) { SetRotation(Euler(degrees)); }

    vec3 right() const { return rotation() * vec3(1, 0, 0); }
    vec3 up() const { return rotation() * vec3(0, 1, 0); }
    vec3 forward() const { return rotation() * vec3(0, 0, 1); }
    void SetUp(vec3 up) { SetRotation(FromToRotation({0, 1, 0}, up)); }
    void SetRight(vec3 right) { SetRotation(FromToRotation({1, 0, 0}, right)); }
    void SetForward(vec3 forward) { SetRotation(LookRotation(forward)); }

    const mat4& localToWorld() const;
    mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    vec3 TransformPoint(vec3 p) const { return vec3(localToWorld() * vec4(p, 1)); }
    vec3 InverseTransformPoint(vec3 p) const { return vec3(worldToLocal() * vec4(p, 1)); }
    vec3 TransformDirection(vec3 d) const { return rotation() * d; }
    vec3 InverseTransformDirection(vec3 d) const { return glm::inverse(rotation()) * d; }
    vec3 TransformVector(vec3 v) const { return vec3(localToWorld() * vec4(v, 0)); }
    vec3 InverseTransformVector(vec3 v) const { return vec3(worldToLocal() * vec4(v, 0)); }

    void Translate(vec3 delta, Space space = Space::Self);
    void Rotate(vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(vec3 point, vec3 axis, float degrees);
    void LookAt(vec3 target, vec3 up = {0, 1, 0});

    // Parent and children. A parent of null puts the object at its scene's root.
    Handle<Object> parent() const;
    void SetParent(const Handle<Object>& parent, bool worldPositionStays = true);
    int childCount() const;
    Handle<Object> GetChild(int index) const;
    // A path of child names separated by '/', searched below this transform.
    Handle<Object> Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Object& ancestor) const;

    // For the engine: the raw lists, destroyed children included.
    Object* rawParent() const { return parent_; }
    const std::vector<Object*>& rawChildren() const { return children_; }
    void Unlink(Object& child);
    void Link(Object& child, int index = -1);

    // Rises whenever any transform's pose or parent, or any object's layer, changes: services that mirror the
    // scene (physics) compare it to tell in one step whether they must look again.
    static uint64_t changeCount() { return changeCount_; }
    static void NoteChange() { ++changeCount_; }

private:
    static inline uint64_t changeCount_ = 0;

    void MarkDirty();

    Object& owner_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    vec3 localPosition_{0};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1};
    mutable mat4 world_{1};
    mutable bool dirty_ = true;
};

}  // namespace engine
