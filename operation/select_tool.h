// The registry of one operation scene: the single place through which an operation reaches the scene's shared
// objects (cameras, the patient, the containers of wounds, dressings, prompts, blood and removed parts, the organs'
// starting poses) and the tool bar's models, and the place where an instrument is taken up.
//
// Start-up runs over frames: in the first the patient is spawned; at its end the tool list is ordered, the
// containers are made and the camera-outside rule and the equipped skins are applied; at the end of the second the
// stock rule runs. Selecting an instrument destroys the one in hand, charges a shop consumable once per operation,
// creates "Tools/" + its name and enables its tool driver.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/templates.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

class GenerateToolByName;
namespace engine {
class Camera;
class Material;
}  // namespace engine

class SelectTool : public engine::Component {
public:
    using ToolDelegate = engine::Event<>;

    static constexpr int RingSize = 100;  // anaesthesia and disinfection points kept
    static constexpr int SceneToolCount = 14;
    static constexpr int BloodBagIndex = 102, AdrenalineIndex = 103, SuperStypicIndex = 104;
    static constexpr std::array<std::string_view, 7> shopToolNameList{"Knife",   "Syrine",    "TweezersCutton", "Spray",
                                                                      "Bandage", "zhuanlun1", "Drill"};
    static constexpr int ConsumableCount = 5;  // the first five shop instruments are charged on selection

    static inline engine::Handle<SelectTool> Instance;

    void Bind(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    int ToolIndex() const { return toolIndex; }
    void SetToolIndex(int value);
    void GenerateSelectedTool(std::string_view toolName);
    void PutAwayTool();  // the hand is empty
    void UpdateToolNum();
    void UPdateToolEquipState();
    void SetAEDState(bool active);
    void SetAnethesiaPos(engine::vec3 pos) { Record(anesthesiaPosList, posIndex, pos); }
    void SetDisinfectionPos(engine::vec3 pos) { Record(disinfectionPosList, disinfPosIndex, pos); }
    engine::vec3 TutorialScreenPos() const;
    void FlyBones();
    static void SetLayerRecursively(engine::Object* go, int layer);
    void DisableToolCamera();
    void EnableToolCamera();

    ToolDelegate SetStateIfIn, SetStateIfOut;

    // --- The tool bar's models and the instrument in hand.
    std::vector<engine::Handle<engine::Object>> toolList;
    std::vector<engine::Handle<GenerateToolByName>> generateList;
    int toolIndex = -1;
    engine::Handle<engine::Object> curTool;
    int AEDIndex = 0;
    std::vector<int> toolMap{3, 9, 10, 11, 0, 6, 8};  // one place for each shop instrument

    // --- What the scene provides.
    engine::Handle<engine::Camera> mainCamera, toolCamera;
    engine::Handle<engine::Object> toolCam, CTBed, comPatientBody, throwContainer, tutorialBone, centerBone,
        heartTutorialGo;
    engine::Handle<engine::Object> brain, liver, heart, stomach, kidneyLeft, kidneyRight;
    std::shared_ptr<engine::Material> lineMat;
    engine::vec3 chuChanLocalPos{0}, chuChanLocalEuler{0};

    // --- Made at start.
    engine::Handle<engine::Object> patientBody;
    engine::Handle<engine::Object> knifeWoundContainer, cureWoundContainer, surturePromptContainer, bandageContainer,
        wrongOptBloodContainer;
    engine::TemplateRef wrongOptBloodPrb;
    std::shared_ptr<engine::Material> curOrganMat;
    engine::vec3 brainOriPos{0}, liverOriPos{0}, heartOriPos{0}, kidneyLOriPos{0}, kidneyROriPos{0}, stomachOriPos{0};
    engine::quat brainOriRot{1, 0, 0, 0}, liverOriRot{1, 0, 0, 0}, heartOriRot{1, 0, 0, 0}, kidneyLOriRot{1, 0, 0, 0},
        kidneyROriRot{1, 0, 0, 0}, stomachOriRot{1, 0, 0, 0};

    // --- Written during the operation.
    std::vector<engine::vec3> anesthesiaPosList, disinfectionPosList;
    int posIndex = 0, disinfPosIndex = 0;
    engine::vec3 tutorialPos{0}, amputationPos{0}, foreignBodyPos{0};

    // --- Target lines and the patient mapping (select_tool_targets.cpp): a case's line is authored on the
    // reference body and carried over onto the patient on the table by the two organ rectangles.
    static constexpr int OrganRectSize = 5;  // top, bottom, side, other side, centre
    void ParsePatientOperationPos(int patientIndex);
    void GetOrganRect();
    engine::vec3 TransformPointFromCom2Patient(engine::vec3 pos) const;
    static bool IsInRect(engine::vec3 up, engine::vec3 down, engine::vec3 left, engine::vec3 right, engine::vec3 pos);
    void GetTarAreaStartEndPos(engine::vec3& sPos, engine::vec3& ePos) const;
    engine::Handle<engine::Object> DrawKnifeTarArea();
    engine::Handle<engine::Object> DrawBandageTarArea();
    std::array<engine::vec3, OrganRectSize> comOrganRect{}, patientOrganRect{};
    bool hasOrganRect = false;  // the patient's rectangle was found
    std::vector<engine::vec3> comPatientPosList, operatePosList;

private:
    void BindMadeAtStart(engine::Fields& fields);
    engine::Routine PrepareToolList();
    engine::Routine BroadcastOutside();
    engine::Routine ReadMapping();
    engine::Routine LaterStockPass();
    engine::Handle<engine::Object> DrawTarArea(const char* name, float width);
    void SpawnPatient();
    void SubscribeCamera();
    // The camera arrived inside or back outside: on a regular level the tool bar's models take that state.
    void SetToolStateIfIn();
    void SetToolStateIfOut();
    void ChooseOrganMaterial();
    void OrderToolList();
    void SortToolList();
    void RecordOrganPoses();
    void MakeContainers();
    void PrepareLiverChange();
    void BuildGenerateList();
    void ChargeStock(int value);
    void AdviceCheck();
    engine::Handle<engine::Object> CreateTool(std::string_view toolName);
    static void Record(std::vector<engine::vec3>& ring, int& index, engine::vec3 pos);
    static bool Regular();
};
