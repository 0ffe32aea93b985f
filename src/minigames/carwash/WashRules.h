#pragma once

#include "engine/math/Vector.h"

/// When the tools of both car washes listen to a finger.
namespace SL::WashRules {

/// False in the top left corner, which belongs to the back button.
bool AllowInteraction(engine::Vec3 touchPos);
/// A scene is on show, and not covered by the loading overlay.
bool IsInView();

}  // namespace SL::WashRules
