#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/constants/Apps.h"

/// The settings tab. This game has neither of the two screens that its actions lead to in the maker's other apps.
class ForParentsSettingsController : public engine::Component {
public:
    static void Describe(engine::Schema<ForParentsSettingsController>& schema);
    void OpenOnBoardingButtonClicked() {}
    void OpenStartSurvey() {}
};

/// Makes the button on its object ask the gate and open the parents' area on the news.
class OpenForParentsMenuOnClick : public engine::Component {
private:
    void OnStart() override;
};

/// Keeps its object only in the listed apps, or in all but those.
class SetActiveDependingOnApp : public engine::Component {
public:
    bool setNotActiveInApps = false;
    std::vector<PW::Constants::Apps::CurrentAppName> ActiveInApps;
    std::vector<std::string> ActiveInAppsWithCode;

    static void Describe(engine::Schema<SetActiveDependingOnApp>& schema);

private:
    void OnWake() override;
};
