/*
 * Carries a break through the fragments by events: each BoneConnect subscribes its neighbours to
 * its own OnBoneBreak, and raising that counts each of them down in BoneBreakCnt, which may raise
 * the next. Loosen only detaches and pushes a piece; it raises no event itself.
 */
#include "body/bone_connect.h"

#include "body/body_layers.h"
#include "body/leaving_part.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

ENGINE_COMPONENT(BoneConnect);

namespace {

constexpr float kLoosePush = 2000;  // along world up, for one fixed step

engine::Routine PushUp(engine::Handle<engine::Rigidbody> body) {
    co_await engine::EndOfFrame();
    if (body) body->AddForce({0, kLoosePush, 0});
}

}  // namespace

void BoneConnect::Bind(engine::Fields& fields) {
    fields("boneList", boneList);
    fields("boneNum", boneNum);
    fields("isEndBone", isEndBone);
}

void BoneConnect::Start() {
    boneNum = int(boneList.size());
    for (auto& neighbour : boneList) {
        if (!neighbour) continue;
        // The callback keeps a handle, so a neighbour destroyed in the meantime is skipped.
        engine::Handle<BoneConnect> n = neighbour;
        OnBoneBreak.Subscribe(neighbour.get(), [n] {
            if (n) n->BoneBreakCnt();
        });
    }
}

void BoneConnect::OnDisable() {
    for (auto& neighbour : boneList) {
        if (neighbour) neighbour->OnBoneBreak.Unsubscribe(this);
    }
}

void BoneConnect::BoneBreakCnt() {
    if (boneNum <= 0) return;
    boneNum--;
    if (gameObject().layer() == Layer::LooseBone || isEndBone || boneNum > 0) return;
    leaving_part::Leave(gameObject(), Layer::LooseBone)->useGravity = true;
    // By now boneNum is 0, so when a neighbour breaks in turn and calls back, the first check
    // returns at once and the chain ends.
    OnBoneBreak.Raise();
}

void bone::Loosen(engine::Component& owner, engine::Object& piece) {
    auto body = leaving_part::Leave(piece, Layer::LooseBone);
    body->isKinematic = false;
    owner.StartRoutine(PushUp(body));
}
