#include "art/modelling/glb_reader.h"

#include <stdexcept>

#include <tiny_gltf.h>

namespace art {
namespace {

const unsigned char* DataOf(const tinygltf::Model& model, const tinygltf::Accessor& accessor) {
    const tinygltf::BufferView& view = model.bufferViews.at(size_t(accessor.bufferView));
    return model.buffers.at(size_t(view.buffer)).data.data() + view.byteOffset + accessor.byteOffset;
}

// The accessor's elements as floats, undoing the normalisation of integer components.
std::vector<float> Components(const tinygltf::Model& model, int accessorIndex) {
    const tinygltf::Accessor& accessor = model.accessors.at(size_t(accessorIndex));
    const unsigned char* data = DataOf(model, accessor);
    const int perElement = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
    const size_t count = accessor.count * size_t(perElement);
    std::vector<float> out(count);
    for (size_t k = 0; k < count; ++k) {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: out[k] = reinterpret_cast<const float*>(data)[k]; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                const float raw = float(reinterpret_cast<const uint16_t*>(data)[k]);
                out[k] = accessor.normalized ? raw / 65535.0f : raw;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                const float raw = float(data[k]);
                out[k] = accessor.normalized ? raw / 255.0f : raw;
                break;
            }
            default: throw std::runtime_error("unexpected component type");
        }
    }
    return out;
}

// Indices are read as integers: floats would lose those above 2^24.
std::vector<uint32_t> Indices(const tinygltf::Model& model, int accessorIndex) {
    const tinygltf::Accessor& accessor = model.accessors.at(size_t(accessorIndex));
    const unsigned char* data = DataOf(model, accessor);
    std::vector<uint32_t> out(accessor.count);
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

std::vector<float> Attribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const char* name,
                             size_t expected) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return {};
    std::vector<float> values = Components(model, found->second);
    if (values.size() != expected) throw std::runtime_error(std::string("wrong size of ") + name);
    return values;
}

Mesh ReadMesh(const tinygltf::Model& model, const tinygltf::Node& node) {
    const tinygltf::Primitive& primitive = model.meshes.at(size_t(node.mesh)).primitives.at(0);
    const std::vector<float> positions = Components(model, primitive.attributes.at("POSITION"));
    const size_t count = positions.size() / 3;
    const std::vector<float> normals = Attribute(model, primitive, "NORMAL", count * 3);
    const std::vector<float> colours = Attribute(model, primitive, "COLOR_0", count * 4);
    const std::vector<float> surfaces = Attribute(model, primitive, "_SURFACE", count * 4);
    const std::vector<float> baked = Attribute(model, primitive, "_BAKED", count * 4);
    const std::vector<float> texcoords = Attribute(model, primitive, "TEXCOORD_0", count * 2);

    Mesh mesh;
    mesh.name = node.name;
    for (size_t k = 0; k < count; ++k) {
        Vertex v;
        v.position = {-positions[k * 3], positions[k * 3 + 1], positions[k * 3 + 2]};
        if (!normals.empty()) v.normal = {-normals[k * 3], normals[k * 3 + 1], normals[k * 3 + 2]};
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
        if (!baked.empty()) {
            v.material.glow = baked[k * 4];
            v.sky = baked[k * 4 + 1];
            v.key = baked[k * 4 + 2];
        }
        if (!texcoords.empty()) v.uv = {texcoords[k * 2], texcoords[k * 2 + 1]};
        mesh.vertices.push_back(v);
    }
    const std::vector<uint32_t> indices = Indices(model, primitive.indices);
    for (size_t k = 0; k + 2 < indices.size(); k += 3)  // back to the game's winding
        for (size_t j : {0, 2, 1}) mesh.indices.push_back(indices[k + j]);
    return mesh;
}

}  // namespace

std::vector<Mesh> ReadGlb(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     unsigned(bytes.size())))
        throw std::runtime_error("not a glb file: " + error);
    std::vector<Mesh> meshes;
    for (const tinygltf::Node& node : model.nodes)
        if (node.mesh >= 0) meshes.push_back(ReadMesh(model, node));
    return meshes;
}

}  // namespace art
