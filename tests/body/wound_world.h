// An operation with a body to cut: the operation screen, physics, a flat stretch of skin (layer 12, its top at
// y 0) seen from straight above by the main camera, and helpers that lay wound strips on it.
#pragma once

#include <memory>

#include "../operation/operation_world.h"
#include "body/knife_wound_mgr.h"
#include "body/wound_strip.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace tests {

class WoundWorld : public OperationWorld {
public:
    static constexpr float EyeHeight = 10;

    explicit WoundWorld(int level = 10) : OperationWorld(level) {
        world.Provide(std::make_unique<engine::Physics>());
        StartScreenOnly();
        playing().SinglePauseBleeding();  // costs only, no drain
        auto eye = world.CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, EyeHeight, 0});
        eye->transform().SetEulerAngles({90, 0, 0});
        camera = eye->AddComponent<engine::Camera>();
        skin = Slab("Skin", 12, {0, -0.5f, 0}, {40, 1, 40});
        healed = world.CreateObject("CureWoundContainer");
    }

    engine::Handle<engine::Object> Slab(const char* name, int layer, engine::vec3 centre, engine::vec3 size) {
        auto slab = world.CreateObject(name);
        slab->SetLayer(layer);
        slab->transform().SetPosition(centre);
        slab->AddComponent<engine::BoxCollider>()->SetSize(size);
        return slab;
    }

    // A wound of `sections` along +x from `from`, open, started like the scalpel's; as the scalpel's cut along +x
    // seen from above, lip A lies towards +z and lip B towards -z, 0.2 from the centre.
    KnifeWoundMgr& Wound(int sections, float length, engine::vec3 from = {0, 0, 0}) {
        wound_strip::Sections s;
        for (int k = 0; k < sections; k++) {
            engine::vec3 c = from + engine::vec3(length * float(k) / float(std::max(sections - 1, 1)), 0, 0);
            s.centres.push_back(c);
            s.normals.push_back({0, 1, 0});
            s.lipA.push_back(c + engine::vec3(0, 0, 0.2f));
            s.lipB.push_back(c - engine::vec3(0, 0, 0.2f));
        }
        auto object = world.CreateObject("Wound");
        engine::vec3 middle = wound_strip::Middle(s.centres);
        object->transform().SetPosition(middle);
        auto mesh = std::make_shared<engine::Mesh>("Wound");
        wound_strip::Write(*mesh, s, middle, wound_strip::Open);
        object->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        auto mgr = object->AddComponent<KnifeWoundMgr>();
        mgr->cureWoundContainer = healed;
        Frames();
        return *mgr;
    }

    // The operation camera, started, inside the patient or out.
    void CameraInside(bool inside) {
        auto& camera = Camera(OperationCamMov::ScenceName::Normal);
        Frames();
        camera.isIn = inside;
    }

    // The scene registry with its containers, the healed wounds' among them; it spawns its patient far off-screen.
    SelectTool& Registry() {
        if (SelectTool* registry = SelectTool::Instance.ifAlive()) return *registry;
        auto registry = world.CreateObject("Tools")->AddComponent<SelectTool>();
        registry->cureWoundContainer = healed;
        Frames(2);
        return *registry;
    }

    static std::vector<engine::vec2> Uv(KnifeWoundMgr& w) { return w.meshFilter->sharedMesh->uv(); }
    static float LipA(KnifeWoundMgr& w, int section) { return Uv(w)[size_t(3 * section + 1)].x; }

    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Object> skin, healed;
};

}  // namespace tests
