#pragma once

#include "ui/gate/ParentsVerification.h"

/// A gate that asks for the year of birth on a keypad. It becomes the live gate when it first shows.
class CalculatorVerificationBirthdate : public ParentsVerification {
public:
    engine::Color textOutputColor;
    engine::Color goodFeedbackColor;
    engine::Color badFeedbackColor;
    /// The year must be more than this many years ago.
    int minimumAge = 17;
    int minimumYear = 1920;

    static void Describe(engine::Schema<CalculatorVerificationBirthdate>& schema);

    bool IsGoodAnswer(int year) const override;
    void RemoveLastNumber();

private:
    void OnWake() override;
    void OnEnable() override;

    void ResetYear();
    void AddNumber(int digit);
    void ShowYear();

    engine::Ref<engine::Label> m_yearOutputText;
    engine::Ref<PopupPibboAnimation> m_pibboAnimation;
    std::array<engine::Ref<engine::Button>, 10> m_numberButtonsFromZeroToNine;
    engine::Ref<engine::Button> m_resetButton;
    std::string m_yearString;  ///< The digits typed so far.
    int m_triedTimes = 0;
};
