#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/Launch.h"
#include "engine/content/Settings.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/constants/Urls.h"
#include "menus/online/NewsManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kKills = 200;
/// Makes the files slow to write, so that many kills land in the middle of one.
const std::string kBallast(100'000, 'x');

/// A child process saves one numbered edition of the preferences and the news after another, until it is killed.
class KilledWhileSaving : public EngineFixture {
protected:
    /// What writes left unfinished anywhere in the data folder.
    std::vector<std::string> Unfinished() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            const std::string name = entry.path().filename();
            if (name.ends_with(".stonelay-part")) files.push_back(entry.path().lexically_relative(DataFolder()));
        }
        return files;
    }

    PW::NewsManager& StartNews(const std::filesystem::path& server) {
        Restart();
        Settings::Set("urls.contentServer", "file://" + server.string() + "/");
        return Spawn<PW::NewsManager>();
    }

    bool WaitForNews(const PW::NewsManager& news) {
        return RunUntil([&] { return news.Checked; });
    }

    /// Each edition's texts say which they are.
    void Publish(int edition) {
        const std::string folder = PW::Constants::RemoteUrls::Bundles().substr(std::size("file://") - 1);
        Files::Write(folder + "news_localization.tsv", fmt::format("BEGIN\nT\t\t{}\nEND\n", Edition(edition)));
        Files::Write(
            folder + "news_v2.json",
            fmt::format(R"({{"NewsList": [{{"uniqueId": {}, "info": {{"titleKey": "T"}}, "ballast": "{}"}}]}})",
                        edition, kBallast));
    }
    static std::string Edition(int edition) { return fmt::format("Edition {}", edition); }

    /// Writes each edition's number to `report` once it is saved.
    [[noreturn]] void SaveForever(int edition, int report) {
        PW::NewsManager& news = StartNews(m_server.Path());
        for (;; ++edition) {
            Publish(edition);
            news.DownloadRemoteJson();
            if (!WaitForNews(news)) _exit(EXIT_FAILURE);
            Preferences::SetInt("edition", edition);
            Preferences::Save();
            if (write(report, &edition, sizeof edition) < 0) _exit(EXIT_FAILURE);
        }
    }

    /// Gives the last edition that was reported as saved. The kill lands at the fraction `lateness` of a whole round of
    /// saving, timed as the child makes one, so that it falls anywhere in a round however fast this build is.
    int SaveAndKill(int firstEdition, float lateness) {
        int report[2];
        const pid_t child = pipe(report) == 0 ? fork() : -1;
        if (child < 0) throw std::system_error(errno, std::generic_category());
        if (child == 0) {
            close(report[0]);
            SaveForever(firstEdition, report[1]);
        }
        close(report[1]);

        int saved = 0;
        const auto readReport = [&] { return read(report[0], &saved, sizeof saved) > 0; };
        readReport();
        const auto roundStart = std::chrono::steady_clock::now();
        readReport();
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - roundStart) * lateness);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself";
        while (readReport()) {
        }
        close(report[0]);
        return saved;
    }

private:
    TempFolder m_server;
};

TEST_F(KilledWhileSaving, NeverLosesEarlierPreferencesOrNews) {
    Preferences::SetString("ballast", kBallast);
    Preferences::Save();
    RandomStream chance;

    for (int kills = 0, saved = 0; kills < kKills; ++kills) {
        saved = SaveAndKill(saved + 2, chance.Range(0.0f, 1.0f));
        const auto isWhole = testing::AnyOf(saved, saved + 1);

        const PW::NewsManager& news = StartNews("/no/such/server");
        ASSERT_THAT(Preferences::GetInt("edition"), isWhole);
        ASSERT_TRUE(Preferences::GetString("ballast") == kBallast);
        ASSERT_TRUE(WaitForNews(news));
        ASSERT_THAT(news.NewsList, testing::ElementsAre(testing::Field(&NewsElement::uniqueId, isWhole)));
        // The list is cached only after its texts, so that no list is ever read beside older texts.
        const int listed = news.NewsList.front().uniqueId;
        ASSERT_THAT(Localization::Get("T"), testing::AnyOf(Edition(listed), Edition(listed + 1)));
    }

    // The next start clears all that the kills left unfinished: the game writes in no folder that it does not clear.
    EXPECT_THAT(Unfinished(), testing::Not(testing::IsEmpty())) << "no kill landed in the middle of a write";
    EXPECT_TRUE(app::ClaimDataFolder(DataFolder()));
    EXPECT_THAT(Unfinished(), testing::IsEmpty());
}

}  // namespace
