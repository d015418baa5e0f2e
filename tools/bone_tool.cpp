/*
 * Turns the tool's working point into a hit in the main camera's scene and charges for hits on
 * skin or organs. Aim fills `ray` and `hit`, which the layer tests and CheckCurrentOperate then
 * read, so a subclass has to aim first. The drill and the hammer empty the list of paid objects in
 * their ToolBegin.
 */
#include "tools/bone_tool.h"

#include <algorithm>

#include "body/body_layers.h"
#include "body/wrong_blood_mgr.h"
#include "camera/operation_cam_mov.h"
#include "operation/select_tool.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

bool BoneTool::Aim(const engine::Object& workPoint, int mask) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // Leaves `hit` as it was, so callers must go by the result.
    if (!registry || !registry->toolCamera || !registry->mainCamera) return false;
    ray = ChangeRayFromCam1ToCam2(*registry->toolCamera, *registry->mainCamera, workPoint.transform().position());
    return engine::Physics::Raycast(ray, hit, RayLength, mask);
}

void BoneTool::ScaleInside() {
    if (OperationCamMov::IsIn()) transform().SetLocalScale(engine::vec3(InsideScale));
}

int BoneTool::HitLayer() const { return hit.object ? hit.object->layer() : -1; }

bool BoneTool::IsBadOperate() { return HitLayer() == Layer::Skin || HitLayer() == Layer::Organ; }

void BoneTool::CheckCurrentOperate() {
    if (!hit.object) return;
    // Two blows on one skin object cost one penalty; a blow on an organ after that costs a second.
    if (std::find(hitOrganList.begin(), hitOrganList.end(), hit.object) != hitOrganList.end()) return;
    if (!IsBadOperate()) return;
    GenerateWrongBlood(hit, WrongBloodNum());
    WrongOptPunish();
    hitOrganList.push_back(hit.object);
}

// Outside the patient a wrong blow costs as usual but leaves no spot.
void BoneTool::GenerateWrongBlood(const engine::RaycastHit& tempHit, float num) {
    if (!OperationCamMov::IsIn()) return;
    blood_spot::Make(tempHit.point, tempHit.normal, num, true);
}
