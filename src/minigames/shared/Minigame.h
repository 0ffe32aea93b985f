#pragma once

#include <string>

/// What several minigames ask of the game's managers. Each copes with a manager that is missing.
namespace SL::Minigame {

/// A scene is on show, and not covered by the loading overlay.
bool IsInView();
/// Takes the current press away from every long-touch listener.
void DropLongTouch();
/// Reports a visit that began at `startTime` and ends now.
void ReportRoundsPlayed(const std::string& levelName, int rounds, float startTime);

}  // namespace SL::Minigame
