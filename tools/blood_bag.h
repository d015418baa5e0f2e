// The blood bag: 1000 health at once as it is taken up, then it puts itself away; it waits for no touch.
//
// It costs one blood bag, except during its one-time tutorial, which lends one and gives one more when the bag goes.
#pragma once

#include "tools/tool_interface.h"

class BloodBag : public ToolInterface {
public:
    static constexpr float Health = 1000;

    void ToolBegin() override;
    void OnDestroy() override;
};
