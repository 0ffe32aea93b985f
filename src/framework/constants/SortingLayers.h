/*
 * Spells the sorting layer names once, for the framework and then for the game, which reuses three
 * and adds two.
 */
#pragma once

// Sorting layers go by name; content/layers.yaml gives their order.

namespace PW::Constants::SortingLayers {

inline constexpr char FarBackground[] = "FarBackground";
inline constexpr char NearBackground[] = "NearBackground";
inline constexpr char Default[] = "Default";
inline constexpr char Player[] = "Player";
inline constexpr char Foreground[] = "Foreground";
inline constexpr char Effects[] = "Effects";

}  // namespace PW::Constants::SortingLayers

namespace SL::Constants::SortingLayers {

using PW::Constants::SortingLayers::Default;
using PW::Constants::SortingLayers::Effects;
using PW::Constants::SortingLayers::Foreground;
// The names above are the framework's own constants, so a changed text there reaches both
// namespaces.
inline constexpr char Trail[] = "Trail";
inline constexpr char Grumo[] = "Grumo";

}  // namespace SL::Constants::SortingLayers
