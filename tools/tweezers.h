// The forceps. Held over a wound, their jaws close on a foreign body lodged there (layer 26) and lift it out; the
// last one out of a wound finishes the key step at once. Carried over the tray, which stays low on the tool
// camera's view, the jaws open and drop the body onto it. A drop elsewhere does nothing: the body stays held.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "tools/tool_interface.h"

class Tweezers : public ToolInterface {
public:
    static constexpr int ForeignBodyLayer = 26;
    static constexpr float RayLength = 100;
    static constexpr const char* CloseClip = "animation";
    static constexpr int LastForeignBodyAdvice = 6;

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;

    void ShowGesture();
    void AniPlay(engine::Object& animation);
    void AniPlayReverse(engine::Object& animation);

    engine::Handle<engine::Object> operatePos, tuopan, tweezerGo;
    engine::vec3 tuopanPos{0};

private:
    void Lift();
    void Drop();
};
