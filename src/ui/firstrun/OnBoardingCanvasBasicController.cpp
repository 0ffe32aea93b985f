/*
 * Steps through pages by fading the old one out and the new one in, either on a tab click or when
 * a timer runs out. Both ways end in SelectOnBoardingPage, which moves the index at once and
 * leaves the new look to FadeInSelectedPage, called directly or when the thumbnail has faded out.
 * Closing stores a preference and destroys the object, and OnDestroy then tells the UIManager that
 * the screen is no longer open.
 */
#include "ui/firstrun/OnBoardingCanvasBasicController.h"

#include "engine/core/Core.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/constants/PreferenceKeys.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PW::OnBoardingCanvasBasicController);

namespace PW {
namespace {

using Page = OnBoardingCanvasBasicController::OnBoardingPage;

constexpr float kFadeTime = 0.25f;

/// In place of any fade that it is still in.
template <class Part>
TweenHandle FadeTo(Part* part, float alpha) {
    // Without this, an older fade on the same part could go on pulling its alpha towards another
    // value.
    Tweens::KillOf(part);
    return Tweens::Fade(part, alpha, kFadeTime).SetEase(Ease::InOutSine);
}

void TintTab(const Page& page, Color color) {
    Tweens::KillOf(page.buttonText);
    Tweens::Tint(page.buttonText, color, kFadeTime).SetEase(Ease::InOutSine);
}

void SetSelectedGroupsInactive(const Page& page) {
    if (page.buttonText) page.buttonText->SetColor(page.unselectedColor);
    for (CanvasGroup* group : page.selectedGroups) {
        // Alpha goes to zero as well as the group being switched off, so that its first fade in
        // starts from invisible.
        if (group) group->SetAlpha(0.0f);
        SetActive(group, false);
    }
}

void FadeOut(const Page& page) {
    TintTab(page, page.unselectedColor);
    // A group is switched off when its fade is complete, since doing it now would make it vanish
    // at once.
    for (CanvasGroup* group : page.selectedGroups)
        FadeTo(group, 0.0f).OnComplete({group, [group] { SetActive(group, false); }});
}

}  // namespace

void OnBoardingCanvasBasicController::OnBoardingPage::Describe(Schema<OnBoardingPage>& schema) {
    schema.Field("button", &OnBoardingPage::button)
        .Field("buttonText", &OnBoardingPage::buttonText)
        .Field("unselectedColor", &OnBoardingPage::unselectedColor)
        .Field("thumbnailSprite", &OnBoardingPage::thumbnailSprite)
        .Field("selectedGroups", &OnBoardingPage::selectedGroups);
}

void OnBoardingCanvasBasicController::Describe(Schema<OnBoardingCanvasBasicController>& schema) {
    schema.Field("thumbnailImage", &OnBoardingCanvasBasicController::thumbnailImage)
        .Field("closeButtons", &OnBoardingCanvasBasicController::closeButtons)
        .Field("autoPlay", &OnBoardingCanvasBasicController::autoPlay)
        .Field("timeToChangeScreen", &OnBoardingCanvasBasicController::timeToChangeScreen)
        .Field("startExtraTime", &OnBoardingCanvasBasicController::startExtraTime)
        .Field("pages", &OnBoardingCanvasBasicController::pages)
        .Action("SelectOnBoardingPage", &OnBoardingCanvasBasicController::SelectOnBoardingPage)
        .Action("SelectNextPage", &OnBoardingCanvasBasicController::SelectNextPage)
        .Action("Close", &OnBoardingCanvasBasicController::Close)
        .Action("ResetOnBoarding", &OnBoardingCanvasBasicController::ResetOnBoarding);
}

void OnBoardingCanvasBasicController::SelectOnBoardingPage(int index) {
    // Comes before the check on purpose of the timer: clicking the tab that is already selected
    // changes no page but gives it its full time again.
    m_time = 0.0f;
    if (index < 0 || index >= std::ssize(pages) || index == m_selectedPage) return;
    // The index changes before the fades run, and FadeInSelectedPage reads it when it is called.
    // If page 2 is chosen while the picture is still fading out for page 1, page 2 is what
    // appears.
    const int last = std::exchange(m_selectedPage, index);
    if (last >= 0) FadeOut(pages[last]);
    // On the first selection, or without a thumbnail, there is no picture to fade out first.
    if (last < 0 || !thumbnailImage) return FadeInSelectedPage();
    FadeTo(thumbnailImage.Get(), 0.0f).OnComplete({this, &OnBoardingCanvasBasicController::FadeInSelectedPage});
}

void OnBoardingCanvasBasicController::SelectNextPage() {
    // Wraps round to the first page: with three pages, 2 is followed by 0. With a single page the
    // same index comes back, which just restarts the timer.
    SelectOnBoardingPage(m_selectedPage + 1 < std::ssize(pages) ? m_selectedPage + 1 : 0);
}

void OnBoardingCanvasBasicController::Close() {
    // An empty list stops whatever may still run before the object is gone: FadeInSelectedPage
    // returns early, and every index is out of range.
    pages.clear();
    Preferences::SetInt(Constants::PreferenceKeys::kOnBoardingShown, 1);
    GetObject().Destroy();
}

void OnBoardingCanvasBasicController::ResetOnBoarding() {
    Preferences::SetInt(Constants::PreferenceKeys::kOnBoardingShown, 0);
}

void OnBoardingCanvasBasicController::OnStart() {
    // Bound before the check for pages, so that a screen without pages can still be closed.
    UiTools::Listen(closeButtons, {this, &OnBoardingCanvasBasicController::Close});
    if (pages.empty()) return Log::Error("No pages found!");
    for (int i = 0; i < std::ssize(pages); ++i) {
        UiTools::Listen(pages[i].button, {this, [this, i] { SelectOnBoardingPage(i); }});
        // Page 0 is left out because it is selected right below.
        if (i > 0) SetSelectedGroupsInactive(pages[i]);
    }
    SelectOnBoardingPage(0);
    // Has to follow the selection, which sets the timer to zero. Starting at -3, a limit of 4.5
    // gives the first page 7.5 seconds.
    m_time -= startExtraTime;
}

void OnBoardingCanvasBasicController::OnUpdate() {
    if (!autoPlay) return;
    m_time += Time::Delta();
    if (m_time > timeToChangeScreen) SelectNextPage();
}

void OnBoardingCanvasBasicController::OnDestroy() {
    if (auto* manager = UIManager::Instance()) manager->onBoardingScreenIsOpen = false;
}

void OnBoardingCanvasBasicController::FadeInSelectedPage() {
    if (pages.empty()) return;
    const Page& page = pages[m_selectedPage];
    if (thumbnailImage) thumbnailImage->SetGraphic(page.thumbnailSprite);
    FadeTo(thumbnailImage.Get(), 1.0f);
    TintTab(page, kWhite);
    for (CanvasGroup* group : page.selectedGroups) {
        SetActive(group, true);
        FadeTo(group, 1.0f);
    }
}

}  // namespace PW
