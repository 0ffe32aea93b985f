/*
 * Turns one JSON record into a message with its pages, and tells which picture and which captions
 * those pages would use. The check functions name the accepted kinds and values, and a record has
 * to pass them before FromJson reads it, since the readers convert without testing. Pictures and
 * captions are looked up against Localization at the moment of the call, so the answers can change
 * with the selected language and the imported texts.
 */
#include "menus/online/MessageNotificationElement.h"

#include <algorithm>

#include "engine/locale/Localization.h"
#include "menus/online/ContentServer.h"

using namespace engine;
using Page = MessageNotificationElement::Page;

namespace {

Page ReadPage(const Json& json) {
    Page page;
    page.imageUrl = json["imageUrl"].AsString();
    for (const Json& picture : json["localizedImageUrls"].Items()) {
        page.localizedImageUrls.push_back({picture["language"].AsInt(), picture["localizedThumbnail"].AsString()});
    }
    // The cast tests nothing. It relies on CheckPage having refused numbers without an enumerator,
    // such as 2.
    page.pageType = static_cast<Page::PageType>(json["pageType"].AsInt());
    page.outsideLink = json["outsideLink"].AsString();
    page.sceneToLoadName = json["sceneToLoadName"].AsString();
    // The page's own initial value serves as the fallback, so the default captions are written in
    // the header alone.
    page.topButtonLocKey = json["topButtonLocKey"].AsString(page.topButtonLocKey);
    page.closeButtonLocKey = json["closeButtonLocKey"].AsString(page.closeButtonLocKey);
    page.checkButtonLocKey = json["checkButtonLocKey"].AsString(page.checkButtonLocKey);
    return page;
}

void CheckLocalizedPicture(PW::ContentServer::RecordCheck& picture) {
    picture.Number("language").Text("localizedThumbnail");
}

// The choices must follow PageType. An enumerator that is added there but not here gets its pages
// refused.
void CheckPage(PW::ContentServer::RecordCheck& page) {
    using enum Page::PageType;
    page.Text("imageUrl")
        .Records("localizedImageUrls", CheckLocalizedPicture)
        .Choice("pageType",
                {static_cast<int>(CloseButton), static_cast<int>(CheckLinkButtonAndCloseButton),
                 static_cast<int>(LoadSceneButtonAndCloseButton), static_cast<int>(CheckPlanetButtonAndCloseButtonBVL)})
        .Text("outsideLink")
        .Text("sceneToLoadName")
        .Text("appBundlePlanetToGoToInBVL")
        .Text("topButtonLocKey")
        .Text("closeButtonLocKey")
        .Text("checkButtonLocKey");
}

}  // namespace

// The first entry for the language wins. With entries for languages 1 and 2, language 2 gives the
// second entry's name and language 5 gives imageUrl. The reference points into this page, so it
// must not outlive it.
const std::string& Page::PictureName() const {
    const int selected = static_cast<int>(Localization::Selected());
    const auto localized = std::ranges::find(localizedImageUrls, selected, &LanguagePlusLocalizedThumbnail::language);
    return localized == localizedImageUrls.end() ? imageUrl : localized->localizedThumbnail;
}

void MessageNotificationElement::CheckFields(PW::ContentServer::RecordCheck& record) {
    record.Text("code")
        .Number("uniqueId")
        .Flag("isTest")
        .Records("pages", CheckPage)
        .Record("checker", ConditionsElementChecker::CheckFields);
}

// Returns the first missing key in page order. An empty key is not counted as missing. For a
// single page of type CloseButton only the close caption is looked up.
std::string MessageNotificationElement::MissingCaption() const {
    const auto lacksText = [](const std::string& key) { return !key.empty() && !Localization::Has(key); };
    // The popup shows the pages' tabs only when there are several, and a check button only on a page that has one.
    const bool hasTab = pages.size() > 1;
    for (const Page& page : pages) {
        const bool hasCheckButton = page.pageType != Page::PageType::CloseButton;
        if (lacksText(page.closeButtonLocKey)) return page.closeButtonLocKey;
        if (hasTab && lacksText(page.topButtonLocKey)) return page.topButtonLocKey;
        if (hasCheckButton && lacksText(page.checkButtonLocKey)) return page.checkButtonLocKey;
    }
    return {};
}

MessageNotificationElement MessageNotificationElement::FromJson(const Json& json) {
    std::vector<Page> pages;
    // When the list is absent or longer than kMaxListLength the message ends up with no pages, and
    // the manager then drops it.
    if (const auto records = PW::ContentServer::Records(json["pages"])) {
        std::ranges::transform(*records, std::back_inserter(pages), ReadPage);
    }
    return {
        .code = json["code"].AsString(),
        .uniqueId = json["uniqueId"].AsInt(),
        .isTest = json["isTest"].AsBool(),
        .pages = std::move(pages),
        .checker = ConditionsElementChecker::FromJson(json["checker"]),
    };
}
