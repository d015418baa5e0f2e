// Baked models, material files and asset paths in data.
#include <filesystem>

#include <gmock/gmock.h>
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
    auto& buffer = m.buffers.empty() ? m.buffers.emplace_back() : m.buffers[0];
    tinygltf::BufferView view;
    view.buffer = 0;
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
    ASSERT_TRUE(writer.WriteGltfSceneToFile(&m, file.string(), true, true, false, true));
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("render-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "models/test");
        WriteModel(root / "models/test/thing.glb");
        auto program = Resources::roots();
        Resources::SetRoots({program[0], root});
    }
    void TearDown() override {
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
    vec3 facing = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    EXPECT_GT(glm::dot(facing, mesh->normals()[0]), 0);
    EXPECT_EQ(mesh->normals()[0], vec3(0, 0, 1));
    EXPECT_NEAR(mesh->colors()[0].y, 128 / 255.0f, 1e-6f);  // bytes are normalised
    EXPECT_EQ(mesh->surface()[2], vec4(0.9f, 0.8f, 0, 1));
    EXPECT_EQ(mesh->baked()[0], Mesh::kDefaultBaked);
    EXPECT_EQ(mesh->uv()[0], vec2(0));
    EXPECT_EQ(mesh->bounds().min(), vec3(-1, 0, 0));
    EXPECT_EQ(Model::FindMesh("models/test/thing.glb#Head"), mesh);  // loaded once
}

TEST_F(AssetsTest, AMissingModelOrMeshIsNamed) {
    auto message = [](const char* reference) {
        try {
            Model::FindMesh(reference);
        } catch (const CheckedError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message("models/test/thing#Nose"), HasSubstr("models/test/thing.glb has no mesh Nose"));
    EXPECT_THAT(message("models/test/other#Head"), HasSubstr("no model models/test/other.glb"));
    EXPECT_THAT(message("models/test/thing"), HasSubstr("FILE#MESH"));
}

// Reads one text value, as a template's reader would, and fails with a made-up line.
struct TextValue : DataReader {
    std::string text;
    explicit TextValue(std::string t) : text(std::move(t)) {}
    double Number() override { TextValue::Fail("a number"); }
    bool Bool() override { TextValue::Fail("a bool"); }
    std::string String() override { return text; }
    bool IsList() override { return false; }
    size_t Size() override { return 0; }
    DataReader& At(size_t) override { return *this; }
    bool IsNull() override { return text.empty(); }
    void ObjectRef(std::function<bool(Object*)>) override {}
    [[noreturn]] void Fail(const std::string& what) override { throw CheckedError("scene.yaml:7: expected " + what); }
};

TEST_F(AssetsTest, DataNamesAssetsByPathAndABadPathStopsTheLoadAtItsLine) {
    std::shared_ptr<Mesh> mesh;
    TextValue good("models/test/thing#Head");
    FieldTraits<std::shared_ptr<Mesh>>::Load(mesh, good);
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
                FieldTraits<std::shared_ptr<Texture>>::Load(texture, bad);
            } catch (const CheckedError& e) {
                EXPECT_THAT(e.what(), HasSubstr("scene.yaml:7: expected a loadable textures/none.png"));
                throw;
            }
        },
        CheckedError);
}

TEST(MaterialFile, GivesItsShaderAndPropertiesByKind) {
    auto m = Material::Parse(
        "shader: lit\ncolors: { _Color: \"#ff8000\" }\nfloats: { _Alpha: 0.5 }\nvectors: { _Shift: [1, 2, 3, 4] }\n",
        "materials/skin.yaml");
    EXPECT_EQ(m->shader()->name(), "lit");
    EXPECT_EQ(m->color(), Color::FromHex(0xff8000));
    EXPECT_EQ(m->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(m->GetVector("_Shift"), vec4(1, 2, 3, 4));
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
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
