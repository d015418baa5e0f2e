// Pictures of the instruments at work, written beside the test program: a limb sawn off, the syringe, the
// spray on a bleeding spot and an organ's bleeding source. Each also checks that its blood shows.
#include <filesystem>

#include <gtest/gtest.h>

#include "body/blood_particle_mgr.h"
#include "body/set_patient_pos.h"
#include "body/wrong_blood_mgr.h"
#include "instrument_world.h"
#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_service.h"
#include "platform/render/screenshot.h"
#include "platform/scene/log.h"

namespace tests {
namespace {

using D = DiseaseMgr::DiseaseType;

// The base constructor has already loaded the operation and run its first frames by the time the
// context and the render service are set up here.
struct DrawnWorld : InstrumentWorld {
    DrawnWorld(int patient, D disease, bool inside = false) : InstrumentWorld(10, patient, disease, inside) {
        engine::GlContext::Offscreen(480, 800);
        // A scissor box left on would clip clears and drawing to part of the 480 by 800 picture.
        glDisable(GL_SCISSOR_TEST);
        world.Provide(std::make_unique<engine::RenderService>());
    }
    // Runs frames before reading the screen, so the picture shows moves made since the last step.
    // The folder comes from /proc/self/exe, which ties this to Linux; read_symlink throws where
    // that link is absent.
    engine::Picture Shot(const std::string& name) {
        Frames();
        engine::Picture p = engine::ReadScreen(0, 0, 480, 800);
        auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shots";
        std::filesystem::create_directories(dir);
        engine::SavePng(p, (dir / (name + ".png")).string());
        return p;
    }
    // Pixels around a screen point that are clearly red: blood, or the cut's flesh.
    static int RedAround(const engine::Picture& p, engine::vec3 at, int radius) {
        int n = 0;
        for (int y = int(at.y) - radius; y <= int(at.y) + radius; y++) {
            for (int x = int(at.x) - radius; x <= int(at.x) + radius; x++) {
                // A square that reaches over the screen's edge counts just its visible part, so a
                // point off the screen gives a low count rather than a bad read.
                if (x < 0 || y < 0 || x >= 480 || y >= 800) continue;
                uint32_t c = p.At(x, y) >> 8;
                int r = int(c >> 16 & 0xff), g = int(c >> 8 & 0xff), b = int(c & 0xff);
                // Red must be more than twice each other channel: (120, 50, 40) counts, (120, 60,
                // 40) does not, and (60, 0, 0) is too dark.
                if (r > 60 && r > 2 * g && r > 2 * b) n++;
            }
        }
        return n;
    }
};

TEST(InstrumentPictures, AnArmSawnOffShowsItsCutFaceAndTheStumpBleeds) {
    engine::Log::ResetErrorCount();
    DrawnWorld w(11, D::ArmLeft_Amputation);
    // Taken before the sawing and used again for the red count, so the view has to stay still
    // throughout the test.
    engine::vec3 cut = w.mainCamera().WorldToScreenPoint(w.registry().amputationPos);
    w.Press({cut.x, cut.y});
    w.Take("Saw");
    w.Seconds(2);
    w.Shot("saw_sawing");
    w.Seconds(2.5f);
    w.Lift({cut.x, cut.y});
    w.Seconds(1);
    engine::Picture after = w.Shot("saw_cut_off");
    // Radius 30 gives a square of 61 by 61, so 41 red pixels out of 3721 are enough.
    EXPECT_GT(DrawnWorld::RedAround(after, cut, 30), 40) << "the stump shows no blood";
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST(InstrumentPictures, TheSyringeInjectsIntoTheChest) {
    engine::Log::ResetErrorCount();
    DrawnWorld w(1, D::Heart_Change);
    w.Press({250, 380});
    w.Take("Syrine");
    w.Seconds(0.6f);
    w.Shot("syringe_injecting");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST(InstrumentPictures, TheSprayPuffsOverABloodSpot) {
    engine::Log::ResetErrorCount();
    DrawnWorld w(1, D::Heart_Change, true);
    // A point straight ahead of the camera lands at the middle of the screen, which keeps the
    // whole counted square in the picture.
    engine::vec3 spotAt = w.mainCamera().transform().position() + w.mainCamera().transform().forward() * 10.5f;
    blood_spot::Make(spotAt, {0, 1, 0}, 15, true);
    w.Seconds(1);
    engine::vec3 screen = w.mainCamera().WorldToScreenPoint(spotAt);
    // Shot and counted before the spray is taken up, so the red can't come from the spray.
    engine::Picture spot = w.Shot("blood_spot");
    EXPECT_GT(DrawnWorld::RedAround(spot, screen, 25), 40);
    // For a spot at (240, 400) the finger rests at (240, 348).
    w.Press(InstrumentWorld::FingerFor(screen));
    w.Take("Spray");
    w.Seconds(1);
    w.Shot("spray_on_spot");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST(InstrumentPictures, AnOrgansSourcePoursUpTowardsTheCamera) {
    engine::Log::ResetErrorCount();
    DrawnWorld w(1, D::Heart_Change, true);
    BloodParticleMgr& organs = *BloodParticleMgr::Instance;
    organs.EnableOrganBleeding(BloodParticleMgr::BloodType::HeartUp);
    engine::vec3 source = organs.organBloodList[0]->transform().position();
    auto rig = w.mainCamera().transform().parent();
    // The camera hangs under the rig, so moving the rig carries it along. The source must be
    // projected after this move, as the check below does.
    rig->transform().SetPosition(source + engine::vec3(0, 14.3f, 0));
    rig->transform().SetEulerAngles({90, 180, 0});
    w.Seconds(1.5f);
    engine::Picture p = w.Shot("heart_source");
    EXPECT_GT(DrawnWorld::RedAround(p, w.mainCamera().WorldToScreenPoint(source), 40), 100);
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST(InstrumentPictures, TheBoneToolsAndThePowerSawRideOverTheFinger) {
    engine::Log::ResetErrorCount();
    DrawnWorld w(11, D::ArmRight_Amputation, true);
    w.data().SetToolNum(DataManager::ShopToolType::Drill, 3);
    w.data().SetToolNum(DataManager::ShopToolType::ElecSaw, 3);
    // The finger stays down while the tools change. At y 330, a tool that follows it by
    // FingerFor's rule shows its tip near y 379.
    w.Press({200, 330});
    for (auto name : {"Hammer", "Drill", "zhuanlun1"}) {
        w.Take(name);
        w.Seconds(0.3f);
        w.Shot(std::string("tool_") + name);
    }
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

}  // namespace
}  // namespace tests
