#pragma once

#include <cstdint>

/// The wall clock at the launch of a test or scenario. The game seeds its own random numbers from the time, so each
/// seed gets another moment of one June day.
inline std::int64_t TestClock(std::uint64_t seed) {
    constexpr std::int64_t kMorning = 1'781'510'400'000'000;
    constexpr std::uint64_t kTenHours = 36'000'000'000;
    return kMorning + static_cast<std::int64_t>(seed * 7'919'113'037 % kTenHours);
}
