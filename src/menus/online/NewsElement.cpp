#include "menus/online/NewsElement.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/constants/Store.h"
#include "framework/functions/Store.h"
#include "menus/online/ContentServer.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;
using PW::UIManager;
using NewsButton = NewsElement::NewsButton;

namespace {

constexpr char kOkKey[] = "CAT-OK";

NewsElement::NewsInfo ReadInfo(const Json& json) {
    return {
        .panelType = static_cast<NewsElement::NewsPanelType>(json["panelType"].AsInt()),
        .titleKey = json["titleKey"].AsString("NEWS-[CODE]-APP-TITLE"),
        .subtitleKey = json["subtitleKey"].AsString("NEWS-[CODE]-APP-DESCRIPTION"),
        .thumbnailKey = json["thumbnailKey"].AsString("NEWS-[CODE]-APP-THUMBNAIL"),
        .videoTrailerKey = json["videoTrailerKey"].AsString("NEWS-[CODE]-APP-TRAILER"),
        .iconNameWithoutExtension = json["iconNameWithoutExtension"].AsString("news_[code]_app_icon"),
    };
}

// The caller decides whether a button shows when the record does not say: the main one does, the
// secondary one does not.
NewsButton ReadButton(const Json& json, bool showsByDefault) {
    return {
        .hasButton = json["hasButton"].AsBool(showsByDefault),
        .localizationKey = json["localizationKey"].AsString("CAT-GET_NOW"),
        .buttonAction = static_cast<NewsElement::ButtonAction>(json["buttonAction"].AsInt()),
        .androidLink = json["androidLink"].AsString(),
        .amazonLink = json["amazonLink"].AsString(),
        .useUtmLink = json["useUtmLink"].AsBool(true),
    };
}

void CheckInfo(PW::ContentServer::RecordCheck& info) {
    // The numbers follow the order of NewsPanelType, 0 for longPanel and 1 for shortPanel.
    // Reordering the enumerators would change what existing records mean.
    info.Choice("panelType", {0, 1})
        .Text("titleKey")
        .Text("subtitleKey")
        .Text("thumbnailKey")
        .Text("videoTrailerKey")
        .Text("iconNameWithoutExtension");
}

void CheckButton(PW::ContentServer::RecordCheck& button) {
    button.Flag("hasButton")
        .Text("localizationKey")
        .Choice("buttonAction", {0, 1, 2})
        .Text("androidLink")
        .Text("amazonLink")
        .Text("iosLink")
        .Number("appToOpenBVL")
        .Flag("useUtmLink");
}

/// What a card shows of its item: a title, a subtitle and a picture, each when the item names one. Its buttons alone
/// say nothing, and the keys that stand in for absent ones name no text.
bool NamesSomethingToShow(const Json& record) {
    const Json& info = record["info"];
    return !info["titleKey"].AsString().empty() || !info["subtitleKey"].AsString().empty() ||
           !info["thumbnailKey"].AsString().empty();
}

}  // namespace

NewsElement NewsElement::FromJson(const Json& json) {
    return {
        .code = json["code"].AsString(),
        .uniqueId = json["uniqueId"].AsInt(),
        .isTest = json["isTest"].AsBool(),
        .info = ReadInfo(json["info"]),
        .mainButton = ReadButton(json["mainButton"], true),
        .secondaryButton = ReadButton(json["secondaryButton"], false),
        .checker = ConditionsElementChecker::FromJson(json["checker"]),
        .source = json,
    };
}

void NewsElement::CheckFields(PW::ContentServer::RecordCheck& record) {
    record.Text("code")
        .Number("uniqueId")
        .Flag("isTest")
        .Record("info", CheckInfo)
        .Record("mainButton", CheckButton)
        .Record("secondaryButton", CheckButton)
        .Record("checker", ConditionsElementChecker::CheckFields)
        .Required("uniqueId")
        .Whole(NamesSomethingToShow, "it names no title, subtitle or picture");
}

bool NewsElement::IsInRange() const {
    Log::Info("Debug", "{}: checking range", code);
    // A test item is ruled out before its conditions are evaluated.
    const bool isInRange = !isTest && checker.IsInRange();
    Log::Info("Debug", "{} is in range: {}", code, isInRange ? "True" : "False");
    return isInRange;
}

bool NewsElement::HasTitleText() const {
    // An item with no title key passes, as there is no key that could show in the title's place.
    if (info.titleKey.empty() || Localization::Has(info.titleKey)) return true;
    Log::Warning("The news item {} of id {} is left out: its title {} is not among the texts", code, uniqueId,
                 info.titleKey);
    return false;
}

void NewsButton::SetupButton(Button* button, Label* text) {
    label = text;
    if (!button) return Log::Error("No button assigned!");
    SetActive(button, hasButton && Localization::Has(CaptionKey()));
    Localize(text);
    // The copy is made now, so later changes to this object do not reach the click until
    // SetupButton runs again.
    button->Rebind({button, [copy = *this] { copy.OnClicked(); }});
}

void NewsButton::Localize(Label* text) const {
    UiTools::SetKey(text, CaptionKey());
}

void NewsButton::OnLocalize() const {
    Localize(label);
}

void NewsButton::OpenLink() const {
    // An empty link is no error here: the click simply does nothing.
    if (!LinkForThisStore().empty()) OpenBehindGate(LinkForThisStore());
}

// Here the store's link field holds a text key, and the address is that key's text, so it can
// differ by language. A key without a text is logged and the gate is not opened.
void NewsButton::OpenLocalizedLink() const {
    if (!Localization::Has(LinkForThisStore())) return Log::Error("Broken link ");
    OpenBehindGate(Localization::Get(LinkForThisStore()));
}

void NewsButton::OpenRateUsPopup() {
    if (PopupPanelTools* popup = UIManager::PopupTools()) popup->OpenRateUsPanelWithCalculator();
}

void NewsButton::OnClicked() const {
    // There is no default case; CheckButton has limited the action to these three values.
    switch (buttonAction) {
        case ButtonAction::OpenLink:
            return OpenLink();
        case ButtonAction::OpenLocalizedLink:
            return OpenLocalizedLink();
        case ButtonAction::OpenRateUsPopup:
            return OpenRateUsPopup();
    }
}

std::string NewsButton::CaptionKey() const {
    // An empty key becomes CAT-OK, whereas an absent one has already become CAT-GET_NOW in
    // ReadButton.
    return localizationKey.empty() ? kOkKey : localizationKey;
}

const std::string& NewsButton::LinkForThisStore() const {
    // Every platform other than Amazon's uses androidLink. The reference is into this button and
    // must not outlive it.
    return PW::Constants::Store::IsAmazonPlatform() ? amazonLink : androidLink;
}

void NewsButton::OpenBehindGate(std::string link) const {
    // The suffix is appended as it is, to plain and localized links alike. The link is taken by
    // value for this, and the callback keeps its own copy, since the answer may come after this
    // function has returned.
    if (useUtmLink) link += PW::Functions::Store::GetNewsUTM();
    Log::Info("Network", "Opening link: {}", link);
    VerificationPanelTools::Ask(PW::AppAnalyticsManager::VerifTestResult::visit_website,
                                {kNoOwner, [link] { UIManager::OpenURL(link, false); }});
}
