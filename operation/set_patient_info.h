// The patient card of the case sheet: the patient's name, sex, symptoms and treatment, from the case that the
// level start dealt. It fills its labels when it starts and again at the end of the frame after each enable, so
// that a card shown again tells what is known by then (the CT diagnosis decides the treatment line).
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace engine {
class Label;
}

class SetPatientInfo : public engine::Component {
public:
    static constexpr const char* LackOfCT = "Lack of CT dianosis, can not make case analysis.";
    static constexpr const char* FailedCT = "CT diagnosis has failed, can not make case analysis.";
    static constexpr const char* AsShownInCT = "As shown in the CT dianosis.";

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;

    void SetLabel();
    // The treatment line for the current case, scene and CT diagnosis.
    static std::string OperationText();

    engine::Handle<engine::Label> nameLabel, sexLabel, descriptionLabel, operationLabel;

private:
    engine::Routine RefreshAtEndOfFrame();
};
