/*
 * Runs clips on Animation components frame by frame and checks what they write into transforms,
 * materials and active flags, and which component methods their events call. The fixture builds a
 * fresh world with a car and its child Arm; a test parses a clip from text, hangs it on the car
 * and advances World::Frame, so expected values follow from frame count times frame length. Event
 * tests read the notes that Horn keeps, which carry the frame number. The last tests cover faults
 * met while parsing or on Play, and finding clips through the resource roots, which are shared by
 * the whole process.
 */
#include "platform/animation/animation.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/animation/animation_system.h"
#include "platform/animation/material_target.h"
#include "platform/animation/method_registry.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace engine {
namespace {

// Notes the frames in which its clip events reach it.
class Horn : public Component {
public:
    // Entries have the form "honk@16", so one comparison checks both the order of the events and
    // the frame of each.
    std::vector<std::string> heard;
    // Runs after the note is written, so a handler that stops the clip still leaves its own honk
    // on record.
    std::function<void()> onHonk;
    void Honk() {
        heard.push_back("honk@" + std::to_string(world().time().frameCount));
        if (onHonk) onHonk();
    }
    void Beep() { heard.push_back("beep@" + std::to_string(world().time().frameCount)); }
};
ENGINE_COMPONENT(Horn);
// Clips name their event functions as text, and a name that is not registered is refused when the
// clip is parsed.
ENGINE_METHOD(Horn, Honk);
ENGINE_METHOD(Horn, Beep);

// A renderer's material as far as clips can see it.
class FakeRenderer : public Component, public MaterialTarget {
public:
    // Keeps the last value written for each property, keyed by the name that follows "material."
    // or "materialColor." in the clip.
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    void SetMaterialFloat(const std::string& p, float v) override { floats[p] = v; }
    void SetMaterialColor(const std::string& p, Color c) override { colors[p] = c; }
};
ENGINE_COMPONENT(FakeRenderer);

// Moves the child "Arm" along x from 0 to 10 in one second.
const char* kSlide = R"(
length: 1
curves:
  - path: Arm
    property: localPosition.x
    keys: [[0, 0], [1, 10]]
)";

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        world.rethrowErrors = true;
        world.MakeCurrent();
        world.Provide(std::make_unique<AnimationSystem>());
        car = world.CreateObject("car");
        arm = world.CreateObject("Arm", car);
        horn = car->AddComponent<Horn>();
    }
    // An animation on the car with the clip as its default, played from the first frame.
    Animation& Animate(const char* text, const std::string& name = "slide", bool autoPlay = true) {
        // The clip takes its name from the file part of the path, so "clips/slide.yaml" is reached
        // as a["slide"] and Play("slide"). Each call adds another Animation to the car.
        auto a = car->AddComponent<Animation>();
        a->clip = AnimationClip::Parse(text, "clips/" + name + ".yaml");
        a->playAutomatically = autoPlay;
        return *a;
    }
    // Frames of a sixteenth of a second, which adds up exactly, unless told otherwise.
    void Frames(int n, float dt = 1 / 16.0f) {
        for (int i = 0; i < n; i++) world.Frame(dt);
    }
    float x() const { return arm->transform().localPosition().x; }

    World world;
    Handle<Object> car, arm;
    Handle<Horn> horn;
};

TEST_F(AnimationTest, AClipMovesAChildOverTimeAndAOnceClipStopsAtItsEnd) {
    Animation& a = Animate(kSlide);
    Frames(4);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_TRUE(a.IsPlaying("slide"));
    Frames(8);
    EXPECT_FLOAT_EQ(x(), 7.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(x(), 10);  // the end is written before the clip stops
    EXPECT_FALSE(a.isPlaying());
    // A clip that has ended is wound back to time 0, although the arm stays where the last frame
    // put it.
    EXPECT_EQ(a["slide"].time, 0);

    // Setting the time alone moves nothing. Sample() without a name writes only playing clips,
    // while Sample("slide") poses the stopped one at 0.25, which gives 2.5.
    a["slide"].time = 0.25f;
    a.Sample();  // nothing plays
    EXPECT_FLOAT_EQ(x(), 10);
    a.Sample("slide");
    EXPECT_FLOAT_EQ(x(), 2.5f);
}

// The time is given in frames of a sixteenth of a second: 20 stands for 1.25 seconds of a clip one
// second long.
struct WrapCase {
    WrapMode mode;
    int sixteenths;
    float x;
    bool playing;
};

class WrapModes : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, PutTheChildWhereTheModeSays) {
    const WrapCase& c = GetParam();
    Animation& a = Animate(kSlide, "slide", false);
    a["slide"].wrapMode = c.mode;
    a.Play("slide");
    Frames(c.sixteenths);
    EXPECT_FLOAT_EQ(x(), c.x);
    EXPECT_EQ(a.isPlaying(), c.playing);
}

// After 20 frames Loop is 0.25 into its second pass, at 2.5, while PingPong is on its way back at
// 0.75, at 7.5. After 36 both are 0.25 into an outward pass. ClampForever and Once both rest at
// 10, but only ClampForever still counts as playing.
INSTANTIATE_TEST_SUITE_P(
    Table, WrapModes,
    ::testing::Values(WrapCase{WrapMode::Loop, 20, 2.5f, true}, WrapCase{WrapMode::Loop, 36, 2.5f, true},
                      WrapCase{WrapMode::PingPong, 20, 7.5f, true}, WrapCase{WrapMode::PingPong, 36, 2.5f, true},
                      WrapCase{WrapMode::ClampForever, 24, 10, true}, WrapCase{WrapMode::Once, 24, 10, false}));

TEST_F(AnimationTest, AClipPlaysFromATimeAtAnySpeedEvenBackwards) {
    Animation& a = Animate(kSlide, "slide", false);
    a["slide"].time = 0.5f;
    a["slide"].speed = 2;
    a.Play("slide");
    // The time goes from 0.5 to 0.7 at double speed. Two more frames would reach 1.1, so the clip
    // is held at its end and stops.
    Frames(1, 0.1f);
    EXPECT_NEAR(x(), 7, 1e-5);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_FALSE(a.isPlaying());

    // The clip stopped above, so its time is set anew; playing backwards has to start from the
    // end. Four frames bring it to 0.75, and it stops on reaching 0.
    a["slide"].time = 1;
    a["slide"].speed = -1;
    a.Play("slide");
    Frames(4);
    EXPECT_FLOAT_EQ(x(), 7.5f);
    Frames(12);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(AnimationTest, EventsFireOncePerPassAtThirtyFramesASecond) {
    // The events are listed out of time order on purpose, yet are heard in time order. At thirty
    // frames a second 0.51 falls at 15.3 frames, so the beep comes in frame 16, then in 46 and 76.
    Animate(R"(
length: 1
wrapMode: loop
events:
  - { time: 0.51, function: Beep }
  - { time: 0, function: Honk }
)");
    Frames(85, 1 / 30.0f);  // 2.83 s: passes start at 0, 1 and 2
    ASSERT_EQ(horn->heard.size(), 6u);
    EXPECT_EQ(horn->heard[0], "honk@1");  // a clip's start meets the events at its start time
    EXPECT_EQ(horn->heard[1], "beep@16");
    EXPECT_EQ(horn->heard[2].substr(0, 5), "honk@");  // frame 30 or 31, as the sum of thirtieths falls
    EXPECT_EQ(horn->heard[3], "beep@46");
    EXPECT_EQ(horn->heard[5], "beep@76");
}

TEST_F(AnimationTest, PingPongMeetsAnEventGoingAndComingAndATurningPointOnce) {
    Animate(R"(
length: 1
wrapMode: pingPong
events:
  - { time: 0.25, function: Beep }
  - { time: 1, function: Honk }
)");
    // In sixteenths the times are frames 4, 16, 28 and 36. The turn at 1 belongs to both the
    // outward and the return pass but must sound only once.
    Frames(40);  // 0.25 out, 1 the turn, 1.75 back, 2.25 out again
    EXPECT_EQ(horn->heard, (std::vector<std::string>{"beep@4", "honk@16", "beep@28", "beep@36"}));
}

TEST_F(AnimationTest, AHandlerThatStopsTheClipEndsItsOtherEventsAndEveryComponentWithTheMethodHearsIt) {
    auto second = car->AddComponent<Horn>();
    Animation& a = Animate(R"(
length: 1
events:
  - { time: 0.02, function: Honk }
  - { time: 0.04, function: Beep }
)");
    // The first frame covers 0.0625 seconds, so both events fall due in it. The stop drops the
    // beep at 0.04, but the second Horn still gets the honk already being delivered.
    horn->onHonk = [&] { a.Stop(); };
    Frames(1);
    EXPECT_EQ(horn->heard, (std::vector<std::string>{"honk@1"}));
    EXPECT_EQ(second->heard, (std::vector<std::string>{"honk@1"}));  // the event had begun
}

TEST_F(AnimationTest, TurnsOfSingleAnglesComposeAndMaterialsGetTheirValues) {
    // No curve touches z, so its 30 degrees must survive while x and y are turned by curves of
    // their own.
    arm->transform().SetLocalEulerAngles({0, 0, 30});
    auto renderer = arm->AddComponent<FakeRenderer>();
    Animate(R"(
length: 1
curves:
  - { path: Arm, property: localEulerAngles.x, keys: [[0, 0], [1, 100]] }
  - { path: Arm, property: localEulerAngles.y, keys: [[0, 0], [1, 180]] }
  - { path: Arm, property: material._Alpha, smooth: true, keys: [[0, 0], [1, 1]] }
  - { path: Arm, property: materialColor._Color, keys: [[0, 1, 0, 0, 1], [1, 0, 0, 1, 0]] }
  - { path: Arm, property: active, keys: [[0, 1], [0.6, 0]] }
)");
    Frames(8);
    quat expected = Euler({50, 90, 30});
    // A quaternion and its negative are the same turn, so the sign of the dot product is ignored.
    EXPECT_NEAR(std::abs(glm::dot(arm->transform().localRotation(), expected)), 1, 1e-6);
    EXPECT_FLOAT_EQ(renderer->floats["_Alpha"], 0.5f);
    // Colour keys hold the time, then red, green, blue and alpha; halfway, each channel is the
    // mean of its two keys.
    EXPECT_EQ(renderer->colors["_Color"], (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_TRUE(arm->activeSelf());
    Frames(4);
    EXPECT_FLOAT_EQ(renderer->floats["_Alpha"], 0.84375f);  // eased: 3t^2 - 2t^3 at 0.75
    // The arm went inactive at 0.6, yet its _Alpha was still written at 0.75, so curves keep
    // reaching an inactive object.
    EXPECT_FALSE(arm->activeSelf());
}

TEST_F(AnimationTest, ARenderersOwnMaterialTakesTheValues) {
    auto shared = std::make_shared<Material>(std::make_shared<Shader>("plain", "//! float _Alpha 1\n"), "skin");
    auto renderer = arm->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    Animate("length: 1\ncurves:\n  - { path: Arm, property: material._Alpha, keys: [[0, 1], [1, 0]] }\n");
    Frames(4);
    // The clip's write gives the renderer a material of its own, and sharedMaterial() then returns
    // that one and no longer the loaded one.
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_Alpha"), 0.75f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1);  // the loaded material is left as it was
}

TEST_F(AnimationTest, ACopyPlaysTheSameClips) {
    Animation& a = Animate(kSlide);
    a["slide"].wrapMode = WrapMode::Loop;  // states are not data: the copy takes the clip's own mode
    auto copy = world.Clone(*car);
    Frames(8);
    EXPECT_FLOAT_EQ(copy->transform().Find("Arm")->transform().localPosition().x, 5);
    EXPECT_EQ(copy->GetComponent<Animation>()->clip, a.clip);
}

// Faults in a clip or in what it is bound to, each with what the message must name.
TEST_F(AnimationTest, FaultsInClipsStopWithFileAndLine) {
    // The second text is only a part of the message, so a row can check the file and line, the
    // wording, or both.
    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad& b : {
             Bad{"length: 1\nevents:\n  - { time: 0, function: NoSuchMethod }\n", "clips/bad.yaml:3:"},
             Bad{"length: 1\nwrapMode: sometimes\n", "clips/bad.yaml:2: expected once, loop"},
             Bad{"length: 1\ncurves:\n  - { property: localPosition, keys: [[0, 1]] }\n", "a time and 3 value"},
             Bad{"length: 1\ncurves:\n  - { property: colour, keys: [[0, 1]] }\n", "clips/bad.yaml:3:"},
             Bad{"length: 1\ncurves:\n  - { property: active, keys: [[1, 1], [0, 0]] }\n", "rising order"},
             Bad{"length: 1\nspeed: 2\n", "no key speed"},
             Bad{"curves: []\n", "a length"},
         }) {
        try {
            AnimationClip::Parse(b.text, "clips/bad.yaml");
            // Reached only when Parse accepts the faulty text, since a thrown error jumps past it.
            ADD_FAILURE() << b.text;
        } catch (const CheckedError& e) {
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }

    // These clips parse well, as a missing object, renderer or listener can only be seen once the
    // clip is bound to an object on Play. Automatic play is off so that the error comes out of the
    // call being tested.
    Animation& a = Animate("length: 1\ncurves:\n  - { path: Leg, property: active, keys: [[0, 1]] }\n", "legs", false);
    EXPECT_THROW(a.Play("legs"), CheckedError);  // no object "Leg"
    a.AddClip(AnimationClip::Parse("length: 1\ncurves:\n  - { property: material._Alpha, keys: [[0, 1]] }\n", "fade"));
    EXPECT_THROW(a.Play("fade"), CheckedError);  // no renderer on the car
    auto bare = world.CreateObject("bare")->AddComponent<Animation>();
    bare->AddClip(AnimationClip::Parse("length: 1\nevents:\n  - { time: 0, function: Honk }\n", "honk"));
    EXPECT_THROW(bare->Play("honk"), CheckedError);  // nothing on "bare" can honk
    // An unknown clip name is an ordinary answer of false, unlike a clip that cannot be bound.
    EXPECT_FALSE(a.Play("missing"));
}

// A stand-in for a template's reader: one text value.
class TextReader : public DataReader {
public:
    explicit TextReader(std::string text) : text_(std::move(text)) {}
    double Number() override { return 0; }
    bool Bool() override { return false; }
    std::string String() override { return text_; }
    bool IsList() override { return false; }
    size_t Size() override { return 0; }
    DataReader& At(size_t) override { return *this; }
    bool IsNull() override { return false; }
    void ObjectRef(std::function<bool(Object*)>) override {}
    // Puts a place in front of the message. The test for a missing clip looks for that place,
    // which shows that the loader reports its faults through the reader.
    [[noreturn]] void Fail(const std::string& what) override { throw CheckedError("template.yaml:7: " + what); }

private:
    std::string text_;
};

TEST_F(AnimationTest, TemplatesNameClipsByNameOrPathUnderResources) {
    auto root = std::filesystem::temp_directory_path() / "tarnwick_clip_test";
    std::filesystem::create_directories(root / "clips");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // clip is read from it.
    std::ofstream(root / "clips" / "Wave.yaml") << kSlide;
    auto old = Resources::roots();
    Resources::SetRoots({root});
    ClipRef byName, byPath;
    TextReader name("Wave"), path("clips/Wave.yaml"), missing("Gone");
    FieldTraits<ClipRef>::Load(byName, name);
    FieldTraits<ClipRef>::Load(byPath, path);
    EXPECT_EQ(byName->name, "Wave");
    EXPECT_FLOAT_EQ(byPath->length, 1);
    EXPECT_EQ(AnimationClip::Find("Wave"), byName);  // read once
    try {
        FieldTraits<ClipRef>::Load(byName, missing);
        ADD_FAILURE();
    } catch (const CheckedError& e) {
        EXPECT_NE(std::string(e.what()).find("template.yaml:7: no resource clips/Gone.yaml"), std::string::npos);
    }
    // The roots must be put back before the folder is removed, or later tests would search a
    // folder that is gone.
    Resources::SetRoots(old);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
