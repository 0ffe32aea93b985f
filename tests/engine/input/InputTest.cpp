/*
 * Raises pointer, back key and window events and checks which touches they have become one frame
 * later. Events raised between two steps show up when Step runs the next frame, so the tests raise
 * them first and then read the result through NextFrame or Input::Touches. Screen gives the area
 * that positions are clamped to, and a change of its size moves touches too.
 */
#include "engine/input/Input.h"

#include "engine/core/Screen.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Touches : EngineFixture {
    /// The next frame's touches, such as "0 Began,1 Moved".
    std::string NextFrame() {
        // The step has to come first: it turns the events raised before the call into this frame's
        // touches.
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            text += fmt::format("{}{} {}", text.empty() ? "" : ",", touch.id, EnumName(touch.phase));
        }
        return text;
    }
};

TEST_F(Touches, ATapOrBackPressWithinOneFrameIsNotLost) {
    Input::Press(7, {10, 20});
    Input::Release(7);
    Input::SetBackKey(true);
    Input::SetBackKey(false);
    // Press and release both came before a single step, so the release is held back a frame; the
    // back key likewise counts as held for one frame.
    EXPECT_EQ(NextFrame(), "0 Began");
    EXPECT_TRUE(Input::IsBackHeld());
    EXPECT_EQ(NextFrame(), "0 Ended");
    EXPECT_FALSE(Input::IsBackHeld());
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(Touches, ComeInLandingOrderWithTheLowestFreeId) {
    Input::Press(50, {});
    Input::Press(60, {});
    EXPECT_EQ(NextFrame(), "0 Began,1 Began");
    Input::Release(50);
    Input::Move(60, {5, 5});
    EXPECT_EQ(NextFrame(), "0 Ended,1 Moved");
    // Finger 50 has freed id 0 while finger 60 keeps 1, so the new finger gets 0. It is still
    // listed last, as the order is that of landing.
    Input::Press(70, {});
    EXPECT_EQ(NextFrame(), "1 Stationary,0 Began");
    Input::CancelAll();
    EXPECT_EQ(NextFrame(), "1 Cancelled,0 Cancelled");
}

TEST_F(Touches, StayOnTheScreenThoughAHeldMouseGoesOnBeyondIt) {
    Screen::Resize(800, 600);
    Input::Press(1, {-30, 700});
    Step();
    // The last pixel of 600 is 599, so -30 becomes 0 and 700 becomes 599.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(0, 599));
    Input::Move(1, {2000, -5});
    Step();
    EXPECT_EQ(Input::Touches()[0].position, Vec2(799, 0));
    // The delta is taken between clamped positions: 799 - 0 and 0 - 599.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(799, -599));
    Screen::Resize(400, 300);
    EXPECT_EQ(NextFrame(), "0 Moved") << "to the edge of the smaller window";
    EXPECT_EQ(Input::Touches()[0].position, Vec2(399, 0));
}

// The window keeps its top left in place, and a finger held still reports no move: it stays on its point of the
// window, which the area counts from its bottom left.
TEST_F(Touches, HeldStillStayOnTheirPointOfTheWindowAsItChangesSize) {
    Screen::Resize(800, 600);
    Input::Press(1, {100, 500});
    Step();
    Screen::Resize(800, 400);
    EXPECT_EQ(NextFrame(), "0 Moved");
    // The finger is 600 - 500 = 100 below the top, which in a height of 400 is 300 above the
    // bottom.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 300));
    EXPECT_EQ(NextFrame(), "0 Stationary");
    Input::Move(1, {200, 100});
    Input::Release(1);
    Screen::Resize(800, 600);
    EXPECT_EQ(NextFrame(), "0 Ended");
    // Let go at y 100 of 400, it was 300 below the top, and 600 - 300 gives 300 again.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(200, 300)) << "where it was let go on the window";
}

TEST_F(Touches, AFingerThatLandsOnABarIsNoTouchAndOneThatSlidesOntoItStaysAtTheEdge) {
    Screen::FitToWindow(720, 1280);  // a game 540 pixels tall, between bars 370 pixels tall
    const auto press = [](std::int64_t pointer, float x, float y) { Input::Land(pointer, Screen::FromWindow({x, y})); };
    const auto move = [](std::int64_t pointer, float x, float y) { Input::Move(pointer, Screen::FromWindow({x, y})); };
    // Window fractions count down from the top: 0.1 of 1280 is 128, within the upper bar of 370,
    // and 0.95 is 1216, beyond 910 where the lower bar starts.
    press(1, 0.5f, 0.1f);
    press(2, 0.2f, 0.95f);
    EXPECT_EQ(NextFrame(), "");
    move(1, 0.5f, 0.5f);
    EXPECT_EQ(NextFrame(), "") << "not even once it slides into the game";
    Input::Release(1);
    Input::Release(2);

    press(3, 0.5f, 0.5f);
    EXPECT_EQ(NextFrame(), "0 Began");
    EXPECT_EQ(Input::Touches()[0].position, Vec2(360, 270));
    move(3, 0.9f, 0.99f);
    EXPECT_EQ(NextFrame(), "0 Moved");
    EXPECT_EQ(Input::Touches()[0].position, Vec2(648, 0)) << "at the game's bottom edge";
    move(3, 0.25f, 0.0f);
    EXPECT_EQ(NextFrame(), "0 Moved");
    EXPECT_EQ(Input::Touches()[0].position, Vec2(180, 539)) << "at its top edge";
}

}  // namespace
