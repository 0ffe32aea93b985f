/*
 * Fades panels in and out, gives the modal canvases their sorting order, and counts sessions in
 * Preferences. ShowPanel and HidePanel test the group's alpha and then pass a routine to
 * StartFade, which ends the group's earlier fade and records the new one in m_fades. OnAwake fills
 * in the canvas references that OnStart then uses. OnUpdate frees the back key after its release
 * and runs down the calculator block.
 */
#include "ui/UIManager.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/Apps.h"
#include "framework/data/DataManager.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "ui/gate/CalculatorVerificationV2.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;

ENGINE_TYPE(PW::UIManager);

namespace PW {
namespace {

constexpr char kSessionsKey[] = "number_of_sessions";
constexpr char kRatedKey[] = "clicked_on_rate_us";
constexpr float kSlideTime = 0.5f;

// Only an alpha strictly between 0.05 and 0.95 counts: 0.5 makes ShowPanel and HidePanel refuse,
// while 0.97, a hide that has barely begun, still lets a show take over.
bool IsMidFade(const CanvasGroup& group) {
    constexpr float kSettled = 0.05f;  ///< How near to shown or hidden a fade counts as over.
    return group.GetAlpha() > kSettled && group.GetAlpha() < 1.0f - kSettled;
}

bool IsShowing(const CanvasGroup* group) {
    return group && group->GetObject().IsActive();
}

/// Where a sliding panel waits, along one axis; zero for one that doesn't slide.
Vec2 SlideOffset(UIManager::CanvasTween tween) {
    using enum Constants::Canvas::Tween;
    // Each entry has its own case below, so a random draw never ends in the default. The index has
    // to stay within 0 to 3.
    constexpr UIManager::CanvasTween kSides[] = {fromBottom, fromTop, fromRight, fromLeft};
    const UIManager::CanvasTween drawn = kSides[DataManager::GetRandomRange(0, 4)];
    switch (tween == fromRandom ? drawn : tween) {
        case fromRight:
            return {-4000.0f, 0.0f};
        case fromLeft:
            return {4000.0f, 0.0f};
        case fromTop:
            return {0.0f, 3000.0f};
        case fromBottom:
            return {0.0f, -3000.0f};
        default:
            return {0.0f, 0.0f};
    }
}

/// Moves the group's slide rect off screen, and returns what brings it back.
Callback<> PrepareSlide(const CanvasGroup& group, UIManager::CanvasTween tween) {
    const auto* tools = group.Get<CanvasTools>();
    UiRect* rect = tools ? tools->parentCanvasTween.Get() : nullptr;
    if (!rect) return {};
    const Vec2 offset = SlideOffset(tween);
    if (offset == Vec2(0.0f)) return {};

    // An earlier slide that is still running would drag the rect back while it waits off screen.
    Tweens::KillOf(rect);
    const Vec2 place = rect->AnchoredPosition();
    const bool isSideways = offset.x != 0.0f;
    // Only the sliding axis changes. With fromBottom, a rect at (12, 40) waits at (12, -3000), and
    // the callback then brings y to 0, not back to 40.
    rect->SetAnchoredPosition(isSideways ? Vec2(offset.x, place.y) : Vec2(place.x, offset.y));
    return {rect, [rect, isSideways] {
                const TweenHandle slide = isSideways ? Tweens::AnchoredMoveX(rect, 0.0f, kSlideTime)
                                                     : Tweens::AnchoredMoveY(rect, 0.0f, kSlideTime);
                slide.SetEase(Ease::OutBack, 1.0f);
            }};
}

void SetSortingOrderAndDesactivate(const Component* canvas) {
    UIManager::SetModalSortingOrder(canvas);
    SetActive(canvas, false);
}

}  // namespace

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Field("fadingTime", &UIManager::fadingTime)
        .Field("PopupPanel", &UIManager::PopupPanel)
        .Field("ParentsVerificator", &UIManager::ParentsVerificator)
        .Field("forParentsCanvasTools", &UIManager::forParentsCanvasTools)
        .Field("numberOfSessionsToShowRateUsPanel", &UIManager::numberOfSessionsToShowRateUsPanel)
        .Action("OpenOnBoardingScreen", &UIManager::OpenOnBoardingScreen)
        .Action("HidePanel", &UIManager::HidePanel)
        .Action("BlockCalculatorForTime", &UIManager::BlockCalculatorForTime)
        .Action("UnblockCalculator", &UIManager::UnblockCalculator)
        .Action("SetRateUsPanelShown", &UIManager::SetRateUsPanelShown);
}

PopupPanelTools* UIManager::PopupTools() {
    return Instance() && Instance()->PopupPanel ? &Instance()->PopupPanel->popupPanelTools : nullptr;
}

VerificationPanelTools* UIManager::ParentsVerificationTools() {
    ParentsVerification* gate = Instance() ? Instance()->ParentsVerificator.Get() : nullptr;
    return gate ? &gate->parentsVerificationTools : nullptr;
}

ForParentsMultimenu* UIManager::ForParentsTools() {
    return Instance() ? Instance()->forParentsCanvasTools.Get() : nullptr;
}

bool UIManager::IsAnyMenuOpened() const {
    return (ParentsVerificator && IsShowing(ParentsVerificator->CanvasGroup())) ||
           (PopupPanel && IsShowing(PopupPanel->parentCanvasGroup));
}

bool UIManager::TakeBackKey() {
    // The flag is set only when the first two tests pass, so asking while the key is up uses
    // nothing up. OnUpdate clears it once the key is released.
    return Input::IsBackHeld() && Instance() && !std::exchange(Instance()->m_isBackKeyTaken, true);
}

bool UIManager::ShowPanel(CanvasGroup* group, Callback<> onComplete, CanvasTween tween) {
    if (!group) return false;
    if (IsMidFade(*group)) {
        Log::Info("Debug", "returning because of fading. current alpha when touched is {}", group->GetAlpha());
        return false;
    }
    // PrepareSlide runs while the arguments are built, so the rect is already off screen when the
    // fade starts; the slide back waits in the callback until the fade is complete.
    StartFade(*group, false, ShowPanelInternalCR(group, onComplete.Then(PrepareSlide(*group, tween))));
    return true;
}

bool UIManager::HidePanel(CanvasGroup* group) {
    if (!group || IsMidFade(*group)) return false;
    const auto isHidingIt = [group](const Fade& fade) {
        return fade.group == group && fade.isHiding && fade.routine.IsRunning();
    };
    // A hide that has only just begun, at alpha 0.98 say, passes the mid-fade test. It is left to
    // run instead of being restarted, and the caller still gets true.
    if (std::ranges::none_of(m_fades, isHidingIt)) StartFade(*group, true, HidePanelInternalCR(group));
    return true;
}

void UIManager::SetThisAsForParentsCanvas(ForParentsMultimenu* canvas) {
    forParentsCanvasTools = canvas;
    SetModalSortingOrder(canvas);
}

void UIManager::SetModalSortingOrder(const SceneMember* canvas) {
    if (auto* own = canvas ? canvas->Get<Canvas>() : nullptr) own->SetOrder(kModalSortingOrder);
}

void UIManager::OpenOnBoardingScreen() {
    // The flag goes up before the load begins, so a second call during the load does nothing. A
    // failed load lowers it again, which lets a later call retry.
    if (std::exchange(onBoardingScreenIsOpen, true)) return;
    const std::string address = Constants::AssetAddresses::OnBoardingTemplate();
    const auto show = [address](const SceneObject& original) { Instantiate(&original)->SetName(address); };
    const auto allowRetry = [this](const std::string&) { onBoardingScreenIsOpen = false; };
    AssetAddressManager::LoadTemplateAsync(address, {this, show}, {this, allowRetry});
}

bool UIManager::RateUsPanelHasToBeDisplayed() const {
    // The match is exact: with 5 the panel is due in the fifth session, but no longer in the
    // sixth.
    return !m_hasClickedOnRateUs && m_numberOfSessionForPopups == numberOfSessionsToShowRateUsPanel;
}

void UIManager::SetRateUsPanelShown() {
    Preferences::SetInt(kRatedKey, 1);
    m_hasClickedOnRateUs = true;
}

void UIManager::OnAwake() {
    m_hasClickedOnRateUs = Preferences::GetInt(kRatedKey) > 0;
    IncreaseSessionCount();
    if (!ParentsVerificator) ParentsVerificator = FindFirst<CalculatorVerificationV2>();
    if (!PopupPanel) PopupPanel = FindFirst<::PopupPanel>();
    if (!forParentsCanvasTools) forParentsCanvasTools = FindFirst<ForParentsMultimenu>();
}

void UIManager::OnStart() {
    if (PopupPanel) {
        PopupPanel->popupPanelTools.Init();
        PopupPanel->ClosePopup();
    }
    SetModalSortingOrder(PopupPanel);
    SetSortingOrderAndDesactivate(ParentsVerificator);
    SetSortingOrderAndDesactivate(forParentsCanvasTools);
}

void UIManager::OnUpdate() {
    // This has to come before the early return, or the back key would stay taken whenever no block
    // is running.
    if (!Input::IsBackHeld()) m_isBackKeyTaken = false;
    if (!m_calculatorBlockedFor) return;
    *m_calculatorBlockedFor -= Time::Delta();
    if (*m_calculatorBlockedFor <= 0.0f) UnblockCalculator();
}

void UIManager::IncreaseSessionCount() {
    // Capping the stored count one below the limit before adding keeps the sum from overflowing:
    // 41 becomes 42, and the largest int stays as it is.
    m_numberOfSessionForPopups = std::min(Preferences::GetInt(kSessionsKey), std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(kSessionsKey, m_numberOfSessionForPopups);
}

void UIManager::StartFade(CanvasGroup& group, bool isHiding, Routine routine) {
    // Both steps are needed. A show's routine ends as soon as its tween is started, so only KillOf
    // stops that fade, while a routine that is still waiting would go on to switch the panel on or
    // off.
    Tweens::KillOf(group);
    for (const Fade& fade : m_fades) {
        if (fade.group == &group) fade.routine.Stop();
    }
    // Finished fades stay listed until another one starts, which is why HidePanel also asks
    // whether the routine is running.
    std::erase_if(m_fades, [](const Fade& fade) { return !fade.routine.IsRunning(); });
    const RoutineHandle started = Start(std::move(routine));
    m_fades.push_back({&group, started, isHiding});
}

Routine UIManager::ShowPanelInternalCR(Ref<CanvasGroup> group, Callback<> onComplete) {
    // Switching it on and off wakes the panel now, and has it start afresh if it was showing.
    group->SetAlpha(0.0f);
    SetActive(group, true);
    group->GetTransform().SetAsLastSibling();
    SetActive(group, false);
    co_await NextFrame();
    SetActive(group, true);
    Tweens::Fade(group, 1.0f, fadingTime).OnComplete(onComplete);
}

Routine UIManager::HidePanelInternalCR(Ref<CanvasGroup> group) {
    const TweenHandle fade = Tweens::Fade(group, 0.0f, fadingTime);
    // Waiting here keeps the routine running for the whole fade, which is how HidePanel recognises
    // a hide in progress.
    co_await fade;
    SetActive(group, false);
}

}  // namespace PW
