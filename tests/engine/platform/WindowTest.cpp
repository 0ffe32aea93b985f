#include "engine/platform/Window.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Changes the window's size once, while a frame is being updated: a person's drag does not wait for the next poll.
struct ResizerInUpdate : Component {
    Window* window = nullptr;
    glm::ivec2 size{0};
    void OnUpdate() override {
        if (window) std::exchange(window, nullptr)->Resize(size.x, size.y);
    }
};

struct DrawnFrame {
    glm::ivec2 window{0};
    std::array<GLint, 4> viewport{};
};

using WindowFrames = EngineFixture;

// A frame drawn for the old size shows, in the new window, a corner of the old picture or a picture cut by the edge.
TEST_F(WindowFrames, AFrameIsDrawnForTheSizeTheWindowHasWhenItIsDrawn) {
    OpenWindow(640, 480);
    auto& resizer = Spawn<ResizerInUpdate>();
    resizer.window = &GetWindow();
    resizer.size = {1000, 1000};  // a game 750 pixels tall, between bars 125 pixels tall
    DrawnFrame drawn;
    GetWindow().Run([&] {
        Graphics::DrawFrame();
        drawn = {Screen::WindowSize(), {}};
        glGetIntegerv(GL_VIEWPORT, drawn.viewport.data());
        Engine::Current().Quit();
    });
    EXPECT_EQ(drawn.window, glm::ivec2(1000, 1000));
    EXPECT_THAT(drawn.viewport, testing::ElementsAre(0, 125, 1000, 750));
}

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
