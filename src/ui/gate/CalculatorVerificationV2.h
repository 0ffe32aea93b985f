/*
 * Declares the gate that offers results on buttons; its sums, buttons and text come from content,
 * while the current sum and the count of wrong answers change as it runs.
 */
#pragma once

#include "ui/gate/Operation.h"
#include "ui/gate/ParentsVerification.h"

/// The usual gate: a sum, and several answers to pick from.
class CalculatorVerificationV2 : public ParentsVerification {
public:
    using Operation = GateOperation;

    engine::Ref<PopupPibboAnimation> pibboAnimation;
    engine::Color goodFeedbackColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color badFeedbackColor{1.0f, 0.0f, 0.0f, 1.0f};

    static void Describe(engine::Schema<CalculatorVerificationV2>& schema);

    // Until a question has been drawn, no answer is right.
    bool IsGoodAnswer(int result) const override {
        return m_currentOperation && result == m_currentOperation->Result();
    }

private:
    void OnWake() override;
    void OnEnable() override;

    void AskQuestion();
    void DrawOperation();
    void Answer(int result);

    engine::Ref<engine::Label> m_currentOperationText;
    std::vector<engine::Ref<engine::Button>> m_solutionButtons;
    std::vector<Operation> m_operations;
    // Points into m_operations, so that list must stay unchanged once a sum is drawn.
    const Operation* m_currentOperation = nullptr;
    engine::Color m_defaultColor;
    int m_numberOfBadAnswers = 0;
};
