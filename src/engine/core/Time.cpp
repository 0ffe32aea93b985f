/*
 * Turns the measured length of each frame into game time, kept in one shared clock. Advance limits
 * and snaps the real seconds, moves the scaled and unscaled totals on and returns how many physics
 * steps the frame owes. The Time functions then read or set that same clock, so they agree within
 * a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr double kSnapTolerance = 0.003;

detail::Clock& TheClock() {
    return Service<detail::Clock>();
}

/// A frame that took about a whole number of steps counts as exactly that, so that motion is even.
double Snapped(double seconds) {
    // 0.0175 s is 1.05 steps, which rounds to one step of about 0.01667 s; the gap of 0.0008 is
    // within tolerance, so one step is returned. 0.004 s rounds to zero steps and stays as it is.
    const double whole = std::round(seconds / Time::kPhysicsStep) * Time::kPhysicsStep;
    return whole > 0.0 && std::abs(seconds - whole) < kSnapTolerance ? whole : seconds;
}

}  // namespace

int detail::Clock::Advance(double realSeconds) {
    const double seconds = Snapped(std::clamp(realSeconds, 0.0, kLongestFrame));
    ++frame;
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * scale;
    unscaledNow += seconds;
    now += seconds * scale;

    unsimulated += seconds * scale;
    // The small addend keeps a quotient such as 0.9999999 from being cut to 0 steps. The remainder
    // is carried to the next frame.
    const int steps = static_cast<int>(unsimulated / Time::kPhysicsStep + 1e-6);
    unsimulated -= steps * double{Time::kPhysicsStep};
    return steps;
}

float Time::Delta() {
    return TheClock().isInPhysicsStep ? kPhysicsStep : TheClock().delta;
}
float Time::UnscaledDelta() {
    return TheClock().unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(TheClock().now);
}
float Time::UnscaledNow() {
    return static_cast<float>(TheClock().unscaledNow);
}
int Time::Frame() {
    return TheClock().frame;
}
float Time::Scale() {
    return TheClock().scale;
}
void Time::SetScale(float scale) {
    TheClock().scale = std::max(0.0f, scale);
}

int Time::TargetFrameRate() {
    return TheClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    TheClock().targetFrameRate = std::max(0, framesPerSecond);
}

std::int64_t Time::WallClock() {
    using namespace std::chrono;
    const detail::Clock& clock = TheClock();
    if (clock.wallClockAtLaunch) return *clock.wallClockAtLaunch + std::llround(clock.unscaledNow * 1e6);
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
