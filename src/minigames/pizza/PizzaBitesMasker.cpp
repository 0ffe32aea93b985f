/*
 * While eatPizza is set, frame time adds up and a further bite mark shows each time it passes
 * timeBetweenBites; PizzaController waits for pizzaEaten and resets the marks for the next pizza.
 */
#include "minigames/pizza/PizzaBitesMasker.h"

#include "engine/core/Core.h"
#include "minigames/pizza/PizzaController.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(SL::PizzaBitesMasker);

namespace SL {

void PizzaBitesMasker::Describe(Schema<PizzaBitesMasker>& schema) {
    schema.Field("biteMarks", &PizzaBitesMasker::biteMarks)
        .Field("timeBetweenBites", &PizzaBitesMasker::timeBetweenBites);
}

void PizzaBitesMasker::OnStart() {
    m_pizza = GetInParents<PizzaController>();
    SetToInitialState();
}

void PizzaBitesMasker::OnUpdate() {
    if (eatPizza) EatPizza();
}

void PizzaBitesMasker::EatPizza() {
    // Reached one call after the last mark, or at once without marks, so a wait for pizzaEaten
    // still ends.
    if (biteIndex >= biteMarks.size()) {
        pizzaEaten = true;
    } else if (m_timer > timeBetweenBites) {
        if (m_pizza) PW::SoundManager::PlayRandomSound(m_pizza->pizzaBiteSounds);
        SetActive(biteMarks[biteIndex++], true);
        // At 0.3 s and frames of 0.125 s, three calls fill the timer to 0.375 and the fourth
        // bites.
        m_timer = 0.0f;
    } else {
        m_timer += Time::Delta();
    }
}

void PizzaBitesMasker::SetToInitialState() {
    for (const Transform* mark : biteMarks) SetActive(mark, false);
    eatPizza = pizzaEaten = false;
    m_timer = 0.0f;
    biteIndex = 0;
}

}  // namespace SL
