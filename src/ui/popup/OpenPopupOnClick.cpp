/*
 * Links the button on the same object to one of six popups, chosen by the panel field. OnStart
 * adds the listener, and the schema also offers OpenPopup as an action.
 */
#include "ui/popup/OpenPopupOnClick.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;

ENGINE_TYPE(OpenPopupOnClick);

void OpenPopupOnClick::Describe(Schema<OpenPopupOnClick>& schema) {
    schema.Field("panel", &OpenPopupOnClick::panel).Action("OpenPopup", &OpenPopupOnClick::OpenPopup);
}

void OpenPopupOnClick::OpenPopup() {
    PopupPanelTools* tools = PW::UIManager::PopupTools();
    // PopupTools can give null, and then the tap only logs an error.
    if (!tools) return Log::Error("Could not open popup panel");
    // There is no default case, so a new PopupPanel value opens nothing until it gets a case of
    // its own.
    switch (panel) {
        case PopupPanel::no_internet:
            return tools->OpenNoInternetPanel();
        case PopupPanel::rate_us:
            return tools->OpenRateUsPanelWithCalculator();
        case PopupPanel::update_mandatory:
            return tools->OpenUpdateMandatoryPanel();
        case PopupPanel::update_optional:
            return tools->OpenUpdatOptionalPanel();
        case PopupPanel::get_notifs:
            return tools->OpenGetNotificationsPanel();
        case PopupPanel::wickle:
            return tools->OpenWaitingWickle(true);
    }
}

void OpenPopupOnClick::OnStart() {
    UiTools::Listen(Get<Button>(), {this, &OpenPopupOnClick::OpenPopup});
}
