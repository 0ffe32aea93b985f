#pragma once

#include "minigames/cooking/Ingredient.h"

namespace DM {

class MinigameCookingController;

/// A named combination of ingredients. Scenes may list them, but no dish depends on one.
struct SpecialReceipt {
    struct Condition {
        enum class ConditionType { BiggerOrEqualThan, Equal, SmallerOrEqualThan, OnlyContain, NotContain };

        std::string ingredientName;
        ConditionType condition = ConditionType::BiggerOrEqualThan;
        int ingredientNumber = 0;
        engine::Ref<const MinigameCookingController> controller;

        static void Describe(engine::Schema<Condition>& schema);

        /// For what is in the controller's pot.
        bool InCondition() const;
        bool HoldsFor(Soup soup) const;
    };

    std::string receiptName;
    std::string specialReceiptRessourceSpritePath;
    float scale = 1.0f;
    std::vector<Condition> conditions;

    static void Describe(engine::Schema<SpecialReceipt>& schema);

    /// False without any condition.
    bool InConditions(const MinigameCookingController* controller);
};

}  // namespace DM
