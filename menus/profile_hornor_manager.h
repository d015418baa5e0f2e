// The achievement list of the profile: one row a type, the unclaimed ones first, nearest to done at the top,
// the claimed ones last. Six achievements that count misfortunes (lost patients) and the CT scans are kept out of
// the list; their rows hide and the grid closes up.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class ProfileCell;

class ProfileHornorManager : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override { InitCellInfo(); }

    void InitCellInfo();
    void SortAchievement();
    // Below 0 when a comes first, above 0 when b does, 0 when neither.
    static int Compare(int a, int b);
    static bool IsHidden(int type);

    std::vector<engine::Handle<ProfileCell>> profileCellList;
    std::vector<int> sortHelper;  // achievement types in display order
};
