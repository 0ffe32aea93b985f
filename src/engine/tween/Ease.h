#pragma once

#include <cstdint>

namespace engine {

/// The usual easing functions. Each family comes in the order in, out, in-out.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,  ///< Overshoots and settles.
    Step,    ///< Stays at the start, then jumps at the very end.
};

/// Makes a back ease pass its end by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress to eased progress; exactly 0 and 1 at and beyond the ends.
/// `overshoot` is the pull of the back eases and the amplitude of the elastic ones.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace engine
