/*
 * Builds the objects of a gallery subject under one root and destroys that root with the stage.
 * The Stage constructor sets the light and camera, then places each model, which adds every mesh
 * with its default visibility to one list. Show works from that list to switch objects on and off,
 * and visibleTriangles counts over the same list, so its result depends on the view shown last.
 * ScreenStage does the like for widgets, with an orthographic camera limited to their layer.
 */
#include "playtest/gallery_stage.h"

#include <algorithm>
#include <map>

#include <yaml-cpp/yaml.h>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kWidgetLayer = 5;

struct TablePlace {
    vec3 position{0};
    float scale = 1;
};

vec3 VectorOf(const YAML::Node& node) { return {node[0].as<float>(), node[1].as<float>(), node[2].as<float>()}; }

// The places of a baked table: every entry with a position (or "at") under its meshes, groups, parts or places.
std::map<std::string, TablePlace> ReadTable(const std::string& path) {
    YAML::Node root = YAML::Load(Resources::ReadText(path));
    std::map<std::string, TablePlace> places;
    // A name found in two sections takes the position of the later one, but keeps an earlier scale
    // unless the later entry has its own. A section that the table lacks adds nothing.
    for (const char* section : {"groups", "meshes", "parts", "places"}) {
        for (auto entry : root[section]) {
            YAML::Node where = entry.second["position"] ? entry.second["position"] : entry.second["at"];
            if (!where) continue;
            TablePlace& p = places[entry.first.as<std::string>()];
            p.position = VectorOf(where);
            if (entry.second["scale"]) p.scale = entry.second["scale"].as<float>();
        }
    }
    return places;
}

// The entry of the longest name that `mesh` starts with: a look's twin sits where its original does.
const TablePlace* PlaceOf(const std::map<std::string, TablePlace>& table, const std::string& mesh) {
    // The result points into `table`, so it holds only while the table lives. With "Heart" and
    // "HeartBad" listed, mesh "HeartBad2" takes "HeartBad"; with "Heart" alone it takes that. Null
    // means that no name fits.
    const TablePlace* best = nullptr;
    size_t bestLength = 0;
    for (auto& [name, place] : table) {
        if (mesh.starts_with(name) && name.size() > bestLength) {
            best = &place;
            bestLength = name.size();
        }
    }
    return best;
}

// One vertex is enough. The limit leaves room for rounding: an 8-bit alpha of 254 is 0.996 and
// counts as solid, 252 is 0.988 and does not. A mesh without vertex colours is solid.
bool PartlySeeThrough(const Mesh& mesh) {
    return std::any_of(mesh.colors().begin(), mesh.colors().end(), [](const vec4& c) { return c.a < 0.99f; });
}

// Both materials are made on the first call and shared by all meshes that get them, so a change to
// one shows on every such mesh. `lit` must come first, as `fading` starts as a copy of it.
std::shared_ptr<Material> MaterialFor(const Mesh& mesh) {
    static std::shared_ptr<Material> lit = Material::Load("materials/lit");
    static std::shared_ptr<Material> fading = [] {
        auto m = std::make_shared<Material>(*lit);
        m->SetFloat("_Alpha", 0.999f);
        return m;
    }();
    return PartlySeeThrough(mesh) ? fading : lit;
}

// The light of a set's table, where the light names one.
void ApplyTable(GalleryLight& light) {
    // The table replaces direction, key, sky and ground, and sets the intensity to 1 whatever the
    // list gave. The rim is left alone, so the list's rim still counts beside a table.
    if (light.table.empty()) return;
    YAML::Node l = YAML::Load(Resources::ReadText(light.table))["light"];
    auto colour = [&](const char* key) {
        vec3 c = VectorOf(l[key]);
        return Color{c.x, c.y, c.z, 1};
    };
    light.toward = VectorOf(l["towardKey"]);
    light.key = colour("keyColour");
    light.intensity = 1;
    light.sky = colour("skyColour");
    light.ground = colour("groundColour");
}

}  // namespace

// The gallery is kept by reference for Show and must outlive the stage; the subject is needed only
// during construction. The root comes first because the light, camera and models are all created
// under it.
Stage::Stage(World& world, const Gallery& gallery, const Subject& subject)
    : world_(world), gallery_(gallery), root_(world.CreateObject("Gallery " + subject.name)) {
    Light(gallery.lights.at(subject.light));
    camera_ = world.CreateObject("Camera", root_);
    camera_->SetTag("MainCamera");
    camera_->AddComponent<Camera>();
    for (const Placement& p : subject.place) Place(p);
}

Stage::~Stage() {
    if (root_) world_.Destroy(*root_);
}

void Stage::Light(const GalleryLight& given) {
    // A copy, because ApplyTable writes into its argument and the gallery's entry may serve other
    // subjects.
    GalleryLight light = given;
    ApplyTable(light);
    Handle<Object> sun = world_.CreateObject("Light", root_);
    // `toward` points from the subject to the light, while the light looks along its rotation,
    // hence the minus: toward (0, 1, 0) gives a light that looks straight down.
    sun->transform().SetRotation(LookRotation(-Normalized(light.toward)));
    // The namespace is needed here, since inside Stage plain `Light` names the method.
    auto key = sun->AddComponent<engine::Light>();
    key->color = light.key;
    key->intensity = light.intensity;
    auto ambient = sun->AddComponent<RenderSettings>();
    ambient->ambientSky = light.sky;
    ambient->ambientGround = light.ground;
    ambient->rimColor = light.rim;
}

void Stage::Place(const Placement& placement) {
    auto model = Model::Load(placement.model);
    std::map<std::string, TablePlace> table;
    if (!placement.table.empty()) table = ReadTable(placement.table);
    Handle<Object> holder = world_.CreateObject(placement.model, root_);
    if (!placement.at.empty()) {
        const GalleryPose& pose = gallery_.places.at(placement.at);
        holder->transform().SetLocalPosition(pose.position);
        holder->transform().SetLocalEulerAngles(pose.rotation);
        holder->transform().SetLocalScale(vec3(pose.scale));
    }
    for (auto& [name, mesh] : model->meshes()) {
        Handle<Object> object = world_.CreateObject(name, holder);
        // Table positions are relative to the holder, so moving the place moves the whole model. A
        // mesh with no entry keeps its new object's own transform.
        if (const TablePlace* at = PlaceOf(table, name)) {
            object->transform().SetLocalPosition(at->position);
            object->transform().SetLocalScale(vec3(at->scale));
        }
        // Turns and own materials are found by the exact mesh name, with neither the table's
        // prefix rule nor patterns.
        if (auto turn = placement.turn.find(name); turn != placement.turn.end())
            object->transform().SetLocalEulerAngles(turn->second);
        object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto own = placement.materials.find(name);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(
            own != placement.materials.end() ? Material::Load(own->second) : MaterialFor(*mesh));
        // `without` wins over `meshes`. A mesh that is off by default still gets its object, so
        // that a view can show it.
        bool shown = MatchesAny(name, placement.meshes) && !MatchesAny(name, placement.without);
        meshes_.push_back({object, name, shown});
    }
}

void Stage::Show(const GalleryView& view) {
    const GalleryCamera& pose = gallery_.cameras.at(view.camera);
    camera_->transform().SetPosition(pose.position);
    camera_->transform().SetEulerAngles(pose.rotation);
    auto camera = camera_->GetComponent<Camera>();
    // A size of 0 means a perspective camera, which then uses the field of view.
    camera->orthographic = pose.orthographicSize > 0;
    camera->orthographicSize = pose.orthographicSize;
    camera->fieldOfView = pose.fieldOfView;
    camera->backgroundColor = pose.background;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 1000;

    // Worked out afresh from the defaults on each call, so nothing carries over from the view
    // before. `show` beats `hide`: hiding "*" and showing "Heart" leaves Heart alone. The switch
    // goes by name, so objects that share a mesh name turn on and off together.
    std::map<std::string, bool> on;
    for (const Shown& m : meshes_)
        on[m.name] = (m.byDefault && !MatchesAny(m.name, view.hide)) || MatchesAny(m.name, view.show);
    if (!view.look.empty()) {
        // Names are collected before any is switched; otherwise the loop could reach a twin just
        // turned on and swap it again, from "Heart" to "HeartBad" to "HeartBadBad". A mesh without
        // a twin stays as it is.
        std::vector<std::string> swapped;
        for (auto& [name, shown] : on)
            if (shown && on.contains(name + view.look)) swapped.push_back(name);
        for (const std::string& name : swapped) {
            on[name] = false;
            on[name + view.look] = true;
        }
    }
    for (const Shown& m : meshes_) m.object->SetActive(on[m.name]);
}

int Stage::visibleTriangles() const {
    auto camera = camera_->GetComponent<Camera>();
    int triangles = 0;
    for (const Shown& m : meshes_) {
        auto renderer = m.object->GetComponent<MeshRenderer>();
        // A mesh that passes counts in full, even when only part of it is in the frame.
        if (renderer->IsVisibleFrom(*camera))
            triangles += m.object->GetComponent<MeshFilter>()->sharedMesh->triangleCount();
    }
    return triangles;
}

ScreenStage::ScreenStage(World& world) : world_(world), root_(world.CreateObject("Gallery screen")) {
    root_->SetLayer(kWidgetLayer);
    root_->AddComponent<UIRoot>();
    root_->AddComponent<Panel>();
    Handle<Object> eye = world.CreateObject("Camera", root_);
    eye->SetLayer(kWidgetLayer);
    auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->depth = 1;
    // The mask has one bit per layer: 1 << 5 is 32, layer 5 alone. A widget on another layer would
    // not be drawn by this camera.
    camera->cullingMask = 1 << kWidgetLayer;
    camera->backgroundColor = Color::FromHex(0x27586A);
}

ScreenStage::~ScreenStage() {
    if (root_) world_.Destroy(*root_);
}

}  // namespace playtest
