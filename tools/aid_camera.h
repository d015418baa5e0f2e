// The view over the patient's chest that the adrenaline and the defibrillator paddles take while they are in hand.
//
// Taking it saves the operation camera's pose and inside state in the operation screen (`oriCamPos`,
// `oriCamEuler`, `oriCamPosState`), makes the camera button unavailable, pauses the drain, locks the gestures and
// puts the camera 7.4 above the chest, looking straight down with the patient's head up the screen; in the
// ambulance and on the battlefield the outside-only layer shows meanwhile. Giving it back restores all of it,
// restarts the clock (unless a screen is stacked over the operation) and puts the item away if it is still in
// hand. Without the camera or the screen the missing part is skipped.
#pragma once

#include "platform/scene/math.h"

namespace engine {
class Object;
}

namespace aid_camera {

constexpr float ChestHeight = 7.4f;
constexpr engine::vec3 ChestAngles{90, 180, 0};
constexpr int OutsideOnlyLayer = 27;

// The patient body's chest point (`SelectTool::chuChanLocalPos`) in the world.
engine::vec3 ChestPoint();
// `localAngles`: the angles are set on the rig's own rotation rather than in the world.
void TakeOver(engine::vec3 chestPoint, bool localAngles);
// `item` is the aid's object: the hand is emptied only while it still holds it.
void GiveBack(const engine::Object& item);
// The clean-up of every aid that goes: the camera button usable, the drain running, the drawer's handle live.
void AfterAid();
// The aid's own object is put away if it is still the one in hand.
void PutAway(const engine::Object& item);

}  // namespace aid_camera
