/*
 * Registers the fields of the popup's sub-panels under text names, so that content can wire them,
 * and holds the logic that two of them need. The picture panel resets itself to one character, one
 * text and no buttons, after which its caller turns on the buttons it wants. The timer panel turns
 * a raw slider value into a stop, and the lowest stop means "off". The structs only refer to scene
 * objects, so showing a panel changes the scene and not the struct.
 */
#include "ui/popup/PopupParts.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "ui/UiTools.h"
#include "ui/mascots/PopupBaseAnimation.h"

using namespace engine;

namespace PopupParts {
namespace {

// A mascot that content left unwired is skipped, so the panel still shows its text. The object is
// activated before it is told to play, because hiding the previous character may have left it
// inactive. A delay of 0 takes the direct Play path.
void Present(PopupBaseAnimation* mascot, float delay) {
    if (!mascot) return;
    SetActive(mascot, true);
    delay > 0.0f ? mascot->PlayAfterTime(delay) : mascot->Play();
}

}  // namespace

// Each string is the field's name in the schema and is tied by hand to the member beside it.
// Renaming a member does not rename its string.
void TitleInfo::Describe(Schema<TitleInfo>& schema) {
    schema.Field("text", &TitleInfo::text)
        .Field("topOrange", &TitleInfo::topOrange)
        .Field("bottomWhite", &TitleInfo::bottomWhite)
        .Field("animationsParent", &TitleInfo::animationsParent)
        .Field("birdAnimation", &TitleInfo::birdAnimation)
        .Field("taupeAnimation", &TitleInfo::taupeAnimation);
}

void ImagePlusTextPanel::Describe(Schema<ImagePlusTextPanel>& schema) {
    schema.Field("panel", &ImagePlusTextPanel::panel)
        .Field("animationsParent", &ImagePlusTextPanel::animationsParent)
        .Field("grumoHappyImage", &ImagePlusTextPanel::grumoHappyImage)
        .Field("lapinAnimation", &ImagePlusTextPanel::lapinAnimation)
        .Field("grumoSadAnimation", &ImagePlusTextPanel::grumoSadAnimation)
        .Field("wifiAnimation", &ImagePlusTextPanel::wifiAnimation)
        .Field("text", &ImagePlusTextPanel::text)
        .Field("longButton", &ImagePlusTextPanel::longButton)
        .Field("shortButton", &ImagePlusTextPanel::shortButton)
        .Field("twoButtonsFirstOne", &ImagePlusTextPanel::twoButtonsFirstOne)
        .Field("twoButtonsSecondOne", &ImagePlusTextPanel::twoButtonsSecondOne);
}

// Can be called again on a panel that is already open: it first clears what an earlier call left
// on, then turns on one character. By the time a mascot plays, the panel is already active.
void ImagePlusTextPanel::Show(PanelAnimation animation, const std::string& bodyTextId) const {
    if (animationsParent) {
        // Only direct children of animationsParent are hidden. A character wired from elsewhere,
        // or a panel without that parent, would keep the old character on beside the new one.
        for (const Transform* character : animationsParent->GetTransform().Children()) SetActive(character, false);
    }
    // All four go off, whichever layout was used before. A caller must therefore activate its
    // buttons after Show, not before.
    for (const Button* button : {longButton, shortButton, twoButtonsFirstOne, twoButtonsSecondOne})
        SetActive(button, false);
    UiTools::SetKey(text, bodyTextId);
    SetActive(panel, true);
    switch (animation) {
        case PanelAnimation::HappyGrumo:
            // A still image, so it is only activated; the other three are mascots that also have
            // to be played.
            return SetActive(grumoHappyImage, true);
        case PanelAnimation::Lapin:
            return Present(lapinAnimation, 0.25f);
        case PanelAnimation::SadGrumo:
            return Present(grumoSadAnimation, 0.5f);
        case PanelAnimation::NoWifi:
            return Present(wifiAnimation, 0.0f);
    }
}

void LanguageListPanel::Describe(Schema<LanguageListPanel>& schema) {
    schema.Field("panel", &LanguageListPanel::panel)
        .Field("leftArrowButton", &LanguageListPanel::leftArrowButton)
        .Field("rightArrowButton", &LanguageListPanel::rightArrowButton)
        .Field("language", &LanguageListPanel::language)
        .Field("validationButton", &LanguageListPanel::validationButton);
}

// Since step and minValue are fields too, content can replace the defaults of 5 and 15, and
// Snapped cannot rely on them.
void TimerPanel::Describe(Schema<TimerPanel>& schema) {
    schema.Field("panel", &TimerPanel::panel)
        .Field("timeCounterText", &TimerPanel::timeCounterText)
        .Field("slider", &TimerPanel::slider)
        .Field("validationButton", &TimerPanel::validationButton)
        .Field("step", &TimerPanel::step)
        .Field("minValue", &TimerPanel::minValue);
}

// With step 5 and minValue 15, 22 gives 5 * round(4.4) = 20, and 13 gives 5 * round(2.6) = 15.
// Anything under 12.5 gives the "off" stop, 10, which Minutes reports as 0. Without that first
// case, 3 would snap to 5, a stop below "off".
int TimerPanel::Snapped(float value) const {
    // At least 1, so that a step of 0 does not lead to a division by zero below.
    const float stepSize = static_cast<float>(std::max(step, 1));
    return value < static_cast<float>(minValue) - stepSize / 2.0f ? minValue - step
                                                                  : step * RoundToInt(value / stepSize);
}

void DisableTimerPanel::Describe(Schema<DisableTimerPanel>& schema) {
    schema.Field("panel", &DisableTimerPanel::panel)
        .Field("text", &DisableTimerPanel::text)
        .Field("validatioButton", &DisableTimerPanel::validatioButton)
        .Field("disableButton", &DisableTimerPanel::disableButton);
}

void RateUsPanel::Describe(Schema<RateUsPanel>& schema) {
    schema.Field("panel", &RateUsPanel::panel)
        .Field("goodFeedbackButton", &RateUsPanel::goodFeedbackButton)
        .Field("goodFeedbackTitle", &RateUsPanel::goodFeedbackTitle)
        .Field("goodFeedbackBody", &RateUsPanel::goodFeedbackBody)
        .Field("badFeedbackButton", &RateUsPanel::badFeedbackButton)
        .Field("badFeedbackTitle", &RateUsPanel::badFeedbackTitle)
        .Field("badFeedbackBody", &RateUsPanel::badFeedbackBody)
        .Field("laterButton", &RateUsPanel::laterButton);
}

void YesNoPanel::Describe(Schema<YesNoPanel>& schema) {
    schema.Field("panel", &YesNoPanel::panel)
        .Field("text", &YesNoPanel::text)
        .Field("acceptButton", &YesNoPanel::acceptButton)
        .Field("cancelButton", &YesNoPanel::cancelButton);
}

void MessageNotificationPanel::Describe(Schema<MessageNotificationPanel>& schema) {
    schema.Field("panel", &MessageNotificationPanel::panel)
        .Field("imagePanel", &MessageNotificationPanel::imagePanel)
        .Field("rawImage", &MessageNotificationPanel::rawImage)
        .Field("extraOrangeTopPanel", &MessageNotificationPanel::extraOrangeTopPanel)
        .Field("extraPaddingForButtonsBackground", &MessageNotificationPanel::extraPaddingForButtonsBackground)
        .Field("topButtonsParent", &MessageNotificationPanel::topButtonsParent)
        .Field("topButtonTemplate", &MessageNotificationPanel::topButtonTemplate)
        .Field("pageButtonsParent", &MessageNotificationPanel::pageButtonsParent)
        .Field("closeButton", &MessageNotificationPanel::closeButton)
        .Field("closeButtonText", &MessageNotificationPanel::closeButtonText)
        .Field("checkButton", &MessageNotificationPanel::checkButton)
        .Field("checkButtonText", &MessageNotificationPanel::checkButtonText);
}

}  // namespace PopupParts
