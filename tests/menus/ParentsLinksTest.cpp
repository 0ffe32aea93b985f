/*
 * Drives the parents' area, its outgoing links, the news cache and the built-in game list through
 * the running game. The three suite names are aliases of one fixture, so they share its server,
 * its recorded links and its helpers. The news tests first tell the server what to hold and then
 * call Relaunch, because the news are fetched during the restart.
 */
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "menus/OnlineFixture.h"
#include "menus/online/OtherGameContainerBasic.h"
#include "ui/popup/PopupPanelTools.h"
#include "ui/scroll/BasicGridLayout.h"

using namespace engine;
using PW::UIManager;
using testing::ElementsAre;

namespace {

using ParentsLinks = OnlineFixture;
using NewsCache = OnlineFixture;
using BuiltInGames = OnlineFixture;

// FacebookCR is run twice. The first run is interrupted by a pause and must leave the app link
// alone; the second is left undisturbed and must follow it with the web page.
TEST_F(ParentsLinks, TheSocialPageOpensOnlyWhenNoAppTookTheLink) {
    Relaunch();
    ForParentsMultimenu& area = *UIManager::ForParentsTools();
    const std::string app = Settings::String("urls.socialApp");
    const std::string page = Settings::String("urls.socialPage");
    OpenArea();

    area.Start(area.FacebookCR());
    ASSERT_TRUE(RunUntil([&] { return !links.empty(); }));
    // Pausing and resuming imitates another app coming to the front. It has to happen after the
    // app link was recorded, or there would be nothing for that app to have taken.
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    Run(0.5f);
    // The exchange empties the list, so the last check sees the second run's links alone.
    EXPECT_THAT(std::exchange(links, {}), ElementsAre(app));

    area.Start(area.FacebookCR());
    Run(0.5f);
    EXPECT_THAT(links, ElementsAre(app, page));
}

TEST_F(ParentsLinks, TheCheckedSocialLinkNeedsAConnection) {
    // The offline pass has to come first: links is not cleared between passes, so a link opened
    // online would still be counted offline. The bool compares as 0 or 1 link.
    for (const bool isOnline : {false, true}) {
        Relaunch();
        if (!isOnline) Settings::Set("urls.onlineProbe", TestServer::RefusingUrl());
        UIManager::ForParentsTools()->OpenFacebookCheckingInternet();
        Run(3.0f);
        EXPECT_EQ(links.size(), isOnline);
        EXPECT_EQ(UIManager::PopupTools()->IsNoInternetPanelOpen(), !isOnline);
    }
}

TEST_F(ParentsLinks, AButtonOpensTheAreaOnlyThroughTheGate) {
    auto& button = Spawn<Button>("components: [UiRect, Button, OpenForParentsMenuOnClick]");
    Step();
    // The closed gate is tried first, since an opened one stays open for ten minutes of game time.
    for (const bool passes : {false, true}) {
        if (passes) LeaveGateOpen();
        button.Click();
        Run(1.0f);
        EXPECT_EQ(News().newsUI->GetObject().IsActive(), passes);
    }
}

TEST_F(ParentsLinks, ALikeButtonOpensThePopupWithoutCountingAsARating) {
    auto& button = Spawn<Button>("components: [UiRect, Button, SL.WriteReviewOnClickSL]");
    Step();
    button.Click();
    EXPECT_TRUE(UIManager::PopupTools()->InRateUsPanel());
    EXPECT_FALSE(UIManager::Instance()->HasClickedOnRateUs());
}

// The localization has a row for LONG and none for SHORT, and the item with LONG sets no
// panelType. The picture must therefore come from the second item.
TEST_F(NewsCache, TheFirstLongVideoGivesItsPictureToWhoeverAsksLater) {
    ServeNews(R"({"uniqueId": 1, "info": {"panelType": 1, "titleKey": "", "thumbnailKey": "SHORT"}},
                 {"uniqueId": 2, "info": {"titleKey": "", "thumbnailKey": "LONG"}})");
    ServeFile("news_localization.tsv", "BEGIN\nLONG\t\tnews_city\nEND");
    Relaunch();
    AssetRef<Picture> picture;
    // The news are already loaded here and no frame runs before the check, so the callback has to
    // be called during this very call.
    News().SetOnFirstNewsThumbnailDownloaded({kNoOwner, [&](AssetRef<Picture> given) { picture = given; }});
    EXPECT_TRUE(picture);
}

TEST_F(NewsCache, DeletingItMakesAllNewsNewAgain) {
    ServeNews(R"({"uniqueId": 3, "info": {"titleKey": "NEWS-MORE"}})");
    Relaunch();
    News().SetNewsAsRead();
    News().DeleteNewsLocalDataAndRedownload();
    Run(1.0f);
    EXPECT_TRUE(News().HasNewNews);
    EXPECT_EQ(Cached("News/news.data"), "no file");
    // The file is back because it was downloaded again. It holds the JSON written anew, without
    // the space that the served text has after the colon.
    EXPECT_EQ(Cached("News/news_v2.json"), R"({"NewsList":[{"uniqueId":3,"info":{"titleKey":"NEWS-MORE"}}]})");
}

TEST_F(BuiltInGames, FillTheListWhenThereIsNoBoard) {
    Settings::Set("device.dpi", "1000");
    auto& panel = Spawn<PW::OtherGameContainerBasic>("template: OtherGames.template");
    for (const char* name : {"One", "Two", "Three"}) {
        // Doubled braces are literal ones for fmt, so the first pass spawns "{name: One, template:
        // OtherGameTile.template}".
        panel.Games.emplace_back(&Spawn(fmt::format("{{name: {}, template: OtherGameTile.template}}", name)));
    }
    Run(2.0f);
    panel.OpenOtherGames();
    Run(1.0f);
    EXPECT_TRUE(panel.openOtherGamesButton->GetObject().IsActive());
    EXPECT_FALSE(panel.onLoadedDestroyObject);
    EXPECT_EQ(panel.GridLayout()->GetTransform().ChildCount(), 3);
}

}  // namespace
