/*
 * Shared colours as compile-time constants, each with red, green, blue and alpha between 0 and 1.
 */
#pragma once

#include "engine/math/Color.h"

namespace PW::Constants::Colors {

inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color Black{0, 0, 0, 1};
// White at zero alpha, so a fade to White changes alpha alone.
inline constexpr engine::Color Invisible{1, 1, 1, 0};
inline constexpr engine::Color GrayUI{0.7f, 0.7f, 0.7f, 1};
inline constexpr engine::Color OrangeLight{1, 0.6f, 0, 1};
inline constexpr engine::Color OrangeStrong{0.9568627f, 0.4352941f, 0.07843138f, 1};
inline constexpr engine::Color Red{1, 0.07058824f, 0.1215686f, 1};
inline constexpr engine::Color Blue{0.0705f, 0.3137255f, 1, 1};

}  // namespace PW::Constants::Colors
