/*
 * Lets a parent pass by typing a birth year that lies far enough back. OnWake wires the keys and
 * enrols the gate, and OnEnable starts a showing with no tries and an empty line. AddNumber
 * collects digits and judges the year at the fourth: Accept lets the parent through, while Reject
 * shakes the panel and then either clears the line or, after the third wrong year, closes the
 * gate.
 */
#include "ui/gate/CalculatorVerificationBirthdate.h"

#include <chrono>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UiSounds.h"
#include "ui/mascots/PopupPibboAnimation.h"

using namespace engine;

ENGINE_TYPE(CalculatorVerificationBirthdate);

namespace {

constexpr std::size_t kDigits = 4;

int CurrentYear() {
    using namespace std::chrono;
    // The wall clock is read as microseconds since the Unix epoch, so this gives the year in UTC.
    const sys_time<microseconds> now{microseconds(Time::WallClock())};
    return static_cast<int>(year_month_day(floor<days>(now)).year());
}

}  // namespace

void CalculatorVerificationBirthdate::Describe(Schema<CalculatorVerificationBirthdate>& schema) {
    schema.Inherit<ParentsVerification>()
        .Field("yearOutputText", &CalculatorVerificationBirthdate::m_yearOutputText)
        .Field("pibboAnimation", &CalculatorVerificationBirthdate::m_pibboAnimation)
        .Field("numberButtonsFromZeroToNine", &CalculatorVerificationBirthdate::m_numberButtonsFromZeroToNine)
        .Field("resetButton", &CalculatorVerificationBirthdate::m_resetButton)
        .Field("textOutputColor", &CalculatorVerificationBirthdate::textOutputColor)
        .Field("goodFeedbackColor", &CalculatorVerificationBirthdate::goodFeedbackColor)
        .Field("badFeedbackColor", &CalculatorVerificationBirthdate::badFeedbackColor)
        .Field("minimumAge", &CalculatorVerificationBirthdate::minimumAge)
        .Field("minimumYear", &CalculatorVerificationBirthdate::minimumYear)
        .Action("RemoveLastNumber", &CalculatorVerificationBirthdate::RemoveLastNumber);
}

// Only the years are compared. With a minimumAge of 17, in 2024 the year 2006 passes (18 is more
// than 17) and 2007 does not. minimumYear itself still passes.
bool CalculatorVerificationBirthdate::IsGoodAnswer(int year) const {
    return CurrentYear() - year > minimumAge && year >= minimumYear;
}

void CalculatorVerificationBirthdate::RemoveLastNumber() {
    if (m_yearString.empty() || !TakesAnswers()) return;
    PlayUiSound(&SoundManagerSettings::PlayCalculatorUndoSound);
    m_yearString.pop_back();
    ShowYear();
}

void CalculatorVerificationBirthdate::OnWake() {
    ParentsVerification::OnWake();
    BecomeLiveGate();
    for (int digit = 0; digit < std::ssize(m_numberButtonsFromZeroToNine); ++digit) {
        UiTools::Listen(m_numberButtonsFromZeroToNine[digit], {this, [this, digit] { AddNumber(digit); }});
    }
    UiTools::Listen(m_resetButton, {this, &CalculatorVerificationBirthdate::ResetYear});
}

void CalculatorVerificationBirthdate::OnEnable() {
    m_triedTimes = 0;
    ResetYear();
}

void CalculatorVerificationBirthdate::ResetYear() {
    // This also runs after a wrong year, and gets past the check only because Reject ends the
    // rejection before it goes on to the next step.
    if (!TakesAnswers()) return;
    m_yearString.clear();
    if (m_yearOutputText) m_yearOutputText->SetColor(textOutputColor);
    ShowYear();
}

void CalculatorVerificationBirthdate::AddNumber(int digit) {
    if (m_yearString.size() == kDigits || !TakesAnswers()) return;
    PlayUiSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound);
    // A year cannot start with 0, so the key clicks but adds nothing.
    if (digit == 0 && m_yearString.empty()) return;
    m_yearString += std::to_string(digit);
    ShowYear();
    if (m_yearString.size() < kDigits) return;

    ++m_triedTimes;
    if (IsGoodAnswer(std::stoi(m_yearString))) {
        return Accept(m_yearOutputText, goodFeedbackColor, m_pibboAnimation, m_triedTimes,
                      PW::AppAnalyticsManager::TestType::birthdate);
    }
    Reject(m_yearOutputText, badFeedbackColor, m_numberButtonsFromZeroToNine,
           {this, [this] { m_triedTimes < kMaxTries ? ResetYear() : Close(); }});
}

void CalculatorVerificationBirthdate::ShowYear() {
    std::string line = "_ _ _ _";
    // Digit i replaces the blank at 2 * i, so 19 shows as "1 9 _ _". The fourth digit lands on
    // index 6, the last place in the line.
    for (std::size_t i = 0; i < m_yearString.size(); ++i) line[2 * i] = m_yearString[i];
    UiTools::SetText(m_yearOutputText, line);
}
