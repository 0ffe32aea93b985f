/*
 * Checks the math helpers on plain values, with the weight on edge cases: angles outside one turn,
 * zero times and lengths, not-a-number input and positions beyond a curve's ends.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

using namespace engine;

TEST(Math, EulerAnglesReadBackBetween0And360) {
    // Each pair holds the angles written and those read back: -90 + 360 is 270, 400 - 360 is 40,
    // and a full turn reads as 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 180, 10}, {0, 180, 10}}, {{20, -30, 400}, {20, 330, 40}}, {{0, 0, 360}, {}}};
    for (const auto& [written, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(written)), read), 0.01f);
}

TEST(Math, DegenerateInputsGiveNumbers) {
    float velocity = 0;
    // Without a smoothing time the value arrives at once; without elapsed time, as in the next
    // check, it stays.
    EXPECT_EQ(SmoothDamp(0.0f, 5.0f, velocity, 0.0f, 0.016f), 5.0f);
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(Normalized(Vec2(0.0f)), Vec2(0.0f));
    EXPECT_TRUE(IsFinite(LookRotation({0, 1, 0})));
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    // Halves go to the even neighbour, 2 + 4; rounding them up would give 7.
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

TEST(Math, SmoothDampingFollowsThePublishedApproximation) {
    struct Case {
        float current, target, smoothTime, deltaTime, result, velocity;
    };
    const Case kCases[] = {
        {0.0f, 1.0f, 0.5f, 1.0f / 60.0f, 0.0020610f, 0.2494847f},
        {0.0f, 1.0f, 0.5f, 0.1f, 0.0615616f, 1.0725011f},
        {2.0f, 1.0f, 0.2f, 0.05f, 1.9094354f, -3.0314513f},
    };
    for (const Case& c : kCases) {
        // SmoothDamp reads and updates the velocity, so each case has to start from rest.
        float velocity = 0.0f;
        EXPECT_NEAR(SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime), c.result, 1e-6f);
        EXPECT_NEAR(velocity, c.velocity, 1e-5f);
    }
}

TEST(Math, CurvesClampAtTheirEnds) {
    const Curve line = Curve::Linear(1, 3);
    EXPECT_EQ(line.Evaluate(-5), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 1.5f);
    EXPECT_EQ(line.Evaluate(5), 3);
}
