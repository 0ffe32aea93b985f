/*
 * Plays a grown-up at the title screen and checks the parents' area, the news, server messages and
 * the board of other games. The scenarios act through Parent, which catches links instead of
 * opening them, so a test can tell that none leaves before the gate and that exactly one does
 * after it. Settings are configured before a launch, and repeated launches show what the game
 * keeps. Local servers supply the content, and can also refuse or stay silent.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Links.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "menus/online/OtherGameManagerBasic.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "menus/parents/NewsUIController.h"
#include "menus/parents/NewsUIElement.h"
#include "play/Gate.h"
#include "play/Menus.h"
#include "play/Player.h"
#include "support/MakerServer.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;
using PW::UIManager;

namespace play {
namespace {

/// Long enough for a panel to slide in, and for a popup's close buttons to work.
constexpr float kSettleTime = 1.3f;
/// Long enough for whatever the title screen opens by itself.
constexpr float kPromptTime = 4.0f;
// Music counts as heard above this level, while a click counts as silent only below the far lower
// kSilence.
constexpr float kAudibleLevel = 0.002f;
constexpr float kSilence = 0.0001f;
constexpr int kRateUsStart = 5;

// Tells only that an object is found at the path, not that it lies in view or is uncovered.
bool IsShown(const std::string& path) {
    return FindObject(path) != nullptr;
}

// A plain function, so that it can be handed to WaitFor and WaitUpTo as their condition.
bool HasPopup() {
    return UIManager::PopupTools()->HasPopupOnScreen();
}

/// A grown-up at the title screen, who keeps track of the links that leave the game.
class Parent {
public:
    explicit Parent(Player& player) : m_player(player) {}

    // Takes effect with the next launch, so call it before Launch.
    void Use(const MakerServer& server) {
        for (const auto& [key, value] : server.Settings()) m_player.Configure(key, value);
    }

    void Launch() {
        m_player.Launch();
        // Set again after each launch. The handler shares ownership of the list, so it stays valid
        // even if it outlives this Parent. Links not yet claimed by ExpectLink stay in the list
        // across launches.
        Links::Intercept([links = m_links](const std::string& link) { links->push_back(link); });
        m_player.WaitForScene("Stonelay_MainMenu");
    }

    void Tap(const std::string& path) { Tap(m_player.Find(path)); }

    void Tap(const SceneMember* target) {
        // A finger at that point must land on the target or on something inside it, such as its
        // label. A panel lying over the button therefore fails the test instead of quietly taking
        // the tap.
        const SceneObject* hit = EventSystem::HitAt(m_player.PointOf(target));
        m_player.Expect(hit && hit->GetTransform().IsWithin(target->GetTransform()),
                        target->Name() + " to be in reach");
        m_player.Tap(target);
        m_player.Wait(kSettleTime);
    }

    void PassGate() {
        // Checked before the gate is solved: the tap that brought up the gate must not have opened
        // the link already.
        ExpectNoLink();
        // The qualifier is needed, since the bare name would find this member instead of the
        // shared function.
        play::PassGate(m_player);
        m_player.Wait(kSettleTime);
    }

    void CancelGate() {
        WaitForGate(m_player);
        Tap("CloseGate");
        ExpectNoLink();
    }

    void ExpectNoLink() { m_player.Expect(m_links->empty(), "no link to have opened"); }

    void ExpectLink(const std::string& start) {
        // Exactly one link may have been caught since the last call, and only its beginning is
        // compared. Clearing the list lets the next check count from zero.
        m_player.Expect(m_links->size() == 1 && m_links->front().starts_with(start), "one link to " + start);
        m_links->clear();
    }

    /// Also checks that every text on screen is translated and has room.
    void Reach(const std::string& moment) {
        for (const Label* label : FindAll<Label>()) {
            m_player.Expect(label->Key().empty() || Localization::Has(label->Key()), "a text for " + label->Key());
            m_player.Expect(label->Fits(), "room for \"" + label->Text() + "\"");
        }
        m_player.Reach(moment);
    }

private:
    Player& m_player;
    std::shared_ptr<std::vector<std::string>> m_links = std::make_shared<std::vector<std::string>>();
};

float LevelOf(Player& player, const std::function<void()>& action) {
    Audio::StartRecording();
    // Throws away what was recorded so far, so that the level covers just the action and the
    // second after it.
    Audio::TakeRecording();
    action();
    player.Wait(1.0f);
    return Audio::TakeRecording().Level();
}

bool HearsMusic(Player& player) {
    // Lets the sound of the preceding tap fade, or a click could pass for music.
    player.Wait(1.0f);
    return LevelOf(player, [] {}) > kAudibleLevel;
}

// Needs the parents' area open behind the gate, and the music off or at zero, as music would be
// measured along with the click.
float ClickLevel(Player& player) {
    return LevelOf(player, [&] { player.Tap(player.Find("SettingsTab")); });
}

void SlideTo(Player& player, const std::string& row, float share) {
    const UiRect& track = *player.Find(row + "/Volume")->Get<UiRect>();
    const Vec2 knob = player.PointOf(player.Find(row + "/Volume/Track/Knob"));
    // Local points are counted from the middle of the track: a share of 0.3 lies 0.2 widths to its
    // left, and 0 at its left end.
    player.Drag(knob, track.LocalToScreen({(share - 0.5f) * track.Width(), 0.0f}));
}

void ChooseLanguage(Player& player, Parent& parent, Language language) {
    parent.Tap("LanguageRow/Language");
    player.Reach("the languages");
    for (const Label* option : player.Find("LanguageRow/Language/List")->GetAllInChildren<Label>()) {
        // The label is only the text; its parent is the entry to tap. If no entry matches, nothing
        // is tapped and the caller's check of the selected language tells.
        if (option->Text() == LanguageName(language)) return parent.Tap(option->GetTransform().Parent());
    }
}

// Expects the about page to be open already behind the gate, so no link here asks for it again.
void FollowLinks(Parent& parent) {
    const std::pair<const char*, const char*> kLinks[] = {
        {"WebSiteLink", "https://www.pellwick.example/"},
        {"PrivacyLink", "https://www.pellwick.example/privacy"},
        {"TermsLink", "https://www.pellwick.example/termsofservice"},
        {"VideosLink", "https://video.example/"},
        {"SocialLink", "https://social.example/"},
        {"PartnerLink", "market://details?id=example.pellwick.tinsora"},
    };
    for (const auto& [button, link] : kLinks) {
        parent.Tap(button);
        parent.ExpectLink(link);
    }
}

// Leaves the effects muted with their slider near 0.3, and the music unmuted with its slider at 0.
// PlayParents relies on this state after its next launch.
void ChangeSound(Player& player, Parent& parent) {
    parent.Tap("EffectsRow/Mute");
    player.Expect(HearsMusic(player) && IsShown("EffectsRow/Mute/Off") && !IsShown("MusicRow/Mute/Off"),
                  "the effects alone to be off");
    parent.Tap("MusicRow/Mute");
    player.Expect(!HearsMusic(player) && ClickLevel(player) < kSilence, "silence with both off");
    parent.Tap("MusicRow/Mute");
    player.Expect(HearsMusic(player), "the music again");
    SlideTo(player, "MusicRow", 0.0f);
    player.Expect(!HearsMusic(player), "silence with the slider at its end");

    parent.Tap("EffectsRow/Mute");
    // With the music's slider at 0, the recording holds the click alone.
    const float loud = ClickLevel(player);
    SlideTo(player, "EffectsRow", 0.3f);
    player.Wait(1.0f);
    const float soft = ClickLevel(player);
    // Softer means still audible but clearly below full volume: if the loud click measured 0.05,
    // this one must lie under 0.03.
    player.Expect(soft > kSilence && soft < loud * 0.6f, "softer effects");
    // Muted again, so that the next launch can show that the mute and the slider's value are both
    // kept.
    parent.Tap("EffectsRow/Mute");
}

void PlayParents(Player& player) {
    GuardWorldBehindPanels(player);
    Parent parent(player);
    parent.Launch();
    player.Expect(!IsShown("OtherGamesButton"), "no other games without a board");
    parent.Reach("the top bar");

    parent.Tap("NewsButton");
    // The news is open to children, but both other tabs ask for the gate. Cancelling it must leave
    // the news page where it was.
    for (const char* tab : {"AboutTab", "SettingsTab"}) {
        parent.Tap(tab);
        parent.CancelGate();
        player.Expect(IsShown("NewsPage") && !IsShown("WebSiteLink"), "a child to stay with the news");
    }
    parent.Tap("CloseParents");

    parent.Tap("ParentsButton");
    player.Expect(!IsShown("AboutPage"), "the gate first");
    parent.PassGate();
    parent.Reach("about");
    FollowLinks(parent);
    parent.Tap("SettingsTab");
    // Once the gate is passed, changing tabs within the area must not bring it up again.
    player.Expect(IsShown("SettingsPage") && !UIManager::Instance()->IsAnyMenuOpened(), "no second gate");
    parent.Reach("settings");
    ChangeSound(player, parent);
    // German has to stay last, because the check after the next launch expects it.
    for (const Language language : {Language::Spanish, Language::French, Language::German}) {
        ChooseLanguage(player, parent, language);
        player.Expect(Localization::Selected() == language, "another language");
        // Ends on the settings tab, where the next language is chosen.
        for (const std::string tab : {"News", "About", "Settings"}) {
            parent.Tap(tab + "Tab");
            parent.Reach(tab + " in " + std::string(LanguageName(language)));
        }
    }
    player.PressBack();
    player.Wait(kSettleTime);
    player.Expect(!IsShown("ParentsArea") && !HasPopup(), "the back key to close only the area");

    parent.Launch();
    // No music is heard although it is not muted, because its slider was left at 0.
    player.Expect(Localization::Selected() == Language::German && !HearsMusic(player), "the settings to be kept");
    parent.Tap("MenuButton");
    parent.Reach("the quick menu");
    parent.Tap("SettingsEntry");
    parent.PassGate();
    // A slider at 0 crosses out the music's sign just as a mute does for the effects.
    player.Expect(IsShown("EffectsRow/Mute/Off") && IsShown("MusicRow/Mute/Off") && !IsShown("QuickMenu"),
                  "the settings, with both crossed out");
    const float effects = player.Find("EffectsRow/Volume")->Get<Slider>()->Value();
    // The slider was dragged to about 0.3, and the range leaves room for an inexact drag. The mute
    // silences the clicks without resetting that value.
    player.Expect(effects > 0.2f && effects < 0.5f && ClickLevel(player) < kSilence,
                  "the effects' settings to be kept");
    parent.Reach("settings kept");

    // Counts on from the two launches above, so adding or removing one there shifts this number.
    // The loop covers starts 3 to 6: the popup must come on the fifth, and not on the one after
    // it.
    for (int start = 3; start <= kRateUsStart + 1; ++start) {
        parent.Launch();
        player.Wait(kPromptTime);
        player.Expect(HasPopup() == (start == kRateUsStart), "the rate-us popup on its start only");
        if (HasPopup()) parent.Reach("asked for a rating");
    }
    // The sixth start shows no popup by itself, so this button is what opens the rating panel.
    parent.Tap("LikeButton");
    parent.Tap(player.Find<PopupPanel>()->rateUsPanel.goodFeedbackButton);
    parent.PassGate();
    parent.ExpectLink("market://details?id=example.pellwick.stonelay");
    // The area was left and the game started again since the gate was last passed, so it has to be
    // solved once more.
    parent.Tap("ParentsButton");
    parent.PassGate();
    parent.Tap("ContactLink");
    parent.ExpectLink("mailto:");
    player.Reach("every link followed");
}

// Expects the news page to be open. It serves for fresh and for cached news alike, as both must
// give the same cards.
void ExpectCards(Player& player) {
    const auto& cards = player.Find<NewsUIController>()->Cards();
    const auto hasPicture = [](const NewsUIElement* card) {
        // A vector picture does not count, since those from the server are bitmaps.
        return card->rawImage->Texture() && !card->rawImage->Texture()->IsVector();
    };
    player.WaitFor("four cards with the server's pictures",
                   [&] { return cards.size() == 4 && std::ranges::all_of(cards, hasPicture); });
    player.Expect(cards.front()->titleText->Text() == "Welcome to Stonelay!", "the server's texts");
}

void PlayNews(Player& player) {
    const MakerServer server;
    Parent parent(player);
    // Set before the first launch, so that the game starts with neither a server nor cached news.
    player.Configure("urls.contentServer", TestServer::RefusingUrl());
    parent.Launch();
    parent.Tap("NewsButton");
    player.Expect(IsShown("NoNews"), "no news without server or cache");
    parent.Reach("no news");
    parent.Tap("NoNews/WebSite");
    parent.CancelGate();

    parent.Use(server);
    parent.Launch();
    // Held beyond the visit to the news, to see afterwards that this same badge has been switched
    // off.
    const Ref<SceneObject> badge = player.Find("NewsButton/Badge");
    player.WaitFor(
        "the badge to pulse", [&] { return badge->GetTransform().LocalScale().x > 1.3f; }, 5.0f);
    player.Reach("the badge");
    parent.Tap("NewsButton");
    ExpectCards(player);
    parent.Reach("the cards");

    // The same button is tapped twice: a cancelled gate must open nothing, and the link must still
    // work on the next try.
    parent.Tap("welcome/Words/Buttons/BigButton");
    parent.CancelGate();
    parent.Tap("welcome/Words/Buttons/BigButton");
    parent.PassGate();
    parent.ExpectLink("https://www.pellwick.example/stonelay");
    player.Drag(player.At(0.3f, 0.25f), player.At(0.3f, 0.75f));
    player.Wait(kSettleTime);
    // Heights grow upwards here, so the card must have risen above the lowest 15% of the screen.
    player.Expect(player.PointOf(player.Find("machines")).y > player.At(0.0f, 0.15f).y, "the last card in view");
    parent.Reach("scrolled");
    parent.Tap("CloseParents");
    player.Expect(!badge->IsActive(), "the badge to have gone");
    parent.Tap("NewsButton");
    ExpectCards(player);

    // The server refuses again, so the cards can now only come from what the previous launch
    // stored. They have been seen, hence no badge.
    player.Configure("urls.contentServer", TestServer::RefusingUrl());
    parent.Launch();
    player.Wait(kPromptTime);
    player.Expect(!IsShown("NewsButton/Badge"), "the badge to stay away");
    parent.Tap("NewsButton");
    ExpectCards(player);
    parent.Reach("the cached cards");
}

void PlayMessages(Player& player) {
    MakerServer server;
    // The message has two pages: the first has only a picture, the second also a button with a
    // link. The space in the first picture's name means that its address must be encoded properly
    // for the picture to arrive.
    server.Serve(MakerServer::Path("popups.json"), R"({"Elements": [{"uniqueId": 7, "pages": [
        {"imageUrl": "first page.png"},
        {"imageUrl": "second.png", "pageType": 1, "outsideLink": "https://www.pellwick.example/new",
         "topButtonLocKey": "SURPRISE-TITLE"}]}]})");
    // Borrows two different news pictures, so that turning the page can be told by the texture
    // changing.
    server.Serve(MakerServer::Path("Popup-Thumbnails/first page.png"),
                 MakerServer::Sample("News-Thumbnails/news_welcome.png"));
    server.Serve(MakerServer::Path("Popup-Thumbnails/second.png"),
                 MakerServer::Sample("News-Thumbnails/news_machines.png"));
    Parent parent(player);
    parent.Use(server);

    parent.Launch();
    player.WaitFor("the message", HasPopup);
    player.Wait(kSettleTime);
    // Refers into the open popup, so it may be used only until the message closes.
    const auto& parts = player.Find<PopupPanel>()->messageNotificationPanel;
    const AssetRef<Picture> first = parts.rawImage->Texture();
    player.Expect(first != nullptr, "a picture");
    parent.Reach("the first page");
    parent.Tap("button_1");
    player.Expect(parts.rawImage->Texture() && parts.rawImage->Texture() != first, "another picture");
    parent.Reach("the second page");
    parent.Tap(parts.checkButton);
    parent.PassGate();
    parent.ExpectLink("https://www.pellwick.example/new");
    player.Expect(!HasPopup(), "the message to have closed");

    parent.Launch();
    player.Expect(!player.WaitUpTo(kPromptTime, HasPopup), "the message not to come again");
    // Two requests for two launches show that the game did ask again. The message stayed away
    // because it had been seen, not because the server was never reached.
    player.Expect(server.RequestCount(MakerServer::Path("popups.json")) == 2, "it to be on offer still");
    player.Reach("never again");
}

/// Opens the panel, and follows the link of the first tile.
void BrowseGames(Player& player, Parent& parent, std::size_t tileCount, const std::string& moment) {
    using SL::Managers::BlockingCanvasStonelayManager;
    parent.Launch();
    parent.Tap("OtherGamesButton");
    const Ref<PW::OtherGameManagerBasic> manager = player.Find<PW::OtherGameManagerBasic>();
    // The pictures are examined only after the download, as each one must have a texture by then.
    player.WaitFor("the whole board", [&] { return !manager->IsDownloading(); });
    player.Wait(kSettleTime);
    player.Expect(!BlockingCanvasStonelayManager::ColliderIsAllowed(), "the world to ignore touches");

    std::vector<RawImage*> pictures = player.Find("View/Tiles")->GetAllInChildren<RawImage>();
    // Drops the vector pictures that belong to the tiles' decoration, which leaves one bitmap for
    // each app.
    std::erase_if(pictures, [](const RawImage* picture) { return picture->Texture()->IsVector(); });
    player.Expect(pictures.size() == tileCount, "a tile with its picture for each app");
    parent.Reach(moment);

    parent.Tap(pictures.front());
    parent.PassGate();
    parent.ExpectLink("market://details?id=example.pellwick.skyvale");
    // The scenario with three tiles skips the scrolling; with seven, the last tile has to be
    // dragged into view.
    if (tileCount > 3) {
        const Ref<RawImage> last = pictures.back();
        // Stops as soon as the tile is on screen. At most 20 drags are made, so a list that does
        // not scroll fails the test rather than looping for ever.
        for (int drags = 0; !player.IsOnScreen(player.PointOf(last)); ++drags) {
            player.Expect(drags < 20, "the last tile to come into view");
            player.Drag(player.At(0.7f, 0.4f), player.At(0.4f, 0.4f));
        }
        player.Wait(kSettleTime);
        parent.Reach(moment + ", scrolled");
    }
    parent.Tap("CloseGames");
    // Closing must give touches back to the world, which the open panel had blocked.
    player.Expect(BlockingCanvasStonelayManager::ColliderIsAllowed(), "the title screen again");
}

void PlayOtherGames(Player& player) {
    GuardWorldBehindPanels(player);
    MakerServer server;
    server.AddApp("skyvale",
                  {{"new", {}},
                   {"featuredAppTitle", {"English::Skyvale"}},
                   {"featuredAppDescription", {"English::Build a town in the clouds.[NEXTLINE]Ages 3 to 6."}}});
    // The game itself is on the board too but gets no tile: four apps make three tiles, and the
    // eight further down make seven.
    server.AddApp("stonelay");
    server.AddApp("deepmere");
    server.AddApp("wendel");
    Parent parent(player);
    parent.Use(server);

    // Density alone tells tablet from phone, as the window keeps its pixels: 1000 of them are 10
    // inches at 100 dpi but about 1.7 at 600.
    player.Configure("device.dpi", "100");
    BrowseGames(player, parent, 3, "three games on a tablet");
    // Added between two visits; BrowseGames launches the game anew, so the larger board is loaded
    // from the server.
    for (const char* name : {"oddmoor", "plumtide", "quillbrook", "mossgarth"}) server.AddApp(name);
    BrowseGames(player, parent, 7, "seven on a tablet");
    player.Configure("device.dpi", "600");
    BrowseGames(player, parent, 7, "seven on a phone");

    // The lists are now requested but never answered, which keeps the panel in its waiting state.
    server.Ignore(MakerServer::kLists);
    parent.Launch();
    parent.Reach("the button");
    parent.Tap("OtherGamesButton");
    player.Expect(IsShown("GamesPanel/Waiting"), "the mascot while the board is silent");
    // The requests carry a key and a token, and neither may turn up in the log.
    player.Expect(!player.log.Contains(MakerServer::kKey) && !player.log.Contains(MakerServer::kToken), "no secrets");
    parent.Reach("waiting");
    // Leaves while the board's request is still unanswered, so quitting must not depend on a
    // reply.
    player.Exit();
}

const Scenario kParents("parents", "the gate, links, sound and language settings, the rate-us prompt", &PlayParents);
const Scenario kNews("news", "the badge, the cards, their links, and the cache with the server down", &PlayNews);
const Scenario kMessages("messages", "a message from the server shows its pages once", &PlayMessages);
const Scenario kOtherGames("other-games", "tiles from the task board, on tablets and phones", &PlayOtherGames);

}  // namespace
}  // namespace play
