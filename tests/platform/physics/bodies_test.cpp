/*
 * Steps rigid bodies through a world in fixed steps of 0.02 s and checks their motion and trigger
 * calls against values worked out by hand. Body makes the bodies, the base fixture's Box makes the
 * box colliders, and Steps moves the world on. Where motion is compared exactly, the expected
 * value repeats the engine's float operations in the same order. ContactProbe writes trigger calls
 * into one global list that keeps their order, so a test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include "platform/scene/registry.h"
#include "tests/platform/physics/physics_fixture.h"

namespace engine {
namespace {

// A frame of this length runs one physics step, which the tests rely on when they count steps.
constexpr float kStep = 0.02f;

class BodyTest : public PhysicsTest {
protected:
    Rigidbody& Body(vec3 position = vec3(0)) {
        auto o = world.CreateObject("body");
        o->transform().SetPosition(position);
        return *o->AddComponent<Rigidbody>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; i++) world.Frame(kStep);
    }
};

// The design's rules, step by step, in the same single-precision order as the engine.
TEST_F(BodyTest, AFallingBodyWithDragFollowsTheRulesExactly) {
    Rigidbody& body = Body({0, 100, 0});
    body.drag = 0.5f;
    vec3 v(0), p(0, 100, 0);
    for (int i = 0; i < 50; i++) {
        // Gravity comes first, then drag, then the move with the new velocity; another order would
        // give other bits. In the first step v.y goes to -0.1962, then to -0.19426 after the
        // division by 1.01, and y falls to about 99.9961.
        v = v + vec3(0, -9.81f, 0) * kStep;
        v = v / (1 + 0.5f * kStep);
        p = p + v * kStep;
    }
    Steps(50);
    EXPECT_EQ(body.velocity, v);
    EXPECT_EQ(body.position(), p);
    EXPECT_NEAR(body.velocity.y, -9.81f / 0.5f * (1 - std::exp(-0.5f)), 0.05f);  // a second towards g / drag
}

TEST_F(BodyTest, AForceActsForOneStepOnly) {
    Rigidbody& body = Body();
    body.useGravity = false;
    body.mass = 2;
    body.AddForce({5, 0, 0});
    Steps(1);
    // Force times step over mass: 5 * 0.02 / 2 = 0.05. The next three steps add nothing, as the
    // force has been used up.
    EXPECT_EQ(body.velocity, vec3(5 * kStep / 2, 0, 0));
    Steps(3);
    EXPECT_EQ(body.velocity, vec3(5 * kStep / 2, 0, 0));
    // An impulse leaves out the length of the step, so 1 over a mass of 2 gives 0.5 at once.
    body.AddForce({0, 0, 1}, ForceMode::Impulse);
    Steps(1);
    EXPECT_EQ(body.velocity.z, 0.5f);
}

TEST_F(BodyTest, DragDividesVelocityEachStepAndKinematicBodiesOnlyGoWhereTheyArePut) {
    Rigidbody& body = Body();
    body.useGravity = false;
    body.drag = 100;
    body.velocity = {3, 0, 0};
    Steps(2);
    // Each step divides by 1 + 100 * 0.02 = 3, so the speed goes 3, 1, 0.333. Dividing can't turn
    // the body round, where multiplying by 1 - 2 would.
    EXPECT_EQ(body.velocity.x, 3 / (1 + 100 * kStep) / (1 + 100 * kStep));

    Rigidbody& still = Body({1, 2, 3});
    still.isKinematic = true;
    still.AddForce({100, 0, 0});
    Steps(5);
    EXPECT_EQ(still.position(), vec3(1, 2, 3));
    still.MovePosition({4, 5, 6});
    EXPECT_EQ(still.position(), vec3(1, 2, 3));  // at the next step
    Steps(1);
    EXPECT_EQ(still.position(), vec3(4, 5, 6));
}

TEST_F(BodyTest, SameInputsGiveTheSameRun) {
    auto run = [](int seed) {
        // Each run has a world of its own, so nothing is carried over from the one before.
        World w;
        w.Provide(std::make_unique<Physics>());
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 5; i++) {
            auto o = w.CreateObject("b");
            auto b = o->AddComponent<Rigidbody>();
            b->drag = float(i) * 0.3f;
            b->AddTorque({1, float(seed), 0});
            b->AddForce({float(i), 3, 1});
            bodies.push_back(b.get());
        }
        // A frame of 1/60 s is shorter than a step, so the time left over between frames is part
        // of what must repeat.
        for (int f = 0; f < 40; f++) w.Frame(1 / 60.0f);
        std::vector<float> state;
        for (auto* b : bodies) {
            vec3 p = b->position();
            quat q = b->transform().rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    EXPECT_EQ(run(2), run(2));
    // The seed enters through the torque, so this also shows that the recorded state takes in
    // rotation and isn't the same for every input.
    EXPECT_NE(run(2), run(3));
    // Puts the fixture's world back as the current one after the worlds made in run.
    world.MakeCurrent();
}

// Writes the trigger calls that its object's components get.
std::vector<std::string> contacts;
// Both objects of a contact may carry one, so a contact can give two lines, one from each side;
// the tests also fix which side is told first.
class ContactProbe : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void Note(const char* what, Collider& other) {
        contacts.push_back(name() + ": " + what + " " + other.gameObject().name());
    }
};
ENGINE_COMPONENT(ContactProbe);

TEST_F(BodyTest, ABodyPassingThroughATriggerEntersStaysAndLeaves) {
    contacts.clear();
    auto gate = Box("gate", {0, 0, 0}, {1, 1, 1});
    gate->GetComponent<BoxCollider>()->SetTrigger(true);
    gate->AddComponent<ContactProbe>();
    Rigidbody& ball = Body({-2, 0, 0});
    ball.useGravity = false;
    ball.velocity = {50, 0, 0};  // one unit a step: x -1, 0, 1, 2, 3
    ball.gameObject().SetName("ball");
    ball.gameObject().AddComponent<SphereCollider>()->SetRadius(0.2f);
    ball.gameObject().AddComponent<ContactProbe>();
    // The ball's radius of 0.2 and half the gate's width make a reach of 0.7. Of the five
    // positions only x = 0 lies within it, so the ball enters in one step and leaves in the next
    // without a stay.
    Steps(5);
    EXPECT_EQ(contacts,
              (std::vector<std::string>{"gate: enter ball", "ball: enter gate", "gate: exit ball", "ball: exit gate"}));

    // Slower: x -0.8 (apart), -0.6 (touching), -0.4, -0.2.
    contacts.clear();
    ball.transform().SetPosition({-1, 0, 0});
    ball.velocity = {10, 0, 0};
    ball.gameObject().GetComponent<ContactProbe>()->SetEnabled(false);  // a disabled component is still told
    // The ball enters at -0.6 and is still inside at -0.4 and -0.2, which gives one enter and two
    // stays for each object.
    Steps(4);
    EXPECT_EQ(contacts, (std::vector<std::string>{"gate: enter ball", "ball: enter gate", "gate: stay ball",
                                                  "ball: stay gate", "gate: stay ball", "ball: stay gate"}));
}

TEST_F(BodyTest, AColliderBelowABodyReportsToBothObjects) {
    contacts.clear();
    Rigidbody& tray = Body({0, 0, 0});
    tray.isKinematic = true;
    tray.gameObject().SetName("tray");
    tray.gameObject().AddComponent<ContactProbe>();
    auto rim = Box("rim", {0, 0, 0});
    // The rim has a collider but no body of its own, so below the tray it counts as part of the
    // tray's body, and both objects are told of the ring.
    rim->transform().SetParent(tray.gameObject().handle());
    rim->AddComponent<ContactProbe>();
    auto ring = Box("ring", {0, 0.5f, 0}, vec3(0.2f));
    ring->GetComponent<BoxCollider>()->SetTrigger(true);
    Steps(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"rim: enter ring", "tray: enter ring"}));
}

TEST_F(BodyTest, NoContactIsReportedWithoutATriggerOrWithoutABody) {
    contacts.clear();
    Rigidbody& ball = Body();
    ball.useGravity = false;
    ball.gameObject().AddComponent<SphereCollider>();
    Box("wall", {0, 0, 0})->AddComponent<ContactProbe>();  // solid against solid
    auto zone = Box("zone", {20, 0, 0});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    zone->AddComponent<ContactProbe>();
    Box("post", {20, 0, 0})->AddComponent<ContactProbe>();  // a trigger and a collider, neither with a body
    Steps(3);
    EXPECT_TRUE(contacts.empty());
    // The ball has a body and is moved onto a trigger, which would otherwise be a contact;
    // switching detection off has to keep it silent.
    ball.detectCollisions = false;
    ball.transform().SetPosition({20, 0, 0});
    Steps(1);
    EXPECT_TRUE(contacts.empty());
}

}  // namespace
}  // namespace engine
