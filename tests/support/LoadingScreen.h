#pragma once

/// True while the game starts up or changes scenes, until the splash screen and the loading overlay are out of sight.
bool IsBehindOverlay();
