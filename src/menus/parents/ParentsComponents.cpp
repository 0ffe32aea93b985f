/*
 * Holds small, independent components for the parents' menus. One has actions that do nothing, one
 * turns a button into a way to the news tab, and one decides on waking whether its object stays
 * active in the current app.
 */
#include "menus/parents/ParentsComponents.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "ui/UiTools.h"

using namespace engine;
namespace Apps = PW::Constants::Apps;

ENGINE_TYPE(ForParentsSettingsController);
ENGINE_TYPE(OpenForParentsMenuOnClick);
ENGINE_TYPE(SetActiveDependingOnApp);

void ForParentsSettingsController::Describe(Schema<ForParentsSettingsController>& schema) {
    schema.Action("OpenOnBoardingButtonClicked", &ForParentsSettingsController::OpenOnBoardingButtonClicked)
        .Action("OpenStartSurvey", &ForParentsSettingsController::OpenStartSurvey);
}

void OpenForParentsMenuOnClick::OnStart() {
    using Area = ForParentsMultimenu;
    const auto open = [] { Area::Open(Area::SubmenuType::news, true, Area::CanvasTween::fromBottom); };
    UiTools::Listen(Get<Button>(), {this, open});
}

void SetActiveDependingOnApp::Describe(Schema<SetActiveDependingOnApp>& schema) {
    schema.Field("setNotActiveInApps", &SetActiveDependingOnApp::setNotActiveInApps)
        .Field("ActiveInApps", &SetActiveDependingOnApp::ActiveInApps)
        .Field("ActiveInAppsWithCode", &SetActiveDependingOnApp::ActiveInAppsWithCode);
}

void SetActiveDependingOnApp::OnWake() {
    const std::string code = Apps::AppBundlesCode();
    // A match in either list is enough. The entries of the first are converted to their code
    // strings, so both are compared with the same text.
    const bool isListed = std::ranges::count(ActiveInApps, code, &Apps::GetAppCodeAsString) > 0 ||
                          std::ranges::count(ActiveInAppsWithCode, code) > 0;
    // The flag inverts the result: a listed app gives active with the flag off and inactive with
    // it on. If both lists are empty, the object is active only with the flag on.
    GetObject().SetActive(isListed != setNotActiveInApps);
}
