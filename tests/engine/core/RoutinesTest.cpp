/*
 * Starts coroutines on components and reads from one string, which they all append to, when each
 * ran, resumed or was cut off. The string belongs to the fixture, and an actor can write to it
 * only once NewActor has set its pointer. Time passes only through Step and Run.
 */
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Actor : Component {
    std::string* notes = nullptr;

    // The texts are taken by value because the coroutine outlives the call that made it;
    // references to the caller's temporaries would dangle after the wait.
    Routine Note(std::string before, float seconds, std::string after) {
        *notes += before;
        co_await Seconds(seconds);
        *notes += after;
    }
    Task<int> Answer() {
        co_await NextFrame();
        co_return 42;
    }
    Routine Nest(Ref<Actor> inner) {
        co_await inner->Note("a", 0.1f, "b");
        *notes += std::to_string(co_await Answer());
    }
    Routine Sabotage(std::function<void(Actor&)> deed) {
        co_await NextFrame();
        // The deed ends the routine while it is running. It still goes on to its next wait, so the
        // actor has to stay alive until then, and it must not resume after that.
        deed(*this);
        *notes += "on";
        co_await NextFrame();
        *notes += "never";
    }
    void Ping() { *notes += "ping"; }
};

struct Routines : EngineFixture {
    Actor& NewActor() {
        Actor& actor = Spawn<Actor>();
        actor.notes = &notes;
        return actor;
    }
    std::string notes;
};

TEST_F(Routines, RunAtOnceAndResumeInStartOrder) {
    Actor& actor = NewActor();
    actor.Start(actor.Note("1", 0.5f, "3"));
    actor.Start(actor.Note("2", 0.5f, "4"));
    // Half a second is 30 steps, so after 29 both still wait, and the next one resumes them in the
    // order they were started.
    Step(29);
    EXPECT_EQ(notes, "12");
    Step();
    EXPECT_EQ(notes, "1234");
}

TEST_F(Routines, NestAndStopTogether) {
    Actor& actor = NewActor();
    actor.Start(actor.Nest(&actor));
    // Stopped right after its first "a", this one also loses the Note it was waiting for, so only
    // the other routine adds "b42".
    actor.Start(actor.Nest(&actor)).Stop();
    Run(1);
    EXPECT_EQ(notes, "aab42");
}

TEST_F(Routines, EndWhenTheObjectOfANestedOneIsDestroyed) {
    Actor& outer = NewActor();
    Actor& inner = NewActor();
    const RoutineHandle handle = outer.Start(outer.Nest(&inner));
    inner.Destroy();
    Run(1);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, MayEndTheirOwnOwner) {
    const std::function<void(Actor&)> deeds[] = {
        [](Actor& actor) { actor.StopRoutines(); },
        [](Actor& actor) { actor.GetObject().SetActive(false); },
        [](Actor& actor) { actor.Destroy(); },
        [](Actor& actor) { actor.GetObject().Destroy(); },
    };
    for (const auto& deed : deeds) {
        notes.clear();
        Actor& actor = NewActor();
        actor.Start(actor.Sabotage(deed));
        Step(5);
        EXPECT_EQ(notes, "on");
    }
}

TEST_F(Routines, DelayedCallsOutlastDeactivationButNotDestructionOrCancelling) {
    Actor& sleeper = NewActor();
    Actor& doomed = NewActor();
    Actor& cancelled = NewActor();
    for (Actor* actor : {&sleeper, &doomed, &cancelled}) actor->After(0.2f, &Actor::Ping);
    cancelled.After(0.3f, [this] { notes += "!"; });
    sleeper.GetObject().SetActive(false);
    doomed.Destroy();
    // Cancels only the calls to Ping; the lambda set for 0.3 s stays and adds the "!".
    cancelled.CancelCalls(&Actor::Ping);
    Run(1);
    EXPECT_EQ(notes, "ping!");
}

}  // namespace
