// Pictures inside the patient: the hammer breaking the ribs over the heart, and the heart's source pouring.
#include <filesystem>

#include <gtest/gtest.h>

#include "body/blood_particle_mgr.h"
#include "body/body_layers.h"
#include "instrument_world.h"
#include "platform/physics/collider.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;

struct InsideWorld : InstrumentWorld {
    InsideWorld() : InstrumentWorld(10, 1, D::Heart_Change, true) {
        engine::GlContext::Offscreen(480, 800);
        glDisable(GL_SCISSOR_TEST);
        world.Provide(std::make_unique<engine::RenderService>());
        auto rig = mainCamera().transform().parent();
        rig->transform().SetPosition({-85, 21.3f, 45.5f - 73.8f});
        rig->transform().SetEulerAngles({90, 180, 0});
        Frames();
    }
    void Shot(const std::string& name) {
        Frames();
        engine::Picture p = engine::ReadScreen(0, 0, 480, 800);
        auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots";
        std::filesystem::create_directories(dir);
        engine::SavePng(p, (dir / (name + ".png")).string());
    }
    int Ribs() { return registry().tutorialBone->transform().childCount(); }
};

TEST(InsidePictures, TheHammerBreaksTheRibsOverTheHeart) {
    engine::Log::ResetErrorCount();
    InsideWorld w;
    w.Shot("inside_ribs");
    int ribs = w.Ribs();
    // A blow every 0.6 s; the finger moves from rib to rib between them.
    // Screen points from the bottom left: the ribs either side of the heart and the sternum's upper half.
    const engine::vec2 onRibs[] = {{140, 400}, {140, 470}, {330, 400}, {310, 470}, {240, 430}};
    w.Press(InstrumentWorld::FingerFor({onRibs[0], 0}));
    w.Take("Hammer");
    for (engine::vec2 at : onRibs) {
        w.world.input().FingerMove(0, InstrumentWorld::FingerFor({at, 0}));
        w.Seconds(0.6f);
        if (at == onRibs[3]) w.Shot("inside_hammer_blow");
    }
    w.Lift(InstrumentWorld::FingerFor({onRibs[4], 0}));
    EXPECT_LE(w.Ribs(), ribs - 5);
    EXPECT_TRUE(w.data().isBoneFlys);  // the fifth piece threw the rest
    w.Seconds(0.3f);
    w.Shot("inside_bones_flying");
    w.Seconds(1.5f);
    w.Shot("inside_ribs_broken");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST(InsidePictures, TheHeartPoursAndTheDrillLoosensARib) {
    engine::Log::ResetErrorCount();
    InsideWorld w;
    BloodParticleMgr::Instance->EnableOrganBleeding(BloodParticleMgr::BloodType::HeartUp);
    w.data().SetToolNum(DataManager::ShopToolType::Drill, 3);
    engine::vec2 finger = InstrumentWorld::FingerFor({140, 400, 0});
    w.Press(finger);
    w.Take("Drill");
    w.Seconds(0.4f);
    w.Shot("inside_drill");
    w.Seconds(1);
    w.Shot("inside_heart_pours");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace tests
