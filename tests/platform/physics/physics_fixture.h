// A world with physics and helpers that place colliders, for the physics tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/world.h"

namespace engine {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : physics(world.Provide(std::make_unique<Physics>())) {
        world.rethrowErrors = true;
        world.MakeCurrent();
    }

    Handle<Object> Box(const std::string& name, vec3 position, vec3 size = vec3(1), int layer = 0) {
        auto o = world.CreateObject(name);
        o->transform().SetPosition(position);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }

    // A square of two triangles in the object's xy plane, facing -z (towards a viewer at negative z).
    static std::shared_ptr<TriangleSoup> Square(float half) {
        auto soup = std::make_shared<TriangleSoup>();
        soup->positions = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
        soup->indices = {0, 2, 1, 0, 3, 2};
        return soup;
    }

    Handle<Object> Mesh(const std::string& name, vec3 position, std::shared_ptr<const TriangleSoup> soup) {
        auto o = world.CreateObject(name);
        o->transform().SetPosition(position);
        o->AddComponent<MeshCollider>()->SetMesh(std::move(soup));
        return o;
    }

    // The name of the first object hit, or "" for none.
    std::string FirstHit(const Ray& ray, float maxDistance = Physics::kUnlimited,
                         int mask = Physics::kDefaultRaycastLayers) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, maxDistance, mask) ? hit.object->name() : "";
    }

    World world;
    Physics& physics;
};

}  // namespace engine
