/*
 * Turns a binary glTF file back into meshes, undoing what GlbFile did to them. ReadGlb unpacks and
 * parses the bytes, then passes each node that has a mesh to ReadMesh, which decodes the
 * attributes to floats, applies the node's scale and translation, and mirrors x. Indices take a
 * separate path that keeps them whole. Optional attributes that are absent leave the vertex's
 * defaults, while layouts that the code does not handle throw.
 */
#include "art/modelling/glb_reader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <tiny_gltf.h>

#include "platform/render/glb_unpack.h"

namespace art {
namespace {

// Copies the bytes out instead of casting the pointer, since a component may lie at an address
// that T's alignment does not allow.
template <typename T>
float Read(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return float(value);
}

// One component as a float; normalised signed integers reach -1 at one above their least value.
float Component(const unsigned char* at, int type, bool normalised) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(at) / (normalised ? 65535.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(at) / (normalised ? 255.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            // Without normalisation the whole number passes through, as quantised positions need:
            // they are counts of steps until the node's scale is applied.
            return normalised ? std::max(Read<int16_t>(at) / 32767.0f, -1.0f) : Read<int16_t>(at);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return normalised ? std::max(Read<int8_t>(at) / 127.0f, -1.0f) : Read<int8_t>(at);
        default: throw std::runtime_error("unexpected component type");
    }
}

// The node's translation and scale, which bring quantised positions back to size; normals follow the scale's
// inverse.
struct NodeScale {
    glm::vec3 translation{0}, scale{1};
    explicit NodeScale(const tinygltf::Node& node) {
        // ReadMesh applies only a scale and a translation, so a turned node would come out in the
        // wrong place without a sign of it.
        if (!node.rotation.empty() || !node.matrix.empty())
            throw std::runtime_error("a node of " + node.name + " is turned, which models never are");
        for (int k = 0; k < 3; ++k) {
            // tinygltf leaves these vectors empty when the file omits them, and the defaults of 0
            // and 1 then stand.
            if (node.translation.size() == 3) translation[k] = float(node.translation[size_t(k)]);
            if (node.scale.size() == 3) scale[k] = float(node.scale[size_t(k)]);
        }
    }
};

// The pointer reaches into the model's own buffer, so it is good only while the model lives
// unchanged. An accessor without a view has index -1, which `at` refuses by throwing.
const unsigned char* DataOf(const tinygltf::Model& model, const tinygltf::Accessor& accessor) {
    const tinygltf::BufferView& view = model.bufferViews.at(size_t(accessor.bufferView));
    return model.buffers.at(size_t(view.buffer)).data.data() + view.byteOffset + accessor.byteOffset;
}

// The accessor's elements as floats, undoing the normalisation of integer components.
std::vector<float> Components(const tinygltf::Model& model, int accessorIndex) {
    const tinygltf::Accessor& accessor = model.accessors.at(size_t(accessorIndex));
    const tinygltf::BufferView& view = model.bufferViews.at(size_t(accessor.bufferView));
    const unsigned char* data = DataOf(model, accessor);
    const int perElement = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
    const int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    // A stride of 0 means tightly packed elements. Positions are three shorts, 6 bytes, padded to
    // a stride of 8, so element 2 starts at byte 16 and not 12.
    const size_t stride = view.byteStride ? view.byteStride : size_t(perElement * size);
    std::vector<float> out;
    out.reserve(accessor.count * size_t(perElement));
    for (size_t element = 0; element < accessor.count; ++element)
        for (int k = 0; k < perElement; ++k) {
            const unsigned char* at = data + element * stride + size_t(k * size);
            out.push_back(Component(at, accessor.componentType, accessor.normalized));
        }
    return out;
}

// Indices are read as integers: floats would lose those above 2^24.
std::vector<uint32_t> Indices(const tinygltf::Model& model, int accessorIndex) {
    const tinygltf::Accessor& accessor = model.accessors.at(size_t(accessorIndex));
    const unsigned char* data = DataOf(model, accessor);
    std::vector<uint32_t> out(accessor.count);
    // Steps through a plain array, as glTF gives index views no stride.
    for (size_t k = 0; k < accessor.count; ++k) {
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
            out[k] = reinterpret_cast<const uint16_t*>(data)[k];
        else if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
            out[k] = reinterpret_cast<const uint32_t*>(data)[k];
        else
            throw std::runtime_error("unexpected index type");
    }
    return out;
}

// Returns nothing when the attribute is absent, which ReadMesh tests for. The size check lets it
// index every vertex afterwards: for 100 vertices, a COLOR_0 of three components gives 300 values
// instead of 400 and throws.
std::vector<float> Attribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const char* name,
                             size_t expected) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    std::vector<float> values = Components(model, found->second);
    if (values.size() != expected) throw std::runtime_error(std::string("wrong size of ") + name);
    return values;
}

Mesh ReadMesh(const tinygltf::Model& model, const tinygltf::Node& node) {
    // Only the first primitive is read, which is enough for GlbBuilder, as it writes one to a
    // mesh.
    const tinygltf::Primitive& primitive = model.meshes.at(size_t(node.mesh)).primitives.at(0);
    // Positions are the one attribute that must be there: `at` throws without them, and their
    // number sets the size expected of the others.
    const std::vector<float> positions = Components(model, primitive.attributes.at("POSITION"));
    const size_t count = positions.size() / 3;
    const std::vector<float> normals = Attribute(model, primitive, "NORMAL", count * 3);
    const std::vector<float> colours = Attribute(model, primitive, "COLOR_0", count * 4);
    const std::vector<float> surfaces = Attribute(model, primitive, "_SURFACE", count * 4);
    const std::vector<float> baked = Attribute(model, primitive, "_BAKED", count * 4);
    const std::vector<float> texcoords = Attribute(model, primitive, "TEXCOORD_0", count * 2);

    const NodeScale place(node);
    Mesh mesh;
    mesh.name = node.name;
    for (size_t k = 0; k < count; ++k) {
        Vertex v;
        const glm::vec3 p =
            place.translation + place.scale * glm::vec3(positions[k * 3], positions[k * 3 + 1], positions[k * 3 + 2]);
        // The mirror comes after the placing because the writer mirrors before it works out the
        // translation. A stored x of 512 with scale 1/1024 and translation 0.25 gives 0.75 in the
        // file's space and -0.75 here.
        v.position = {-p.x, p.y, p.z};
        if (!normals.empty()) {
            // Dividing by the scale keeps normals upright on a surface stretched unevenly;
            // normalising also restores the length lost to rounding in signed bytes.
            const glm::vec3 n =
                glm::normalize(glm::vec3(normals[k * 3], normals[k * 3 + 1], normals[k * 3 + 2]) / place.scale);
            v.normal = {-n.x, n.y, n.z};
        }
        if (!colours.empty()) {
            v.material.colour = {colours[k * 4], colours[k * 4 + 1], colours[k * 4 + 2]};
            v.material.opacity = colours[k * 4 + 3];
        }
        if (!surfaces.empty()) {
            v.material.gloss = surfaces[k * 4];
            v.material.highlight = surfaces[k * 4 + 1];
            v.material.metal = surfaces[k * 4 + 2];
            v.material.flesh = surfaces[k * 4 + 3];
        }
        // The fourth value is padding that the writer sets to 0, so it is not read.
        if (!baked.empty()) {
            v.material.glow = baked[k * 4];
            v.sky = baked[k * 4 + 1];
            v.key = baked[k * 4 + 2];
        }
        if (!texcoords.empty()) v.uv = {texcoords[k * 2], texcoords[k * 2 + 1]};
        mesh.vertices.push_back(v);
    }
    const std::vector<uint32_t> indices = Indices(model, primitive.indices);
    // Mirroring turns triangles inside out, so 4, 5, 6 becomes 4, 6, 5; the writer made the same
    // swap, and two of them cancel. One or two indices left over at the end are ignored.
    for (size_t k = 0; k + 2 < indices.size(); k += 3)  // back to the game's winding
        for (size_t j : {0, 2, 1}) mesh.indices.push_back(indices[k + j]);
    return mesh;
}

}  // namespace

std::vector<Mesh> ReadGlb(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    // The writer stores its views compressed and leaves the fallback buffer empty, so unpacking
    // has to come before tinygltf parses the file.
    const std::string unpacked = engine::UnpackGlb(std::string(bytes));
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(unpacked.data()),
                                     unsigned(unpacked.size())))
        throw std::runtime_error("not a glb file: " + error);
    std::vector<Mesh> meshes;
    // Nodes are taken in file order, and GlbFile writes one for each mesh, so its meshes return in
    // the order they were given. Nodes without a mesh hold -1 and are passed over.
    for (const tinygltf::Node& node : model.nodes)
        if (node.mesh >= 0) meshes.push_back(ReadMesh(model, node));
    return meshes;
}

}  // namespace art
