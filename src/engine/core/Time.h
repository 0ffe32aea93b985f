#pragma once

#include <cstdint>

/// Seconds throughout.
namespace engine::Time {

inline constexpr float kPhysicsStep = 1.0f / 60.0f;

/// The length of this frame, scaled; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// Scaled time from launch to the start of this frame.
float Now();
float UnscaledNow();
/// Counts from 1; 0 before the first frame.
int Frame();

float Scale();
void SetScale(float scale);

/// Frames a second that the host aims at. 0, until someone asks, leaves the pace to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Microseconds since 1970 in UTC: the device's clock, or the one the run was given.
std::int64_t WallClock();

}  // namespace engine::Time
