/*
 * Asks a sum and offers several numbers to pick from. OnEnable clears the count of wrong answers
 * and calls AskQuestion, which draws a sum, puts the right result on a random button and wires the
 * buttons to Answer. Answer shows the solution and then either lets the parent through or, after
 * the shake, asks anew until the third wrong answer closes the gate.
 */
#include "ui/gate/CalculatorVerificationV2.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/data/DataManager.h"
#include "ui/mascots/PopupPibboAnimation.h"

using namespace engine;

ENGINE_TYPE(CalculatorVerificationV2);

using PW::DataManager;

namespace {

constexpr int kMaxDraws = 10;

// Draws 1 to 99. If that hits the result, 10 is added to it: for 12 the offer becomes 22. Two
// buttons may still offer the same wrong number.
int WrongAnswer(int result) {
    const int drawn = DataManager::GetRandomRange(1, 100);
    return drawn == result ? result + 10 : drawn;
}

}  // namespace

void CalculatorVerificationV2::Describe(Schema<CalculatorVerificationV2>& schema) {
    schema.Inherit<ParentsVerification>()
        .Field("currentOperationText", &CalculatorVerificationV2::m_currentOperationText)
        .Field("pibboAnimation", &CalculatorVerificationV2::pibboAnimation)
        .Field("solutionButtons", &CalculatorVerificationV2::m_solutionButtons)
        .Field("goodFeedbackColor", &CalculatorVerificationV2::goodFeedbackColor)
        .Field("badFeedbackColor", &CalculatorVerificationV2::badFeedbackColor)
        .Field("operations", &CalculatorVerificationV2::m_operations);
}

void CalculatorVerificationV2::OnWake() {
    ParentsVerification::OnWake();
    BecomeLiveGate();
    // Read before the first pulse tints the text, as a new question fades back to this colour.
    if (m_currentOperationText) m_defaultColor = m_currentOperationText->GetColor();
}

void CalculatorVerificationV2::OnEnable() {
    m_numberOfBadAnswers = 0;
    AskQuestion();
}

void CalculatorVerificationV2::AskQuestion() {
    if (m_operations.empty() || m_solutionButtons.empty() || !m_currentOperationText) {
        return Log::Error("The gate {} lacks questions, buttons or a text, and lets nobody through", Name());
    }
    DrawOperation();
    m_currentOperationText->SetText(m_currentOperation->Question("?"));
    m_tweens.Add(Tweens::Tint(m_currentOperationText, m_defaultColor, kPulseTime)).SetEase(Ease::InOutSine);

    const int result = m_currentOperation->Result();
    const int count = static_cast<int>(m_solutionButtons.size());
    const int goodAnswerIndex = DataManager::GetRandomRange(0, count);
    for (int i = 0; i < count; ++i) {
        const int offered = i == goodAnswerIndex ? result : WrongAnswer(result);
        UiTools::SetText(UiTools::CaptionOf(m_solutionButtons[i]), std::to_string(offered));
        // The same buttons serve question after question, so the handler that holds the previous
        // number has to be replaced.
        UiTools::Rebind(m_solutionButtons[i], {this, [this, offered] { Answer(offered); }});
    }
}

void CalculatorVerificationV2::DrawOperation() {
    // The first time, the front of the list stands in for the last question. Draws are repeated
    // while they hit that entry, at most ten times, so a list of one also ends and simply repeats
    // its question.
    const Operation* last = m_currentOperation ? m_currentOperation : &m_operations.front();
    m_currentOperation = last;
    for (int draws = 0; draws < kMaxDraws && m_currentOperation == last; ++draws) {
        m_currentOperation = &m_operations[DataManager::GetRandomRange(0, static_cast<int>(m_operations.size()))];
    }
}

void CalculatorVerificationV2::Answer(int result) {
    if (!TakesAnswers()) return;
    UiTools::SetText(m_currentOperationText,
                     m_currentOperation->Question(std::to_string(m_currentOperation->Result())));
    if (IsGoodAnswer(result)) {
        return Accept(m_currentOperationText, goodFeedbackColor, pibboAnimation, m_numberOfBadAnswers,
                      PW::AppAnalyticsManager::TestType::operation);
    }
    ++m_numberOfBadAnswers;
    Reject(m_currentOperationText, badFeedbackColor, m_solutionButtons,
           {this, [this] { m_numberOfBadAnswers < kMaxTries ? AskQuestion() : Close(); }});
}
