#include "app/start_game.h"

#include <stdexcept>
#include <system_error>

#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "menus/case_table.h"
#include "menus/level_start.h"
#include "platform/animation/animation_system.h"
#include "platform/data/scenes.h"
#include "platform/physics/physics.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_service.h"
#include "platform/render/shader_warmup.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace {

// Enough to warm every shader while the loading screen shows, little enough to keep its heart beating.
constexpr double kWarmupMsPerFrame = 30;

template <class T>
void ProvideOnce(engine::World& world) {
    if (!world.Find<T>()) world.Provide(std::make_unique<T>());
}

// The save lives in the data folder; a folder that another copy of the game holds cannot be opened twice.
void OpenSave(engine::World& world, const GameOptions& options) {
    const std::filesystem::path& folder = options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto opening = engine::PrefsStore::Open(folder, [](std::string_view line) { engine::Log::Warning("{}", line); });
    if (!opening.store)
        throw std::runtime_error("the save in " + folder.string() + " cannot be opened: " + opening.error);
    auto& store = world.Provide(std::make_unique<engine::PrefsStore>(std::move(*opening.store)));
    if (options.saveOpened) options.saveOpened(store);
}

// Waits, through the scene changes of the start, for the main table, and then starts the level.
class LevelOnMainTable : public engine::Component {
public:
    int level = 0;
    void Update() override {
        if (world().activeSceneName() != "MainUI" || !DataManager::Instance || !UIManager::Instance) return;
        StartLevelAsSlot(world(), level);
        world().Destroy(gameObject());
    }
};

}  // namespace

void StartLevelAsSlot(engine::World& world, int level) {
    DataManager& data = *DataManager::Instance;
    data.SetIsFirstPlay(false);
    UIManager::Instance->SetIsFirstPlay(false);
    LevelStart::ResetOperation(level);
    data.curLevelIndex = level;
    CaseTable::SelectDiseaseAndPatient(level, world.random());
    CaseTable::GeneratePatientInfo(level, world.random());
    LevelStart::Request request = LevelStart::RequestFor(level, LevelStart::Column::SlotTap);
    if (request.scene.empty()) request.scene = "OperationScence";
    LevelStart::Commit(request);
}

void ProvideEngineServices(engine::World& world) {
    // In the order of the frame's steps: physics, clips before tweens, particles, then drawing.
    ProvideOnce<engine::Physics>(world);
    ProvideOnce<engine::AnimationSystem>(world);
    ProvideOnce<engine::Widgets>(world);
    ProvideOnce<engine::RenderService>(world);
}

void StartGame(engine::World& world, const GameOptions& options) {
    OpenSave(world, options);
    ProvideEngineServices(world);
    // While the start and loading screens show, the driver compiles what later scenes draw with.
    world.Find<engine::RenderService>()->WarmShaders(engine::ShaderWarmup::AllDrawable(), kWarmupMsPerFrame);
    auto& scenes = world.Provide(std::make_unique<engine::YamlScenes>());
    world.SetSceneSource(&scenes);
    world.LoadScene(0);
    if (!options.level) return;
    auto starter = world.CreateObject("Level on the main table");
    world.DontDestroyOnLoad(*starter);
    starter->AddComponent<LevelOnMainTable>()->level = *options.level;
}
