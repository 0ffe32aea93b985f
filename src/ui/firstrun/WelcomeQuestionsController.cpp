/*
 * Asks for gender and age and writes the answers to the user's profile. Everything is read and
 * written through SelectedData, which is the profile itself if it was answered before, and a draft
 * otherwise. OnStart makes that choice, shows the stored answers and binds the buttons. Confirming
 * copies the draft into the profile, skipping just marks it as answered, and both end in Close,
 * which saves, notifies listeners and plays the exit. While the monster jumps, a flag holds back
 * further gender changes.
 */
#include "ui/firstrun/WelcomeQuestionsController.h"

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/data/DataManager.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "ui/UiSounds.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(WelcomeQuestionsController);

using PW::DataManager;
using SL::Managers::BlockingCanvasStonelayManager;
using Genre = UserData::Genre;

namespace {

constexpr float kLeavingTime = 1.5f;
constexpr float kJumpHeight = 225.0f;
constexpr float kJumpInPlaceTime = 1.2f;
constexpr float kCakeDelay = 0.6f;

SkeletonPlayer* SkeletonOf(const Transform* monster) {
    return monster ? monster->Get<SkeletonGraphic>() : nullptr;
}

}  // namespace

void WelcomeQuestionsController::AgeButton::Describe(Schema<AgeButton>& schema) {
    schema.Field("button", &AgeButton::button)
        .Field("monsterPosition", &AgeButton::monsterPosition)
        .Field("backImage", &AgeButton::backImage)
        .Field("selectedImage", &AgeButton::selectedImage);
}

void WelcomeQuestionsController::Describe(Schema<WelcomeQuestionsController>& schema) {
    schema.Field("endingAnimation", &WelcomeQuestionsController::endingAnimation)
        .Field("panels", &WelcomeQuestionsController::panels)
        .Field("background", &WelcomeQuestionsController::background)
        .Field("confirmButton", &WelcomeQuestionsController::confirmButton)
        .Field("skipButtons", &WelcomeQuestionsController::skipButtons)
        .Field("maxAge", &WelcomeQuestionsController::maxAge)
        .Field("AddAgeButton", &WelcomeQuestionsController::AddAgeButton)
        .Field("SubstractAgeButton", &WelcomeQuestionsController::SubstractAgeButton)
        .Field("nextAgeButton", &WelcomeQuestionsController::nextAgeButton)
        .Field("AgeText", &WelcomeQuestionsController::AgeText)
        .Field("cake", &WelcomeQuestionsController::cake)
        .Field("candlesGroup", &WelcomeQuestionsController::candlesGroup)
        .Field("monster", &WelcomeQuestionsController::monster)
        .Field("animationTime", &WelcomeQuestionsController::animationTime)
        .Field("girlButton", &WelcomeQuestionsController::girlButton)
        .Field("boyButton", &WelcomeQuestionsController::boyButton)
        .Field("otherButton", &WelcomeQuestionsController::otherButton)
        .Field("nextGenderButton", &WelcomeQuestionsController::nextGenderButton)
        .Field("previousGenderButton", &WelcomeQuestionsController::previousGenderButton)
        .Action("NextSound", &WelcomeQuestionsController::NextSound)
        .Action("BackSound", &WelcomeQuestionsController::BackSound)
        .Action("ShowSkip", &WelcomeQuestionsController::ShowSkip)
        .Action("HideSkip", &WelcomeQuestionsController::HideSkip)
        .Action("AnimateCake", &WelcomeQuestionsController::AnimateCake)
        .Action("SetGender", kListAction<&WelcomeQuestionsController::SetGender>)
        .Action("SetAge", &WelcomeQuestionsController::SetAge)
        .Action("AddAge", &WelcomeQuestionsController::AddAge)
        .Action("SubstractAge", &WelcomeQuestionsController::SubstractAge)
        .Action("Skip", &WelcomeQuestionsController::Skip)
        .Action("ConfirmAndClose", &WelcomeQuestionsController::ConfirmAndClose)
        .Action("Close", &WelcomeQuestionsController::Close);
}

Vec2 WelcomeQuestionsController::SwitchToRectTransform(const UiRect& from, const UiRect& to) {
    // Finds where the centre of one rectangle lies in the anchored coordinates of the other. The
    // local offset is multiplied by the scale of the target to turn it into units of its parent:
    // with the target at (100, 0), a scale of 2 and a local offset of (10, 0), the result is (120,
    // 0).
    return to.AnchoredPosition() + to.ScreenToLocal(from.ScreenCenter()) * Vec2(to.GetTransform().LocalScale());
}

void WelcomeQuestionsController::SetGender(Genre gender, bool animate) {
    // The monster is still in the air, and a new choice would move it to another parent halfway
    // through.
    if (m_blockGenderChange) return;
    // Null for a gender without a button. The monster, the next button and the selection marks are
    // then all hidden, and nothing is stored.
    const AgeButton* chosen = ButtonOf(gender);
    SetActive(nextGenderButton, chosen != nullptr);
    SetActive(monster, chosen != nullptr);
    for (const AgeButton* choice : {&girlButton, &boyButton, &otherButton})
        SetActive(choice->selectedImage, choice == chosen);

    // Remembers the gender and compares it with the previous one in a single step. Choosing the
    // same one again makes the monster jump where it stands, with no sound and nothing written.
    const bool isNew = std::exchange(m_lastGender, gender) != gender;
    if (!chosen) return;
    if (!isNew) return JumpInPlace(*chosen);
    SelectedData().SetGender(gender);
    PlayUiSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound);
    MoveMonsterTo(*chosen, animate);
}

void WelcomeQuestionsController::SetAge(int age) {
    // Compares the age as asked for, before it is clamped. With a maxAge of 10, the first step
    // beyond it asks for 11 and shows 10 again, and the next asks for 11 once more and ends here
    // without a sound.
    if (std::exchange(m_lastAge, age) == age) return;
    PlayUiSound(&SoundManagerSettings::PlayCalculatorNumberClickedSound);
    age = Clamp(age, 0, maxAge);
    SelectedData().SetAge(age);
    // The highest age stands for itself and everything above: with a maxAge of 10, nine reads "9"
    // and ten reads "10+".
    UiTools::SetText(AgeText, fmt::format("{}{}", age, age == maxAge ? "+" : ""));
    ShowCandles();
}

void WelcomeQuestionsController::AnimateCake() {
    Tweens::AnchoredMoveY(cake, -37.0f, 2.0f).SetDelay(kCakeDelay).SetEase(Ease::OutBounce);
    if (!candlesGroup) return;
    for (Transform* candle : candlesGroup->Children()) {
        // A candle that already pulses is left alone. Starting again would take its momentary,
        // larger size as the new base, and it would grow with every call.
        if (Tweens::IsTweening(candle)) continue;
        // Each candle starts a quarter of a second after the one before it, so the pulse runs
        // along the cake: the first after 0.6 seconds, the third after 1.1.
        Tweens::Scale(candle, candle->LocalScale() * 1.1f, 1.33f)
            .SetDelay(kCakeDelay + 0.25f * static_cast<float>(candle->SiblingIndex()))
            .SetEase(Ease::InOutSine)
            .SetPingPong();
    }
}

void WelcomeQuestionsController::Skip() {
    // The draft is not copied, so answers given so far are dropped on a first visit. Close saves
    // the mark.
    if (UserData* profile = DataManager::UserInfo()) profile->SetAnswered(true);
    Close();
}

void WelcomeQuestionsController::ConfirmAndClose() {
    // The object lives on for the length of the exit, and Close has disabled it by then, so a
    // second click must not store the answers again.
    if (!IsEnabled()) return;
    if (UserData* profile = DataManager::UserInfo()) {
        // Marked before the copy, so that the mark travels to the profile along with the answers.
        // When the profile is being edited, SelectedData is that same profile.
        SelectedData().SetAnswered(true);
        profile->SetData(SelectedData());
    } else {
        Log::Error("could not find User Data, not setting parameters");
    }
    Close();
}

void WelcomeQuestionsController::Close() {
    if (!IsEnabled()) return;
    // Disabling comes first and serves as the lock: a further call to Close returns above, so
    // saving, notifying and the exit happen once.
    SetEnabled(false);
    NextSound();
    if (UserData* profile = DataManager::UserInfo()) {
        // Saved before the listeners are told, so they run with the answers already stored.
        profile->SaveToPreferences();
        profile->OnAnswered.Invoke();
    }
    for (Transform* panel : panels) SendOff(panel);
    Tweens::Fade(background, 0.0f, kLeavingTime).SetEase(Ease::InOutSine);
    // The same time as the fade of the background, so the object goes when the exit is over.
    GetObject().DestroyAfter(kLeavingTime);
}

void WelcomeQuestionsController::NextSound() {
    PlayUiSound(&SoundManagerSettings::PlayOpenPositivePopupSound);
}

void WelcomeQuestionsController::BackSound() {
    PlayUiSound(&SoundManagerSettings::PlayGoBackButtonSound);
}

void WelcomeQuestionsController::OnStart() {
    // The group is added if it is missing, which gives OnDestroy the same panel to take off the
    // list again.
    BlockingCanvasStonelayManager::AddPanel(&GetObject().GetOrAdd<CanvasGroup>());
    if (SkeletonPlayer* skeleton = SkeletonOf(monster)) skeleton->PlayLoop("off");

    // Must come before the first use of SelectedData, which depends on it. It is settled once
    // here, so marking the profile as answered later does not switch from the draft to the profile
    // halfway.
    m_editsProfile = DataManager::UserInfo() && DataManager::UserInfo()->Answered();
    SetGender(SelectedData().Gender(), m_editsProfile);
    // A negative age means that none has been given. SetAge would clamp it to 0 and store that as
    // an answer.
    if (SelectedData().Age() >= 0) SetAge(SelectedData().Age());
    // Needed for the case without an age, where SetAge has not run and the candles would stay as
    // the scene has them.
    ShowCandles();

    BindButtons();
    // Overrides what SetGender has just shown or hidden. On a first visit both next buttons start
    // hidden and appear with an answer, while a profile that was answered before can be paged
    // through at once.
    SetActive(nextGenderButton, m_editsProfile);
    SetActive(nextAgeButton, m_editsProfile);
    After(1.0f, &WelcomeQuestionsController::AnimateCake);
}

void WelcomeQuestionsController::OnDestroy() {
    BlockingCanvasStonelayManager::RemovePanel(Get<CanvasGroup>());
}

void WelcomeQuestionsController::BindButtons() {
    using Self = WelcomeQuestionsController;
    using UiTools::Listen;
    for (const Genre gender : {Genre::female, Genre::male, Genre::other}) {
        // The gender is captured by value, as the loop variable is gone when the click comes.
        Listen(ButtonOf(gender)->button, {this, [this, gender] { SetGender(gender, true); }});
    }
    Listen(AddAgeButton, {this, &Self::AddAge});
    Listen(SubstractAgeButton, {this, &Self::SubstractAge});
    Listen(nextGenderButton, {this, &Self::NextSound});
    Listen(nextAgeButton, {this, &Self::NextSound});
    Listen(previousGenderButton, {this, &Self::BackSound});
    Listen(skipButtons, {this, &Self::Skip});
    Listen(confirmButton, {this, &Self::ConfirmAndClose});
}

UserData& WelcomeQuestionsController::SelectedData() {
    // Returns a reference, so setters called on it change the profile directly when it is being
    // edited. Should the profile be missing, the draft takes its place and callers need no check.
    return m_editsProfile && DataManager::UserInfo() ? *DataManager::UserInfo() : m_draft;
}

WelcomeQuestionsController::AgeButton* WelcomeQuestionsController::ButtonOf(Genre gender) {
    switch (gender) {
        case Genre::female:
            return &girlButton;
        case Genre::male:
            return &boyButton;
        case Genre::other:
            return &otherButton;
        default:
            return nullptr;
    }
}

void WelcomeQuestionsController::MoveMonsterTo(const AgeButton& choice, bool animate) {
    if (!monster || !choice.monsterPosition) return;
    // The new parent marks the spot beside the chosen button, so local zero is the goal both for
    // the direct placement and for the jump.
    monster->SetParent(choice.monsterPosition);
    if (!animate) return monster->SetLocalPosition(Vec3(0.0f));
    // Stays set until the jump is complete. The placement without animation returns above and
    // never blocks.
    m_blockGenderChange = true;
    Tweens::LocalJump(monster, Vec3(0.0f), kJumpHeight, 1, animationTime)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, [this] { m_blockGenderChange = false; }});
}

void WelcomeQuestionsController::JumpInPlace(const AgeButton& choice) {
    SkeletonPlayer* skeleton = SkeletonOf(monster);
    // Without a skeleton there is no jump to wait for, so the choice is neither hidden nor
    // blocked.
    if (!skeleton) return;
    // Holding the choice by reference works beyond this call because it is one of the three button
    // members of this component, not a local. One function does both ends, so whatever is hidden
    // for the jump is shown again after it.
    const auto setJumping = [this, &choice](bool isJumping) {
        m_blockGenderChange = isJumping;
        SetActive(choice.selectedImage, !isJumping);
        SetActive(choice.backImage, !isJumping);
    };
    setJumping(true);
    skeleton->Play("jump");
    // Queued behind the jump, so the monster returns to its resting loop when the jump has played.
    skeleton->QueueLoop("off");
    After(kJumpInPlaceTime, [setJumping] { setJumping(false); });
}

void WelcomeQuestionsController::ChangeAge(int step) {
    // Any step counts as an answer, even one that is clamped back to the same age, so the way on
    // opens here.
    SetActive(nextAgeButton, true);
    SetAge(SelectedData().Age() + step);
}

void WelcomeQuestionsController::ShowCandles() {
    if (!candlesGroup) return;
    // Shows as many candles as years: at age 3 those with index 0, 1 and 2. A negative age shows
    // none, and an age above the number of candles shows them all.
    for (const Transform* candle : candlesGroup->Children())
        SetActive(candle, candle->SiblingIndex() < SelectedData().Age());
}

void WelcomeQuestionsController::SetSkipShown(bool isShown) {
    if (!skipButtons.empty()) SetActive(skipButtons.front(), isShown);
}

// Starts the exit of one panel. No tween here lasts longer than kLeavingTime, because Close
// destroys the object after that time and a longer one would be cut off.
void WelcomeQuestionsController::SendOff(Transform* panel) const {
    using enum QuestionEndingAnimationType;
    switch (endingAnimation) {
        case rotateDown:
            Log::Error("NOT IMPLEMENTED");
            [[fallthrough]];
        case goUp:
            Tweens::MoveY(panel, 1900.0f, kLeavingTime).SetEase(Ease::InBack);
            break;
        case goUpStrong:
            Tweens::MoveY(panel, 2800.0f, kLeavingTime).SetEase(Ease::InBack);
            break;
        case goUpElastic:
            Tweens::MoveY(panel, -5000.0f, kLeavingTime).SetEase(Ease::InElastic);
            break;
        case fold:
            // A quarter turn about the vertical axis leaves a flat panel edge-on, so it disappears
            // without moving or shrinking.
            Tweens::Rotate(panel, {0.0f, 90.0f, 0.0f}, kLeavingTime, Turn::Literal);
            break;
        case zoomOut:
            Tweens::Scale(panel, 0.0f, kLeavingTime).SetEase(Ease::InSine);
            break;
        case zoomOutRotation:
            Tweens::Scale(panel, 0.0f, 1.0f).SetEase(Ease::InSine);
            Tweens::RotateZ(panel, -660.0f, kLeavingTime, Turn::Literal);
            break;
    }
}
