/*
 * Both functions read the finished strip three vertices at a time (centre, lip A, lip B), so they
 * depend on the layout that `wound_strip::Write` produces. One builds a separate hidden mesh
 * beside the wound; the other hangs a template under the wound and raises the counters.
 */
#include "body/wound_marks.h"

#include <vector>

#include "body/body_layers.h"
#include "body/knife_wound_mgr.h"
#include "core/disease_mgr.h"
#include "operation/select_tool.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace wound_marks {

using engine::vec2;
using engine::vec3;

engine::Handle<engine::Object> GenerateSurturePromptArea(engine::Object& wound, const engine::Mesh& woundMesh,
                                                         const std::shared_ptr<engine::Material>& material) {
    engine::World& world = wound.world();
    engine::Handle<engine::Object> container;
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) container = registry->surturePromptContainer;
    auto prompt = world.CreateObject("SurturePrompt", container);
    // Sharing the wound's position and rotation lets the prompt reuse the wound's local vertices
    // unchanged.
    prompt->transform().SetPosition(wound.transform().position());
    prompt->transform().SetRotation(wound.transform().rotation());
    prompt->SetLayer(Layer::Prompt);
    const std::vector<vec3>& v = woundMesh.vertices();
    const std::vector<vec3>& nv = woundMesh.normals();
    int count = int(v.size());
    std::vector<vec3> vertices, normals;
    std::vector<vec2> uv;
    std::vector<uint32_t> triangles;
    // The unit direction from the first centre to the last; `count - 3` is the centre of the last
    // section.
    vec3 along = count >= 3 ? engine::Normalized(v[size_t(count - 3)] - v[0]) : vec3(0);
    for (int k = 0; k < count / PromptVertices; k++) {
        // Vertex 45 is the centre of section 15, and each step of 90 is 30 sections. A strip of
        // 200 vertices gives two quads, at 45 and 135; the rounded-down count keeps `c + 2` inside
        // the strip.
        size_t c = size_t(45 + PromptVertices * k);
        vec3 e = v[c + 1] - v[c];
        // `p0` lies twice as far from the centre as lip A. `p1` is lip B moved out by the same
        // step, so the quad reaches past both edges of the wound.
        vec3 p0 = v[c + 1] + e, p1 = v[c + 2] - e;
        vertices.insert(vertices.end(), {p0, p1, p0 + along * PromptDepth, p1 + along * PromptDepth});
        // Normals are taken over only when the wound has one for every vertex; otherwise the
        // prompt goes without.
        if (nv.size() == v.size()) normals.insert(normals.end(), {nv[c + 1], nv[c + 2], nv[c + 1], nv[c + 2]});
        uv.insert(uv.end(), {vec2(1, 1), vec2(0, 1), vec2(1, 0), vec2(0, 0)});
        uint32_t q = uint32_t(4 * k);
        triangles.insert(triangles.end(), {q, q + 2, q + 1, q + 1, q + 2, q + 3});
    }
    auto mesh = std::make_shared<engine::Mesh>("SurturePrompt");
    mesh->SetVertices(std::move(vertices));
    if (!normals.empty()) mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    prompt->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto renderer = prompt->AddComponent<engine::MeshRenderer>();
    if (material) renderer->SetSharedMaterial(material);
    // Built complete but hidden; whoever holds the returned handle decides when it shows.
    prompt->SetActive(false);
    return prompt;
}

bool GenerateForeignBody(engine::Object& wound, const engine::Mesh& woundMesh, int slot,
                         const engine::TemplateRef& foreignBody) {
    const std::vector<vec3>& v = woundMesh.vertices();
    int count = int(v.size());
    // Length is the straight distance between the end centres, so a curved cut counts as shorter
    // than it was drawn. The vertex count is tested first because the distance reads the last
    // section.
    if (count < 3 || glm::distance(v[0], v[size_t(count - 3)]) <= ForeignBodyMinLength || !foreignBody) return false;
    int ninth = count / 9;
    // With 90 vertices a ninth is 10, and the slots give 30, 45 and 75. The factor 3 outside makes
    // each a centre vertex, never a lip.
    int at = slot == 0 ? 3 * ninth : slot == 1 ? 3 * ((ninth + 2 * ninth) / 2) : 3 * ((count / 3 + 2 * ninth) / 2);
    // A slot outside the range also gets a number from the line above, and is turned away here
    // before anything is created.
    if (slot < 0 || slot >= ForeignBodyPlaces || at >= count) return false;
    engine::World& world = wound.world();
    auto ring = engine::Templates::Instantiate(foreignBody, world, wound.handle());
    ring->transform().SetPosition(v[size_t(at)] + wound.transform().position());
    ring->transform().SetLocalRotation(engine::AngleAxis(float(world.random().Range(0, 180)), vec3(0, 1, 0)));
    // Counted only once the body is in place, so a refused call leaves both totals alone.
    if (auto mgr = wound.GetComponent<KnifeWoundMgr>()) mgr->forignBodyNum++;
    if (DiseaseMgr* disease = DiseaseMgr::Instance.ifAlive()) disease->foreignBodyAppear++;
    return true;
}

}  // namespace wound_marks
