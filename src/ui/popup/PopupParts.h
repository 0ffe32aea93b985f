#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class RawImage;
class Slider;
}  // namespace engine

class PopupBaseAnimation;

/// The parts of the shared popup, as content wires them. Each sub-panel is shown or hidden as a whole by its `panel`.
namespace PopupParts {

using ObjectRef = engine::Ref<engine::SceneObject>;
using ButtonRef = engine::Ref<engine::Button>;
using LabelRef = engine::Ref<engine::Label>;
using MascotRef = engine::Ref<PopupBaseAnimation>;

struct TitleInfo {
    LabelRef text;
    ObjectRef topOrange, bottomWhite, animationsParent;
    MascotRef birdAnimation, taupeAnimation;

    static void Describe(engine::Schema<TitleInfo>& schema);
};

struct ImagePlusTextPanel {
    enum class PanelAnimation { HappyGrumo, Lapin, SadGrumo, NoWifi };

    ObjectRef panel, animationsParent, grumoHappyImage;
    MascotRef lapinAnimation, grumoSadAnimation, wifiAnimation;
    LabelRef text;
    ButtonRef longButton, shortButton, twoButtonsFirstOne, twoButtonsSecondOne;

    static void Describe(engine::Schema<ImagePlusTextPanel>& schema);
    /// With that character and text, and no button yet.
    void Show(PanelAnimation animation, const std::string& bodyTextId) const;
};

struct LanguageListPanel {
    ObjectRef panel;
    ButtonRef leftArrowButton, rightArrowButton, validationButton;
    LabelRef language;

    static void Describe(engine::Schema<LanguageListPanel>& schema);
};

struct TimerPanel {
    ObjectRef panel;
    LabelRef timeCounterText;
    engine::Ref<engine::Slider> slider;
    ButtonRef validationButton;
    // Minutes. One step below the least stands for "off".
    int step = 5;
    int minValue = 15;

    static void Describe(engine::Schema<TimerPanel>& schema);
    /// The stop of the slider that is nearest to a value.
    int Snapped(float value) const;
    /// 0 for off.
    int Minutes(float value) const { return Snapped(value) < minValue ? 0 : Snapped(value); }
};

struct DisableTimerPanel {
    ObjectRef panel;
    LabelRef text;
    ButtonRef validatioButton, disableButton;

    static void Describe(engine::Schema<DisableTimerPanel>& schema);
};

struct RateUsPanel {
    ObjectRef panel;
    ButtonRef goodFeedbackButton, badFeedbackButton, laterButton;
    LabelRef goodFeedbackTitle, goodFeedbackBody, badFeedbackTitle, badFeedbackBody;

    static void Describe(engine::Schema<RateUsPanel>& schema);
};

struct YesNoPanel {
    ObjectRef panel;
    LabelRef text;
    ButtonRef acceptButton, cancelButton;

    static void Describe(engine::Schema<YesNoPanel>& schema);
};

struct MessageNotificationPanel {
    ObjectRef panel, imagePanel, extraOrangeTopPanel, extraPaddingForButtonsBackground, topButtonsParent,
        pageButtonsParent;
    engine::Ref<engine::RawImage> rawImage;
    /// The first page's tab, which is copied for the others. Its first child marks it as selected.
    ButtonRef topButtonTemplate;
    ButtonRef closeButton, checkButton;
    LabelRef closeButtonText, checkButtonText;

    static void Describe(engine::Schema<MessageNotificationPanel>& schema);
};

}  // namespace PopupParts
