#pragma once

#include "play/Player.h"

/// Reading and answering the parents' gate.
namespace play {

/// Until it has faded in.
void WaitForGate(Player& player);
/// As it stands on the screen, such as "7 + 5 = ? ".
std::string GateQuestion(Player& player);
int GateAnswer(Player& player);
/// The key with the right answer, or one with a wrong one.
engine::SceneObject* GateKey(Player& player, bool isRight);
/// Waits for the gate, answers it, and waits until it has gone.
void PassGate(Player& player);

}  // namespace play
