#include "engine/platform/Window.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// What a person does through a device shows in the game where it was done, as the window's own events.
class WindowEvents : public EngineFixture, public testing::WithParamInterface<PointerDevice> {
protected:
    WindowEvents() { OpenWindow(640, 480); }

    const Touch& Reported(PointerAction action, Vec2 point) {
        GetWindow().Report(GetParam(), action, point);
        GetWindow().PollEvents();
        Step();
        if (Input::Touches().size() != 1) throw std::runtime_error("not one finger");
        return Input::Touches().front();
    }
};

TEST_P(WindowEvents, AFingerLandsMovesAndLiftsWhereTheGameSeesIt) {
    constexpr float kHalfPixel = 0.5f;
    const Touch& landing = Reported(PointerAction::Press, {100.0f, 50.0f});
    EXPECT_EQ(landing.phase, TouchPhase::Began);
    EXPECT_NEAR(landing.position.x, 100.0f, kHalfPixel);
    EXPECT_NEAR(landing.position.y, 50.0f, kHalfPixel);

    const Touch& moved = Reported(PointerAction::Move, {600.0f, 470.0f});
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_NEAR(moved.position.x, 600.0f, kHalfPixel);
    EXPECT_NEAR(moved.position.y, 470.0f, kHalfPixel);

    EXPECT_EQ(Reported(PointerAction::Release, {600.0f, 470.0f}).phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

// The wide window's game lies between bars at its sides, and the upright one's between bars above and below it.
TEST_P(WindowEvents, AfterAResizeAFingerStillLandsWhereItIsPut) {
    for (const glm::ivec2& window : {glm::ivec2(1000, 500), glm::ivec2(2000, 400), glm::ivec2(480, 900)}) {
        GetWindow().Resize(window.x, window.y);
        GetWindow().PollEvents();
        EXPECT_EQ(Screen::WindowSize(), window);
        const Vec2 point = Screen::Size() * Vec2(0.9f, 0.8f);
        const Touch& landing = Reported(PointerAction::Press, point);
        EXPECT_NEAR(landing.position.x, point.x, 0.5f) << window.x << "x" << window.y;
        EXPECT_NEAR(landing.position.y, point.y, 0.5f) << window.x << "x" << window.y;
        Reported(PointerAction::Release, point);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, WindowEvents, testing::Values(PointerDevice::Mouse, PointerDevice::TouchScreen));

}  // namespace
