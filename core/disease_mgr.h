// The current case: which disease, which patient model, and the foreign bodies of the operation in progress.
// One instance, on the start-up object, for the whole run; the level start chooses the case.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

class DiseaseMgr : public engine::Component {
public:
    // Organ changes 0 to 5, excisions 6 to 15, partial cuts 16 to 21, amputations 22 to 25, foreign bodies 26, 27.
    enum class DiseaseType {
        Heart_Change,
        KidneyLeft_Change,
        KidneyRight_Change,
        Brain_Change,
        Liver_Change,
        Stomach_Change,
        Appendix_Excise,
        AdrinalGlandLeft_Excise,
        AdrinalGlandRight_Excise,
        KidneyLeft_Excise,
        KidneyRight_Excise,
        GallBladder_Excise,
        Pancreas_Excise,
        LungLeft_Excise,
        LungRight_Excise,
        Spleen_Excise,
        LiverLeft_Cut,
        LiverRight_Cut,
        LungLeftMin_Cut,
        LungLeftMax_Cut,
        LungRightMin_Cut,
        LungRightMax_Cut,
        ArmLeft_Amputation,
        ArmRight_Amputation,
        LegLeft_Amputation,
        LegRight_Amputation,
        ForeignBody,
        Dachang_ForeignBody
    };
    static constexpr int StartForeignBodyNum = 3;

    static inline engine::Handle<DiseaseMgr> Instance;

    void Bind(engine::Fields& fields) override {
        fields("curDiseaseType", curDiseaseType);
        fields("patientIndex", patientIndex);
        fields("foreignBodyNum", foreignBodyNum);
        fields("foreignBodyAppear", foreignBodyAppear);
    }
    void Awake() override {
        if (!Instance) Instance = this;
    }
    void Start() override {
        foreignBodyNum = StartForeignBodyNum;
        foreignBodyAppear = 0;
    }

    DiseaseType curDiseaseType = DiseaseType::Heart_Change;
    int patientIndex = 0;       // the patient model; odd numbers are men
    int foreignBodyNum = 0;     // foreign bodies still to take out
    int foreignBodyAppear = 0;  // foreign bodies lodged in wounds now
};
