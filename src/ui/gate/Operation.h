#pragma once

#include "engine/core/Component.h"

/// A sum or a difference for a parent to work out.
struct GateOperation {
    enum class OperationType { Sum, Substract };

    int firstValue = 10;
    OperationType operationType = OperationType::Sum;
    int secondValue = 5;

    int Result() const {
        return operationType == OperationType::Sum ? firstValue + secondValue : firstValue - secondValue;
    }
    /// Such as "7 + 5 = ? ".
    std::string Question(std::string_view answer) const;
};

namespace engine {
class Node;
class Reader;
}  // namespace engine

/// As one would write it down: "7 + 5" or "30 - 12".
void ReadValue(GateOperation& operation, const engine::Node& node, engine::Reader& reader);
