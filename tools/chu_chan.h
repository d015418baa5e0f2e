// The defibrillator's paddles: taken up from the tool bar, they lie on the patient's chest, take the view over it
// and start the operation screen's charge game, whose shock does the work and puts them away. They read no
// touches and take no stock; once used outside their tutorial, their tool-bar entry greys out when they go, also
// when they were cancelled before any shock.
#pragma once

#include "tools/tool_interface.h"

class ChuChan : public ToolInterface {
public:
    void ToolBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetChuChanPos();
    void ResetPos();
};
