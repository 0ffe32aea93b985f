#include "engine/input/Input.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Touches : EngineFixture {
    /// The next frame's touches, such as "0 Began,1 Moved".
    std::string NextFrame() {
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
    Input::Press(70, {});
    EXPECT_EQ(NextFrame(), "1 Stationary,0 Began");
    Input::CancelAll();
    EXPECT_EQ(NextFrame(), "1 Cancelled,0 Cancelled");
}

}  // namespace
