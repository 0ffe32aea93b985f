/*
 * Fills the popup with a paged message and carries out what a page's check button does.
 * SetMessageNotificationPanel copies the pages, builds a row of tabs when there are several, and
 * ends in SelectPage, which puts one page's picture, texts and button action on widgets that the
 * pages share. Tab taps come back to SelectPage, while the check button's handlers read the
 * current page through OpenedPage. A tab's place in m_notifTopButtons equals its page's index in
 * m_pages, and the selection depends on that.
 */
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/constants/Scenes.h"
#include "framework/scenes/ScenesManager.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;
using namespace UiTools;
using Page = MessageNotificationElement::Page;

namespace {

// Prefers the image on the button's first child and falls back to a search of its children. The
// search includes inactive objects because SelectPage deactivates the markers of unselected tabs
// and must find them again later.
Image* SelectionMarker(const Button* topButton) {
    if (!topButton) return nullptr;
    const Transform* firstChild = topButton->GetTransform().Child(0);
    Image* marker = firstChild ? firstChild->Get<Image>() : nullptr;
    return marker ? marker : topButton->GetInChildren<Image>(Inactive::Include);
}

/// The name comes from a server.
bool IsPlayableScene(const std::string& name) {
    using namespace SL::Constants::Scenes;
    // The comparison is exact and case-sensitive. A scene missing from this list cannot be opened
    // from a message.
    for (const char* known : {TitleScreen, Garage, Road, Fireworks, Carwash, Pizza, Paintshop}) {
        if (name == known) return true;
    }
    return false;
}

}  // namespace

// The pages are copied, so the caller's element need not outlive the call. Old tab references go
// before the empty check, so neither an empty nor a one-page message keeps the tabs of the one
// before.
void PopupPanel::SetMessageNotificationPanel(const MessageNotificationElement& messageNotification) {
    m_pages = messageNotification.pages;
    m_notifTopButtons.clear();
    if (m_pages.empty()) return Log::Error("Pages for message not found");

    const auto& parts = messageNotificationPanel;
    SetActive(titleInfo.text, false);
    SetActive(titleInfo.topOrange, false);
    for (const SceneObject* part :
         {parts.panel, parts.extraPaddingForButtonsBackground, parts.pageButtonsParent, titleInfo.bottomWhite}) {
        SetActive(part, true);
    }
    SetActive(parts.rawImage, true);
    SetActive(parts.closeButton, true);
    if (baseWhiteBackgroundImage) baseWhiteBackgroundImage->SetEnabled(false);

    const bool hasSeveralPages = m_pages.size() > 1;
    SetActive(parts.topButtonsParent, hasSeveralPages);
    SetActive(parts.extraOrangeTopPanel, hasSeveralPages);
    if (hasSeveralPages) MakeTopButtons();
    // Forced because m_selectedPage may already be 0, from its initial value or from the last
    // message, and an unforced call would then return without filling anything.
    SelectPage(0, true);
}

// Out-of-range indexes are refused even with `force`, which overrides just the check for the page
// already open. m_selectedPage is therefore never negative, and OpenedPage needs to test the upper
// bound alone.
void PopupPanel::SelectPage(int pageIndex, bool force) {
    if (pageIndex < 0 || pageIndex >= std::ssize(m_pages) || (pageIndex == m_selectedPage && !force)) return;
    m_selectedPage = pageIndex;
    for (int i = 0; i < std::ssize(m_notifTopButtons); ++i)
        SetActive(SelectionMarker(m_notifTopButtons[i]), i == pageIndex);

    const Page& page = m_pages[pageIndex];
    const auto& parts = messageNotificationPanel;
    if (parts.rawImage) parts.rawImage->SetTexture(page.imageTexture);
    // An empty key leaves the label's present text in place.
    if (!page.closeButtonLocKey.empty()) SetKey(parts.closeButtonText, page.closeButtonLocKey);
    if (!page.checkButtonLocKey.empty()) SetKey(parts.checkButtonText, page.checkButtonLocKey);
    Rebind(parts.checkButton, CheckAction(page.pageType));
    using enum Page::PageType;
    const bool isForAnotherApp =
        page.pageType == CheckPlanetButtonAndCloseButtonBVL && !PW::Constants::Blorvikland::IsBVL();
    // A CloseButton page gets an empty action from CheckAction, and its button is hidden here.
    // Both are set on every selection, since the previous page may have left the button in another
    // state.
    SetActive(parts.checkButton, page.pageType != CloseButton && !isForAnotherApp);
}

// Points into m_pages, so it must not be kept across ForgetMessage or a new message. ForgetMessage
// does not reset m_selectedPage; the bounds test gives null, as 0 < 0 is false.
const Page* PopupPanel::OpenedPage() const {
    return m_selectedPage < std::ssize(m_pages) ? &m_pages[m_selectedPage] : nullptr;
}

void PopupPanel::ForgetMessage() {
    m_pages.clear();
    if (messageNotificationPanel.rawImage) messageNotificationPanel.rawImage->SetTexture(nullptr);
}

// Works from the tabs' sibling order, not from m_notifTopButtons. With currentPage 1, the second
// tab's dot fades to full alpha and the others to 0, in 0.2 seconds.
void PopupPanel::OnImagesPageChanged(int currentPage) {
    if (!messageNotificationPanel.topButtonsParent) return;
    for (const Transform* tab : messageNotificationPanel.topButtonsParent->GetTransform().Children()) {
        RawImage* dot = tab->Child(0) ? tab->Child(0)->Get<RawImage>() : nullptr;
        Tweens::Fade(dot, tab->SiblingIndex() == currentPage ? 1.0f : 0.0f, 0.2f).SetEase(Ease::InOutSine);
    }
}

void PopupPanel::CheckLink() {
    // Copied, as is the lambda's capture, so the link stays valid if the message is forgotten
    // while the gate is open.
    const std::string link = OpenedPage() ? OpenedPage()->outsideLink : "";
    VerificationPanelTools* gate = PW::UIManager::ParentsVerificationTools();
    if (link.empty() || !gate) return ClosePopup();
    const Action open(kNoOwner, [link] { PW::UIManager::OpenURL(link, false); });
    gate->OpenCalculator(open.Then(Closing()), {}, PW::AppAnalyticsManager::VerifTestResult::visit_website, false);
}

// The popup closes in all cases. An unknown name is logged first, while an empty one passes
// silently.
void PopupPanel::LoadScene() {
    const std::string scene = OpenedPage() ? OpenedPage()->sceneToLoadName : "";
    if (IsPlayableScene(scene)) {
        PW::ScenesManager::Init().FadeAndLoadScene(scene, false, false, true, true);
    } else if (!scene.empty()) {
        Log::Warning("A message leads to the unknown scene '{}'", scene);
    }
    ClosePopup();
}

void PopupPanel::MakeTopButtons() {
    Button* first = messageNotificationPanel.topButtonTemplate;
    Transform* row = first ? first->GetTransform().Parent() : nullptr;
    if (!row) return;
    // The template is itself a tab and stays. Its siblings are copies from an earlier message and
    // would otherwise add to the new row.
    for (const Transform* tab : row->Children()) {
        if (tab != &first->GetTransform()) DestroyObject(tab);
    }
    for (int i = 0; i < std::ssize(m_pages); ++i) {
        // With three pages, the template becomes button_0 and two copies become button_1 and
        // button_2. Each captures its own `i` by value, and the unforced SelectPage makes a tap on
        // the open tab do nothing.
        Button* tab = i == 0 ? first : Instantiate(first, {.parent = row});
        tab->GetObject().SetName(fmt::format("button_{}", i));
        Offer(tab, m_pages[i].topButtonLocKey, {this, [this, i] { SelectPage(i, false); }});
        m_notifTopButtons.emplace_back(tab);
    }
}

Callback<> PopupPanel::CheckAction(Page::PageType pageType) {
    switch (pageType) {
        case Page::PageType::CheckLinkButtonAndCloseButton:
            return {this, &PopupPanel::CheckLink};
        case Page::PageType::LoadSceneButtonAndCloseButton:
            return {this, &PopupPanel::LoadScene};
        case Page::PageType::CheckPlanetButtonAndCloseButtonBVL:
            return {this, &PopupPanel::CheckPlanet};
        default:
            return {};
    }
}
