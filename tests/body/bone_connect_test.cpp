// Bone fragments: a fragment falls once its last attached neighbour has gone, unless it is an end fragment.
#include "body/bone_connect.h"

#include <gtest/gtest.h>

#include "../operation/operation_world.h"
#include "body/body_layers.h"
#include "body/bone_group.h"
#include "camera/scene_effects.h"
#include "core/button_base.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace tests {
namespace {

// Builds fragments on the operation screen alone. Tests link them with Join before running the
// first frames, then raise OnBoneBreak by hand in place of a tool's hit.
struct Bones : OperationWorld {
    Bones() { StartScreenOnly(); }
    engine::Handle<BoneConnect> Bone(bool end = false) {
        auto go = world.CreateObject("Rib");
        go->SetLayer(Layer::Bone);
        auto bone = go->AddComponent<BoneConnect>();
        bone->isEndBone = end;
        return bone;
    }
    // Links both ways, since each fragment counts the neighbours in its own list; a one-way link
    // would let only one side hear the other break.
    static void Join(engine::Handle<BoneConnect> a, engine::Handle<BoneConnect> b) {
        a->boneList.push_back(b);
        b->boneList.push_back(a);
    }
    // A fall is read from the layer: Bone() puts each fragment on Layer::Bone, so this is false
    // until the fragment comes loose.
    static bool Fallen(engine::Handle<BoneConnect> b) { return b->gameObject().layer() == Layer::LooseBone; }
};

TEST(BoneConnect, AFragmentFallsAfterItsLastNeighbourBreaksAndPassesTheCountOn) {
    Bones w;
    auto middle = w.Bone();
    std::vector<engine::Handle<BoneConnect>> ends{w.Bone(true), w.Bone(true), w.Bone(true)};
    for (auto& e : ends) Bones::Join(middle, e);
    auto beyond = w.Bone();  // hangs on the middle one alone
    Bones::Join(middle, beyond);
    auto lone = w.Bone();
    w.Frames();
    ends[0]->OnBoneBreak.Raise();
    ends[1]->OnBoneBreak.Raise();
    ends[2]->OnBoneBreak.Raise();
    // Four neighbours were joined, three ends and the one beyond, so three breaks leave 4 - 3 = 1
    // and the middle one still holds.
    EXPECT_EQ(middle->boneNum, 1);
    EXPECT_FALSE(Bones::Fallen(middle));
    beyond->OnBoneBreak.Raise();
    EXPECT_TRUE(Bones::Fallen(middle));
    auto body = middle->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(middle->gameObject().GetComponent<DestroyIfFar>());
    // The middle one's fall counted its neighbours down: the end ones stay, whatever their count.
    for (auto& e : ends) EXPECT_FALSE(Bones::Fallen(e));
    // The middle one was this end's only neighbour, so its fall takes the count from 1 to 0; only
    // isEndBone keeps the end in place.
    EXPECT_EQ(ends[0]->boneNum, 0);
    // With no neighbours there is no last one to lose, so even a direct count-down must not drop
    // it.
    lone->BoneBreakCnt();
    EXPECT_FALSE(Bones::Fallen(lone));
}

TEST(BoneConnect, AFragmentThatIsGoneNoLongerHearsItsNeighbours) {
    Bones w;
    auto a = w.Bone(), b = w.Bone(), c = w.Bone();
    Bones::Join(a, b);
    Bones::Join(b, c);
    w.Frames();
    w.world.Destroy(b->gameObject());
    a->OnBoneBreak.Raise();
    c->OnBoneBreak.Raise();
    // Two neighbours, a and c, were joined; the count would be 0 if their breaks still reached b
    // after Destroy.
    EXPECT_EQ(b->boneNum, 2);
}

TEST(BoneGroup, ItsCollidersBecomeTriggersButSolidMeshesStayAndTheTrainingBonesGetBodies) {
    Bones w;
    auto group = w.world.CreateObject("Bones");
    auto box = w.world.CreateObject("Rib", group)->AddComponent<engine::BoxCollider>();
    auto hidden = w.world.CreateObject("Hidden", group);
    auto hiddenBox = hidden->AddComponent<engine::BoxCollider>();
    // Inactive before the group component arrives, so the test also covers colliders that a search
    // of active objects alone would miss.
    hidden->SetActive(false);
    auto solid = w.world.CreateObject("Shell", group)->AddComponent<engine::MeshCollider>();
    auto training = w.world.CreateObject("TutorialBone", group);
    auto thrown = w.world.CreateObject("Sternum", training);
    // Added last, when the whole tree of children is in place for it to work on.
    group->AddComponent<GenerateOtherBone>();
    w.Frames();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(hiddenBox->isTrigger());
    EXPECT_FALSE(solid->isTrigger());
    auto body = thrown->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->useGravity);
}

TEST(AddBlood, AClickGivesHealthUpToTheStartingHealth) {
    Bones w;
    auto button = w.world.CreateObject("AddBlood");
    auto btn = button->AddComponent<ButtonBase>();
    button->AddComponent<AddBlood>();
    w.Frames();
    w.playing().SetCurHalth(3000);
    // Raises the click directly, with no finger input; one click takes health from 3000 to 4000.
    btn->OnClick(*btn);
    EXPECT_EQ(w.playing().CurHalth(), 4000);
}

}  // namespace
}  // namespace tests
