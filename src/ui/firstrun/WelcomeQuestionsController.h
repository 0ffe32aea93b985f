#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/data/UserData.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class UiRect;
}  // namespace engine

/// Asks a parent for the child's gender and age. Content turns its pages; it keeps the answers and the mascot.
class WelcomeQuestionsController : public engine::Component {
public:
    enum class QuestionEndingAnimationType {
        rotateDown,
        goUp,
        zoomOut,
        goUpStrong,
        fold,
        goUpElastic,
        zoomOutRotation
    };

    /// One of the three answers to the gender question.
    struct AgeButton {
        engine::Ref<engine::Button> button;
        /// Where the mascot sits on it.
        engine::Ref<engine::Transform> monsterPosition;
        engine::Ref<engine::SceneObject> backImage;
        engine::Ref<engine::SceneObject> selectedImage;

        static void Describe(engine::Schema<AgeButton>& schema);
    };

    QuestionEndingAnimationType endingAnimation = QuestionEndingAnimationType::rotateDown;
    /// What leaves at the end.
    std::vector<engine::Ref<engine::Transform>> panels;
    engine::Ref<engine::CanvasGroup> background;
    engine::Ref<engine::Button> confirmButton;
    std::vector<engine::Ref<engine::Button>> skipButtons;

    int maxAge = 8;
    engine::Ref<engine::Button> AddAgeButton, SubstractAgeButton, nextAgeButton;
    engine::Ref<engine::Label> AgeText;
    engine::Ref<engine::UiRect> cake;
    /// The parent of the candles.
    engine::Ref<engine::Transform> candlesGroup;

    /// The mascot, with a UI skeleton that has "off" and "jump".
    engine::Ref<engine::Transform> monster;
    float animationTime = 0.66f;
    AgeButton girlButton, boyButton, otherButton;
    engine::Ref<engine::Button> nextGenderButton, previousGenderButton;

    static void Describe(engine::Schema<WelcomeQuestionsController>& schema);
    /// The anchored position that would put `to`'s pivot on the middle of `from`.
    static engine::Vec2 SwitchToRectTransform(const engine::UiRect& from, const engine::UiRect& to);

    /// Ignored while the mascot is jumping.
    void SetGender(UserData::Genre gender, bool animate);
    void SetAge(int age);
    void AddAge() { ChangeAge(1); }
    void SubstractAge() { ChangeAge(-1); }
    void AnimateCake();

    /// Counts as answered, without taking the answers.
    void Skip();
    void ConfirmAndClose();
    void Close();

    void NextSound();
    void BackSound();
    void ShowSkip() { SetSkipShown(true); }
    void HideSkip() { SetSkipShown(false); }

private:
    void OnStart() override;
    void OnDestroy() override;

    void BindButtons();
    /// The profile itself when it has been answered before, else a draft.
    UserData& SelectedData();
    /// Null for none.
    AgeButton* ButtonOf(UserData::Genre gender);
    void MoveMonsterTo(const AgeButton& choice, bool animate);
    void JumpInPlace(const AgeButton& choice);
    void ChangeAge(int step);
    void ShowCandles();
    void SetSkipShown(bool isShown);
    void SendOff(engine::Transform* panel) const;

    UserData m_draft;
    bool m_editsProfile = false;
    int m_lastAge = -1;
    UserData::Genre m_lastGender = UserData::Genre::none;
    bool m_blockGenderChange = false;
};
