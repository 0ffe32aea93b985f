#pragma once

#include "engine/core/Component.h"

/// Has the button of its object open one kind of popup.
class OpenPopupOnClick : public engine::Component {
public:
    enum class PopupPanel { no_internet = 4, rate_us, update_mandatory, update_optional, get_notifs, wickle };

    PopupPanel panel = PopupPanel::no_internet;

    static void Describe(engine::Schema<OpenPopupOnClick>& schema);
    void OpenPopup();

private:
    void OnStart() override;
};
