// The patient card on the case sheet: name, sex, the case's description and the operation to perform. Without a
// won CT scan the operating room cannot say what to operate; after an arrival the later levels show only what the
// scan would show. In an amputation the description and the operation name the limb ("arm" or "leg") at their "#".
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class Label;
}

class SetPatientInfo : public engine::Component {
public:
    static constexpr const char* LackOfCT = "Lack of CT dianosis, can not make case analysis.";
    static constexpr const char* FailedCT = "CT diagnosis has failed, can not make case analysis.";
    static constexpr const char* AsShownInCT = "As shown in the CT dianosis.";
    static constexpr int ToldLevels = 10, ShownLevels = 20;  // arrivals: the text up to 10, the scan up to 20

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;

    void SetLabel();
    // The operation line of the card for the current scene, level and CT result.
    static std::string OperationText();

    engine::Handle<engine::Label> nameLabel, sexLabel, descriptionLabel, operationLabel;

private:
    engine::Routine LabelAtEndOfFrame();
};
