// A bone fragment of the patient body (a rib piece, a half of the sternum) and its neighbours.
//
// A fragment stays in place (layer 20) while any of its neighbours does. When one breaks off, it counts down
// each neighbour; a neighbour whose last attached neighbour is gone falls too, unless it is an end fragment,
// and passes the count on. So the hammer knocks out a few pieces and the ribs between them cave in after them.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"

class BoneConnect : public engine::Component {
public:
    using BoneBreak = engine::Event<>;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void BoneBreakCnt();  // one neighbour broke off

    std::vector<engine::Handle<BoneConnect>> boneList;
    int boneNum = 0;  // neighbours still attached
    bool isEndBone = false;
    BoneBreak OnBoneBreak;  // raised when this fragment breaks off; reaches every neighbour
};

namespace bone {

// Knocks a bone piece loose from the body: it goes under the removed parts as a loose piece with a rigid body,
// and at the end of the frame `owner` pushes it upwards, so that it flies off.
void Loosen(engine::Component& owner, engine::Object& piece);

}  // namespace bone
