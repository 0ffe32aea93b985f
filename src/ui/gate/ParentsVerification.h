#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "ui/TweenBag.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"

class PopupPibboAnimation;

/// The base of the parents' gates: a canvas that asks something a small child cannot answer.
class ParentsVerification : public engine::Component {
public:
    /// How long a parent who has passed is not asked again, where the caller allows that.
    float secondsToLeaveCalculatorBlocked = 8.0f;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    /// Shakes at a wrong answer. The child "MainPanel" by default.
    engine::Ref<engine::Transform> mainPanel;

    VerificationPanelTools parentsVerificationTools;
    engine::Callback<> OnGoodAnswerCallback;
    engine::Callback<> OnBadAnwerCallback;
    // These two run once.
    engine::Callback<> OnClose;
    engine::Callback<> OnCanceled;

    static void Describe(engine::Schema<ParentsVerification>& schema);

    engine::CanvasGroup* CanvasGroup() const;
    virtual bool IsGoodAnswer(int result) const = 0;
    /// While the gate fades in, both wait for the fade to end.
    void Close();
    void Cancel();

protected:
    static constexpr int kMaxTries = 3;
    /// Half the length of the pulse that answers a try.
    static constexpr float kPulseTime = 0.25f;

    void OnWake() override;
    void OnDisable() override;

    void BecomeLiveGate();
    /// False while the gate reacts to an answer, and once it is closing or waits to close.
    bool TakesAnswers() const { return !m_isReacting && !m_isClosing && !m_isClosePostponed; }
    /// Lets the parent through once the mascot has cheered.
    void Accept(engine::Label* line, engine::Color color, PopupPibboAnimation* mascot, int retries,
                PW::AppAnalyticsManager::TestType testType);
    /// Shakes the panel with the buttons locked, and then goes on with `next`.
    void Reject(engine::Label* line, engine::Color color, UiTools::Buttons buttons, engine::Callback<> next);
    /// Reports a wrong answer, and locks the buttons until EndRejection.
    void BeginRejection(UiTools::Buttons buttons);
    void EndRejection();
    /// Returns the squeeze that goes with the rattle.
    engine::TweenHandle ShakePanel(float rattleTime, int rattles, float squeezeTime);

    /// Stopped when the gate is hidden.
    TweenBag m_tweens;

private:
    void OnUpdate() override;
    engine::TweenHandle Pulse(engine::Label* line, engine::Color color);

    std::vector<engine::Ref<engine::Button>> m_lockedButtons;
    engine::Ref<engine::Transform> m_pulsedLine;
    bool m_isReacting = false;
    bool m_isClosing = false;
    bool m_isClosePostponed = false;
    bool m_isCancelPostponed = false;
};
