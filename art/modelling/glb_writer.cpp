#include "art/modelling/glb_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <meshoptimizer.h>

namespace art {
namespace {

// glTF's constants for component types and targets.
constexpr int kByte = 5120, kUnsignedByte = 5121, kShort = 5122, kUnsignedShort = 5123, kUnsignedInt = 5125,
              kFloat = 5126;
constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;

template <typename T>
uint16_t Normalised16(T x) {
    return uint16_t(std::lround(std::clamp(float(x), 0.0f, 1.0f) * 65535.0f));
}
// A value of -1 to 1 as a normalised signed byte.
int8_t Signed8(float x) { return int8_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 127.0f)); }

template <typename T>
uint8_t Normalised8(T x) {
    return uint8_t(std::lround(std::clamp(float(x), 0.0f, 1.0f) * 255.0f));
}

// Collects the binary chunk and the JSON that describes it.
class GlbBuilder {
public:
    // Appends one buffer view holding `bytes` and an accessor over it; returns the accessor's index.
    // Identical data is written once, so that variants of a mesh (a diseased or a ghost look) cost only what differs.
    // A `stride` pads each element to a multiple of four bytes, as glTF asks of vertex attributes.
    int AddAccessor(const std::string& bytes, int componentType, bool normalised, int count, const char* type,
                    int target, const std::string& extra = "", int stride = 0) {
        const std::string key =
            fmt::format("{} {} {} {} {} {}|", componentType, normalised, type, target, extra, stride) + bytes;
        if (const auto found = written_.find(key); found != written_.end()) return found->second;
        written_[key] = int(accessors_.size());
        views_.push_back(PackedView(bytes, target, count, stride));
        accessors_.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},{}"count":{},"type":"{}"{}}})",
                                         views_.size() - 1, componentType, normalised ? R"("normalized":true,)" : "",
                                         count, type, extra));
        return int(accessors_.size()) - 1;
    }

    void AddMesh(const Mesh& mesh, float step);
    std::string Finish() const;

private:
    std::string TexcoordAttribute(const Mesh& mesh);

    std::string PackedView(const std::string& bytes, int target, int count, int stride);

    std::string binary_;       // the packed views, which are all that the file holds
    size_t unpackedSize_ = 0;  // the views' bytes once unpacked, in the fallback buffer that the file leaves empty
    std::vector<std::string> views_, accessors_, meshes_, nodes_;
    std::map<std::string, int> written_;  // accessor by its description and bytes
};

template <typename T>
void Put(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// A view's bytes packed with the vertex or the index codec of EXT_meshopt_compression, which the loader unpacks.
// The view itself lies in the empty fallback buffer, at the place the unpacked bytes would take.
std::string GlbBuilder::PackedView(const std::string& bytes, int target, int count, int stride) {
    const bool indices = target == kElementArrayBuffer;
    const size_t element = stride ? size_t(stride) : bytes.size() / size_t(count);
    std::vector<unsigned char> packed;
    if (indices) {
        std::vector<unsigned int> values(static_cast<size_t>(count));
        for (size_t k = 0; k < values.size(); ++k) {
            if (element == 2) {
                uint16_t v;
                std::memcpy(&v, bytes.data() + 2 * k, 2);
                values[k] = v;
            } else {
                std::memcpy(&values[k], bytes.data() + 4 * k, 4);
            }
        }
        packed.resize(meshopt_encodeIndexBufferBound(values.size(), values.size()));
        packed.resize(meshopt_encodeIndexBuffer(packed.data(), packed.size(), values.data(), values.size()));
    } else {
        packed.resize(meshopt_encodeVertexBufferBound(size_t(count), element));
        packed.resize(meshopt_encodeVertexBuffer(packed.data(), packed.size(), bytes.data(), size_t(count), element));
    }
    if (packed.empty()) throw std::runtime_error("could not pack a buffer view");
    while (binary_.size() % 4) binary_.push_back('\0');
    while (unpackedSize_ % 4) ++unpackedSize_;
    const std::string view = fmt::format(
        R"({{"buffer":1,"byteOffset":{},"byteLength":{}{},"target":{},"extensions":{{"EXT_meshopt_compression":{{)"
        R"("buffer":0,"byteOffset":{},"byteLength":{},"byteStride":{},"mode":"{}","count":{}}}}}}})",
        unpackedSize_, bytes.size(), indices ? "" : fmt::format(R"(,"byteStride":{})", element), target, binary_.size(),
        packed.size(), element, indices ? "TRIANGLES" : "ATTRIBUTES", count);
    binary_.append(reinterpret_cast<const char*>(packed.data()), packed.size());
    unpackedSize_ += bytes.size();
    return view;
}

// Into the file's right-handed space.
glm::vec3 Mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }

// Positions are whole steps as shorts, the node's scale being the step, a power of two, and its translation a whole
// number of steps. Each mesh takes the finest step that spans it, except that meshes which share a point (the neck's
// seam, the two halves of the body) share the coarsest of their steps, so the point comes back exactly the same.
std::vector<float> PositionSteps(const std::vector<Mesh>& meshes) {
    std::vector<size_t> group(meshes.size());
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](size_t k) {
        while (group[k] != k) k = group[k] = group[group[k]];
        return k;
    };
    std::map<std::array<float, 3>, size_t> owner;
    std::vector<float> steps(meshes.size());
    for (size_t m = 0; m < meshes.size(); ++m) {
        glm::vec3 low(1e30f), high(-1e30f);
        for (const Vertex& v : meshes[m].vertices) {
            low = glm::min(low, v.position), high = glm::max(high, v.position);
            const auto [at, fresh] = owner.try_emplace({v.position.x, v.position.y, v.position.z}, m);
            if (!fresh) group[root(m)] = root(at->second);
        }
        const float reach = std::max({high.x - low.x, high.y - low.y, high.z - low.z, 1e-3f}) * 0.5f;
        steps[m] = std::exp2(std::ceil(std::log2(reach / 32000.0f)));
    }
    std::vector<float> coarsest(meshes.size(), 0);
    for (size_t m = 0; m < meshes.size(); ++m) coarsest[root(m)] = std::max(coarsest[root(m)], steps[m]);
    for (size_t m = 0; m < meshes.size(); ++m) steps[m] = coarsest[root(m)];
    return steps;
}

struct QuantisedPositions {
    std::string bytes;
    glm::vec3 centre;            // a whole number of steps
    glm::ivec3 low{0}, high{0};  // the accessor's bounds in steps
};

QuantisedPositions QuantisePositions(const std::vector<glm::vec3>& positions, float step) {
    glm::vec3 low(1e30f), high(-1e30f);
    for (const glm::vec3& p : positions) low = glm::min(low, p), high = glm::max(high, p);
    QuantisedPositions out{{}, glm::round((low + high) * 0.5f / step) * step};
    for (size_t n = 0; n < positions.size(); ++n) {
        for (int k = 0; k < 3; ++k) {
            const int q = int(std::lround((positions[n][k] - out.centre[k]) / step));
            if (q < -32767 || q > 32767) throw std::runtime_error("a position beyond its file's step");
            Put(out.bytes, int16_t(q));
            out.low[k] = n ? std::min(out.low[k], q) : q, out.high[k] = n ? std::max(out.high[k], q) : q;
        }
        Put(out.bytes, int16_t(0));
    }
    return out;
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
    // Shorts when every coordinate lies within the texture, else floats.
    const bool unit = std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Vertex& v) {
        return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1;
    });
    std::string bytes;
    for (const Vertex& v : mesh.vertices)
        for (int k = 0; k < 2; ++k) {
            if (unit)
                Put(bytes, Normalised16(v.uv[k]));
            else
                Put(bytes, v.uv[k]);
        }
    return fmt::format(R"(,"TEXCOORD_0":{})", AddAccessor(bytes, unit ? kUnsignedShort : kFloat, unit,
                                                          int(mesh.vertices.size()), "VEC2", kArrayBuffer));
}

void GlbBuilder::AddMesh(const Mesh& mesh, float step) {
    if (mesh.vertices.empty() || mesh.indices.empty()) throw std::runtime_error("empty mesh " + mesh.name);
    const int count = int(mesh.vertices.size());
    std::vector<glm::vec3> positions;
    std::string normals, colours, surfaces, baked;
    const bool coarse = BytesHoldColours(mesh);
    bool translucent = false;
    for (const Vertex& v : mesh.vertices) {
        positions.push_back(Mirrored(v.position));
        const glm::vec3 normal = Mirrored(v.normal);
        for (int k = 0; k < 3; ++k) Put(normals, Signed8(normal[k]));
        Put(normals, int8_t(0));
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
    const QuantisedPositions quantised = QuantisePositions(positions, step);
    const glm::ivec3 &low = quantised.low, &high = quantised.high;
    const std::string bounds =
        fmt::format(R"(,"min":[{},{},{}],"max":[{},{},{}])", low.x, low.y, low.z, high.x, high.y, high.z);
    const int position = AddAccessor(quantised.bytes, kShort, false, count, "VEC3", kArrayBuffer, bounds, 8);
    const int normal = AddAccessor(normals, kByte, true, count, "VEC3", kArrayBuffer, "", 4);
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
    const glm::vec3& centre = quantised.centre;
    nodes_.push_back(fmt::format(R"({{"name":"{}","mesh":{},"translation":[{},{},{}],"scale":[{},{},{}]}})", mesh.name,
                                 meshes_.size() - 1, centre.x, centre.y, centre.z, step, step, step));
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) out += (k ? "," : "") + parts[k];
    return out;
}

std::string GlbBuilder::Finish() const {
    std::vector<std::string> nodeIndices;
    for (size_t k = 0; k < nodes_.size(); ++k) nodeIndices.push_back(std::to_string(k));
    const char* extensions = R"(["KHR_mesh_quantization","EXT_meshopt_compression"])";
    std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0","generator":"Tarnwick bake"}},"extensionsUsed":{},"extensionsRequired":{},)"
        R"("scene":0,"scenes":[{{"nodes":[{}]}}],"nodes":[{}],"meshes":[{}],)"
        R"("materials":[{{"name":"opaque","pbrMetallicRoughness":{{"metallicFactor":0}}}},)"
        R"({{"name":"translucent","alphaMode":"BLEND","pbrMetallicRoughness":{{"metallicFactor":0}}}}],)"
        R"("buffers":[{{"byteLength":{}}},)"
        R"({{"byteLength":{},"extensions":{{"EXT_meshopt_compression":{{"fallback":true}}}}}}],)"
        R"("bufferViews":[{}],"accessors":[{}]}})",
        extensions, extensions, Joined(nodeIndices), Joined(nodes_), Joined(meshes_), (binary_.size() + 3) / 4 * 4,
        unpackedSize_, Joined(views_), Joined(accessors_));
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
    const std::vector<float> steps = PositionSteps(meshes);
    std::vector<std::string> names;
    for (size_t k = 0; k < meshes.size(); ++k) {
        const Mesh& mesh = meshes[k];
        // Data files find meshes by name, so a second one of a name could never be found.
        if (std::find(names.begin(), names.end(), mesh.name) != names.end())
            throw std::runtime_error("two meshes named " + mesh.name);
        names.push_back(mesh.name);
        builder.AddMesh(mesh, steps[k]);
    }
    return builder.Finish();
}

}  // namespace art
