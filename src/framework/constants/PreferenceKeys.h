/*
 * Gives the key of a stored preference one shared spelling.
 */
#pragma once

namespace PW::Constants::PreferenceKeys {
inline constexpr char kOnBoardingShown[] = "on_boarding_shown";
}  // namespace PW::Constants::PreferenceKeys
