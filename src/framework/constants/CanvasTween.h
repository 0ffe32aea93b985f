#pragma once

namespace PW::Constants::Canvas {
/// The side from which a panel comes in.
enum class Tween { none, fromRight, fromLeft, fromTop, fromBottom, fromRandom };
}  // namespace PW::Constants::Canvas
