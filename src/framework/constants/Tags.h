/*
 * Gives object tags one shared spelling, so that a mistyped name fails to compile instead of
 * matching nothing.
 */
#pragma once

namespace SL::Constants::Tags {

inline constexpr char Untagged[] = "Untagged";
inline constexpr char Respawn[] = "Respawn";
inline constexpr char Finish[] = "Finish";
inline constexpr char EditorOnly[] = "EditorOnly";
inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char Player[] = "Player";
inline constexpr char GameController[] = "GameController";
inline constexpr char Ground[] = "Ground";
// The text has a space where the name has an underscore, as in PNJ_Car below.
inline constexpr char Player_Car[] = "Player Car";
inline constexpr char tack[] = "tack";
inline constexpr char candy[] = "candy";
inline constexpr char PNJ_Car[] = "PNJ Car";
inline constexpr char Interactive[] = "Interactive";
inline constexpr char rope2D[] = "rope2D";

}  // namespace SL::Constants::Tags
