// Baked models, material files and asset paths in data.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <meshoptimizer.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "platform/render/asset_fields.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Adds an accessor over raw bytes to the model, in a buffer view of its own.
int AddAccessor(tinygltf::Model& m, const void* data, size_t bytes, int componentType, int type, size_t count,
                bool normalized = false) {
    // All accessors share buffer 0, which the first call creates.
    auto& buffer = m.buffers.empty() ? m.buffers.emplace_back() : m.buffers[0];
    tinygltf::BufferView view;
    view.buffer = 0;
    // Taken before the bytes are appended. The padding after each append keeps this offset a
    // multiple of four: the 6 bytes of indices take up 8, for example, while byteLength stays 6.
    view.byteOffset = buffer.data.size();
    view.byteLength = bytes;
    buffer.data.insert(buffer.data.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + bytes);
    while (buffer.data.size() % 4) buffer.data.push_back(0);
    m.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = int(m.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    accessor.normalized = normalized;
    m.accessors.push_back(accessor);
    return int(m.accessors.size() - 1);
}

// One right-handed triangle facing +z, as the art bake writes it: a mesh "Head" with byte colours and a surface.
void WriteModel(const std::filesystem::path& file) {
    // Each attribute goes into the file as the exact numbers given here, so the loader's changes,
    // such as the mirrored x, can be told apart in the tests.
    tinygltf::Model m;
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    const uint8_t colors[] = {255, 128, 0, 255, 255, 128, 0, 255, 255, 128, 0, 255};
    const float surface[] = {0.9f, 0.8f, 0, 1, 0.9f, 0.8f, 0, 1, 0.9f, 0.8f, 0, 1};
    const uint16_t indices[] = {0, 1, 2};
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.attributes["POSITION"] =
        AddAccessor(m, positions, sizeof positions, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 3);
    p.attributes["NORMAL"] =
        AddAccessor(m, normals, sizeof normals, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 3);
    p.attributes["COLOR_0"] =
        AddAccessor(m, colors, sizeof colors, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, 3, true);
    // The leading underscore is how glTF marks an attribute that the format itself does not
    // define.
    p.attributes["_SURFACE"] =
        AddAccessor(m, surface, sizeof surface, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 3);
    p.indices =
        AddAccessor(m, indices, sizeof indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, 3);
    m.buffers[0].data.resize(m.buffers[0].data.size());
    tinygltf::Mesh mesh;
    mesh.name = "Head";
    mesh.primitives.push_back(p);
    m.meshes.push_back(mesh);
    tinygltf::Node node;
    node.mesh = 0;
    m.nodes.push_back(node);
    m.scenes.emplace_back().nodes.push_back(0);
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn pretty printing off and choose the binary form, so
    // the .glb stands alone with no file beside it.
    ASSERT_TRUE(writer.WriteGltfSceneToFile(&m, file.string(), true, true, false, true));
}

// The same triangle in the bake's own form: positions in whole steps of a quarter, placed by the node's scale and
// translation, normals as bytes, and every view packed with meshoptimizer's codecs into a buffer left empty.
// `spoil` cuts the packed indices short.
void WritePackedModel(const std::filesystem::path& file, bool spoil = false) {
    // Each vertex has a fourth, unused component, which makes the strides 8 and 4 bytes; the
    // vertex codec needs a stride that is a multiple of four.
    const int16_t positions[] = {0, 0, 0, 0, 4, 0, 0, 0, 0, 4, 0, 0};
    const int8_t normals[] = {0, 0, 127, 0, 0, 0, 127, 0, 0, 0, 127, 0};
    const unsigned indices[] = {0, 1, 2};
    std::string bin;
    nlohmann::json views = nlohmann::json::array();
    // Where the next view would start in the unpacked buffer. It runs apart from bin.size(), which
    // counts packed bytes.
    size_t unpacked = 0;
    const auto pack = [&](std::vector<unsigned char> packed, size_t count, size_t stride, const char* mode) {
        // Only the bytes are cut. The view still promises the full count of indices, so the fault
        // can show up only when the loader unpacks it.
        if (spoil && std::string(mode) == "TRIANGLES") packed.resize(packed.size() / 2);
        // A view describes its data twice: the outer fields place the unpacked bytes in buffer 1,
        // which has no content, and the extension points at the packed bytes in buffer 0.
        views.push_back({{"buffer", 1},
                         {"byteOffset", unpacked},
                         {"byteLength", count * stride},
                         {"extensions",
                          {{"EXT_meshopt_compression",
                            {{"buffer", 0},
                             {"byteOffset", bin.size()},
                             {"byteLength", packed.size()},
                             {"byteStride", stride},
                             {"mode", mode},
                             {"count", count}}}}}});
        bin.append(packed.begin(), packed.end());
        while (bin.size() % 4) bin.push_back('\0');
        // Rounds up to four, so the three views take 24, 12 and 8 bytes (the last holds 6) and the
        // unpacked buffer is 44 bytes long.
        unpacked += (count * stride + 3) / 4 * 4;
    };
    const auto vertices = [](const void* data, size_t stride) {
        std::vector<unsigned char> out(meshopt_encodeVertexBufferBound(3, stride));
        // The first size is only an upper bound; the encoder returns the length it really used,
        // and the vector shrinks to that.
        out.resize(meshopt_encodeVertexBuffer(out.data(), out.size(), data, 3, stride));
        return out;
    };
    // The order of the three pack calls gives the views their numbers, 0 to 2, which the accessors
    // below refer to.
    pack(vertices(positions, 8), 3, 8, "ATTRIBUTES");
    pack(vertices(normals, 4), 3, 4, "ATTRIBUTES");
    std::vector<unsigned char> triangle(meshopt_encodeIndexBufferBound(3, 3));
    triangle.resize(meshopt_encodeIndexBuffer(triangle.data(), triangle.size(), indices, 3));
    // The encoder takes 32-bit indices, but the stride of 2 asks for 16-bit ones when unpacking,
    // as the index accessor declares.
    pack(triangle, 3, 2, "TRIANGLES");
    // Buffer 0 is the packed data and buffer 1 the fallback, which has a length but no bytes. The
    // node's scale turns 4 steps into 1 unit before its translation is added.
    const nlohmann::json gltf = {
        {"asset", {{"version", "2.0"}}},
        {"extensionsUsed", {"KHR_mesh_quantization", "EXT_meshopt_compression"}},
        {"extensionsRequired", {"KHR_mesh_quantization", "EXT_meshopt_compression"}},
        {"nodes", {{{"name", "Head"}, {"mesh", 0}, {"translation", {1, 2, 3}}, {"scale", {0.25, 0.25, 0.25}}}}},
        {"meshes",
         {{{"name", "Head"}, {"primitives", {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}}}, {"indices", 2}}}}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5122}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 1}, {"componentType", 5120}, {"normalized", true}, {"count", 3}, {"type", "VEC3"}},
          {{"bufferView", 2}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
        {"bufferViews", views},
        {"buffers",
         {{{"byteLength", bin.size()}},
          {{"byteLength", unpacked}, {"extensions", {{"EXT_meshopt_compression", {{"fallback", true}}}}}}}}};
    std::string json = gltf.dump();
    while (json.size() % 4) json += ' ';
    std::ofstream out(file, std::ios::binary);
    const auto word = [&](uint32_t w) { out.write(reinterpret_cast<const char*>(&w), 4); };
    // A GLB starts with a 12-byte header whose last word is the length of the whole file: the
    // header, then two chunks with 8 bytes of their own header each. Both chunks are already
    // padded to four bytes, so their sizes can be written as they are.
    word(0x46546C67), word(2), word(uint32_t(12 + 8 + json.size() + 8 + bin.size()));
    word(uint32_t(json.size())), word(0x4E4F534A), out << json;
    word(uint32_t(bin.size())), word(0x004E4942), out << bin;
}

// Writes three models into a temporary folder and makes that folder an asset root, so tests name
// them by the same kind of path that data uses.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("render-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "models/test");
        WriteModel(root / "models/test/thing.glb");
        WritePackedModel(root / "models/test/packed.glb");
        WritePackedModel(root / "models/test/spoilt.glb", true);
        auto program = Resources::roots();
        // The first default root stays, because the tests also load a material and shaders that
        // this folder does not hold.
        Resources::SetRoots({program[0], root});
    }
    void TearDown() override {
        // The roots are global state, so they are put back for the tests that follow, before the
        // folder they point to is deleted.
        Resources::UseDefaultRoots();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST_F(AssetsTest, AModelComesBackLeftHandedWithItsAttributesAndDefaults) {
    auto mesh = Model::FindMesh("models/test/thing#Head");
    ASSERT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->vertices()[1], vec3(-1, 0, 0));  // x negated
    // The winding is reversed with it, so the triangle still faces along its normal.
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    // With x negated but the old order 0, 1, 2, this would be (-1,0,0) x (0,1,0) = (0,0,-1),
    // pointing against the normal. Swapping two corners turns it back to +z.
    vec3 facing = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    EXPECT_GT(glm::dot(facing, mesh->normals()[0]), 0);
    EXPECT_EQ(mesh->normals()[0], vec3(0, 0, 1));
    EXPECT_NEAR(mesh->colors()[0].y, 128 / 255.0f, 1e-6f);  // bytes are normalised
    EXPECT_EQ(mesh->surface()[2], vec4(0.9f, 0.8f, 0, 1));
    // The file has neither this attribute nor texture coordinates, so both must be filled with
    // defaults.
    EXPECT_EQ(mesh->baked()[0], Mesh::kDefaultBaked);
    EXPECT_EQ(mesh->uv()[0], vec2(0));
    EXPECT_EQ(mesh->bounds().min(), vec3(-1, 0, 0));
    // Compares pointers: the name with and without .glb must lead to one shared mesh.
    EXPECT_EQ(Model::FindMesh("models/test/thing.glb#Head"), mesh);  // loaded once
}

TEST_F(AssetsTest, APackedModelInWholeStepsComesBackAsThePlainOne) {
    auto packed = Model::FindMesh("models/test/packed#Head");
    ASSERT_EQ(packed->vertexCount(), 3);
    // (0,0,0), (4,0,0) and (0,4,0) steps of a quarter from (1,2,3), then x negated.
    EXPECT_EQ(packed->vertices()[0], vec3(-1, 2, 3));
    EXPECT_EQ(packed->vertices()[1], vec3(-2, 2, 3));
    EXPECT_EQ(packed->vertices()[2], vec3(-1, 3, 3));
    EXPECT_EQ(packed->normals()[1], vec3(0, 0, 1));  // scaled, then made unit again
    // Counts indices, not triangles: one triangle is three entries.
    EXPECT_EQ(packed->triangles().size(), 3u);
    // The packed file has no colours, so the vertices come out white.
    EXPECT_EQ(packed->colors()[0], vec4(1));
    try {
        Model::FindMesh("models/test/spoilt#Head");
        // Reached only if the load did not throw. An exception of another type would leave the
        // test body and fail it as well.
        ADD_FAILURE() << "a broken packed view loaded";
    } catch (const CheckedError& e) {
        EXPECT_THAT(e.what(), HasSubstr("models/test/spoilt.glb"));
    }
}

TEST_F(AssetsTest, AMissingModelOrMeshIsNamed) {
    // Turns the outcome into text, so that a load that wrongly succeeds fails the match with "no
    // error" instead of passing silently.
    auto message = [](const char* reference) {
        try {
            Model::FindMesh(reference);
        } catch (const CheckedError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The reference leaves the extension out, but the message must give the full file name.
    EXPECT_THAT(message("models/test/thing#Nose"), HasSubstr("models/test/thing.glb has no mesh Nose"));
    EXPECT_THAT(message("models/test/other#Head"), HasSubstr("no model models/test/other.glb"));
    EXPECT_THAT(message("models/test/thing"), HasSubstr("FILE#MESH"));
}

// Reads one text value, as a template's reader would, and fails with a made-up line.
struct TextValue : DataReader {
    std::string text;
    explicit TextValue(std::string t) : text(std::move(t)) {}
    // No return is needed, because Fail is [[noreturn]]. Naming TextValue's own Fail lets the
    // compiler see that attribute.
    double Number() override { TextValue::Fail("a number"); }
    bool Bool() override { TextValue::Fail("a bool"); }
    std::string String() override { return text; }
    bool IsList() override { return false; }
    size_t Size() override { return 0; }
    DataReader& At(size_t) override { return *this; }
    bool IsNull() override { return text.empty(); }
    void ObjectRef(std::function<bool(Object*)>) override {}
    // Stands in for the position a real reader would add, so a test can check that a field's
    // failure went through the reader.
    [[noreturn]] void Fail(const std::string& what) override { throw CheckedError("scene.yaml:7: expected " + what); }
};

TEST_F(AssetsTest, DataNamesAssetsByPathAndABadPathStopsTheLoadAtItsLine) {
    std::shared_ptr<Mesh> mesh;
    TextValue good("models/test/thing#Head");
    FieldTraits<std::shared_ptr<Mesh>>::Load(mesh, good);
    // The same pointer as a direct lookup, so a path in data shares the mesh that is already
    // loaded.
    EXPECT_EQ(mesh, Model::FindMesh("models/test/thing#Head"));
    std::shared_ptr<Material> material;
    TextValue wound("materials/wound");
    FieldTraits<std::shared_ptr<Material>>::Load(material, wound);
    EXPECT_EQ(material->shader()->name(), "wound");
    TextValue bad("textures/none.png");
    std::shared_ptr<Texture> texture;
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and throws again, since EXPECT_THROW sees
                // only the type. Both are needed: the line from the reader and the path that
                // failed.
                FieldTraits<std::shared_ptr<Texture>>::Load(texture, bad);
            } catch (const CheckedError& e) {
                EXPECT_THAT(e.what(), HasSubstr("scene.yaml:7: expected a loadable textures/none.png"));
                throw;
            }
        },
        CheckedError);
}

TEST(MaterialFile, GivesItsShaderAndPropertiesByKind) {
    // Parse works on text in memory; the second argument is only a name here, and no such file has
    // to exist.
    auto m = Material::Parse(
        "shader: lit\ncolors: { _Color: \"#ff8000\" }\nfloats: { _Alpha: 0.5 }\nvectors: { _Shift: [1, 2, 3, 4] }\n",
        "materials/skin.yaml");
    EXPECT_EQ(m->shader()->name(), "lit");
    EXPECT_EQ(m->color(), Color::FromHex(0xff8000));
    EXPECT_EQ(m->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(m->GetVector("_Shift"), vec4(1, 2, 3, 4));
    // The text names no queue, yet at an _Alpha of 0.5 the material counts as faded and sits in
    // the transparent queue. The next material shows that a queue written in the text is the one
    // returned.
    EXPECT_TRUE(m->faded());
    EXPECT_EQ(m->renderQueue(), Shader::kTransparentQueue);
    EXPECT_EQ(Material::Parse("shader: strip\nqueue: 3010\n", "s.yaml")->renderQueue(), 3010);
    // A shader's declared default stands where the material says nothing.
    EXPECT_EQ(Material::Parse("shader: wound\n", "w.yaml")->GetFloat("_Pull"), 0.2f);
}

TEST(MaterialFile, AFaultNamesTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"colors: {}\n", "m.yaml:1: expected a map with a shader"},
        {"shader: lit\n\ntextures: {}\ncolours: {}\n",
         "m.yaml:4: expected shader, queue, floats, colors, vectors or textures"},
        {"shader: lit\ncolors:\n  _Color: red\n", "m.yaml:3: expected a colour"},
        {"shader: lit\nfloats: { _Gloss: [1] }\n", "m.yaml:2: expected a number"},
        {"shader: nothing\n", "no shader file shaders/nothing.glsl"},
        {"shader: lit\nfloats: {\n", "m.yaml:"},
    };
    for (const Case& c : cases) {
        try {
            Material::Parse(c.text, "m.yaml");
            ADD_FAILURE() << c.text;
        } catch (const CheckedError& e) {
            // The text is added to the failure output, as all cases share this line and the file
            // name m.yaml.
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
