/*
 * Shows a message at full opacity, holds it for displayTime seconds and then fades it over
 * fadeTime.
 */
#include "ui/popup/DisplayPanel.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

using namespace engine;

ENGINE_TYPE(SL::DisplayPanel);

namespace SL {

void DisplayPanel::Describe(Schema<DisplayPanel>& schema) {
    schema.Field("displayText", &DisplayPanel::displayText)
        .Field("displayTime", &DisplayPanel::displayTime)
        .Field("fadeTime", &DisplayPanel::fadeTime)
        .Action("DisplayMessage", &DisplayPanel::DisplayMessage);
}

void DisplayPanel::DisplayMessage(const std::string& message) {
    if (!displayText) return;
    displayText->SetText(message);
    // Stops the fade of the message before, which would otherwise run on and hide the new text too
    // early.
    Tweens::KillOf(displayText);
    Tweens::Fade(displayText, 0.0f, fadeTime).From(1.0f).SetDelay(displayTime).SetEase(Ease::Linear);
}

}  // namespace SL
