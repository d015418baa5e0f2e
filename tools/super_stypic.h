// The super styptic: stops all bleeding at once as it is taken up, then puts itself away; it waits for no touch.
//
// It costs one item, except during its one-time tutorial, which gives one instead; either way the tutorial is
// then over for good.
#pragma once

#include "tools/tool_interface.h"

class SuperStypic : public ToolInterface {
public:
    void ToolBegin() override;
    void OnDestroy() override;
};
