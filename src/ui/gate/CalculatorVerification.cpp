/*
 * Runs a gate whose sum is answered on a keypad. When the gate is enabled, OnEnable picks a sum
 * and empties the typed digits. AddNumber and Undo edit those digits and hand over to Check, which
 * redraws the line and judges it: a right number closes the gate, while a wrong one of two digits
 * is wiped and shakes the panel with the buttons locked. The base class supplies the closing, the
 * shake and the state that TakesAnswers reads.
 */
#include "ui/gate/CalculatorVerification.h"

#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/data/DataManager.h"
#include "ui/UiSounds.h"

using namespace engine;

ENGINE_TYPE(CalculatorVerification);

using PW::DataManager;

namespace {

constexpr std::size_t kMaxDigits = 3;
/// A shorter answer that is wrong may still become right.
constexpr std::size_t kDigitsToJudge = 2;

// The upper bound of GetRandomRange is left out, as its use for list indexes shows. So the first
// number is 20 to 40, and the second runs from 5 to ten less than the first: with 20 it is at most
// 10. Differences are thus at least 10 and sums at most 70, which keeps the result at two digits,
// the length at which Check judges.
GateOperation MakeUpOperation() {
    const int first = DataManager::GetRandomRange(20, 41);
    const int second = DataManager::GetRandomRange(5, first - 9);
    return {first, static_cast<GateOperation::OperationType>(DataManager::GetRandomRange(0, 2)), second};
}

/// Each key sounds higher than the one before it, and 0 comes after 9.
float PitchOf(int digit) {
    // Key 1 sounds at 0.15, key 9 at 0.55 and key 0, counted as 10, at 0.6.
    constexpr float kLowestPitch = 0.1f;
    constexpr float kPitchStep = 0.05f;
    return kLowestPitch + kPitchStep * static_cast<float>(digit == 0 ? 10 : digit);
}

}  // namespace

void CalculatorVerification::Describe(Schema<CalculatorVerification>& schema) {
    schema.Inherit<ParentsVerification>()
        .Field("outputText", &CalculatorVerification::outputText)
        .Field("numbersParent", &CalculatorVerification::numbersParent)
        .Field("undoButton", &CalculatorVerification::undoButton)
        .Field("autoGenerate", &CalculatorVerification::autoGenerate)
        .Field("possibleOperations", &CalculatorVerification::possibleOperations)
        .Action("AddNumber", &CalculatorVerification::AddNumber)
        .Action("Undo", &CalculatorVerification::Undo);
}

void CalculatorVerification::AddNumber(int digit) {
    if (digit < 0 || digit > 9 || m_currentOutputString.size() == kMaxDigits || !TakesAnswers()) return;
    if (const SMSoundPtr click = PlayUiSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound))
        click->SetPitch(PitchOf(digit));
    // A lone 0 is replaced, so 0 and then 7 reads 7, not 07.
    if (m_currentOutputString == "0") m_currentOutputString.clear();
    m_currentOutputString += std::to_string(digit);
    Check();
}

void CalculatorVerification::Undo() {
    if (!TakesAnswers()) return;
    if (!m_currentOutputString.empty()) m_currentOutputString.pop_back();
    PlayUiSound(&SoundManagerSettings::PlayCalculatorUndoSound);
    Check();
}

void CalculatorVerification::OnEnable() {
    const int count = static_cast<int>(possibleOperations.size());
    m_chosenOperation =
        autoGenerate || count == 0 ? MakeUpOperation() : possibleOperations[DataManager::GetRandomRange(0, count)];
    m_currentOutputString.clear();
    Redraw();
}

void CalculatorVerification::OnStart() {
    if (mainPanel) std::ranges::copy(mainPanel->GetAllInChildren<Button>(), std::back_inserter(m_numberButtons));
    for (int i = 0; numbersParent && i < numbersParent->ChildCount(); ++i) SetUpKey(*numbersParent->Child(i), i);
    UiTools::Listen(undoButton, {this, &CalculatorVerification::Undo});
}

void CalculatorVerification::SetUpKey(Transform& key, int digit) {
    Label* caption = UiTools::CaptionOf(key.Get<Button>());
    if (!caption)
        return Log::Error("Make sure that numbersParent childs have all a Text component and a button component");
    caption->SetText(std::to_string(digit));
    // A second press during a turn would start from a tilted key and leave it tilted, so the old
    // turn is dropped and the angle set to 0 first.
    const auto spin = [&key] {
        Tweens::KillOf(key);
        key.SetLocalAngle(0.0f);
        Tweens::RotateBy(key, 360.0f, 0.5f).SetEase(Ease::InOutSine);
    };
    UiTools::Listen(key.Get<Button>(), {&key, spin});
}

void CalculatorVerification::Redraw() {
    UiTools::SetText(outputText,
                     m_chosenOperation.Question(m_currentOutputString.empty() ? "?" : m_currentOutputString));
}

void CalculatorVerification::Check() {
    Redraw();
    if (m_currentOutputString.empty()) return;
    if (IsGoodAnswer(std::stoi(m_currentOutputString))) {
        PlayUiSound(&SoundManagerSettings::PlayCalculatorOnGoodAnswerSound);
        Close();
        PW::GAManager::LogCalculatorEvent("goodanswer");
        Log::Error("This is old! Remap!");
    } else if (m_currentOutputString.size() >= kDigitsToJudge) {
        // The digits go now but the line is redrawn only in recover, so the parent still sees the
        // wrong answer while the panel shakes.
        m_currentOutputString.clear();
        BeginRejection(m_numberButtons);
        const auto recover = [this] {
            EndRejection();
            Redraw();
        };
        ShakePanel(0.05f, 3, 0.1f).OnComplete({this, recover});
    }
}
