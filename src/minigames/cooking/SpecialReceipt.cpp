/*
 * Checks whether the soup in a controller's pot meets a recipe's list of conditions. InConditions
 * hands the controller to each condition, which fetches the soup through it and leaves the
 * counting to HoldsFor. The recipe holds only if all its conditions do.
 */
#include "minigames/cooking/SpecialReceipt.h"

#include "engine/core/Core.h"
#include "minigames/cooking/MinigameCookingController.h"

using namespace engine;

namespace DM {

void SpecialReceipt::Condition::Describe(Schema<Condition>& schema) {
    schema.Field("ingredientName", &Condition::ingredientName)
        .Field("condition", &Condition::condition)
        .Field("ingredientNumber", &Condition::ingredientNumber);
}

bool SpecialReceipt::Condition::InCondition() const {
    if (!controller) Log::Info("Debug", "controller not found! returning false");
    // Without a controller even NotContain is false, although nothing is known to be in the pot.
    return controller && HoldsFor(controller->IngredientsInSoup());
}

bool SpecialReceipt::Condition::HoldsFor(Soup soup) const {
    int count = 0;
    int others = 0;
    // With two carrots and one fish, a condition on carrots gets count 2 and others 1: Equal with
    // 2 holds, OnlyContain does not.
    for (const auto& [name, number] : soup) (name == ingredientName ? count : others) += number;

    switch (condition) {
        case ConditionType::BiggerOrEqualThan:
            return count >= ingredientNumber;
        case ConditionType::Equal:
            return count == ingredientNumber;
        case ConditionType::SmallerOrEqualThan:
            return count <= ingredientNumber;
        case ConditionType::OnlyContain:
            // An empty soup passes too, as the named ingredient itself is not required. Neither
            // this case nor NotContain looks at ingredientNumber.
            return others == 0;
        case ConditionType::NotContain:
            return count == 0;
    }
    return false;
}

void SpecialReceipt::Describe(Schema<SpecialReceipt>& schema) {
    schema.Field("receiptName", &SpecialReceipt::receiptName)
        .Field("specialReceiptRessourceSpritePath", &SpecialReceipt::specialReceiptRessourceSpritePath)
        .Field("scale", &SpecialReceipt::scale)
        .Field("conditions", &SpecialReceipt::conditions);
}

bool SpecialReceipt::InConditions(const MinigameCookingController* controller) {
    bool allHold = !conditions.empty();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        conditions[i].controller = controller;
        // Evaluated before it is combined, so that every condition is logged even after one has
        // failed.
        const bool holds = conditions[i].InCondition();
        Log::Info("Debug", "condition: {} is: {}", i, holds);
        allHold &= holds;
    }
    return allHold;
}

}  // namespace DM
