/*
 * Writes a sum or a difference out as a question, and reads one from content text.
 */
#include "ui/gate/Operation.h"

#include <sstream>

#include "engine/content/Node.h"

using namespace engine;

std::string GateOperation::Question(std::string_view answer) const {
    return fmt::format("{} {} {} = {} ", firstValue, operationType == OperationType::Sum ? '+' : '-', secondValue,
                       answer);
}

void ReadValue(GateOperation& operation, const Node& node, Reader&) {
    using enum GateOperation::OperationType;
    std::istringstream text(node.Text());
    char sign = 0;
    // Spaces are skipped, so 30-12 reads like 30 - 12. The numbers are stored before the check
    // below, even if it fails.
    text >> operation.firstValue >> sign >> operation.secondValue;
    if (!text || (sign != '+' && sign != '-')) return node.Error("expected a sum or a difference, such as 7 + 5");
    operation.operationType = sign == '+' ? Sum : Substract;
}
