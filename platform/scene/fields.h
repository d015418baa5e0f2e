// Data fields of components, named once for both loading and copying.
//
//     void Bind(Fields& fields) override {
//         fields("leftDoor", leftDoor);      // Handle<Object>: a path inside the template, or empty
//         fields("closeTime", closeTime);    // numbers, bools, text, vectors, colours, enums, lists of these
//     }
//
// A field's type says how to copy it (`FieldTraits<T>::Copy`; handles into the copied tree are moved into the copy)
// and how to read it from data (`FieldTraits<T>::Load` through a `DataReader`). Engine services add traits for their
// asset types (meshes, materials, sprites, clips, sounds, templates).
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {

class Object;
class Component;

// Maps each thing of a copied tree to its copy.
struct CopyMap {
    std::unordered_map<Life*, void*> things;
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = things.find(original->life());
        return it == things.end() ? original : static_cast<T*>(it->second);
    }
};

// Reads one value of a data file. Implementations report faults with file and line by `Fail`, which throws.
class DataReader {
public:
    virtual ~DataReader() = default;
    virtual double Number() = 0;
    virtual bool Bool() = 0;
    virtual std::string String() = 0;
    virtual bool IsList() = 0;
    virtual size_t Size() = 0;
    virtual DataReader& At(size_t index) = 0;
    virtual bool IsNull() = 0;
    // A reference to an object by its path in the file being read ("." for the root, "Frame/Close" below it);
    // `bind` is called with the object once the whole tree exists, and returns false when the object lacks what
    // the field needs, which the reader reports with this value's file and line.
    virtual void ObjectRef(std::function<bool(Object*)> bind) = 0;
    [[noreturn]] virtual void Fail(const std::string& what) = 0;
};

template <class T, class Enable = void>
struct FieldTraits;

struct FieldType {
    void (*copy)(void* dst, const void* src, const CopyMap& map);
    void (*load)(void* dst, DataReader& reader);
};

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type{[](void* d, const void* s, const CopyMap& m) {
                                    FieldTraits<T>::Copy(*static_cast<T*>(d), *static_cast<const T*>(s), m);
                                },
                                [](void* d, DataReader& r) { FieldTraits<T>::Load(*static_cast<T*>(d), r); }};
    return type;
}

class Fields {
public:
    virtual ~Fields() = default;
    template <class T>
    void operator()(const char* name, T& value) {
        Field(name, &value, FieldTypeOf<T>());
    }
    virtual void Field(const char* name, void* value, const FieldType& type) = 0;
};

// Values that copy by assignment.
template <class T>
struct PlainCopy {
    static void Copy(T& d, const T& s, const CopyMap&) { d = s; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static void Load(bool& v, DataReader& r) { v = r.Bool(); }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static void Load(std::string& v, DataReader& r) { v = r.IsNull() ? std::string() : r.String(); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Load(T& v, DataReader& r) {
        double d = r.Number();
        if (d != std::floor(d)) r.Fail("a whole number");
        v = T(d);
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Load(T& v, DataReader& r) {
        double d = r.Number();
        if (d != std::floor(d)) r.Fail("a whole number for an enumeration");
        v = T(int(d));
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Load(T& v, DataReader& r) { v = T(r.Number()); }
};

// Vectors read as lists of numbers: [x, y, z].
template <int N, class V>
void LoadNumbers(V& v, DataReader& r) {
    if (!r.IsList() || r.Size() != size_t(N)) r.Fail("a list of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; i++) v[i] = float(r.At(size_t(i)).Number());
}

template <>
struct FieldTraits<vec2> : PlainCopy<vec2> {
    static void Load(vec2& v, DataReader& r) { LoadNumbers<2>(v, r); }
};
template <>
struct FieldTraits<vec3> : PlainCopy<vec3> {
    static void Load(vec3& v, DataReader& r) { LoadNumbers<3>(v, r); }
};
template <>
struct FieldTraits<vec4> : PlainCopy<vec4> {
    static void Load(vec4& v, DataReader& r) { LoadNumbers<4>(v, r); }
};
// A rotation is written as Euler angles in degrees.
template <>
struct FieldTraits<quat> : PlainCopy<quat> {
    static void Load(quat& v, DataReader& r) {
        vec3 e;
        LoadNumbers<3>(e, r);
        v = Euler(e);
    }
};
// A colour is "#rrggbb", "#rrggbbaa" or a list of three or four numbers from 0 to 1.
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static void Load(Color& c, DataReader& r);
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const CopyMap& m) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); i++) FieldTraits<T>::Copy(d[i], s[i], m);
    }
    static void Load(std::vector<T>& v, DataReader& r) {
        if (r.IsNull()) return v.clear();
        if (!r.IsList()) r.Fail("a list");
        v.resize(r.Size());
        for (size_t i = 0; i < v.size(); i++) FieldTraits<T>::Load(v[i], r.At(i));
    }
};

// A handle in a copy points at the copy of its target when the target was copied too.
template <class T>
struct FieldTraits<Handle<T>> {
    static void Copy(Handle<T>& d, const Handle<T>& s, const CopyMap& m) { d = Handle<T>(m.Map(s.unchecked())); }
    static void Load(Handle<T>& v, DataReader& r);
};

// Finds the component of type T on an object; defined by object.h, which this header cannot include.
template <class T>
Handle<T> ComponentOn(Object* object);

template <class T>
void FieldTraits<Handle<T>>::Load(Handle<T>& v, DataReader& r) {
    v = {};
    if (r.IsNull()) return;
    r.ObjectRef([&v](Object* o) {
        if constexpr (std::is_same_v<T, Object>) {
            v = Handle<Object>(o);
        } else {
            v = ComponentOn<T>(o);
        }
        return v.isSet();
    });
}

}  // namespace engine
