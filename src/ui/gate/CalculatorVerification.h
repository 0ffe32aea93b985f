#pragma once

#include "ui/gate/Operation.h"
#include "ui/gate/ParentsVerification.h"

/// The old gate: a sum whose answer is typed. A right answer only closes it, and it never makes itself the live gate.
class CalculatorVerification : public ParentsVerification {
public:
    using Operation = GateOperation;

    engine::Ref<engine::Label> outputText;
    /// Its children are the keys 0, 1, 2, ...
    engine::Ref<engine::Transform> numbersParent;
    engine::Ref<engine::Button> undoButton;
    /// Makes sums up instead of drawing them from the list.
    bool autoGenerate = false;
    std::vector<Operation> possibleOperations;

    static void Describe(engine::Schema<CalculatorVerification>& schema);

    bool IsGoodAnswer(int result) const override { return result == m_chosenOperation.Result(); }
    void AddNumber(int digit);
    void Undo();

private:
    void OnEnable() override;
    void OnStart() override;

    void SetUpKey(engine::Transform& key, int digit);
    void Redraw();
    void Check();

    Operation m_chosenOperation;
    std::string m_currentOutputString;  ///< The digits typed so far.
    std::vector<engine::Ref<engine::Button>> m_numberButtons;
};
