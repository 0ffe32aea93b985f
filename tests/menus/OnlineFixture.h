#pragma once

#include <gmock/gmock.h>

#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "menus/online/NewsManager.h"
#include "menus/online/OtherGameManagerBasic.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "menus/parents/NewsUIController.h"
#include "menus/parents/NewsUIElement.h"
#include "support/GameFixture.h"
#include "support/MakerServer.h"
#include "ui/UIManager.h"

/// The game with the maker's servers on loopback. It talks to them from the first `Relaunch` on.
class OnlineFixture : public GameFixture {
protected:
    static constexpr float kTimeout = 0.4f;

    // The game that the fixture started has cached the sample's news and pictures, which no server here sent.
    OnlineFixture() { std::filesystem::remove_all(DataFolder() / "Data" / PW::NewsManager::kFolder); }

    /// Returns when the news have been fetched. `impatient` is for a server that stalls.
    void Relaunch(bool impatient = false, DataFolderUse use = DataFolderUse::Written) {
        Restart(1, use);
        for (const auto& [key, value] : server.Settings()) engine::Settings::Set(key, value);
        if (impatient) engine::Settings::Set("web.timeout", std::to_string(kTimeout));
        engine::Links::Intercept([this](const std::string& link) { links.push_back(link); });
        StartGame();
        ASSERT_TRUE(RunUntil([] { return News().newsInitialized; }));
        Run(0.5f);
    }

    void ServeFile(const std::string& file, std::string body) {
        server.Serve(MakerServer::Path(file), std::move(body));
    }
    void ServeNews(const std::string& items) { ServeFile("news_v2.json", R"({"NewsList": [)" + items + "]}"); }
    void ServeMessages(const std::string& items) { ServeFile("popups.json", R"({"Elements": [)" + items + "]}"); }

    static PW::NewsManager& News() { return *PW::NewsManager::Instance(); }
    static const std::vector<engine::Ref<NewsUIElement>>& Cards() { return News().newsUI->Cards(); }

    void OpenArea(ForParentsMultimenu::SubmenuType tab = ForParentsMultimenu::SubmenuType::news) {
        ForParentsMultimenu::Open(tab, false, CanvasTools::CanvasTween::none);
        Run(1.0f);
    }

    /// Walks the board, and gives the cells of the panel's list as a phone has them.
    std::vector<engine::Transform*> LoadTiles(int dpi = 1000) {
        engine::Settings::Set("device.dpi", std::to_string(dpi));
        return WaitForTiles(Spawn("template: OtherGames.template"));
    }
    /// The tiles of a panel that was just made, once the board has been read.
    std::vector<engine::Transform*> WaitForTiles(engine::SceneObject& panel) {
        Step(2);
        EXPECT_TRUE(RunUntil([] { return !PW::OtherGameManagerBasic::Instance()->IsDownloading(); }));
        Run(2.0f);
        return panel.GetTransform().FindDescendant("Tiles")->Children();
    }

    /// For ten minutes the gate lets everybody through.
    static void LeaveGateOpen() { PW::UIManager::Instance()->BlockCalculatorForTime(600.0f); }

    std::string Cached(const std::string& file) const {
        return engine::Files::Read(DataFolder() / "Data" / file).value_or("no file");
    }

    MakerServer server;
    std::vector<std::string> links;
};
