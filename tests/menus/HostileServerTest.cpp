/*
 * Gives the online parts of the menus bad replies from a test server and checks that they fall
 * back on what is cached or built in. The server's replies are set first, then Relaunch makes the
 * game ask for them, and OpenArea or LoadTiles shows what came of it. One suite sends every kind
 * of bad reply to each kind of request; the single tests look at records, names and links that are
 * well formed but unusable. The log is part of what is checked: it must give the reason for a
 * refusal and must not hold the key or the token.
 */
#include "engine/locale/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/constants/Urls.h"
#include "menus/OnlineFixture.h"
#include "menus/online/ContentServer.h"
#include "menus/online/MessageNotificationsManager.h"
#include "support/ProgressiveJpeg.h"
#include "support/TempFolder.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

namespace {

// A count of zero or less gives an empty text.
std::string Repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// Records whose fields are of the wrong kinds or beyond the values that their readers know.
constexpr char kWrongRecords[] = R"({
    "NewsList": [{"code": 5, "uniqueId": "a", "info": [1], "mainButton": "x"},
                 {"uniqueId": 1e308, "info": {"panelType": 99999999999, "titleKey": null}},
                 {"uniqueId": -1, "info": {"panelType": -5}}],
    "Elements": [{"uniqueId": 2.5, "pages": [{}]}, {"pages": [{"pageType": 2}]}, {"pages": [{"imageUrl": [], "pageType": 0}]}]})";
// The list of apps is the whole reply, without a key around it as the news and the messages have,
// so it needs wrong records of its own.
constexpr char kWrongItems[] = R"([{"id": 7, "name": "skyvale"}, {"id": "skyvale", "checkItems": [{"name": null}]}])";

/// A way to answer any request badly.
struct Reply {
    // This becomes part of the test's name, so it must be unique and made of letters and digits.
    // "Stall" is also looked up by Relaunch.
    const char* name;
    // A plain function pointer takes only lambdas without captures. The two pictures that are
    // costly to make are therefore static inside their lambdas and are built once.
    void (*serve)(TestServer& server, const std::string& path);
};

// clang-format off
const Reply kReplies[] = {
    {"Empty", [](auto& server, auto& path) { server.Serve(path, ""); }},
    {"CutOff", [](auto& server, auto& path) { server.Serve(path, R"({"NewsList": [{"uniqueId": 1}, {"co)"); }},
    {"NoList", [](auto& server, auto& path) { server.Serve(path, R"({"NewsList": 3, "Elements": {}})"); }},
    {"NoRecords", [](auto& server, auto& path) { server.Serve(path, R"({"NewsList": [null, 1], "Elements": [[]]})"); }},
    {"BareList", [](auto& server, auto& path) { server.Serve(path, R"([null, "x"])"); }},
    {"DeepNesting", [](auto& server, auto& path) { server.Serve(path, Repeated("[", 100'000) + Repeated("]", 100'000)); }},
    {"EndlessList", [](auto& server, auto& path) { server.Serve(path, R"({"NewsList": [)" + Repeated("{},", 50'000) + "{}]}"); }},
    {"HugeBody", [](auto& server, auto& path) { server.Serve(path, std::string(WebRequest::kMaxBodySize + 1, ' ')); }},
    {"BrokenPicture", [](auto& server, auto& path) { server.Serve(path, MakerServer::Sample("News-Thumbnails/news_city.png").substr(0, 300)); }},
    {"EndlessScans", [](auto& server, auto& path) { static const std::string kJpeg = ProgressiveJpeg(64, 64, 1000); server.Serve(path, kJpeg); }},
    {"EnormousPicture", [](auto& server, auto& path) { static const std::string kPng = Pixels(4096, 1100).EncodePng(); server.Serve(path, kPng); }},
    {"EchoedToken", [](auto& server, auto& path) { server.Serve(path, std::string("\"") + MakerServer::kToken + MakerServer::kKey); }},
    {"WrongKinds", [](auto& server, auto& path) { server.Serve(path, path == MakerServer::kLists ? kWrongItems : kWrongRecords); }},
    {"ServerError", [](auto& server, auto& path) { server.Serve(path, R"({"NewsList": []})", 500); }},
    {"Stall", [](auto& server, auto& path) { server.Ignore(path); }},
    {"RedirectToFile", [](auto& server, auto& path) { server.Redirect(path, "file:///etc/passwd"); }},
};
// clang-format on

class HostileReply : public OnlineFixture, public testing::WithParamInterface<Reply> {
protected:
    void Spoil(const std::string& path) { GetParam().serve(server, path); }
    // A server that never answers would hold up each launch for the full wait, so that case alone
    // is run impatiently. The name is compared as a std::string, because comparing the pointers
    // would not compare the texts.
    void Relaunch() { OnlineFixture::Relaunch(/*impatient=*/GetParam().name == std::string("Stall")); }
};

TEST_P(HostileReply, ToADescriptionLeavesTheCachedNews) {
    // The first launch gets good replies and fills the cache; without it there would be nothing to
    // fall back on.
    Relaunch();
    const std::string good = Cached("News/news_v2.json");
    for (const std::string& path :
         {MakerServer::Path("news_v2.json"), MakerServer::Path("popups.json"), std::string(MakerServer::kLists)}) {
        Spoil(path);
    }
    Relaunch();
    EXPECT_TRUE(News().FailedRemote);
    // The four records are those of the first launch, read from the cache, and the texts still
    // resolve as well.
    EXPECT_EQ(News().NewsList.size(), 4u);
    EXPECT_EQ(Localization::Get("NEWS-MORE"), "Read more");
    EXPECT_EQ(Cached("News/news_v2.json"), good);
    // The news comes back from the cache, while messages and tiles are simply absent when their
    // replies are bad.
    EXPECT_FALSE(PW::MessageNotificationsManager::Instance()->HasNotifications());
    EXPECT_THAT(LoadTiles(), IsEmpty());
    // One of the replies contains both the token and the key, so this also shows that a refused
    // body is not copied into the log.
    EXPECT_FALSE(log.Contains(MakerServer::kKey) || log.Contains(MakerServer::kToken));
}

TEST_P(HostileReply, ToPicturesAndTextsLeavesTheBuiltInAndTheCachedOnes) {
    server.AddApp("skyvale", {{"thumbnail", {server.Url("/tile.png")}}});
    server.AddApp("wendel");
    // Each path holds a picture for another reader: a news card, the tile of skyvale, and the
    // attachments from which wendel gets its own.
    for (const std::string& path : {MakerServer::Path("News-Thumbnails/news_welcome.png"), std::string("/tile.png"),
                                    std::string("/1/cards/wendel-name/attachments/")}) {
        Spoil(path);
    }
    Relaunch();
    OpenArea();
    ASSERT_TRUE(RunUntil([] { return Cards().at(0)->rawImage->Texture() != nullptr; }));
    // A vector texture is the built-in drawing; a downloaded picture would be a bitmap.
    EXPECT_TRUE(Cards()[0]->rawImage->Texture()->IsVector());
    // Cached gives this text when there is no such file: a bad picture must not be stored, or the
    // next launch would find it.
    EXPECT_EQ(Cached("News/th_1.png"), "no file");

    const std::vector<Transform*> tiles = LoadTiles();
    // Only one of the two apps is shown. A tile survives the loss of its thumbnail by taking the
    // built-in drawing, but an app whose attachments cannot be read gets none.
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_TRUE(tiles[0]->Child(0)->Get<RawImage>()->Texture()->IsVector());

    // The translations are spoilt only now, after the launch above has cached a good copy. That
    // copy must stay as it was, byte for byte.
    Spoil(MakerServer::Path("news_localization.tsv"));
    Relaunch();
    EXPECT_EQ(Cached("News/news_localization.data"), MakerServer::Sample("news_localization.tsv"));
    EXPECT_FALSE(log.Contains(MakerServer::kKey) || log.Contains(MakerServer::kToken));
    EXPECT_TRUE(log.TakeError("File Request") && log.TakeError("some error while getting file"));
}

// Each reply becomes a test of its own, named after it, so a failure tells which reply caused it.
INSTANTIATE_TEST_SUITE_P(Server, HostileReply, testing::ValuesIn(kReplies), [](auto& info) { return info.param.name; });

using HostileContent = OnlineFixture;

TEST_F(HostileContent, RecordsWithFieldsOfTheWrongKindAreLeftOut) {
    // The first four records each have a field of the wrong kind or out of range. The fifth is
    // right in every field and must be shown although its neighbours are left out.
    ServeNews(R"({"code": [], "uniqueId": 1e99}, {"uniqueId": 2, "info": {"panelType": 4}},
                 {"uniqueId": 3, "checker": {"languages": {}}}, {"uniqueId": 4, "mainButton": {"buttonAction": 3}},
                 {"uniqueId": 5, "info": {"titleKey": "NEWS-CITY-TITLE"}, "checker": {"appCodes": [999]}})");
    ServeMessages(R"({"uniqueId": "x", "pages": [{}]}, {"pages": [{"pageType": 77}]},
                     {"pages": [{"localizedImageUrls": [null]}]}, {"pages": [{"imageUrl": 3}]})");
    server.AddApp("skyvale");
    server.Serve(MakerServer::kLists, R"([{"id": "skyvale"}, {"id": 7}])");
    Relaunch();
    OpenArea();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->titleText->Text(), "A day in town");
    // The cache holds the one record that was kept, written anew, and not the text that the server
    // sent.
    EXPECT_EQ(Cached("News/news_v2.json"),
              R"({"NewsList":[{"uniqueId":5,"info":{"titleKey":"NEWS-CITY-TITLE"},"checker":{"appCodes":[999]}}]})");
    EXPECT_EQ(log.Count("of NewsList is left out"), 4);
    // Positions count from 0, so the record at 1 is the one with the uniqueId 2. The reason gives
    // the path to the field within the record.
    EXPECT_TRUE(log.Contains("The record at 1 of NewsList is left out: info.panelType: expected one of 0, 1"));

    EXPECT_FALSE(PW::MessageNotificationsManager::Instance()->HasNotifications());
    EXPECT_EQ(log.Count("of Elements is left out"), 4);
    // The path leads through lists as well, with the index of the page in brackets.
    EXPECT_TRUE(log.Contains("pages[0].localizedImageUrls: expected a list of records"));

    EXPECT_EQ(LoadTiles().size(), 1u);
    // An id must be a text: the number 7 is not converted, and only skyvale gets a tile.
    EXPECT_TRUE(log.Contains("The record at 1 of the reply is left out: id: expected a text"));
}

TEST_F(HostileContent, ARefusedListKeepsTheCacheAndTheCardsAndTheLogSaysWhyForEachReader) {
    // Each list stands under the key of each reader; "{}" in a reason is the list's name there.
    const std::tuple<const char*, std::string, const char*> kRefusals[] = {
        {"CutOff", R"([{"uniqueId": 1}, {"co)", "it is not JSON"},
        {"Deep", Repeated("[", 300) + Repeated("]", 300), "it is nested too deeply"},
        {"NoList", R"({"uniqueId": 1})", "{} is not a list"},
        {"Long", "[" + Repeated("{},", 100) + "{}]", "{} holds more than 100 records"},
        {"NoRecords", R"([null, 1, "x"])", "{} holds no usable record"},
        {"Large", "[" + std::string(PW::ContentServer::kMaxTextSize, ' ') + "]", "it is too large"},
    };
    // This launch has good replies and sets what each refusal below must leave unchanged.
    Relaunch();
    OpenArea();
    // The cards are read anew at each call, since every launch and opening of the area makes them
    // again.
    const auto titles = [] {
        std::vector<std::string> texts;
        for (const auto& card : Cards()) texts.push_back(card->titleText->Text());
        return texts;
    };
    const std::vector<std::string> shown = titles();
    const std::string cached = Cached("News/news_v2.json");
    ASSERT_EQ(shown.size(), 4u);
    // Two of the lists are just over a limit: Long has 100 empty records and one more, 101 in all,
    // and Large has kMaxTextSize spaces and two brackets.
    for (const auto& [name, list, reason] : kRefusals) {
        SCOPED_TRACE(name);
        ServeFile("news_v2.json", R"({"NewsList": )" + list + "}");
        ServeFile("popups.json", R"({"Elements": )" + list + "}");
        // Here the list is the whole reply, so no key is put around it.
        server.Serve(MakerServer::kLists, list);
        Relaunch();
        OpenArea();
        EXPECT_EQ(titles(), shown);
        EXPECT_EQ(Cached("News/news_v2.json"), cached);
        EXPECT_FALSE(PW::MessageNotificationsManager::Instance()->HasNotifications());
        EXPECT_THAT(LoadTiles(), IsEmpty());
        // All three readers share the same checks. What differs in the log is the address and the
        // name by which the list is called.
        for (const auto& [address, listName] :
             {std::pair(PW::Constants::RemoteUrls::Bundles() + "news_v2.json", "NewsList"),
              {PW::Constants::RemoteUrls::Popups(), "Elements"},
              {server.Url(MakerServer::kLists), "the reply"}}) {
            // The inner call puts the list's name into the reason and the outer one adds the
            // address. A reason without braces ignores the name. fmt::runtime is needed because
            // the reason is not a constant at compile time.
            const std::string line =
                fmt::format("The text at {} is refused: {}", address, fmt::format(fmt::runtime(reason), listName));
            EXPECT_TRUE(log.Contains(line)) << line;
        }
    }
    EXPECT_FALSE(log.Contains(MakerServer::kKey) || log.Contains(MakerServer::kToken));
}

TEST_F(HostileContent, NewsWithoutAnIdOrAnythingToShowAreLeftOutAndAreNoReplyAtAll) {
    Relaunch();
    const std::string cached = Cached("News/news_v2.json");
    // The first record has no id. The second has one but no info, and in the third the keys are
    // blank; a link on its button does not count as something to show.
    ServeNews(R"({"info": {"titleKey": "NEWS-CITY-TITLE"}}, {"uniqueId": -5},
                 {"uniqueId": 6, "info": {"titleKey": "", "subtitleKey": ""}, "mainButton": {"androidLink": "x"}})");
    Relaunch();
    OpenArea();
    // Since no record is left, the whole reply is refused and the four cached cards stay, rather
    // than an empty list taking their place.
    EXPECT_EQ(Cards().size(), 4u);
    EXPECT_EQ(Cached("News/news_v2.json"), cached);
    EXPECT_TRUE(log.Contains("The record at 0 of NewsList is left out: uniqueId: missing"));
    const std::string blank = " of NewsList is left out: it names no title, subtitle or picture";
    EXPECT_TRUE(log.Contains("The record at 1" + blank) && log.Contains("The record at 2" + blank));
    EXPECT_TRUE(log.Contains("news_v2.json is refused: NewsList holds no usable record"));

    // One of title, subtitle and picture is enough to keep a record, whichever it is, and 0 is a
    // valid id.
    for (const char* shows : {R"("titleKey": "NEWS-CITY-TITLE")", R"("titleKey": "", "subtitleKey": "NEWS-CITY-TEXT")",
                              R"("titleKey": "", "thumbnailKey": "NEWS-CITY-PICTURE")"}) {
        ServeNews(fmt::format(R"({{"uniqueId": 0, "info": {{{}}}}})", shows));
        Relaunch();
        EXPECT_EQ(News().NewsList.size(), 1u) << shows;
    }
}

TEST_F(HostileContent, NamesLeadNeitherOutOfTheCacheNorOutOfTheServersFolder) {
    const TempFolder outside;
    // A real picture is placed outside the cache, so that a name that did lead to it would show a
    // bitmap; a broken file would fail for another reason and prove nothing.
    const std::string picture = MakerServer::Sample("News-Thumbnails/news_city.png");
    Files::Write(outside.Path() / "secret.png", picture);
    Files::Write(DataFolder() / "save.png", picture);
    // This is the way from the news cache to the picture outside, without the extension, which the
    // record's field leaves out too.
    const std::string escape = (outside.Path() / "secret").lexically_relative(DataFolder() / "Data/News").string();

    ServeNews(fmt::format(R"({{"uniqueId": 1, "info": {{"titleKey": "", "thumbnailKey": "UP",
                                                    "iconNameWithoutExtension": "{}"}}}},
                             {{"uniqueId": 2, "info": {{"titleKey": "", "thumbnailKey": "ODD"}}}})",
                          escape));
    // The records name their pictures by key, and the text for that key becomes the file name. UP
    // climbs out of the folder; ODD holds characters that have a meaning in an address.
    ServeFile("news_localization.tsv", "BEGIN\nUP\t\t../../admin\nODD\t\ta/b?c#d\nEND\n");
    ServeFile("News-Thumbnails/a/b?c#d.png", picture);
    ServeMessages(R"({"pages": [{"imageUrl": "../../admin"}]})");
    server.AddApp("skyvale", {{"thumbnail", {"file://" + (outside.Path() / "secret.png").string()}}});
    // The server is told the plain path, while Requests shows it as it was sent, with its escapes.
    server.Serve("/1/list/a/b?c/cards/", "[]");
    server.Serve(MakerServer::kLists, R"([{"id": "skyvale"}, {"id": "a/b?c"}, {"id": "../../admin"}])");
    Relaunch();

    const SceneObject& bar = Spawn("template: Top_Canvas_BVL_frog_tab.template");
    OpenArea();
    PW::MessageNotificationsManager::Instance()->ShowNextNotificationIfFound();
    EXPECT_TRUE(LoadTiles().at(0)->Child(0)->Get<RawImage>()->Texture()->IsVector());
    // The bar shows its built-in drawing, so the icon name that leads outside was not followed.
    EXPECT_TRUE(bar.GetInChildren<RawImage>()->Texture()->IsVector());
    EXPECT_THAT(server.Requests(), Each(Not(testing::AnyOf(HasSubstr("admin"), HasSubstr("secret")))));
    // The odd name is asked for as a single part of the path: its slash becomes %2F, its question
    // mark %3F and its hash %23. Unescaped, they would ask for another folder or cut the path
    // short.
    EXPECT_THAT(server.Requests(), testing::Contains(MakerServer::Path("News-Thumbnails/a%2Fb%3Fc%23d.png")));
    EXPECT_THAT(server.Requests(), testing::Contains(testing::StartsWith("/1/list/a%2Fb%3Fc/cards/?")));

    ServeNews(R"({"uniqueId": 1, "info": {"titleKey": "NEWS-CITY-TITLE", "iconNameWithoutExtension": "news_city"}})");
    ServeFile("news_localization.tsv", MakerServer::Sample("news_localization.tsv"));
    // Seen from Data/News, this remembered name leads to save.png in the data folder. Changing the
    // icon to news_city must not touch that file, so the test waits for the change before it
    // looks.
    Preferences::SetString("kNewsIconName", "../../save");
    Relaunch();
    Spawn("template: Top_Canvas_BVL_frog_tab.template");
    ASSERT_TRUE(RunUntil([] { return Preferences::GetString("kNewsIconName") == "news_city"; }));
    EXPECT_TRUE(fs::exists(DataFolder() / "save.png"));
    // The folder still holds just the one picture: nothing was written there or removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1);
}

TEST_F(HostileContent, ForeignLinksNeverOpen) {
    for (const std::string link : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "; reboot"}) {
        SCOPED_TRACE(link);
        // The first button gives the link directly, the second by a key that the translations turn
        // into the same link. Both ways have to be stopped.
        ServeNews(fmt::format(R"({{"uniqueId": 1, "info": {{"titleKey": "LINK"}}, "mainButton": {{"androidLink": "{}"}},
            "secondaryButton": {{"hasButton": true, "buttonAction": 1, "androidLink": "LINK"}}}})",
                              link));
        ServeFile("news_localization.tsv",
                  fmt::format("BEGIN\nLINK\t\t{0}\nStonelay-STORE-ANDROID\t\t{0}\nEND\n", link));
        // The four links begin with different characters, so the code of the first one gives each
        // pass its own message id, and likewise its own app below.
        ServeMessages(fmt::format(R"({{"uniqueId": {}, "pages": [{{"pageType": 1, "outsideLink": "{}"}}]}})",
                                  static_cast<int>(link.front()), link));
        server.AddApp(fmt::format("app{}", static_cast<int>(link.front())),
                      {{"name", {"http://android.store/" + link + "#market://"}}});
        Relaunch();
        OpenArea();
        LeaveGateOpen();
        Cards().at(0)->bigButton->Click();
        Cards().at(0)->smallButton->Click();
        PW::UIManager::OpenStoreForThisApp();
        ASSERT_TRUE(PW::MessageNotificationsManager::Instance()->ShowNextNotificationIfFound());
        Run(2.0f);
        FindFirst<PopupPanel>()->messageNotificationPanel.checkButton->Click();
        EXPECT_THAT(LoadTiles(), IsEmpty());
    }
    // Each of the four links is refused three times over the pass through buttons, store and
    // message.
    EXPECT_EQ(log.Count("Error opening url"), 4 * 3);
    EXPECT_THAT(links, Each(PW::Constants::RemoteUrls::WebSite())) << "in place of the spoilt store page";
}

TEST_F(HostileContent, AStoreLinkShorterThanItsPrefixIsNoLink) {
    // Nothing follows android.store/ in either text, so no address is left and the app gets no
    // tile.
    server.AddApp("skyvale", {{"name", {"android.store/", "market://android.store/"}}});
    Relaunch();
    EXPECT_THAT(LoadTiles(), IsEmpty());
}

TEST_F(HostileContent, AMessageLoadsOnlyAPlayableScene) {
    // The first name is no scene that can be played, the second is a path, and the third is a
    // scene of the game.
    ServeMessages(R"({"uniqueId": 1, "pages": [{"pageType": 3, "sceneToLoadName": "ScenesManager"}]},
                     {"uniqueId": 2, "pages": [{"pageType": 3, "sceneToLoadName": "../Nowhere"}]},
                     {"uniqueId": 3, "pages": [{"pageType": 3, "sceneToLoadName": "Stonelay_SecondMenu"}]})");
    Relaunch();
    // The expected scenes are in the order of the messages: two refusals leave the current scene
    // in place, and the third message does load its own.
    for (const char* expected : {kEmptyScene, kEmptyScene, "Stonelay_SecondMenu"}) {
        ASSERT_TRUE(PW::MessageNotificationsManager::Instance()->ShowNextNotificationIfFound());
        Run(2.0f);
        FindFirst<PopupPanel>()->messageNotificationPanel.checkButton->Click();
        // The change of scene takes a while, and this wait also gives a wrongly accepted name the
        // time to show itself.
        Run(4.0f);
        EXPECT_EQ(Scenes::Active().Name(), expected);
        // The popup closes even if its scene was refused, so a bad message cannot block the
        // screen.
        EXPECT_FALSE(PW::UIManager::PopupTools()->HasPopupOnScreen());
    }
}

}  // namespace
