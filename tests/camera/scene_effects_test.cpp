// The small scene components: removal of fallen or faded parts, the heart monitor's trace, the pulsing strip.
#include "camera/scene_effects.h"

#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace tests {
namespace {

// Without a renderer the part is a bare object, as the invisible check needs; with one it also has
// a material for the fading mark and the monitor to change.
engine::Handle<engine::Object> Part(OperationWorld& w, bool withRenderer) {
    auto part = w.world.CreateObject("Part");
    if (withRenderer) {
        part->AddComponent<engine::MeshFilter>();
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Load("materials/lit"));
    }
    return part;
}

TEST(SceneEffects, APartThatFallsFarIsRemovedAndOneWithoutARendererAtOnce) {
    OperationWorld w;
    auto falling = Part(w, true);
    falling->AddComponent<DestroyIfFar>();
    w.Frames();
    EXPECT_TRUE(falling);
    // The part has already outlived a frame at its starting place, so its removal here can only
    // come from the drop.
    falling->transform().SetPosition({0, -101, 0});
    w.Frames();
    EXPECT_FALSE(falling);

    auto bare = Part(w, false);
    bare->AddComponent<DestroyIfInvisible>();
    w.Frames();
    EXPECT_FALSE(bare);
}

TEST(SceneEffects, AFadingMarkIsGoneOneSecondAfterItStarts) {
    OperationWorld w;
    auto mark = Part(w, true);
    mark->AddComponent<DestroyByTime>();
    // The waits of 0.9 s and 0.2 s fall on either side of the one-second life.
    w.Seconds(0.9f);
    EXPECT_TRUE(mark);
    EXPECT_LT(mark->GetComponent<engine::MeshRenderer>()->material().GetColor("_MainColor").a, 0.2f);
    w.Seconds(0.2f);
    EXPECT_FALSE(mark);
}

TEST(SceneEffects, TheMonitorShowsTheTraceOfTheHealthBand) {
    OperationWorld w;
    w.StartScreenOnly();
    auto monitor = Part(w, true);
    monitor->AddComponent<XinDianTu>();
    auto trace = [&](float health) {
        w.playing().curHealth = health;
        w.Frames(2);
        return monitor->GetComponent<engine::MeshRenderer>()->material().GetFloat("_SelectTex");
    };
    // One point of health moves the trace from 0 to 1, so the top band includes 2000 itself and
    // ends above 1999.
    EXPECT_EQ(trace(2000), 0);
    EXPECT_EQ(trace(1999), 1);
    EXPECT_EQ(trace(1.5f), 2);
}

TEST(SceneEffects, APulseWithoutAMeshRemovesItself) {
    OperationWorld w;
    auto strip = w.world.CreateObject("Strip");
    strip->AddComponent<SetTransVal>();
    w.Frames(2);
    // Only the component goes; the strip must still exist, as this check reads through its handle.
    EXPECT_FALSE(strip->GetComponent<SetTransVal>());
}

}  // namespace
}  // namespace tests
