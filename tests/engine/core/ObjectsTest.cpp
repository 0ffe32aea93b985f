/*
 * Runs scene objects through frames and checks the order of their handlers, how long references
 * and callbacks last, and which changes a transform refuses. Recorder components append to the one
 * Journal service, and TakeJournal empties it, so each expectation sees only what came since the
 * last take. Destroy takes effect during the next Step, which is why the tests step before they
 * look for its results.
 */
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    return std::exchange(Service<Journal>().lines, {});
}

struct Recorder : Component {
    void Note(const char* what) { Service<Journal>().lines.push_back(Name() + " " + what); }
    // A recorder that wakes alone has to find itself already; otherwise its line reads "wakes
    // unseen" and the expected journal no longer matches.
    void OnWake() override { Note(FindAll<Recorder>().empty() ? "wakes unseen" : "wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Careless : Component {
    Ref<Transform> target;
    void OnUpdate() override { target->Translate({1, 0, 0}); }
};

ENGINE_TYPE(Recorder);

using Objects = EngineFixture;

TEST_F(Objects, HandlersRunInOrder) {
    SceneObject& parent = Spawn("{name: A, components: [Recorder], children: [{name: B, components: [Recorder]}]}");
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "A enable", "B wake", "B enable"));
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A start", "B start", "A step", "B step", "A update", "B update", "A late", "B late"));

    parent.Destroy();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Step();
    EXPECT_THAT(std::span(Service<Journal>().lines).last(4),
                ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
}

TEST_F(Objects, AnInactiveObjectWakesWhenActivatedAndStartsOnlyWhileActive) {
    SceneObject& object = Spawn("{name: A, active: false, components: [Recorder]}");
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    object.SetActive(true);
    // Starting waits for a frame in which the object is active, so this brief activation wakes it
    // without starting it. The second activation enables it again but does not wake it twice.
    object.SetActive(false);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake", "A enable", "A disable"));
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A enable", "A start", "A step", "A update", "A late"));
}

TEST_F(Objects, ARefIsNullAfterTheFrameItsTargetWasDestroyedIn) {
    SceneObject& object = Spawn("{children: [{components: [Recorder]}]}");
    const Ref recorder = object.GetInChildren<Recorder>();
    object.Destroy();
    EXPECT_TRUE(recorder);
    Step();
    for (int i = 0; i < 8; ++i) Spawn<Recorder>();  // These take over the freed slots.
    EXPECT_FALSE(recorder);
}

TEST_F(Objects, FollowingANullRefCostsOnlyThatHandler) {
    Spawn<Careless>();
    Spawn<Recorder>();
    Step();
    EXPECT_TRUE(log.TakeError("missing reference"));
    EXPECT_THAT(TakeJournal(), testing::Contains("Object update"));
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
    Transform& parent = Spawn<Transform>("{position: [5, 1], rotation: 30, scale: [-2, 2, 2]}");
    Transform& child = Spawn<Transform>("{position: [1, 2], rotation: 100}");
    const Vec3 tip = child.TransformPoint({1, 0, 0});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.TransformPoint({1, 0, 0}), tip), 1e-4f);
    EXPECT_NEAR(child.Angle(), 100, 1e-3);

    parent.SetParent(&child);
    EXPECT_TRUE(log.TakeError("cannot become a child"));
}

TEST_F(Objects, NoNaNReachesATransform) {
    Transform& child = *Spawn("{scale: 0, children: [{}]}").GetTransform().Child(0);
    // A parent of scale zero has no inverse that could turn this world position into a local one,
    // so plain division would give infinities or NaN.
    child.SetPosition({1, 1, 1});
    child.SetLocalScale(Vec3(std::nanf("")));
    EXPECT_TRUE(log.TakeError("not finite"));
    EXPECT_TRUE(IsFinite(child.Position()) && IsFinite(child.LocalScale()));
}

TEST_F(Objects, ASignalMayChangeWhileItIsInvoked) {
    Signal<> signal;
    std::string calls;
    Recorder& doomed = Spawn<Recorder>();
    const Callback<> second(kNoOwner, [&] { calls += "2"; });
    // The first round calls 1, which removes 2 before its turn and adds a 4 that has to wait, then
    // 3: "13". By the second round the owner of 3 is gone, so 1 and the waiting 4 run: "14".
    signal.Add(kNoOwner, [&] {
        calls += "1";
        signal.Remove(second);
        signal.Add(kNoOwner, [&] { calls += "4"; });
    });
    signal.Add(second);
    signal.Add(&doomed, [&] { calls += "3"; });
    signal.Invoke();
    doomed.Destroy();
    Step();
    signal.Invoke();
    EXPECT_EQ(calls, "1314");
}

TEST_F(Objects, FramesNearOneStepTakeOneStepAndAStallIsCapped) {
    Spawn<Recorder>();
    const auto stepsIn = [](double seconds) {
        Engine::Current().Frame(seconds);
        return std::ranges::count(TakeJournal(), "Object step");
    };
    // At 60 steps a second, three such frames last 0.0179 + 0.0158 + 0.0158 = 0.0495 s, less than
    // the 0.05 s of three steps. Merely adding up the time would leave the third frame without a
    // step.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(stepsIn(i % 3 ? 0.0158 : 0.0179), 1);
    EXPECT_LE(stepsIn(5.0), 6);
}

}  // namespace
