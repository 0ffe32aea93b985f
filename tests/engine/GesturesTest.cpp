/*
 * Feeds fingers into Input by hand and records the phases a gesture reports, so that a test can
 * compare the whole sequence at once. A gesture is a plain object that no scene updates, which is
 * why Follow calls Update after each frame.
 */
#include "engine/input/LongPress.h"
#include "engine/input/TwoFingerTurn.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

template <class Gesture>
class GestureTest : public EngineFixture {
protected:
    using Phase = typename Gesture::Phase;

    GestureTest() {
        gesture.onChanged = {kNoOwner, [this](Phase phase) { phases.push_back(phase); }};
    }
    void Follow(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            gesture.Update();
        }
    }

    Gesture gesture;
    std::vector<Phase> phases;
};

using LongPressTest = GestureTest<LongPress>;
using TwoFingerTurnTest = GestureTest<TwoFingerTurn>;

TEST_F(LongPressTest, NeedsAFingerThatStaysLongEnoughInOnePlace) {
    Input::Press(0, {100, 100});
    Follow(20);
    Input::Release(0);
    Follow();
    Input::Press(0, {100, 100});
    Follow();
    Input::Move(0, {300, 100});
    // Twenty frames were too short, and now sixty are long enough but come after a move of 200
    // pixels. Neither attempt may report a phase.
    Follow(60);
    Input::Release(0);
    Follow();
    EXPECT_TRUE(phases.empty());

    Input::Press(0, {100, 100});
    Follow(40);
    Input::Move(0, {300, 100});
    Follow();
    Input::CancelAll();
    Follow();
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Moved, Phase::Ended));
}

TEST_F(TwoFingerTurnTest, ReportsTheTurnBetweenTwoFingers) {
    Input::Press(0, {100, 100});
    Input::Press(1, {200, 100});
    Follow();
    // This spreads the fingers but turns them by only about 0.3 degrees, too little to begin.
    Input::Move(1, {300, 101});
    Follow();
    EXPECT_TRUE(phases.empty());

    Input::Move(1, {100, 200});
    Follow();
    EXPECT_NEAR(gesture.Delta(), 90.0f, 0.5f);
    Input::Release(0);
    // Two frames pass, yet Ended must be reported once.
    Follow(2);
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Turned, Phase::Ended));
}
