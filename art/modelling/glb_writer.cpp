#include "art/modelling/glb_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace art {
namespace {

// glTF's constants for component types and targets.
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;

template <typename T>
uint16_t Normalised16(T x) {
    return uint16_t(std::lround(std::clamp(float(x), 0.0f, 1.0f) * 65535.0f));
}
template <typename T>
uint8_t Normalised8(T x) {
    return uint8_t(std::lround(std::clamp(float(x), 0.0f, 1.0f) * 255.0f));
}

// Collects the binary chunk and the JSON that describes it.
class GlbBuilder {
public:
    // Appends one buffer view holding `bytes` and an accessor over it; returns the accessor's index.
    // Identical data is written once, so that variants of a mesh (a diseased or a ghost look) cost only what differs.
    int AddAccessor(const std::string& bytes, int componentType, bool normalised, int count, const char* type,
                    int target, const std::string& extra = "") {
        const std::string key = fmt::format("{} {} {} {} {}|", componentType, normalised, type, target, extra) + bytes;
        if (const auto found = written_.find(key); found != written_.end()) return found->second;
        written_[key] = int(accessors_.size());
        while (binary_.size() % 4) binary_.push_back('\0');
        views_.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{},"target":{}}})", binary_.size(),
                                     bytes.size(), target));
        binary_ += bytes;
        accessors_.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},{}"count":{},"type":"{}"{}}})",
                                         views_.size() - 1, componentType, normalised ? R"("normalized":true,)" : "",
                                         count, type, extra));
        return int(accessors_.size()) - 1;
    }

    void AddMesh(const Mesh& mesh);
    std::string Finish() const;

private:
    std::string TexcoordAttribute(const Mesh& mesh);

    std::string binary_;
    std::vector<std::string> views_, accessors_, meshes_, nodes_;
    std::map<std::string, int> written_;  // accessor by its description and bytes
};

template <typename T>
void Put(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// Into the file's right-handed space.
glm::vec3 Mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }

std::string Floats3(const std::vector<glm::vec3>& values) {
    std::string bytes;
    for (const glm::vec3& v : values)
        for (int k = 0; k < 3; ++k) Put(bytes, v[k]);
    return bytes;
}

// Linear colours take bytes when none is so dark that steps of 1/255 would show as bands; dark ones, such as
// hair and the inside's wine, keep shorts.
bool BytesHoldColours(const Mesh& mesh) {
    return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Vertex& v) {
        const float brightness = Luminance(v.material.colour);
        return brightness == 0 || brightness >= 0.04f;
    });
}

// `,"TEXCOORD_0":N` when any vertex has texture coordinates, else nothing.
std::string GlbBuilder::TexcoordAttribute(const Mesh& mesh) {
    const bool any =
        std::any_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Vertex& v) { return v.uv != glm::vec2(0); });
    if (!any) return "";
    std::string bytes;
    for (const Vertex& v : mesh.vertices)
        for (int k = 0; k < 2; ++k) Put(bytes, v.uv[k]);
    return fmt::format(R"(,"TEXCOORD_0":{})",
                       AddAccessor(bytes, kFloat, false, int(mesh.vertices.size()), "VEC2", kArrayBuffer));
}

void GlbBuilder::AddMesh(const Mesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty()) throw std::runtime_error("empty mesh " + mesh.name);
    const int count = int(mesh.vertices.size());
    std::vector<glm::vec3> positions, normals;
    glm::vec3 low(1e30f), high(-1e30f);
    std::string colours, surfaces, baked;
    const bool coarse = BytesHoldColours(mesh);
    bool translucent = false;
    for (const Vertex& v : mesh.vertices) {
        positions.push_back(Mirrored(v.position));
        normals.push_back(Mirrored(v.normal));
        low = glm::min(low, positions.back());
        high = glm::max(high, positions.back());
        const Material& m = v.material;
        for (float c : {m.colour.r, m.colour.g, m.colour.b, m.opacity}) {
            if (coarse)
                Put(colours, Normalised8(c));
            else
                Put(colours, Normalised16(c));
        }
        for (float s : {m.gloss, m.highlight, m.metal, m.flesh}) Put(surfaces, Normalised8(s));
        for (float b : {m.glow, v.sky, v.key, 0.0f}) Put(baked, Normalised8(b));
        translucent = translucent || m.opacity < 1;
    }
    const std::string bounds =
        fmt::format(R"(,"min":[{},{},{}],"max":[{},{},{}])", low.x, low.y, low.z, high.x, high.y, high.z);
    const int position = AddAccessor(Floats3(positions), kFloat, false, count, "VEC3", kArrayBuffer, bounds);
    const int normal = AddAccessor(Floats3(normals), kFloat, false, count, "VEC3", kArrayBuffer);
    const int colour = AddAccessor(colours, coarse ? kUnsignedByte : kUnsignedShort, true, count, "VEC4", kArrayBuffer);
    const int surface = AddAccessor(surfaces, kUnsignedByte, true, count, "VEC4", kArrayBuffer);
    const int light = AddAccessor(baked, kUnsignedByte, true, count, "VEC4", kArrayBuffer);
    const std::string texcoord = TexcoordAttribute(mesh);

    // The mirror turns the triangles inside out, so each is written the other way round.
    std::string indices;
    const bool small = count <= 65535;
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3)
        for (uint32_t index : {mesh.indices[k], mesh.indices[k + 2], mesh.indices[k + 1]}) {
            if (small)
                Put(indices, uint16_t(index));
            else
                Put(indices, index);
        }
    const int index = AddAccessor(indices, small ? kUnsignedShort : kUnsignedInt, false, int(mesh.indices.size()),
                                  "SCALAR", kElementArrayBuffer);

    meshes_.push_back(fmt::format(
        R"({{"name":"{}","primitives":[{{"attributes":{{"POSITION":{},"NORMAL":{},"COLOR_0":{},"_SURFACE":{},)"
        R"("_BAKED":{}{}}},"indices":{},"material":{},"mode":4}}]}})",
        mesh.name, position, normal, colour, surface, light, texcoord, index, translucent ? 1 : 0));
    nodes_.push_back(fmt::format(R"({{"name":"{}","mesh":{}}})", mesh.name, meshes_.size() - 1));
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) out += (k ? "," : "") + parts[k];
    return out;
}

std::string GlbBuilder::Finish() const {
    std::vector<std::string> nodeIndices;
    for (size_t k = 0; k < nodes_.size(); ++k) nodeIndices.push_back(std::to_string(k));
    std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0","generator":"Tarnwick bake"}},"scene":0,"scenes":[{{"nodes":[{}]}}],)"
        R"("nodes":[{}],"meshes":[{}],)"
        R"("materials":[{{"name":"opaque","pbrMetallicRoughness":{{"metallicFactor":0}}}},)"
        R"({{"name":"translucent","alphaMode":"BLEND","pbrMetallicRoughness":{{"metallicFactor":0}}}}],)"
        R"("buffers":[{{"byteLength":{}}}],"bufferViews":[{}],"accessors":[{}]}})",
        Joined(nodeIndices), Joined(nodes_), Joined(meshes_), (binary_.size() + 3) / 4 * 4, Joined(views_),
        Joined(accessors_));
    while (json.size() % 4) json += ' ';
    std::string bin = binary_;
    while (bin.size() % 4) bin.push_back('\0');

    std::string file;
    Put(file, uint32_t(0x46546C67));  // "glTF"
    Put(file, uint32_t(2));
    Put(file, uint32_t(12 + 8 + json.size() + 8 + bin.size()));
    Put(file, uint32_t(json.size()));
    Put(file, uint32_t(0x4E4F534A));  // "JSON"
    file += json;
    Put(file, uint32_t(bin.size()));
    Put(file, uint32_t(0x004E4942));  // "BIN"
    file += bin;
    return file;
}

}  // namespace

std::string GlbFile(const std::vector<Mesh>& meshes) {
    GlbBuilder builder;
    std::vector<std::string> names;
    for (const Mesh& mesh : meshes) {
        // Data files find meshes by name, so a second one of a name could never be found.
        if (std::find(names.begin(), names.end(), mesh.name) != names.end())
            throw std::runtime_error("two meshes named " + mesh.name);
        names.push_back(mesh.name);
        builder.AddMesh(mesh);
    }
    return builder.Finish();
}

}  // namespace art
