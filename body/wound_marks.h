// What is put into or beside a freshly made wound, the same way by whoever made it (the scalpel, a scripted
// incision, the expert):
//   - the stitch prompt: a hidden strip of thin quads across the wound, one for every 30 sections starting at the
//     15th, which the needle shows while it is in hand and the healed wound takes away;
//   - a foreign body lodged at one of three places along the cut (a third, a half and five sixths of the way), one
//     per call, counted by the wound and by the case.
#pragma once

#include <memory>

#include "platform/data/templates.h"
#include "platform/scene/handle.h"

namespace engine {
class Material;
class Mesh;
class Object;
class World;
}  // namespace engine

namespace wound_marks {

constexpr int PromptVertices = 90;  // wound vertices a quad of the prompt stands for
constexpr float PromptDepth = 0.025f;
constexpr float ForeignBodyMinLength = 0.75f;  // a cut shorter than this holds none
constexpr int ForeignBodyPlaces = 3;

// The prompt object of `wound`, under the scene registry's prompt container (at the root without one), inactive.
engine::Handle<engine::Object> GenerateSurturePromptArea(engine::Object& wound, const engine::Mesh& woundMesh,
                                                         const std::shared_ptr<engine::Material>& material);

// Lodges the body at place `slot` (0 to 2) of the cut; false when the cut is too short or the slot is none.
bool GenerateForeignBody(engine::Object& wound, const engine::Mesh& woundMesh, int slot,
                         const engine::TemplateRef& foreignBody);

}  // namespace wound_marks
