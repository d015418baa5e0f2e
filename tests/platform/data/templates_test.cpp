/*
 * Loads templates and scenes from YAML that each test writes to a temporary folder, and checks the
 * objects that appear in a world. The text goes in through Write, is read by Templates or by a
 * YamlScenes that serves as the world's scene source, and comes out as objects with a Door, whose
 * fields show how values, lists and references were resolved. What Templates has read is shared
 * between tests, so it is forgotten around each test and whenever a test rewrites a template it
 * has already loaded.
 */
#include "platform/data/templates.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/data/data_error.h"
#include "platform/data/scenes.h"
#include "platform/scene/registry.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

// Has one field of each kind that a data file can fill here: a reference to an object, one to a
// component, a number and a list. The names given in Bind are the keys that a file may use; any
// other key, such as closeTim, is a fault.
class Door : public Component {
public:
    Handle<Object> leftDoor;
    Handle<Door> twin;
    float closeTime = 10;
    std::vector<int> steps;
    bool woke = false;
    void Bind(Fields& f) override {
        f("leftDoor", leftDoor);
        f("twin", twin);
        f("closeTime", closeTime);
        f("steps", steps);
    }
    void Awake() override { woke = leftDoor.alive(); }  // fields are bound before waking
};
ENGINE_COMPONENT(Door);

// Writes resource files into a fresh folder and points the resource roots at it.
class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("templates_test_" + std::to_string(getpid()));
        // Clears what a broken-off run with the same process id may have left.
        std::filesystem::remove_all(root);
        Resources::SetRoots({root});
        Templates::Forget();
        world.rethrowErrors = true;
        world.MakeCurrent();
    }
    void TearDown() override {
        Templates::Forget();
        std::filesystem::remove_all(root);
        Resources::UseDefaultRoots();
    }
    void Write(const std::string& relative, const std::string& text) {
        auto p = root / relative;
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before anything loads it.
        std::ofstream(p) << text;
    }
    std::filesystem::path root;
    World world;
};

TEST_F(TemplatesTest, AnIncludedTemplateIsChangedAndItsReferencesPointIntoEachCopy) {
    Write("templates/Doors.yaml", R"(
children:
  - name: Left
    position: [1, 2, 3]
components:
  - Door: {leftDoor: Left, closeTime: 4, steps: [1, 2]}
)");
    // A plain Door entry changes the included Door, while +Door adds a second one. So the first
    // keeps steps [1, 2] and its reference to Left but gets closeTime 6. The path "." means the
    // object itself, where twin finds the first Door. The edit block reaches the included child by
    // its path and moves it.
    Write("templates/Lift.yaml", R"(
include: Doors
name: Lift
layer: 9
components:
  - Door: {closeTime: 6}
  - +Door: {twin: ., leftDoor: Left}
edit:
  Left: {position: [5, 0, 0]}
)");
    // Two copies are made so that a reference shared between them, instead of pointing into its
    // own copy, would show.
    auto a = Templates::Instantiate("Lift", world);
    auto b = Templates::Instantiate("Lift", world);
    EXPECT_EQ(a->name(), "Lift(Clone)");
    EXPECT_EQ(a->layer(), 9);
    auto doors = a->GetComponents<Door>();
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0]->closeTime, 6);
    EXPECT_EQ(doors[0]->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(doors[0]->leftDoor, a->transform().Find("Left"));
    EXPECT_TRUE(doors[0]->woke);
    EXPECT_EQ(doors[1]->twin, doors[0]);
    EXPECT_NE(b->GetComponent<Door>()->leftDoor, doors[0]->leftDoor);
    EXPECT_EQ(a->transform().Find("Left")->transform().localPosition(), vec3(5, 0, 0));
}

TEST_F(TemplatesTest, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (Case c :
         {Case{"components:\n  - Door: {closeTim: 1}\n", "Bad.yaml:2: expected a field of Door, not \"closeTim\""},
          Case{"components:\n  - Dor: {}\n", "Bad.yaml:2: expected a component class"},
          Case{"components:\n  - Door:\n      leftDoor: Nowhere\n", "Bad.yaml:3: expected a path"},
          Case{"components:\n  - Door: {closeTime: soon}\n", "Bad.yaml:2: expected a number"},
          Case{"children:\n  - template: Missing\n", "Bad.yaml:2: expected a template"},
          Case{"colour: red\n", "Bad.yaml:1: expected an object's key"}}) {
        // Each case rewrites the same Bad.yaml, so the text read for the case before has to be
        // dropped.
        Templates::Forget();
        Write("templates/Bad.yaml", c.text);
        try {
            // Loading alone must find the fault, before any object is made from the template.
            Templates::Load("Bad");
            ADD_FAILURE() << "no fault for " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << "got: " << e.what();
        }
    }
}

TEST_F(TemplatesTest, ScenesLoadByNameOrIndexWithProgress) {
    Write("templates/Doors.yaml", "components:\n  - Door: {}\n");
    // The inner list gives one scene two names: CTRoom is found at index 1, and loading index 1
    // reads Operation.yaml.
    Write("scenes/list.yaml", "scenes: [Start, [Operation, CTRoom]]\n");
    Write("scenes/Start.yaml", "objects:\n  - name: First\n");
    // The Door comes from a template but its leftDoor names a child of another object in the
    // scene, so the path has to be resolved over the whole scene.
    Write("scenes/Operation.yaml", R"(
objects:
  - name: Rig
    children: [{name: Camera}]
  - template: Doors
    components:
      - Door: {leftDoor: Rig/Camera}
)");
    YamlScenes scenes;
    world.SetSceneSource(&scenes);
    EXPECT_EQ(scenes.SceneIndex("CTRoom"), 1);
    world.LoadScene("Start");
    world.Frame(0.016f);
    EXPECT_TRUE(world.FindObject("First"));
    auto load = world.LoadSceneAsync(1);
    std::vector<float> progress;
    while (!load->isDone) {
        world.Frame(0.016f);
        progress.push_back(load->progress);
    }
    // At least three frames must pass, so the load may not finish in a single step.
    EXPECT_GE(progress.size(), 3u);
    EXPECT_FALSE(world.FindObject("First"));
    auto door = world.FindObjectOfType<Door>();
    ASSERT_TRUE(door);
    EXPECT_EQ(door->leftDoor, world.FindObject("Rig/Camera"));
}

// Scenes that share their operation parts include them; a reference may cross from a part to the scene's own objects.
TEST_F(TemplatesTest, AScenePutsTheObjectsOfItsPartsAfterItsOwn) {
    Write("scenes/list.yaml", "scenes: [Street]\n");
    // The part refers to Rig, which only the scene that includes it defines. The include gives the
    // bare name Shared, though the file lies in the parts folder.
    Write("scenes/parts/Shared.yaml", "objects:\n  - name: Shared\n    components:\n      - Door: {leftDoor: Rig}\n");
    Write("scenes/Street.yaml", "include: [Shared]\nobjects:\n  - name: Rig\n");
    YamlScenes scenes;
    world.SetSceneSource(&scenes);
    world.LoadScene("Street");
    world.Frame(0.016f);
    auto door = world.FindObjectOfType<Door>();
    ASSERT_TRUE(door);
    EXPECT_EQ(door->leftDoor, world.FindObject("Rig"));
    EXPECT_EQ(door->gameObject().name(), "Shared");

    Write("scenes/Street.yaml", "include: [Missing]\nobjects: []\n");
    // A new YamlScenes reads the rewritten scene; Prepare is called on it directly, so the error
    // reaches the test without passing through the world.
    YamlScenes again;
    EXPECT_THROW(again.Prepare(0), CheckedError);
}

}  // namespace
}  // namespace engine
