/*
 * Runs the game's online content against a local server object and checks what the player sees,
 * what is logged and what ends up in the data folder. A typical test first sets what is served or
 * already cached, then calls Relaunch so that the game starts with it, then opens the area or
 * panel that shows it, and last compares cards, messages or tiles with files and log lines. That
 * order matters, because a start reads the caches and asks the server. Several suite names are
 * aliases of one fixture, so tests are grouped by subject while sharing its helpers. A few tests
 * need no server and check conditions or a fresh install.
 */
#include "engine/content/Assets.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/Urls.h"
#include "framework/functions/Date.h"
#include "menus/OnlineFixture.h"
#include "menus/online/MessageNotificationsManager.h"
#include "menus/online/OtherGameContainerBasic.h"
#include "support/SmallDisk.h"
#include "ui/popup/PopupPanel.h"
#include "ui/popup/PopupPanelTools.h"
#include "ui/scroll/BasicGridLayout.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Tab = ForParentsMultimenu::SubmenuType;

namespace {

using Conditions = EngineFixture;
using NewsFeed = OnlineFixture;
using Messages = OnlineFixture;
using OtherGames = OnlineFixture;
using ParentsArea = OnlineFixture;
using FreshInstall = GameFixture;

// Each row pairs a checker's JSON with whether it lets an element show. The rows on languages and
// codes show that the test runs in language 0 as the app of code 4: [1, 3] hides and [1, 0] shows,
// while excluding code 4 hides and excluding code 1 does not. A match in either the codes or the
// names is enough, as the last row has a foreign code but the right name.
TEST_F(Conditions, DecideByDateLanguageAndApp) {
    const std::pair<const char*, bool> kCases[] = {
        {R"({})", true},
        {R"({"inEditorOnly": true})", false},
        {R"({"checkDates": true, "startDate": "01-01-2099"})", true},
        {R"({"checkDates": true, "startDate": "01-03-2030", "endDate": "06-03-2030"})", true},
        {R"({"checkDates": true, "startDate": "01-03-2030", "endDate": "05-03-2030"})", false},
        {R"({"checkDates": true, "startDate": "soon", "endDate": "06-03-2030"})", false},
        {R"({"checkDates": true, "startDate": "01-03-2030", "endDate": "never"})", true},
        {R"({"checkLanguages": true})", true},
        {R"({"checkLanguages": true, "languages": [1, 3]})", false},
        {R"({"checkLanguages": true, "languages": [1, 0]})", true},
        {R"({"checkAppCode": true, "appCodesString": ["Skyvale"]})", true},
        {R"({"checkAppCode": true, "appCodes": [1, 999, -5]})", false},
        {R"({"checkAppCode": true, "appCodes": [4], "dontIncludeInTheseApps": true})", false},
        {R"({"checkAppCode": true, "appCodes": [1], "dontIncludeInTheseApps": true})", true},
        {R"({"checkAppCode": true, "appCodes": [1], "appCodesString": ["Stonelay"]})", true},
    };
    // Noon tells apart an end date that counts from its midnight and one that lasts the whole day:
    // an end on 05-03-2030 has already passed here, one on 06-03-2030 has not. It also fixes the
    // order as day before month, since 05-03 read as the third of May would still lie ahead.
    const PW::DateTime noonOnTheFifth{2030, 3, 5, 12};
    for (const auto& [json, shows] : kCases) {
        // The JSON is added to the message because the cases share one line of code, and a failure
        // would not tell which row it came from.
        EXPECT_EQ(ConditionsElementChecker::FromJson(*Json::Parse(json)).IsInRange(noonOnTheFifth), shows) << json;
    }
}

// A fresh install must have news to show with no server configured, so the addresses it starts
// with have to be local files that exist.
TEST_F(FreshInstall, HasNewsWithoutTheNetwork) {
    namespace Urls = PW::Constants::RemoteUrls;
    for (const std::string& address : {Urls::ContentServer(), Urls::Popups(), Urls::OnlineProbe()}) {
        EXPECT_TRUE(address.starts_with("file://") && std::filesystem::exists(address.substr(7))) << address;
    }
    EXPECT_FALSE(PW::TaskBoard::IsConfigured());
    EXPECT_FALSE(PW::NewsManager::Instance()->NewsList.empty());
}

TEST_F(FreshInstall, StartsWithoutAWordOfAlarm) {
    // Proves first that the log has caught the start. Without this line an empty log would pass
    // the two checks below.
    ASSERT_TRUE(log.Contains("Popup message container was properly initi"));
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
    // Nothing is missing from a first start: the saves that it has not made yet are not there to be found.
    EXPECT_FALSE(log.Contains("not found"));
}

// Two launches with different lists show how the seen ids build up: 3 and 7 are seen in the first,
// 7 is served again beside a new 9 in the second, and the file ends as the union of both.
TEST_F(NewsFeed, RemembersWhatWasSeenAndCachesOnlyWhatMayShow) {
    const std::string info = R"("info": {"titleKey": "NEWS-MORE"})";
    // Doubled braces are literal ones for fmt, and {0} puts the same info into each item. The list
    // mixes two normal items with a test item and a null, which must neither show nor break the
    // reading of the others.
    ServeNews(fmt::format(R"({{"uniqueId": 3, {0}}}, {{"uniqueId": 7, "code": "été", {0}}},
                             {{"uniqueId": 8, "isTest": true, {0}}}, null)",
                          info));
    Relaunch();
    EXPECT_TRUE(News().HasNewNews);
    EXPECT_EQ(Cached("News/news_v2.json"),
              R"({"NewsList":[{"uniqueId":3,"info":{"titleKey":"NEWS-MORE"}},)"
              R"({"uniqueId":7,"code":"\u00e9t\u00e9","info":{"titleKey":"NEWS-MORE"}}]})");
    // Opening the area is what marks the items as seen, so the flag has to be checked before and
    // after it.
    OpenArea();
    EXPECT_FALSE(News().HasNewNews);

    ServeNews(fmt::format(R"({{"uniqueId": 7, {0}}}, {{"uniqueId": 9, {0}}})", info));
    Relaunch();
    EXPECT_TRUE(News().HasNewNews);
    OpenArea();
    // 3 is no longer served but stays in the file, so an item that leaves the list and returns
    // later would not count as new.
    EXPECT_EQ(Cached("News/news.data"), "3,7,9");
}

// Items of panelType 1 are short and pair up two to a row. The row stands where its first card
// came, so c moves up beside a, ahead of the long b. The item of the unknown type 9 gets no row,
// and d, left without a partner, gets one with no second half.
TEST_F(NewsFeed, ShortCardsShareRowsAcrossLongOnes) {
    ServeNews(R"({"code": "a", "uniqueId": 1, "info": {"panelType": 1, "titleKey": "NEWS-MORE", "videoTrailerKey": ""}},
                 {"code": "b", "uniqueId": 2, "info": {"titleKey": "NEWS-MORE"}},
                 {"code": "c", "uniqueId": 3, "info": {"panelType": 1, "titleKey": "NEWS-MORE"}},
                 {"code": "odd", "uniqueId": 4, "info": {"panelType": 9, "titleKey": "NEWS-MORE"}},
                 {"code": "d", "uniqueId": 5, "info": {"panelType": 1, "titleKey": "NEWS-MORE"}})");
    Relaunch();
    OpenArea();
    std::vector<std::string> rows;
    for (const Transform* row : News().newsUI->newsParent->Children()) rows.push_back(row->Name());
    EXPECT_THAT(rows, ElementsAre("two_elements_a_c", "b", "two_elements_d"));
    EXPECT_EQ(FindObject("two_elements_d/Second"), nullptr);
    EXPECT_TRUE(Cards()[1]->isFirstElement && !Cards()[0]->isFirstElement && !Cards()[2]->isFirstElement);
}

// The item is limited to language 0. Switching to French and then back to English, with no
// relaunch between, shows that the open area rebuilds its cards and removes the notice again.
TEST_F(NewsFeed, ALanguageWithoutNewsSaysSoAndBackAgain) {
    ServeNews(
        R"({"uniqueId": 1, "info": {"titleKey": "NEWS-MORE"}, "checker": {"checkLanguages": true, "languages": [0]}})");
    Relaunch();
    OpenArea();
    for (const Language language : {Language::French, Language::English}) {
        Localization::Select(language);
        Run(1.0f);
        // The comparison gives a bool that counts as 1 or 0, so this expects one card in English
        // and none in French.
        EXPECT_EQ(Cards().size(), language == Language::English);
        EXPECT_EQ(FindObject("NoNews") != nullptr, language == Language::French);
    }
}

TEST_F(NewsFeed, RetriesFiveTimesAndRecoversWithTextsAndPictures) {
    const std::string description = MakerServer::Path("news_v2.json");
    // With no cached list to fall back on, what the area shows later can only come from the
    // server.
    std::filesystem::remove_all(DataFolder() / "Data");
    server.Serve(description, "", 503);
    Relaunch();
    OpenArea();
    // One first request and five retries, after which the game gives up and leaves Checked false.
    EXPECT_EQ(server.RequestCount(description), 1 + 5);
    EXPECT_FALSE(News().Checked);

    Relaunch();
    // The answer is mended only after the relaunch, so the start itself still meets the 503 and
    // the recovery has to come from a later request.
    server.Serve(description, MakerServer::Sample("news_v2.json"));
    OpenArea();
    ASSERT_EQ(Cards().size(), 4u);
    EXPECT_EQ(Cards()[0]->titleText->Text(), "Welcome to Stonelay!");
    EXPECT_TRUE(Cards()[0]->rawImage->Texture());
    PW::UIManager::ForParentsTools()->Close();
    // The cards outlive the closing of the area, but they must let go of their pictures, or the
    // textures would stay in memory while nobody sees them.
    EXPECT_FALSE(Cards()[0]->rawImage->Texture());
}

TEST_F(NewsFeed, AThumbnailCutShortKeepsThePlaceholderAndIsNotCached) {
    const std::string thumbnail = MakerServer::Sample("News-Thumbnails/news_welcome.png");
    // A PNG ends with an IEND chunk of 12 bytes: 4 for the length, 4 for the name and 4 for the
    // checksum. Cutting just those leaves the image data itself complete, the hardest kind of
    // short download to notice.
    ServeFile("News-Thumbnails/news_welcome.png", thumbnail.substr(0, thumbnail.size() - 12));
    Relaunch();
    OpenArea();
    ASSERT_FALSE(Cards().empty());
    EXPECT_EQ(Cards()[0]->rawImage->Texture(), Assets::Load<Picture>("news_default_thumbnail"));
    // Cached gives the text "no file" when there is nothing at that path. A broken picture in the
    // cache would otherwise be used again at the next start.
    EXPECT_EQ(Cached("News/th_1.png"), "no file");
    EXPECT_TRUE(log.TakeError("Error downloading file from url: " + server.Url(MakerServer::Path("News-Thumbnails"))));
    EXPECT_TRUE(log.TakeError("The answer is not a picture"));
}

TEST_F(NewsFeed, AFullDiskAtTheFirstStartStillShowsThePicturesAndSaysOnceWhatIsNotKept) {
    // Outside the small disk the test hands over to RunUnder and returns, so the lines that fill
    // the disk run only where IsUnder holds.
    if (!SmallDisk::IsUnder()) return SmallDisk::RunUnder();
    Restart();  // The fixture's run ends while it has room.
    SmallDisk::Fill();
    Relaunch();
    OpenArea();
    ASSERT_EQ(Cards().size(), 4u);
    const AssetRef<Picture> placeholder = Assets::Load<Picture>("news_default_thumbnail");
    for (const Ref<NewsUIElement>& card : Cards()) {
        const Picture* shown = card->rawImage->Texture().get();
        // Having a texture is not enough, since the placeholder is one too. Comparing the pointers
        // tells a card's own picture from the shared default.
        EXPECT_TRUE(shown && shown != placeholder.get()) << card->Name() << " shows no picture of its own";
    }
    EXPECT_EQ(Cached("News/th_1.png"), "no file");
    EXPECT_EQ(Cached("News/news_v2.json"), "no file");

    Preferences::SetInt("volume", 3);
    Restart();  // Which saves it, as a run does at its end.
    // ElementsAre with one string demands exactly one warning, although pictures, the list and the
    // preferences all fail to be saved in this run.
    EXPECT_THAT(log.Warnings(), ElementsAre("The disk is full, so downloaded pictures are shown but not kept for next "
                                            "time, and nothing else is saved either until there is room on it"));
}

// The bait in the working folder would be visible if used: an empty list would leave no cards, and
// the preferences would give a volume of 7. The test expects four cards and the default 0.
TEST_F(NewsFeed, WithoutADataFolderShowsThePicturesAndTakesNothingFromWhereTheGameWasStarted) {
    const TempFolder started;
    // Where a run without a data folder would read and write, were it to take relative paths from its working folder.
    started.Write("Data/News/news_v2.json", R"({"NewsList": []})");
    started.Write("preferences.json", R"({"volume": 7})");
    // Takes the path and content of each entry, with an empty text for folders, so that a new,
    // missing or changed file or folder makes two snapshots differ. Sorting is needed because a
    // directory iterator promises no order.
    const auto snapshot = [&] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(started.Path())) {
            files.emplace_back(entry.path(), entry.is_regular_file() ? Files::Read(entry.path()).value_or("") : "");
        }
        std::ranges::sort(files);
        return files;
    };
    const auto before = snapshot();
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(started.Path());
    Relaunch(false, DataFolderUse::None);
    EXPECT_EQ(Preferences::GetInt("volume", 0), 0);
    OpenArea();
    EXPECT_EQ(Cards().size(), 4u);
    const AssetRef<Picture> placeholder = Assets::Load<Picture>("news_default_thumbnail");
    for (const Ref<NewsUIElement>& card : Cards()) {
        const Picture* shown = card->rawImage->Texture().get();
        EXPECT_TRUE(shown && shown != placeholder.get()) << card->Name() << " shows no picture of its own";
    }
    Preferences::SetInt("volume", 3);
    Restart();  // Which would save it, as a run does at its end.
    // The working folder belongs to the whole process, so it is put back before the tests that
    // follow, and before the temporary folder goes out of scope.
    std::filesystem::current_path(working);
    EXPECT_EQ(snapshot(), before);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

// A folder standing where a cache file belongs makes the read fail without the file being absent.
// The game has to name the path, move what is there aside and then write a proper cache in its
// place.
TEST_F(NewsFeed, CachesThatCannotBeReadAreNamedAndKept) {
    const std::string kCaches[] = {"News/news_v2.json", "News/news_localization.data", "News/news.data",
                                   "News/th_1.png", "popups.data"};
    const auto path = [this](const std::string& cache) { return (DataFolder() / "Data" / cache).string(); };
    for (const std::string& cache : kCaches) {
        // A file left by an earlier run would stop the folder of the same name from being made, so
        // the path is cleared first.
        std::filesystem::remove_all(path(cache));
        Files::Write(path(cache) + "/keep", "mine");
    }
    const std::string description = MakerServer::Path("news_v2.json");
    // While the server refuses the list, the start turns to the cached one and so meets the folder
    // in its place.
    server.Serve(description, "", 503);
    ServeMessages(R"({"uniqueId": 4, "pages": [{}]})");
    Relaunch();
    for (const char* read : {"News/news_v2.json", "News/news.data", "popups.data"}) {
        EXPECT_TRUE(log.Contains(path(read) + " cannot be read")) << read;
    }

    // Now that the server answers, showing the news and a message gives the game a reason to write
    // each of the five caches anew.
    server.Serve(description, MakerServer::Sample("news_v2.json"));
    Relaunch();
    OpenArea();
    auto& messages = *PW::MessageNotificationsManager::Instance();
    ASSERT_TRUE(messages.ShowNextNotificationIfFound());
    ASSERT_TRUE(RunUntil([&] { return messages.WithDownloadedContent(); }));
    PW::UIManager::PopupTools()->ClosePopup();
    Run(1.0f);
    for (const std::string& cache : kCaches) {
        // The file inside the folder is read at its new place, which shows that the folder was
        // moved with its contents. The next check shows that the old path holds a file again.
        EXPECT_EQ(Files::Read(path(cache) + ".unreadable/keep"), "mine") << cache;
        EXPECT_NE(Cached(cache), "no file") << cache;
    }
}

// The first launch fills the caches from a working server. After that the server fails, so each
// damaged file is really read, and the log has to name its path and the reason.
TEST_F(NewsFeed, DamagedCachesAreNamed) {
    const auto path = [this](const std::string& cache) { return (DataFolder() / "Data" / cache).string(); };
    Relaunch();
    OpenArea();
    server.Serve(MakerServer::Path("news_v2.json"), "", 503);
    // The first 120 characters hold the start of the table but not its END line, so this case
    // differs from "3,x", which holds no text at all.
    const std::string cutTable = MakerServer::Sample("news_localization.tsv").substr(0, 120);
    const std::tuple<const char*, std::string, const char*> kDamages[] = {
        {"News/th_1.png", "3,x", ": The answer is not a picture"},
        {"News/news.data", "3,x", " is damaged"},
        {"News/news_localization.data", "3,x", " is damaged, so it is not used: it holds no text"},
        {"News/news_localization.data", cutTable, " is damaged, so it is not used: it ends before its END line"},
        {"News/news_v2.json", "3,x", " is damaged, so it is not used: it is not JSON"},
    };
    for (const auto& [cache, damaged, report] : kDamages) {
        SCOPED_TRACE(cache);
        Files::Write(path(cache), damaged);
        Relaunch();
        OpenArea();
        EXPECT_TRUE(log.Contains(path(cache) + report));
    }
    // The damaged picture is logged as an error, so it is taken from the log here, while the other
    // files are merely looked up in it.
    EXPECT_TRUE(log.TakeError(path("News/th_1.png")));
}

/// The news of id 3 and the message of id 4, each saved as seen once it was shown.
class SeenIds : public OnlineFixture {
protected:
    // Each save is paired with the text it must hold once its item was shown and the damaged text
    // was put aside.
    static constexpr std::pair<const char*, const char*> kSaves[] = {{"News/news.data", "3"}, {"popups.data", "4"}};
    // It begins with the very ids that are served. If the readable part before the x counted, news
    // 3 and message 4 would pass for seen, and the checks in DamageAndShow would fail.
    static constexpr const char* kDamaged = "3,4,x";

    std::string Save(const std::string& save) const { return (DataFolder() / "Data" / save).string(); }

    // Damages both saves before the launch, then has the news and the message shown so that the
    // game wants to save their ids. An ASSERT that fails here leaves only this helper, and the
    // calling test goes on with its own checks.
    void DamageAndShow() {
        for (const auto& [save, seen] : kSaves) Files::Write(Save(save), kDamaged);
        ServeNews(R"({"uniqueId": 3, "info": {"titleKey": "NEWS-MORE"}})");
        ServeMessages(R"({"uniqueId": 4, "pages": [{}]})");
        Relaunch();
        EXPECT_TRUE(News().HasNewNews);
        OpenArea();
        auto& messages = *PW::MessageNotificationsManager::Instance();
        ASSERT_TRUE(messages.ShowNextNotificationIfFound());
        ASSERT_TRUE(RunUntil([&] { return messages.WithDownloadedContent(); }));
        PW::UIManager::PopupTools()->ClosePopup();
        Relaunch();  // What the end of the run writes is on the disk too.
    }
};

TEST_F(SeenIds, DamagedOnesAreKeptAsideAndCountForNothing) {
    DamageAndShow();
    for (const auto& [save, seen] : kSaves) {
        SCOPED_TRACE(save);
        EXPECT_TRUE(log.Contains(fmt::format("{} is damaged", Save(save))));
        EXPECT_TRUE(log.Contains(fmt::format("kept as {}.unreadable", Save(save))));
        EXPECT_EQ(Files::Read(Save(save) + ".unreadable"), kDamaged);
        // The new save holds just the id shown in this run: "3" for the news and "4" for the
        // messages, with nothing carried over from "3,4,x".
        EXPECT_EQ(Cached(save), seen);
    }
}

TEST_F(SeenIds, DamagedOnesThatCannotBeSetAsideAreKeptAsTheyAre) {
    // Takes up the names the game may use for setting a file aside: ".unreadable" for number 1,
    // then ".unreadable2" up to ".unreadable100". With all of them occupied, the move has nowhere
    // to go.
    constexpr int kMostAsides = 100;
    for (const auto& [save, seen] : kSaves) {
        for (int number = 1; number <= kMostAsides; ++number) {
            Files::Write(fmt::format("{}.unreadable{}", Save(save), number == 1 ? "" : std::to_string(number)),
                         "older");
        }
    }
    DamageAndShow();
    for (const auto& [save, seen] : kSaves) {
        SCOPED_TRACE(save);
        // The ids shown in this run are not saved, because writing them would destroy the only
        // copy of the damaged text.
        EXPECT_EQ(Cached(save), kDamaged);
        // A name with 101 would mean that the search for a free one goes on past its limit.
        EXPECT_FALSE(Files::Exists(fmt::format("{}.unreadable{}", Save(save), kMostAsides + 1)));
        EXPECT_TRUE(log.TakeError(fmt::format("{} is damaged", Save(save))));
    }
    EXPECT_TRUE(log.Contains("so it is kept as it is: the defaults apply, and it is not written in this run"));
}

TEST_F(NewsFeed, ATableCutShortOnTheServerLeavesTheCachedOneAndSaysWhy) {
    Relaunch();
    const std::string cached = Cached("News/news_localization.data");
    // The served table is the cached one without its last END, so the missing end line is the only
    // thing that can get it refused.
    ServeFile("news_localization.tsv", cached.substr(0, cached.rfind("END")));
    Relaunch();
    EXPECT_EQ(Cached("News/news_localization.data"), cached);
    EXPECT_TRUE(log.Contains(fmt::format("The text at {}news_localization.tsv is refused: it ends before its END line",
                                         PW::Constants::RemoteUrls::Bundles())));
}

/// How one of the two files of the news is served: spoilt is a list that is no list, or texts cut short.
enum class Served { Whole, Spoilt, Missing };
// Indexed by the value of Served, so the names must stay in the order of the enumerators.
constexpr const char* kServedNames[] = {"whole", "spoilt", "missing"};

/// An item whose texts, picture and button are all named by keys.
std::string KeyedItem(int id) {
    // For id 2 this gives the keys NEWS-2, NEWS-2-TEXT and NEWS-2-PICTURE. The button's key
    // NEWS-GO is shared by the items.
    return fmt::format(R"({{"uniqueId": {0}, "info": {{"titleKey": "NEWS-{0}", "subtitleKey": "NEWS-{0}-TEXT",
        "thumbnailKey": "NEWS-{0}-PICTURE"}}, "mainButton": {{"localizationKey": "NEWS-GO"}}}})",
                       id);
}
/// The texts of such items, which say where they came from.
std::string TextsOf(const std::vector<int>& ids, const std::string& place) {
    // The columns are key, comment and English, parted by tabs, and the comment stays empty. For
    // id 1 and the place "cache" the title row reads NEWS-1, nothing, "1 from the cache".
    std::string table = "BEGIN\tComment\tEnglish\nNEWS-GO\t\tGo\n";
    for (const int id : ids) {
        table += fmt::format("NEWS-{0}\t\t{0} from the {1}\nNEWS-{0}-TEXT\t\tAs the {1} says\n", id, place);
        table += fmt::format("NEWS-{}-PICTURE\t\tnews_city\n", id);
    }
    // The END line marks the table as complete. The spoilt version in the test below is made by
    // cutting it off.
    return table + "END\n";
}

// Goes through 3 states of the list, 3 of the texts and 2 of the cache, 18 rounds in all. A new
// list beside old texts would show bare keys, so the game may take the server's pair only when
// both are whole, and otherwise keeps to the cached pair or shows nothing.
TEST_F(NewsFeed, TakeTheListAndItsTextsFromOnePlaceAndNeverShowAKey) {
    const std::string serverList = fmt::format(R"({{"NewsList": [{}, {}]}})", KeyedItem(1), KeyedItem(2));
    const std::string serverTexts = TextsOf({1, 2}, "server");
    // The server's list has an item that the cache's texts do not know.
    const std::string cachedList = fmt::format(R"({{"NewsList": [{}]}})", KeyedItem(1));
    const std::string cachedTexts = TextsOf({1}, "cache");
    const std::vector<std::string> fromServer = {"1 from the server", "2 from the server"};
    const std::vector<std::string> fromCache = {"1 from the cache"};

    const auto serve = [this](const std::string& file, Served served, const std::string& whole, std::string spoilt) {
        // A missing file is answered with a 404, while a spoilt one arrives as a normal answer and
        // has to be found out by its content.
        if (served == Served::Missing) return server.Serve(MakerServer::Path(file), "", 404);
        ServeFile(file, served == Served::Whole ? whole : std::move(spoilt));
    };
    // Collects each label below the news, not just the titles, so that a key left in a subtitle or
    // on a button is caught as well.
    const auto shownTexts = [] {
        std::vector<std::string> texts;
        for (const Label* label : News().newsUI->newsParent->GetAllInChildren<Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    };
    const auto titles = [] {
        std::vector<std::string> texts;
        for (const auto& card : Cards()) texts.push_back(card->titleText->Text());
        return texts;
    };
    // A vector picture does not count, so a card passes only once a bitmap has taken its place.
    const auto hasPicture = [](const Ref<NewsUIElement>& card) {
        return card->rawImage->Texture() && !card->rawImage->Texture()->IsVector();
    };

    for (const Served list : {Served::Whole, Served::Spoilt, Served::Missing}) {
        for (const Served texts : {Served::Whole, Served::Spoilt, Served::Missing}) {
            for (const bool isCached : {false, true}) {
                SCOPED_TRACE(fmt::format("list {}, texts {}, {}", kServedNames[static_cast<int>(list)],
                                         kServedNames[static_cast<int>(texts)], isCached ? "cached" : "not cached"));
                // Each round starts from an empty data folder, or the caches written by the round
                // before would decide its outcome.
                std::filesystem::remove_all(DataFolder() / "Data");
                if (isCached) {
                    Files::Write(DataFolder() / "Data/News/news_v2.json", cachedList);
                    Files::Write(DataFolder() / "Data/News/news_localization.data", cachedTexts);
                }
                serve("news_v2.json", list, serverList, R"({"NewsList": 3})");
                serve("news_localization.tsv", texts, serverTexts, serverTexts.substr(0, serverTexts.rfind("END")));
                Relaunch();
                OpenArea();

                // With a whole list but missing texts and a filled cache, this is false and the
                // title must be "1 from the cache", although the server's newer list arrived
                // intact.
                const bool isServed = list == Served::Whole && texts == Served::Whole;
                EXPECT_EQ(titles(), isServed ? fromServer : isCached ? fromCache : std::vector<std::string>());
                EXPECT_THAT(shownTexts(), Each(Not(HasSubstr("NEWS-"))));
                // With no cards all_of is true at once, so the rounds that show nothing pass here
                // without waiting.
                EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(Cards(), hasPicture); }));
                const std::string keptTexts = isServed ? serverTexts : isCached ? cachedTexts : "no file";
                EXPECT_EQ(Cached("News/news_localization.data"), keptTexts);
                // Id 2 occurs only in the server's list, so finding it tells which list was
                // cached. Where there is no cache the text is "no file", which does not hold it
                // either.
                EXPECT_EQ(Cached("News/news_v2.json").find("\"uniqueId\":2") != std::string::npos, isServed);
            }
        }
    }
}

// A title without a text costs the item its card, while a missing subtitle or main button text
// only hides that part. The secondary button names no key at all and gets the default "Get it
// now".
TEST_F(NewsFeed, ACardWhoseTitleHasNoTextIsLeftOutAndOtherTextsWithoutOneAreHidden) {
    ServeNews(R"({"code": "untitled", "uniqueId": 1, "info": {"titleKey": "NEWS-GONE"}},
                 {"uniqueId": 2, "info": {"titleKey": "NEWS-CITY-TITLE", "subtitleKey": "NEWS-GONE"},
                  "mainButton": {"localizationKey": "NEWS-GONE"}, "secondaryButton": {"hasButton": true}})");
    Relaunch();
    OpenArea();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->titleText->Text(), "A day in town");
    EXPECT_FALSE(Cards()[0]->subtitleText->GetObject().IsActive());
    EXPECT_FALSE(Cards()[0]->bigButton->GetObject().IsActive());
    EXPECT_EQ(Cards()[0]->smallButtonText->Text(), "Get it now");
    EXPECT_TRUE(log.Contains("The news item untitled of id 1 is left out: its title NEWS-GONE is not among the texts"));
}

TEST_F(NewsFeed, ANewIconReplacesTheOldOneAndMayOutliveTheBar) {
    for (const std::string icon : {"news_city", "news_touch"}) {
        ServeNews(R"({"uniqueId": 1, "info": {"titleKey": "NEWS-MORE", "iconNameWithoutExtension": ")" + icon +
                  R"("}})");
        Relaunch();
        // The first bar is due to go at once, possibly with its icon still on the way, and the
        // second is made beside it. The download has to cope with the loss of the bar that asked
        // for it and still end in the cache.
        Spawn("template: Top_Canvas_BVL_frog_tab.template").DestroyAfter(0.0f);
        Spawn("template: Top_Canvas_BVL_frog_tab.template");
        Run(0.5f);
        EXPECT_NE(Cached("News/" + icon + ".png"), "no file");
    }
    // The second round served news_touch, so the icon of the first round must be gone from the
    // cache.
    EXPECT_EQ(Cached("News/news_city.png"), "no file");
}

// Of the five messages 9 is already seen, 10 is a test and 11 has no pages, which leaves 12 and 13
// in that order.
TEST_F(Messages, ComeInOrderWithTheirLanguagesPictureAndAreAllRemembered) {
    Files::Write(DataFolder() / "Data/popups.data", "5,9");
    ServeMessages(R"({"uniqueId": 9, "pages": [{}]}, {"uniqueId": 10, "isTest": true, "pages": [{}]}, {"uniqueId": 11},
        {"uniqueId": 12, "pages": [{"imageUrl": "en", "localizedImageUrls": [{"language": 1, "localizedThumbnail": "fr"}]}]},
        {"uniqueId": 13, "pages": [{"imageUrl": "missing"}]})");
    // Only the French address is served. If the game asked for "en" in spite of the language,
    // message 12 would log a 404 and have no picture.
    ServeFile("Popup-Thumbnails/fr", MakerServer::Sample("News-Thumbnails/news_city.png"));
    Relaunch();
    Localization::Select(Language::French);

    auto& messages = *PW::MessageNotificationsManager::Instance();
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(messages.ShowNextNotificationIfFound());
        ASSERT_TRUE(RunUntil([&] { return messages.WithDownloadedContent(); }));
        // The 404 belongs to message 13, whose picture does not exist. It is shown all the same,
        // just without an image.
        EXPECT_EQ(log.TakeError("404"), shown == 1);
        EXPECT_EQ(messages.OpenedMessage()->uniqueId, 12 + shown);
        EXPECT_EQ(messages.OpenedPage()->imageTexture != nullptr, shown == 0);
        PW::UIManager::PopupTools()->ClosePopup();
        EXPECT_FALSE(messages.OpenedMessage());
    }
    EXPECT_FALSE(messages.ShowNextNotificationIfFound());
    // The old ids stay, also 5, which the server no longer lists. The shown ones are added behind
    // them, and the skipped 10 and 11 are not.
    EXPECT_EQ(Cached("popups.data"), "5,9,12,13");
}

// One missing caption on any page drops the whole message, as the second page of "tabs" shows.
// Only captions that the page really uses count: message 3 names the same missing key for its
// check button, but its page is not of type 1, so it still appears.
TEST_F(Messages, AMessageWhoseCaptionHasNoTextIsLeftOut) {
    ServeMessages(R"({"code": "tabs", "uniqueId": 1, "pages": [{}, {"topButtonLocKey": "NEWS-GONE"}]},
                     {"code": "check", "uniqueId": 2, "pages": [{"pageType": 1, "checkButtonLocKey": "NEWS-GONE"}]},
                     {"uniqueId": 3, "pages": [{"checkButtonLocKey": "NEWS-GONE", "closeButtonLocKey": "NEWS-MORE"}]})");
    Relaunch();
    auto& messages = *PW::MessageNotificationsManager::Instance();
    ASSERT_TRUE(messages.ShowNextNotificationIfFound());
    ASSERT_TRUE(RunUntil([&] { return messages.WithDownloadedContent(); }));
    EXPECT_EQ(messages.OpenedMessage()->uniqueId, 3);
    EXPECT_EQ(FindFirst<PopupPanel>()->messageNotificationPanel.closeButtonText->Text(), "Read more");
    for (const char* message : {"tabs of id 1", "check of id 2"}) {
        EXPECT_TRUE(log.Contains(fmt::format("The message {} is left out: its caption NEWS-GONE", message)));
    }
    PW::UIManager::PopupTools()->ClosePopup();
    EXPECT_FALSE(messages.ShowNextNotificationIfFound());
}

// Each of the first four apps fails for a reason of its own: no English, being the running app
// itself, a link to another store, no thumbnail. Skyvale is the first that suits and so gives the
// icon. Wendel gets a tile, but its icon comes too late and is never requested.
TEST_F(OtherGames, OnlySuitableAppsGetATileAndTheFirstOfThemGivesTheIcon) {
    const auto picture = [&](const std::string& name) { return MakerServer::Path("News-Thumbnails/" + name); };
    server.AddApp("french", {{"languages", {"http://x/French"}}});
    server.AddApp("stonelay", {{"rectIcon", {server.Url(picture("wrong.png"))}}});
    server.AddApp("unsold", {{"name", {"http://other.store/market://details?id=x"}}});
    server.AddApp("faceless", {{"thumbnail", {}}});
    server.AddApp("skyvale", {{"languages", {"http://x/French", "http://x/English"}},
                              {"titleImage", {"http://x/German.png"}},
                              {"rectIcon", {server.Url(picture("news_stonelay_icon.png"))}}});
    server.AddApp("wendel", {{"package", {"short"}}, {"rectIcon", {server.Url(picture("wrong.png"))}}});
    Relaunch();

    const std::vector<Transform*> tiles = LoadTiles();
    ASSERT_EQ(tiles.size(), 2u);
    // Counting requests catches even a picture that was loaded and then replaced, which a look at
    // the final icon would miss.
    EXPECT_EQ(server.RequestCount(picture("wrong.png")), 0);
    auto& panel = *FindFirst<PW::OtherGameContainerBasic>();
    EXPECT_FALSE(panel.otherGamesIcon->Texture()->IsVector());

    panel.OpenOtherGames();
    LeaveGateOpen();
    for (const Transform* tile : tiles) tile->GetInChildren<Button>()->Click();
    // The links follow the order of the tiles. Wendel's package card says only "short", yet its
    // link holds the full id.
    EXPECT_THAT(links, ElementsAre("market://details?id=example.pellwick.skyvale",
                                   "market://details?id=example.pellwick.wendel"));
    EXPECT_THAT(server.Requests(), testing::Contains(fmt::format("{}?url&key={}&Token={}", MakerServer::kLists,
                                                                 MakerServer::kKey, MakerServer::kToken)));
}

class OtherGamesIcon : public OtherGames {
protected:
    // Cards are read in the order of their names, and this one comes before "languages" and "package".
    static constexpr char kIconCard[] = "cornerIcon";

    // Puts the icon's address under kIconCard, replacing such a card if the caller passed one, and
    // leaves the other cards as given.
    void AddAppWithIcon(const std::string& name, const std::string& icon, MakerServer::Cards cards = {}) {
        cards[kIconCard] = {server.Url(Picture(icon))};
        server.AddApp(name, std::move(cards));
    }
    /// The tiles, once a panel whose manager reads that card for the icon has walked the board.
    std::vector<Transform*> LoadTilesWithIconCard() {
        Settings::Set("device.dpi", "1000");  // A phone, which shows only the tiles.
        SceneObject& panel = Spawn("template: OtherGames.template");
        // The label is set right after the panel is made and before WaitForTiles lets the game run
        // on, so the manager already knows it when it reads the cards.
        panel.Get<PW::OtherGameManagerBasic>()->LabelForIcon = kIconCard;
        return WaitForTiles(panel);
    }
    bool IsAsked(const std::string& icon) { return server.RequestCount(Picture(icon)) > 0; }
    static std::string Picture(const std::string& name) { return MakerServer::Path("News-Thumbnails/" + name); }
};

// The icon card of "polish" is read before its languages card, so the icon is taken before the app
// turns out not to suit. It must be given back, or Skyvale could not supply its own.
TEST_F(OtherGamesIcon, AListForAnotherLanguageGivesBackTheIconItTook) {
    AddAppWithIcon("polish", "wrong.png", {{"languages", {"http://x/Polish"}}});
    AddAppWithIcon("skyvale", "news_stonelay_icon.png");
    Relaunch();
    EXPECT_EQ(LoadTilesWithIconCard().size(), 1u);
    EXPECT_TRUE(IsAsked("news_stonelay_icon.png"));
    EXPECT_FALSE(IsAsked("wrong.png"));
}

// Unlike a list in the wrong language, one dropped for its missing thumbnail does not give the
// icon back. Neither picture is requested, and the panel keeps its vector icon.
TEST_F(OtherGamesIcon, AListLeftOutForAMissingPictureKeepsTheIconFromTheLaterOnes) {
    AddAppWithIcon("faceless", "wrong.png", {{"thumbnail", {}}});
    AddAppWithIcon("skyvale", "news_stonelay_icon.png");
    Relaunch();
    EXPECT_EQ(LoadTilesWithIconCard().size(), 1u);
    EXPECT_FALSE(IsAsked("news_stonelay_icon.png") || IsAsked("wrong.png"));
    EXPECT_TRUE(FindFirst<PW::OtherGameContainerBasic>()->otherGamesIcon->Texture()->IsVector());
}

TEST_F(OtherGames, ATabletFeaturesTheFirstAppWithItsText) {
    server.AddApp("skyvale", {{"featuredAppTitle", {"French::Non", "English::Sky"}},
                              {"featuredAppDescription", {"English::a[NEWLINE]b[NEXTLINE]c"}}});
    server.AddApp("wendel");
    Relaunch();
    // The low dpi makes the screen count as a tablet's. The four cells are the heading, the tiles
    // of the two apps and the text about the featured one.
    const std::vector<Transform*> cells = LoadTiles(/*dpi=*/50);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->Name(), "Heading");
    EXPECT_TRUE(cells[1]->Find("Image") && cells[2]->Find("Image"));
    EXPECT_EQ(cells[3]->Find("Texts/Title")->Get<Label>()->Text(), "Sky");
    // [NEWLINE] becomes an empty line, so two line breaks, and [NEXTLINE] a single one.
    EXPECT_EQ(cells[3]->Find("Texts/Description")->Get<Label>()->Text(), "a\n\nb\nc");
}

TEST_F(OtherGames, TilesThatArriveInAnOpenPanelEndUpWhereAReopeningPutsThem) {
    // Apps are added only in the rounds at dpi 50, and the rounds at dpi 1000 reuse them, so 3 and
    // then 7 apps are laid out on both kinds of screen. The count is part of the name, which keeps
    // app30 and app40 apart.
    for (const auto& [dpi, newApps] : {std::pair(50, 3), {1000, 0}, {50, 4}, {1000, 0}}) {
        for (int i = 0; i < newApps; ++i) server.AddApp(fmt::format("app{}{}", newApps, i));
        Relaunch();
        Settings::Set("device.dpi", std::to_string(dpi));
        auto& games = Spawn<PW::OtherGameContainerBasic>("template: OtherGames.template");
        Step(2);
        // Opens the panel, gives it time to settle, notes the places and closes it again, so that
        // a second call measures a true reopening. Rounding keeps tiny float differences from
        // counting.
        const auto placesAfterOpening = [&] {
            games.OpenOtherGames();
            Run(5.0f);
            std::vector<int> places;
            for (const Transform* cell : games.GridLayout()->GetTransform().Children()) {
                places.push_back(RoundToInt(cell->Position().x));
                places.push_back(RoundToInt(cell->Position().y));
            }
            games.CloseMenu();
            return places;
        };
        // After only two steps the tiles are still to come, so this first opening gets them while
        // it is on screen. The second call finds them already there.
        const std::vector<int> whileLoading = placesAfterOpening();
        EXPECT_EQ(whileLoading, placesAfterOpening()) << dpi;
    }
}

TEST_F(OtherGames, TheListGetsItsSizeBackHoweverOftenItWasCollapsed) {
    const SceneObject& games = Spawn("template: OtherGames.template");
    Step(2);
    UiRect& list = *games.GetTransform().FindDescendant("Tiles")->Get<UiRect>();
    list.SetSizeDelta({900, 400});
    // The list collapses twice in a row, for 1 and for 0, before 3 brings it back. If the size
    // were noted at each collapse, the second would note the collapsed one and 900 by 400 would be
    // lost.
    for (const int count : {1, 0, 3}) games.Get<PW::OtherGameContainerBasic>()->CorrectScroll(count);
    EXPECT_EQ(list.SizeDelta(), Vec2(900, 400));
}

TEST_F(ParentsArea, OffersARatingOnOneOpeningOfTheAboutTabOnly) {
    ForParentsMultimenu& area = *PW::UIManager::ForParentsTools();
    PopupPanelTools& popup = *PW::UIManager::PopupTools();
    OpenArea(Tab::about);
    area.openRateUsWhenAboutMenuOpened = true;
    for (int opening = 1; opening <= 3; ++opening) {
        area.OpenAboutMenu();
        // The rating is offered on the second opening only: the first shows nothing, and the third
        // shows nothing again although the flag was never reset here.
        EXPECT_EQ(popup.HasPopupOnScreen(), opening == 2);
        popup.ClosePopup();
    }
    // The test presses no button, so an offer that was merely shown and closed already counts,
    // which keeps it from coming back.
    EXPECT_TRUE(PW::UIManager::Instance()->HasClickedOnRateUs());
}

// The first visit passes the gate, and closing the area must forget that. On the second visit the
// about tab is asked for, but a menu stays open without an AboutPage, since the gate has not been
// passed again.
TEST_F(ParentsArea, AsksTheGateAgainOnTheNextVisit) {
    ForParentsMultimenu& area = *PW::UIManager::ForParentsTools();
    OpenArea(Tab::settings);
    area.Close();
    Run(1.0f);
    OpenArea(Tab::news);
    area.OpenAboutMenu();
    Run(1.0f);
    EXPECT_TRUE(PW::UIManager::Instance()->IsAnyMenuOpened());
    EXPECT_EQ(FindObject("AboutPage"), nullptr);
}

// Naming the running app keeps the object, naming another one removes it, and setNotActiveInApps
// turns the list into one of exclusions. With that flag and no apps named nothing is excluded, so
// the object stays.
TEST_F(Conditions, AnObjectStaysOnlyInItsApps) {
    const std::pair<std::string, bool> kCases[] = {
        {"{ActiveInApps: [Stonelay]}", true},
        {"{ActiveInAppsWithCode: [Stonelay], setNotActiveInApps: true}", false},
        {"{ActiveInApps: [Skyvale]}", false},
        {"{setNotActiveInApps: true}", true},
    };
    for (const auto& [fields, stays] : kCases) {
        EXPECT_EQ(Spawn("components: [SetActiveDependingOnApp: " + fields + "]").IsActive(), stays) << fields;
    }
}

}  // namespace
