/*
 * Runs the parents' area as three tabs, of which one is open at a time, with a gate in front of
 * two. The static Open notes the wanted tab and opens the canvas; OnPanelOpened then picks that
 * tab. Tab buttons and the opening itself go through the same methods, so both end in Select.
 * m_checkedCalculator carries the passed gate from one tab to the next until the panel closes.
 */
#include "menus/parents/ForParentsMultimenu.h"

#include "engine/core/Core.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "menus/online/NewsManager.h"
#include "menus/parents/RateUsPrompts.h"
#include "ui/UIManager.h"
#include "ui/UiSounds.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"

using namespace engine;
using PW::UIManager;

ENGINE_TYPE(ForParentsMultimenu);

namespace {

constexpr char kAboutMenuOpenedNumberOfTimes[] = "aboutMenuOpenedNumberOfTimes";

}  // namespace

void ForParentsMultimenu::Submenu::Describe(Schema<Submenu>& schema) {
    schema.Field("menu", &Submenu::menu)
        .Field("button", &Submenu::button)
        .Field("titleText", &Submenu::titleText)
        .Field("titleSelectedImage", &Submenu::titleSelectedImage);
}

// Replaces nothing in the tab itself, so it works on a const Submenu: only the button gets the
// listener.
void ForParentsMultimenu::Submenu::SetButtonAction(Callback<> action) const {
    UiTools::Listen(button, std::move(action));
}

// The title text and the marker image are optional. Closing passes white as the title color,
// whatever the selected color is.
void ForParentsMultimenu::Submenu::Show(bool isOpen, Color titleColor) const {
    SetActive(menu, isOpen);
    if (titleText) titleText->SetColor(titleColor);
    if (titleSelectedImage) titleSelectedImage->SetEnabled(isOpen);
}

void ForParentsMultimenu::Describe(Schema<ForParentsMultimenu>& schema) {
    schema.Inherit<ForParentsBase>()
        .Field("newsMenu", &ForParentsMultimenu::newsMenu)
        .Field("aboutMenu", &ForParentsMultimenu::aboutMenu)
        .Field("settingsMenu", &ForParentsMultimenu::settingsMenu)
        .Field("selectedMenuColor", &ForParentsMultimenu::selectedMenuColor)
        .Field("openRateUsWhenAboutMenuOpened", &ForParentsMultimenu::openRateUsWhenAboutMenuOpened)
        .Field("numOfTimesToOpenToShowRateUsPopup", &ForParentsMultimenu::numOfTimesToOpenToShowRateUsPopup)
        .Action("OpenNewsMenu", &ForParentsMultimenu::OpenNewsMenu)
        .Action("OpenAboutMenu", &ForParentsMultimenu::OpenAboutMenu)
        .Action("OpenSettingsMenu", &ForParentsMultimenu::OpenSettingsMenu);
}

void ForParentsMultimenu::Open(SubmenuType menuToOpen, bool useCalculator, CanvasTween tween) {
    ForParentsMultimenu* area = UIManager::ForParentsTools();
    if (!area) return;
    // Set before the canvas opens, because OnPanelOpened reads it to choose the tab.
    area->m_menuToOpen = menuToOpen;
    // The qualified name is needed: the static Open of this class hides the inherited one.
    area->CanvasTools::Open(useCalculator, VerifTestResult::open_forparents, tween);
}

void ForParentsMultimenu::OpenNewsMenu() {
    UpdateNewsTitleLocalization();
    Select(newsMenu);
    if (auto* news = PW::NewsManager::Instance()) news->SetNewsAsRead();
}

// Selecting and counting both sit in the gated action, so a press that does not get past the gate
// changes no tab and is not counted.
void ForParentsMultimenu::OpenAboutMenu() {
    BehindGate({this, [this] {
                    Select(aboutMenu);
                    if (openRateUsWhenAboutMenuOpened) CountAboutOpening();
                }});
}

void ForParentsMultimenu::OpenSettingsMenu() {
    BehindGate({this, [this] { Select(settingsMenu); }});
}

void ForParentsMultimenu::UpdateNewsTitleLocalization() {
    UiTools::SetKey(newsMenu.titleText, "OTHER-GAMES-OUR_APPS");
}

void ForParentsMultimenu::OnStart() {
    // Attaches the link buttons of the base class, which would otherwise stay without actions.
    ForParentsBase::OnStart();
    if (auto* manager = UIManager::Instance()) manager->SetThisAsForParentsCanvas(this);
    UpdateNewsTitleLocalization();
    newsMenu.SetButtonAction({this, &ForParentsMultimenu::OpenNewsMenu});
    aboutMenu.SetButtonAction({this, &ForParentsMultimenu::OpenAboutMenu});
    settingsMenu.SetButtonAction({this, &ForParentsMultimenu::OpenSettingsMenu});
}

void ForParentsMultimenu::OnPanelOpened() {
    // Opened on about or settings, the visit starts with the gate passed, so the call below runs
    // its action at once. Opened on news, it starts unpassed, and the first press on another tab
    // asks.
    m_checkedCalculator = m_menuToOpen == SubmenuType::about || m_menuToOpen == SubmenuType::settings;
    if (!m_checkedCalculator) return OpenNewsMenu();
    m_menuToOpen == SubmenuType::about ? OpenAboutMenu() : OpenSettingsMenu();
}

void ForParentsMultimenu::BehindGate(Callback<> action) {
    if (m_checkedCalculator) return action();
    // The flag is set ahead of the action. After one pass, switching between about and settings
    // asks no more during this visit.
    const Callback<> remember(this, [this] { m_checkedCalculator = true; });
    VerificationPanelTools::Ask(VerifTestResult::open_forparents, remember.Then(action));
}

// The tab must be one of the three members, since the others are told apart by address. The color
// is handed over before Open, which paints the title with it.
void ForParentsMultimenu::Select(Submenu& tab) {
    for (const Submenu* other : {&newsMenu, &aboutMenu, &settingsMenu}) {
        if (other != &tab) other->Close();
    }
    tab.SetSelectedColor(selectedMenuColor);
    tab.Open();
    PlayUiSound(&SoundManagerSettings::PlayOpenMenuButtonSound);
}

// The count is kept in the preferences and goes up with each selection of the tab, even if it is
// already open. The test is for equality, so with the default of 2 the first opening stores 1, the
// second stores 2 and makes the offer, and the third stores 3 and makes none.
void ForParentsMultimenu::CountAboutOpening() const {
    const int openings = Preferences::GetInt(kAboutMenuOpenedNumberOfTimes) + 1;
    Preferences::SetInt(kAboutMenuOpenedNumberOfTimes, openings);
    if (openings == numOfTimesToOpenToShowRateUsPopup) OfferRateUsOnce();
}
