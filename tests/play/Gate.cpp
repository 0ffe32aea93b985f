/*
 * Reads the sum on the parents' gate, works it out and finds the key to tap. PassGate runs the
 * whole sequence, while the functions that read the gate expect it to be showing already.
 */
#include "play/Gate.h"

#include <sstream>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/gate/ParentsVerification.h"

using namespace engine;

namespace play {
namespace {

ParentsVerification& LiveGate() {
    return *PW::UIManager::Instance()->ParentsVerificator;
}

Transform& GatePart(Player& player, const std::string& name) {
    Transform* part = LiveGate().GetTransform().FindDescendant(name);
    player.Expect(part && part->GetObject().IsActive(), "the gate to be showing");
    return *part;
}

}  // namespace

void WaitForGate(Player& player) {
    player.WaitFor("the gate", [] { return LiveGate().IsRunning() && LiveGate().CanvasGroup()->GetAlpha() == 1.0f; });
}

std::string GateQuestion(Player& player) {
    return GatePart(player, "Question").Get<Label>()->Text();
}

// "7 + 5 = ?" is read as 7, + and 5, which makes 12; the rest is left unread, and a sign other
// than + subtracts.
int GateAnswer(Player& player) {
    int first = 0;
    char sign = 0;
    int second = 0;
    std::istringstream(GateQuestion(player)) >> first >> sign >> second;
    return sign == '+' ? first + second : first - second;
}

// Keys are compared by their text, and a wrong key is the first whose label differs from the
// answer.
SceneObject* GateKey(Player& player, bool isRight) {
    const std::string answer = std::to_string(GateAnswer(player));
    for (const Transform* key : GatePart(player, "Keys").Children()) {
        if ((key->GetInChildren<Label>()->Text() == answer) == isRight) return &key->GetObject();
    }
    throw Stuck("the gate has no such key");
}

void PassGate(Player& player) {
    WaitForGate(player);
    player.Tap(GateKey(player, true));
    player.WaitFor("the gate to go", [] { return !LiveGate().IsRunning(); });
}

}  // namespace play
