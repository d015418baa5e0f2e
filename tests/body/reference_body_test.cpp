// The reference body's template is written by hand from the bake's table of places (models/inside/body.yaml): every
// object that shows a baked mesh under the parent that the table names must sit where the table puts it.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "../operation/operation_world.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace tests {
namespace {

engine::vec3 Vec(const YAML::Node& n) { return {n[0].as<float>(), n[1].as<float>(), n[2].as<float>()}; }

TEST(ReferenceBody, EveryBakedPartSitsWhereTheBakePutsIt) {
    OperationWorld w;
    auto table = YAML::LoadFile(engine::Resources::Find("models/inside/body.yaml").string());
    auto body = engine::Templates::Instantiate("Operation/ReferenceBody", w.world);
    engine::Transform& root = body->transform();
    int checked = 0;
    body->ForEachInTree([&](engine::Object& o) {
        auto filter = o.GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh || o.name() == "Backdrop") return;
        std::string mesh = filter->sharedMesh->name.substr(filter->sharedMesh->name.find('#') + 1);
        auto entry = table["meshes"][mesh];
        if (!entry) return;
        // A ring borrowed by another organ has no place of its own in the table.
        engine::Object* up = o.transform().rawParent();
        std::string own = up == body.get() ? "body" : up->name();
        if (own != entry["parent"].as<std::string>()) return;
        engine::vec3 local = root.InverseTransformPoint(o.transform().position());
        EXPECT_NEAR(glm::distance(local, Vec(entry["position"])), 0, 0.01f) << o.path() << " shows " << mesh;
        checked++;
    });
    EXPECT_GT(checked, 70);
}

}  // namespace
}  // namespace tests
