/*
 * Turns glTF files into the engine's meshes and keeps them by file name. FindMesh splits a
 * reference and goes through Load, which returns the cached model or has FromFile parse the file.
 * FromFile picks a transform for each mesh, and MakeMesh runs the mesh's primitives through one
 * Gathered, which reads the accessors, fills in defaults and converts to the engine's space.
 * Errors thrown while a mesh is built are caught in FromFile and thrown again with the model's and
 * mesh's names.
 */
#include "platform/render/model.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include "platform/render/glb_unpack.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

// The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at stride
// 16 end at 2 * 16 + 12 = 44, so a 44-byte buffer passes. Testing count first accepts an empty
// accessor and keeps count - 1 from wrapping round.
void CheckInside(size_t offset, size_t stride, size_t count, size_t element, size_t bufferSize) {
    if (count && offset + stride * (count - 1) + element > bufferSize) {
        throw CheckedError("an accessor reaches past its buffer");
    }
}

template <class T>
float Raw(const uint8_t* q) {
    // Copied rather than cast, because the bytes may not be aligned for T.
    T value;
    std::memcpy(&value, q, sizeof(T));
    return float(value);
}

// One component as a float. Normalised integers map onto 0 to 1, or -1 to 1 when signed.
float ReadComponent(const uint8_t* q, int type, bool normalised) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Raw<float>(q);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Raw<uint8_t>(q) / (normalised ? 255.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Raw<uint16_t>(q) / (normalised ? 65535.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // Signed types have one more negative value than positive: -128 / 127 is about -1.008,
            // so it is raised to -1, the same as -127.
            return normalised ? std::max(Raw<int8_t>(q) / 127.0f, -1.0f) : Raw<int8_t>(q);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return normalised ? std::max(Raw<int16_t>(q) / 32767.0f, -1.0f) : Raw<int16_t>(q);
        default: throw CheckedError("an attribute of an unknown component type");
    }
}

// An accessor's elements as floats; at most four components a vertex.
std::vector<vec4> ReadVectors(const tinygltf::Model& gltf, int index) {
    const auto& accessor = gltf.accessors.at(size_t(index));
    // An absent view is index -1, which becomes a huge size_t; at() then throws instead of reading
    // out of range.
    const auto& view = gltf.bufferViews.at(size_t(accessor.bufferView));
    const auto& bytes = gltf.buffers.at(size_t(view.buffer)).data;
    int components = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    if (components < 1 || size < 1) throw CheckedError("an accessor of an unknown type");
    // A stride of 0 means tightly packed: three floats give 3 * 4 = 12 bytes.
    size_t stride = view.byteStride ? view.byteStride : size_t(components * size);
    const uint8_t* base = bytes.data() + view.byteOffset + accessor.byteOffset;
    CheckInside(view.byteOffset + accessor.byteOffset, stride, accessor.count, size_t(components * size), bytes.size());
    // Components that the accessor lacks keep these values, so a texture coordinate reads as (u,
    // v, 0, 1).
    std::vector<vec4> out(accessor.count, vec4(0, 0, 0, 1));
    for (size_t i = 0; i < accessor.count; i++) {
        const uint8_t* p = base + stride * i;
        for (int c = 0; c < std::min(components, 4); c++)
            out[i][c] = ReadComponent(p + c * size, accessor.componentType, accessor.normalized);
    }
    return out;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& gltf, int index, size_t vertexCount) {
    std::vector<uint32_t> out;
    if (index < 0) {
        for (uint32_t i = 0; i < vertexCount; i++) out.push_back(i);
        return out;
    }
    const auto& accessor = gltf.accessors.at(size_t(index));
    const auto& view = gltf.bufferViews.at(size_t(accessor.bufferView));
    const auto& bytes = gltf.buffers.at(size_t(view.buffer)).data;
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    size_t stride = view.byteStride ? view.byteStride : size_t(size);
    const uint8_t* base = bytes.data() + view.byteOffset + accessor.byteOffset;
    CheckInside(view.byteOffset + accessor.byteOffset, stride, accessor.count, size_t(size), bytes.size());
    for (size_t i = 0; i < accessor.count; i++) {
        // Zeroed first because an index of one or two bytes fills only the low end: bytes 2C 01
        // give 0x012C, which is 300.
        uint32_t v = 0;
        std::memcpy(&v, base + stride * i, size_t(size));  // little-endian, like the file
        out.push_back(v);
    }
    return out;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<vec4>& from) {
    for (const vec4& v : from) to.push_back(T(v));
}

// Gathers the primitives' data into one mesh's arrays, turned into the engine's left-handed space.
struct Gathered {
    std::vector<vec3> positions, normals;
    std::vector<vec2> uv;
    std::vector<vec4> colors, surface, baked;
    std::vector<uint32_t> triangles;

    // The arrays grew by appending; the mesh keeps them for as long as the model is loaded, so without their slack.
    void Fit() {
        for (auto* v : {&positions, &normals}) v->shrink_to_fit();
        uv.shrink_to_fit();
        for (auto* v : {&colors, &surface, &baked}) v->shrink_to_fit();
        triangles.shrink_to_fit();
    }

    // `place` is the carrying node's transform in the file's space; quantised positions rely on it.
    void Add(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, const mat4& place) {
        auto attribute = [&](const char* name) {
            auto it = primitive.attributes.find(name);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        if (attribute("POSITION") < 0 || attribute("NORMAL") < 0)
            throw CheckedError("a part lacks positions or normals");
        // Where this primitive's vertices begin. Its indices are shifted by this, and the loop at
        // the end transforms only from here on, since earlier primitives have been transformed
        // already.
        uint32_t first = uint32_t(positions.size());
        auto p = ReadVectors(gltf, attribute("POSITION"));
        size_t n = p.size();
        Append(positions, p);
        Append(normals, ReadVectors(gltf, attribute("NORMAL")));
        AddOr(uv, attribute("TEXCOORD_0"), gltf, n, vec4(0));
        // The primitives are merged and their materials dropped, so the base colour lives on in
        // the vertices; a primitive with its own COLOR_0 does not get it multiplied in.
        AddOr(colors, attribute("COLOR_0"), gltf, n, BaseColour(gltf, primitive));
        AddOr(surface, attribute("_SURFACE"), gltf, n, Mesh::kDefaultSurface);
        AddOr(baked, attribute("_BAKED"), gltf, n, Mesh::kDefaultBaked);
        auto indices = ReadIndices(gltf, primitive.indices, n);
        // One or two indices left over at the end are ignored. With first = 100, the triangle 0,
        // 1, 2 is stored as 100, 102, 101.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Negating x mirrors the mesh, so each triangle's winding is reversed to keep it facing out.
            for (size_t k : {i, i + 2, i + 1}) {
                // Tested against this primitive's own count, before later primitives could make a
                // too-large index look valid.
                if (indices[k] >= n) throw CheckedError("an index past the vertices");
                triangles.push_back(first + indices[k]);
            }
        }
        const glm::mat3 turn = glm::inverseTranspose(glm::mat3(place));
        for (size_t i = first; i < positions.size(); i++) {
            positions[i] = vec3(place * vec4(positions[i], 1));
            // A zero normal stays zero; normalising it would divide by zero and give NaN.
            if (normals[i] != vec3(0)) normals[i] = glm::normalize(turn * normals[i]);
            // Only after `place`, which is in the file's space, not the mirrored one.
            positions[i].x = -positions[i].x, normals[i].x = -normals[i].x;
        }
    }

    template <class T>
    static void AddOr(std::vector<T>& to, int accessor, const tinygltf::Model& gltf, size_t n, vec4 fallback) {
        if (accessor >= 0) {
            auto values = ReadVectors(gltf, accessor);
            // A shorter or longer array would shift the attributes of every primitive after it.
            if (values.size() != n) throw CheckedError("an attribute's count differs from the positions'");
            if constexpr (std::is_same_v<T, vec4>) {
                // A colour of three components is opaque.
                if (tinygltf::GetNumComponentsInType(uint32_t(gltf.accessors[size_t(accessor)].type)) == 3) {
                    for (vec4& v : values) v.w = 1;
                }
            }
            return Append(to, values);
        }
        to.insert(to.end(), n, T(fallback));
    }

    static vec4 BaseColour(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
        if (primitive.material < 0) return vec4(1);
        const auto& factor = gltf.materials.at(size_t(primitive.material)).pbrMetallicRoughness.baseColorFactor;
        return factor.size() == 4 ? vec4(float(factor[0]), float(factor[1]), float(factor[2]), float(factor[3]))
                                  : vec4(1);
    }
};

// A node's own transform (its parents' are not applied: models are flat lists).
mat4 NodeTransform(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        mat4 m;
        // glTF stores matrices column by column and glm indexes column first, so elements 12 to 14
        // land in m[3], the translation.
        for (int k = 0; k < 16; k++) m[k / 4][k % 4] = float(node.matrix[size_t(k)]);
        return m;
    }
    // Each call multiplies on the right, so a vertex is scaled first, then rotated, then moved,
    // the order glTF asks for. A missing part leaves the identity.
    mat4 m(1);
    if (node.translation.size() == 3)
        m = glm::translate(m, vec3(float(node.translation[0]), float(node.translation[1]), float(node.translation[2])));
    // glTF orders a quaternion x, y, z, w; this constructor takes w first.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(
            quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2])));
    if (node.scale.size() == 3)
        m = glm::scale(m, vec3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2])));
    return m;
}

std::shared_ptr<Mesh> MakeMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source, const std::string& name,
                               const mat4& place) {
    Gathered g;
    for (const auto& primitive : source.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw CheckedError("mesh " + name + " is not of triangles");
        g.Add(gltf, primitive, place);
    }
    // Before the moves, since a moved vector takes its spare capacity along.
    g.Fit();
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(g.positions));
    mesh->SetNormals(std::move(g.normals));
    mesh->SetUv(std::move(g.uv));
    mesh->SetColors(std::move(g.colors));
    mesh->SetSurface(std::move(g.surface));
    mesh->SetBaked(std::move(g.baked));
    mesh->SetTriangles(std::move(g.triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// Load caches under this result, so "a" and "a.glb" share one entry.
std::string WithExtension(const std::string& path) {
    return path.ends_with(".glb") || path.ends_with(".gltf") ? path : path + ".glb";
}

}  // namespace

std::shared_ptr<Model> Model::FromFile(const std::string& fullPath, const std::string& path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error, warning;
    bool ok = false;
    if (fullPath.ends_with(".gltf")) {
        ok = loader.LoadASCIIFromFile(&gltf, &error, &warning, fullPath);
    } else {
        std::ifstream in(fullPath, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            bytes = UnpackGlb(std::move(bytes));
        } catch (const std::exception& e) {
            throw CheckedError("cannot read the model " + path + ": " + e.what());
        }
        const std::string folder = std::filesystem::path(fullPath).parent_path().string();
        ok = loader.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         unsigned(bytes.size()), folder);
    }
    if (!ok) throw CheckedError("cannot read the model " + path + ": " + error);
    auto model = std::make_shared<Model>();
    model->path_ = path;
    // Each mesh takes the transform of the first node that carries it.
    std::vector<mat4> places(gltf.meshes.size(), mat4(1));
    std::vector<bool> placed(gltf.meshes.size(), false);
    for (const auto& node : gltf.nodes) {
        // Nodes without a mesh (-1), with a bad index or for a mesh already placed are passed
        // over; a mesh that no node carries keeps the identity.
        if (node.mesh < 0 || size_t(node.mesh) >= gltf.meshes.size() || placed[size_t(node.mesh)]) continue;
        places[size_t(node.mesh)] = NodeTransform(node);
        placed[size_t(node.mesh)] = true;
    }
    for (size_t k = 0; k < gltf.meshes.size(); k++) {
        const auto& source = gltf.meshes[k];
        try {
            // Of two meshes with the same name, the later one stays.
            model->meshes_[source.name] = MakeMesh(gltf, source, path + "#" + source.name, places[k]);
        } catch (const std::exception& e) {
            throw CheckedError("model " + path + ", mesh " + source.name + ": " + e.what());
        }
    }
    // A mesh may also be named after the node that carries it.
    for (const auto& node : gltf.nodes) {
        // Mesh names win over node names, and the first of several nodes of one name wins. The
        // alias shares the same Mesh, with the placement chosen above, not this node's own.
        if (node.mesh >= 0 && !node.name.empty() && !model->meshes_.count(node.name)) {
            model->meshes_[node.name] = model->meshes_.at(gltf.meshes.at(size_t(node.mesh)).name);
        }
    }
    return model;
}

std::shared_ptr<Model> Model::Load(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<Model>> cache;
    std::string file = WithExtension(path);
    // The slot is made before loading. If Find or FromFile fails it stays null, so the next call
    // tries again. A filled slot keeps its model for the life of the program.
    auto& slot = cache[file];
    if (slot) return slot;
    auto full = Resources::Find(file);
    if (full.empty()) throw CheckedError("no model " + file);
    slot = FromFile(full.string(), file);
    return slot;
}

std::shared_ptr<Mesh> Model::mesh(const std::string& name) const {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) throw CheckedError("model " + path_ + " has no mesh " + name);
    return it->second;
}

std::shared_ptr<Mesh> Model::FindMesh(const std::string& reference) {
    // Split at the first '#', so "a#b#c" asks model a for mesh "b#c".
    auto hash = reference.find('#');
    if (hash == std::string::npos) throw CheckedError("a mesh is named FILE#MESH, not " + reference);
    return Load(reference.substr(0, hash))->mesh(reference.substr(hash + 1));
}

}  // namespace engine
