/*
 * Runs a World frame by frame and compares the order of handler calls, the moment objects are
 * freed, the timing of routines and what a clone refers to. Probe appends its handler calls to the
 * shared journal, and its two hooks let a test act from inside Update or OnDisable. The journal is
 * emptied before a test and again by AddProbe, so expected lists begin after the probe's Awake and
 * OnEnable. The Euler test needs no world.
 */
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include "platform/scene/event.h"
#include "platform/scene/fields.h"
#include "platform/scene/log.h"
#include "platform/scene/registry.h"

namespace engine {
namespace {

std::vector<std::string> journal;

// Writes every handler that the world calls into the journal.
class Probe : public Component {
public:
    std::string tag = "p";
    std::function<void()> onUpdate;
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void FixedUpdate() override { journal.push_back(tag + ".Fixed"); }
    void Update() override {
        journal.push_back(tag + ".Update");
        if (auto f = onUpdate) f();  // the call may clear onUpdate
    }
    void LateUpdate() override { journal.push_back(tag + ".Late"); }
    void OnDisable() override {
        journal.push_back(tag + ".OnDisable");
        if (onDisable) onDisable();
    }
    std::function<void()> onDisable;
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};
ENGINE_COMPONENT(Probe);

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        // Lets an error in a handler reach the test instead of being logged and passed over;
        // ACheckedErrorEndsOnlyItsHandler turns it off.
        world.rethrowErrors = true;
        world.MakeCurrent();
    }
    // AddComponent runs Awake and OnEnable before the tag is set, so they are journalled as "p"
    // and then cleared. Entries of probes added earlier go with them.
    Probe& AddProbe(const std::string& tag, const Handle<Object>& parent = {}) {
        auto o = world.CreateObject(tag, parent);
        auto p = o->AddComponent<Probe>();
        p->tag = tag;
        journal.clear();
        return *p;
    }
    World world;
};

TEST_F(WorldTest, AFrameRunsItsStepsInOrder) {
    Probe& a = AddProbe("a");
    // The probe comes in as a parameter, not a capture: the lambda is a temporary that is gone by
    // the time the routine resumes, while parameters live on in the coroutine's frame.
    a.StartRoutine([](Probe& p) -> Routine {
        co_await EndOfFrame();
        journal.push_back(p.tag + ".EndOfFrame");
    }(a));
    a.Invoke([] { journal.push_back("a.Invoke"); }, 0);
    // A frame of 0.02 holds one fixed step; the 0.016 frame in the destroy test journals none.
    world.Frame(0.02f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Start", "a.Fixed", "a.Update", "a.Invoke", "a.Late", "a.EndOfFrame"}));
}

TEST_F(WorldTest, AComponentMadeInAnUpdateStartsThatFrameButUpdatesInTheNext) {
    Probe& a = AddProbe("a");
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        world.CreateObject("b")->AddComponent<Probe>();
    };
    world.Frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "p.Awake", "p.OnEnable", "p.Start", "a.Late",
                                                 "p.Late"}));
    journal.clear();
    world.Frame(0.005f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "p.Update", "a.Late", "p.Late"}));
}

TEST_F(WorldTest, DestroyTakesOutOfPlayAtOnceButFreesAtTheSweep) {
    Probe& a = AddProbe("a");
    auto child = world.CreateObject("child", a.gameObject().handle());
    Handle<Probe> handle(&a);
    bool stillReadable = false;
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        world.Destroy(a.gameObject());
        // In the same call the component is gone from play but can still be gone through.
        stillReadable = !handle && handle->tag == "a" && a.transform().childCount() == 0 && !world.FindObject("child");
    };
    world.Frame(0.016f);
    EXPECT_TRUE(stillReadable);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(handle.swept());
    // Once swept, the handle throws on access, whereas inside the update it was false yet still
    // readable.
    EXPECT_THROW(handle->tag, CheckedError);
    EXPECT_FALSE(child);
}

// A disable handler below a destroyed object tells that from a mere deactivation.
TEST_F(WorldTest, DisableHandlersKnowWhetherTheirObjectIsBeingDestroyed) {
    Probe& parent = AddProbe("parent");
    Probe& child = AddProbe("child", parent.gameObject().handle());
    world.Frame(0.016f);
    std::vector<bool> seen;
    child.onDisable = [&] { seen.push_back(child.gameObject().destroying()); };
    parent.gameObject().SetActive(false);
    // Enables the child again so that Destroy can disable it a second time.
    parent.gameObject().SetActive(true);
    world.Destroy(parent.gameObject());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(WorldTest, ACheckedErrorEndsOnlyItsHandler) {
    world.rethrowErrors = false;
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    // An empty handle: going through it throws the checked error that cuts a's update short.
    Handle<Probe> never;
    a.onUpdate = [&] { never->tag = "x"; };
    int errors = Log::errorCount();
    world.Frame(0.016f);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.Update"), journal.end());
    (void)b;
}

TEST_F(WorldTest, InactiveObjectsDoNotStartAndStopTheirRoutines) {
    Probe& a = AddProbe("a");
    int ticks = 0;
    a.StartRoutine([](int& t) -> Routine {
        for (;;) {
            t++;
            co_await NextFrame();
        }
    }(ticks));
    a.gameObject().SetActive(false);
    world.Frame(0.016f);
    world.Frame(0.016f);
    // The 1 comes from StartRoutine, which runs the body up to its first co_await at once; the two
    // inactive frames add nothing.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
    a.gameObject().SetActive(true);
    world.Frame(0.016f);
    EXPECT_EQ(journal.back(), "a.Late");
    // Entry 0 is still a.OnDisable, so reactivating went straight to OnEnable with no second
    // Awake.
    EXPECT_EQ(journal[1], "a.OnEnable");
}

TEST_F(WorldTest, RoutinesWaitForGameTimeAndForEachOther) {
    Probe& a = AddProbe("a");
    std::vector<double> at;
    auto inner = [](World& w, std::vector<double>& out) -> Routine {
        co_await Seconds(0.1f);
        out.push_back(w.time().time);
    };
    a.StartRoutine([](World& w, std::vector<double>& out, auto inner) -> Routine {
        co_await inner(w, out);
        out.push_back(w.time().time);
    }(world, at, inner));
    // Ten frames make 0.25 of game time; the wait of 0.1 is over in the fourth, as 4 x 0.025 =
    // 0.1.
    for (int i = 0; i < 10; i++) world.Frame(0.025f);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 0.1, 1e-6);
    EXPECT_GE(at[1], at[0]);
}

TEST_F(WorldTest, EventsDropHandlersOfGoneOwnersAndSurviveChangesWhileRaised) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Event<int> event;
    std::vector<int> seen;
    event.Subscribe(&a, [&](int v) {
        seen.push_back(v);
        event.Subscribe(&a, [&](int w) { seen.push_back(100 + w); });
    });
    event.Subscribe(&b, [&](int v) { seen.push_back(-v); });
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, -1}));
    world.Destroy(b.gameObject());
    seen.clear();
    event.Raise(2);
    // a's handler gives 2, b's went with its owner, and the one added during Raise(1) gives 100 +
    // 2. The one added during this raise has to wait for the next.
    EXPECT_EQ(seen, (std::vector<int>{2, 102}));
}

TEST(Euler, AnglesReadBackAsWritten) {
    struct Case {
        vec3 written, read;
    };
    // At x 90 or 270, y and z turn about the same axis, so many triples mean one rotation; {90,
    // 180, 0} must still read back with z 0. {70, 180, 0} could equally be read as {110, 0, 180},
    // and -10 comes back as 350.
    for (Case c : {Case{{90, 180, 0}, {90, 180, 0}}, Case{{270, 0, 0}, {270, 0, 0}}, Case{{70, 180, 0}, {70, 180, 0}},
                   Case{{-10, 0, 0}, {350, 0, 0}}, Case{{30, 45, 60}, {30, 45, 60}}, Case{{0, 0, 180}, {0, 0, 180}}}) {
        vec3 r = EulerOf(Euler(c.written));
        for (int i = 0; i < 3; i++) EXPECT_NEAR(r[i], c.read[i], 1e-3) << c.written[0] << " " << c.written[1];
    }
    // z first, then x, then y: a forward vector turned by x 90 then y 90.
    vec3 f = Euler({90, 90, 0}) * vec3(0, 0, 1);
    // Turning about x first sends forward to (0, -1, 0), which the y turn leaves alone; with y
    // first it would end at (1, 0, 0).
    EXPECT_NEAR(f.y, -1, 1e-5);
    vec3 r = Euler({0, 90, 90}) * vec3(1, 0, 0);  // z 90 takes x to y, y 90 leaves it
    EXPECT_NEAR(r.y, 1, 1e-5);
}

class Pointer : public Component {
public:
    Handle<Object> target;
    Handle<Pointer> other;
    std::vector<int> numbers;
    void Bind(Fields& f) override {
        f("target", target);
        f("other", other);
        f("numbers", numbers);
    }
};
ENGINE_COMPONENT(Pointer);

TEST_F(WorldTest, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    auto outside = world.CreateObject("outside");
    auto root = world.CreateObject("root");
    auto child = world.CreateObject("child", root);
    auto p = root->AddComponent<Pointer>();
    auto q = child->AddComponent<Pointer>();
    p->target = child;
    p->other = q;
    p->numbers = {1, 2, 3};
    q->target = outside;
    auto copy = world.Clone(*root);
    auto cp = copy->GetComponent<Pointer>();
    auto cchild = copy->transform().GetChild(0);
    // The child lies inside the cloned tree, so the handle is redirected to the copied child;
    // outside is not in that tree, so the copy of q keeps the original handle.
    EXPECT_EQ(cp->target, cchild);
    EXPECT_EQ(cp->other, cchild->GetComponent<Pointer>());
    EXPECT_EQ(cp->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cchild->GetComponent<Pointer>()->target, outside);
}

}  // namespace
}  // namespace engine
