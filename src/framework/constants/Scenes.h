/*
 * Pairs an enum of scenes with their name strings, through an array indexed by the enum's value.
 */
#pragma once

#include <iterator>
#include <string>

namespace SL::Constants::Scenes {

enum class ScenesNames { ScenesManager, TitleScreen, Garage, Road, Fireworks, Carwash, Pizza, Paintshop };

inline constexpr char ScenesManager[] = "ScenesManager";
inline constexpr char TitleScreen[] = "Stonelay_MainMenu";
inline constexpr char Garage[] = "Stonelay_SecondMenu";
inline constexpr char Road[] = "Stonelay_Game";
inline constexpr char Fireworks[] = "Stonelay_Destroyer";
inline constexpr char Carwash[] = "Stonelay_Lavomatic";
inline constexpr char Pizza[] = "Stonelay_Pizza";
inline constexpr char Paintshop[] = "Stonelay_Paintshop";

inline std::string GetSceneString(ScenesNames scene) {
    // Must keep the order of ScenesNames: Road is 3 and so gives "Stonelay_Game".
    constexpr const char* kNames[] = {ScenesManager, TitleScreen, Garage, Road, Fireworks, Carwash, Pizza, Paintshop};
    const auto row = static_cast<std::size_t>(scene);
    // A value out of range, negative ones included after the unsigned cast, gives ScenesManager.
    return row < std::size(kNames) ? kNames[row] : ScenesManager;
}

}  // namespace SL::Constants::Scenes
