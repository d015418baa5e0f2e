// The main camera's scene light: the elevator's dimming, the operating room's furniture, and the inside mask that
// goes with them.
#include "body/scene_light.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "platform/render/material.h"

namespace tests {
namespace {

using Scence = OperationCamMov::ScenceName;

// Whether this path finds an object is how the tests tell if the room got its furniture.
constexpr const char* kFurniture = "OperationScenceThing(Clone)/Cabinets";

struct SceneLight {
    explicit SceneLight(Scence kind, bool weak = false) {
        // The memory has to be lowered before the light exists and the frames run, or the light
        // would start on a device that can afford everything.
        if (weak) w.world.device().systemMemoryMB = 300;
        w.Camera(kind).maskGo = w.world.CreateObject("InsideMask");
        light = w.world.CreateObject("Main Camera")->AddComponent<TestMask>();
        light->mat = engine::Material::Load("materials/scene_light");
        w.Frames();
    }
    // The lowest "_Light" over some seconds.
    float Lowest(float seconds) {
        // Starting from 0, the result is never positive: 0 means the light did not go below zero,
        // not that it stayed still.
        float lowest = 0;
        for (int i = 0; i < int(seconds * 60); i++) {
            w.Frames(1);
            lowest = std::min(lowest, light->mat->GetFloat(TestMask::LightProperty));
        }
        return lowest;
    }
    OperationWorld w{10};
    engine::Handle<TestMask> light;
};

TEST(SceneLight, OnlyTheElevatorDimsThePicture) {
    EXPECT_LT(SceneLight(Scence::Elevator).Lowest(6), -0.05f);
    EXPECT_EQ(SceneLight(Scence::Normal).Lowest(6), 0);
    EXPECT_EQ(SceneLight(Scence::Ambulance).Lowest(6), 0);
}

TEST(SceneLight, TheOperatingRoomGetsItsFurnitureAndTheInsideMaskOnlyWhereTheDeviceCanAffordThem) {
    for (bool weak : {false, true}) {
        SceneLight room(Scence::Normal, weak);
        EXPECT_EQ(bool(room.w.world.FindObject(kFurniture)), !weak) << weak;
        EXPECT_EQ(room.light->enabled(), !weak) << weak;
        // Asked for only after the constructor's frames, when the light has already been left on
        // or switched off.
        OperationCamMov::Current()->SetMaskAvalaible();
        EXPECT_EQ(OperationCamMov::Current()->maskGo->activeSelf(), !weak) << weak;
    }
    // This device has its normal memory, so the missing furniture comes from the scene and not
    // from a weak device.
    SceneLight elevator(Scence::Elevator);
    EXPECT_FALSE(elevator.w.world.FindObject(kFurniture));
}

}  // namespace
}  // namespace tests
