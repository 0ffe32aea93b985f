/*
 * Reads the maker's other apps from a task board and makes a tile for each suitable one. A board
 * list stands for an app, and its cards, recognised by their labels, carry the package, store
 * link, pictures and texts. One routine works through the lists in turn: it gathers an app, drops
 * it if something needed is missing, fetches its pictures, puts the tile in the container and then
 * offers it to the listener. Tiles wait in a queue until a listener is set. The container and a
 * tile can vanish during a wait, so they are tested again afterwards.
 */
#include "menus/online/OtherGameManagerBasic.h"

#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/constants/Store.h"
#include "menus/online/OtherGameContainerBasic.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(PW::OtherGameManagerBasic);

namespace PW {
namespace {

using TaskBoard::Item;
using Manager = OtherGameManagerBasic;

constexpr std::size_t kSchemeLength = std::string_view("http://").size();
/// What stands between the scheme and the id in a package attachment.
constexpr std::size_t kPackagePrefixLength = 14;
constexpr std::string_view kTextSeparator = "::";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string WithoutFirst(std::size_t count, const std::string& text) {
    // The clamp matters: substr throws when the start lies beyond the end, whereas this gives an
    // empty string.
    return text.substr(std::min(count, text.size()));
}

// The text to replace must not be empty, or the loop would never advance. Text put in is not
// searched again: "a.b.c" with "." and "_" gives "a_b_c".
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

/// That field of the first item in which it names the selected language; else empty.
std::string DetectCorrectLanguage(const std::vector<Item>& items, std::string Item::*field) {
    for (const Item& item : items) {
        if (Contains(item.*field, LanguageName(Localization::Selected()))) return item.*field;
    }
    return {};
}

/// Entries read "French::The text".
std::string LocalizedEntry(const std::vector<Item>& checklists) {
    if (checklists.empty()) return {};
    const std::string entry = DetectCorrectLanguage(checklists.front().checkItems, &Item::name);
    const std::size_t separator = entry.find(kTextSeparator);
    // In "French::The text" the separator is at 6, so the text starts at 8. An entry without one
    // gives an empty string.
    return separator == entry.npos ? std::string() : entry.substr(separator + kTextSeparator.size());
}

template <class T>
T* ComponentAt(const Transform* transform) {
    return transform ? transform->Get<T>() : nullptr;
}

}  // namespace

void Manager::Describe(Schema<Manager>& schema) {
    schema.Field("ApplicationPrefix", &Manager::ApplicationPrefix)
        .Field("LabelForName", &Manager::LabelForName)
        .Field("LabelForTitle", &Manager::LabelForTitle)
        .Field("LabelForThumbnail", &Manager::LabelForThumbnail)
        .Field("LabelForNew", &Manager::LabelForNew)
        .Field("LabelForPackage", &Manager::LabelForPackage)
        .Field("LabelForLanguages", &Manager::LabelForLanguages)
        .Field("LabelForIcon", &Manager::LabelForIcon)
        .Field("LabelForTitleDescription", &Manager::LabelForTitleDescription)
        .Field("LabelForTextDescription", &Manager::LabelForTextDescription)
        .Field("OtherGameTemplate", &Manager::OtherGameTemplate)
        .Field("OtherGameTextTemplate", &Manager::OtherGameTextTemplate);
}

void Manager::InitializeOtherGames(OtherGameContainerBasic& container, bool forceDownload) {
    Log::Info("Network", "initialize other games called");
    m_otherGameList.clear();
    m_container = &container;
    // A forced call leaves the flag alone because the && stops first; an unforced one goes on only
    // while the flag is set, and clears it.
    if (!forceDownload && !std::exchange(m_isFirstIteration, false)) return;
    if (!TaskBoard::IsConfigured()) return Log::Info("Network", "No task board is set: the download is not started");
    m_download = Start(Download());
}

void Manager::SetOnOtherGameInstancied(TileAction callback) {
    OnOtherGameInstancied.Clear();
    OnOtherGameInstancied.Add(std::move(callback));
    HandOverTiles();
}

void Manager::HandOverTiles() {
    if (OnOtherGameInstancied.IsEmpty()) return;
    // The queue is emptied before the calls, so a tile is offered once even if a callback leads
    // back here.
    for (SceneObject* tile : std::exchange(m_otherGameList, {})) {
        if (tile) OnOtherGameInstancied.Invoke(*tile);
    }
}

void Manager::OpenStoreForItem(const std::string& storeLink, const std::string& productIdentifier) {
    GAManager::LogOtherGamesClick(productIdentifier);
    UIManager::OpenStore(storeLink, /*useCalculator=*/true, productIdentifier, /*checkInternetConnection=*/false);
}

Routine Manager::Download() {
    const TaskBoard::Reply lists = co_await TaskBoard::Lists();
    if (!lists) co_return;

    m_isIconTaken = false;
    for (const Item& list : *lists) {
        std::optional<App> app = co_await ReadApp(list);
        // A failed request or a lost container ends the whole download, keeping the tiles made so
        // far; an app that is merely unfit is passed over by the next line.
        if (!app || !m_container) co_return;
        if (app->storeLink.empty() || app->isIncomplete || app->isUnsuitable) continue;

        if (!app->icon.empty()) {
            if (!m_container->otherGamesIcon) Log::Info("Network", "The icon image is not set");
            // Not awaited, so the icon loads while the tiles go on.
            Start(DownloadTextureAndSet(app->icon, m_container->otherGamesIcon));
        }
        // Both texts are set before GeneratePanel, whose text tile reads them.
        if (!app->featuredTitle.empty()) m_titleDescription = app->featuredTitle;
        if (!app->featuredText.empty()) m_textDescription = app->featuredText;
        co_await GeneratePanel(*app);
    }
    if (m_container) m_container->OrderGridLayout();
}

// Empty when a request failed; an unfit app still comes back, with its flags set.
Task<std::optional<Manager::App>> Manager::ReadApp(Item list) {
    const TaskBoard::Reply cards = co_await TaskBoard::Cards(list);
    if (!cards) co_return std::nullopt;

    App app;
    for (const Item& card : *cards) {
        const TaskBoard::Reply attachments = co_await TaskBoard::Attachments(card);
        if (!attachments) co_return std::nullopt;
        ReadAttachments(app, card.name, *attachments);
        if (app.isUnsuitable) {
            // Only these rules give back the icon: a list left out for a missing picture keeps it, and the button
            // then keeps its own picture.
            if (app.tookIcon) m_isIconTaken = false;
            // Leaving at the first unsuitable card also keeps a later one from resetting the flag,
            // which ReadAttachments assigns anew.
            break;
        }

        // The pointer leads into app, which lives in this routine's frame and so outlasts the
        // wait.
        if (std::string* text = FeaturedTextOf(app, card.name)) {
            const TaskBoard::Reply checklists = co_await TaskBoard::Checklists(card);
            if (!checklists) co_return std::nullopt;
            *text = LocalizedEntry(*checklists);
        }
    }
    co_return app;
}

void Manager::ReadAttachments(App& app, const std::string& label, const std::vector<Item>& attachments) {
    const std::string first = attachments.empty() ? "" : attachments.front().url;
    // Marks the app incomplete when the card has no attachment at all. A title card with pictures
    // only in other languages leaves the title empty but the app complete, and the tile then keeps
    // its template's title picture.
    const auto require = [&](std::string& property, const std::string& value) {
        property = value;
        app.isIncomplete |= attachments.empty();
    };

    if (label == LabelForPackage) {
        app.package = first;
        app.isUnsuitable = attachments.empty() || Contains(first, Device::PackageId());
    } else if (label == LabelForLanguages) {
        app.isUnsuitable = DetectCorrectLanguage(attachments, &Item::url).empty();
    } else if (label == LabelForName) {
        app.storeLink = FindStoreLink(attachments);
    } else if (label == LabelForTitle) {
        require(app.titleImage, DetectCorrectLanguage(attachments, &Item::url));
    } else if (label == LabelForThumbnail) {
        require(app.thumbnail, first);
    } else if (label == LabelForIcon && !m_isIconTaken) {
        require(app.icon, first);
        m_isIconTaken = app.tookIcon = true;
    } else if (label == LabelForNew && m_container) {
        SetActive(m_container->newGroup, true);
    }
}

std::string Manager::FindStoreLink(const std::vector<Item>& attachments) const {
    for (const Item& attachment : attachments) {
        const std::string& url = attachment.url;
        if (!Contains(url, Constants::Store::kPlatformPrefix) || !Contains(url, ApplicationPrefix)) continue;
        // Cuts the scheme's 7 characters and the prefix: with a prefix of 4, 11 go. The first
        // attachment naming both store and prefix decides, and if its link fails the test no later
        // one is tried.
        const std::string link = WithoutFirst(kSchemeLength + ApplicationPrefix.size(), url);
        return UIManager::IsWebOrStoreLink(link) ? link : std::string();
    }
    return {};
}

std::string* Manager::FeaturedTextOf(App& app, const std::string& label) const {
    if (IsDescriptionSet()) return nullptr;
    if (label == LabelForTitleDescription) return &app.featuredTitle;
    return label == LabelForTextDescription ? &app.featuredText : nullptr;
}

Routine Manager::GeneratePanel(App app) {
    const Ref<SceneObject> tile = Instantiate(OtherGameTemplate);
    const Transform* picture = tile ? tile->GetTransform().Child(0) : nullptr;
    if (!picture) co_return Log::Error("{} has no tile template with a picture", Name());

    // Drops 7 + 14 = 21 characters; a rest of "com.maker.app" becomes "com_maker_app".
    const std::string identifier = Replaced(WithoutFirst(kSchemeLength + kPackagePrefixLength, app.package), ".", "_");
    UiTools::Listen(picture->GetInChildren<Button>(Inactive::Include),
                    {this, [link = app.storeLink, identifier] { OpenStoreForItem(link, identifier); }});
    // Taken as Refs before the first wait, since the plain picture pointer could dangle after it.
    const Ref<RawImage> thumbnail = picture->Get<RawImage>();
    const Ref<RawImage> title = ComponentAt<RawImage>(picture->Child(0));
    co_await DownloadTextureAndSet(app.titleImage, title);
    co_await DownloadTextureAndSet(app.thumbnail, thumbnail);
    if (!tile || !m_container) co_return DestroyObject(tile);

    // WantsFeaturedText is asked before AddTile raises the count. AddTile also comes before the
    // hand-over, so the container finds the tile already in its list.
    m_container->AddTile(*tile, m_container->WantsFeaturedText() ? MakeTextTile() : nullptr);
    m_otherGameList.push_back(tile);
    HandOverTiles();
    co_await NextFrame();
}

// Both arguments are by value because Download starts this for the icon without waiting, and the
// App that holds the address is gone by the next list. A failed request leaves the image as it
// was.
Routine Manager::DownloadTextureAndSet(std::string url, Ref<RawImage> image) {
    if (url.empty() || !image) co_return;
    WebRequest request(url, {.wantsPicture = true});
    co_await request.Send();
    if (image && request.Succeeded()) image->SetTexture(request.GetPicture());
}

SceneObject* Manager::MakeTextTile() const {
    SceneObject* tile = Instantiate(OtherGameTextTemplate);
    if (const Transform* texts = tile ? tile->GetTransform().Child(0) : nullptr) {
        // "[NEWLINE]" gives an empty line between paragraphs, "[NEXTLINE]" a plain line break.
        const std::string description = Replaced(Replaced(m_textDescription, "[NEWLINE]", "\n\n"), "[NEXTLINE]", "\n");
        UiTools::SetText(ComponentAt<Label>(texts->Find("Title")), m_titleDescription);
        UiTools::SetText(ComponentAt<Label>(texts->Find("Description")), description);
    }
    return tile;
}

}  // namespace PW
