#pragma once

#include "play/Player.h"

namespace SL {
class WashRoller;
}

namespace play {

/// Strokes to the left, each from where the roller is, until it is taken away. `name` is what is washed.
void Soap(Player& player, const engine::Ref<SL::WashRoller>& roller, const std::string& name);

}  // namespace play
