#pragma once

#include "engine/math/Vector.h"

/// Where the tools of both car washes listen to a finger.
namespace SL::WashRules {

/// False in the top left corner, which belongs to the back button.
bool AllowInteraction(engine::Vec3 touchPos);

}  // namespace SL::WashRules
