/*
 * Lends a limb the mesh of a twin looked up by name under the body, and changes nothing when a
 * piece is missing.
 */
#include "body/limb_looks.h"

#include <string>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

void limb_looks::Show(engine::Object& body, const engine::Handle<engine::Object>& part, const char* look) {
    if (!part) return;
    // "ArmLeft" with the look "Cut" searches for "ArmLeftCut".
    auto twin = body.transform().Find(part->name() + look);
    auto from = twin ? twin->GetComponent<engine::MeshFilter>() : nullptr;
    auto to = part->GetComponent<engine::MeshFilter>();
    if (from && to && part->GetComponent<engine::MeshRenderer>()) to->sharedMesh = from->sharedMesh;
}
