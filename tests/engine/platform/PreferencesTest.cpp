#include <sys/inotify.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Counts the times a file is replaced, or written in place, while it lives.
class FileWrites {
public:
    explicit FileWrites(const fs::path& path)
        : m_name(path.filename()), m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_watch, path.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    FileWrites(const FileWrites&) = delete;
    ~FileWrites() { close(m_watch); }

    /// The writes that have ended so far.
    int Count() {
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(m_watch, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && event->name == m_name) ++m_count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

    /// The count once the writes under way have had the time to end.
    int CountOnceEnded(int expected) {
        for (int tries = 0; tries < 100 && Count() < expected; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return Count();
    }

private:
    std::string m_name;
    int m_watch;
    int m_count = 0;
};

class PreferenceWrites : public GameFixture {
protected:
    PreferenceWrites() {
        AddContent("Other.scene", "objects: [{name: Camera, tag: MainCamera, components: [Camera: {size: 9}]}]");
        Preferences::Save();  // What the start changed is on the disk, and no write is under way.
        writes.emplace(Preferences::FilePath());
    }

    static float OnDisk(std::string_view key) {
        const std::optional<Json> values = Json::Parse(Files::Read(Preferences::FilePath()).value_or(""));
        return values ? (*values)[key].AsFloat(-1.0f) : -1.0f;
    }

    std::optional<FileWrites> writes;
};

// A tablet's flash wears with every write that it confirms, and the analytics count the time in a scene every 5 s.
TEST_F(PreferenceWrites, TheSceneTimerWaitsForAWriteThatIsNeededAnyway) {
    Run(50.0f);
    EXPECT_EQ(writes->Count(), 0) << "the scene's time was written on its own";
    EXPECT_EQ(Preferences::GetString("scene_name"), kEmptyScene) << "the time is still kept";
    EXPECT_GE(Preferences::GetFloat("scene_time"), 45.0f);

    PW::SoundManager::SetMusicVolume(0.4f);  // A parent's change goes at once, and takes the scene's time along.
    Run(1.1f);
    ASSERT_EQ(writes->CountOnceEnded(1), 1);
    EXPECT_EQ(OnDisk("SM_MusicVolume"), 0.4f);
    EXPECT_EQ(OnDisk("scene_time"), Preferences::GetFloat("scene_time"));

    Run(6.0f);
    EXPECT_EQ(writes->Count(), 1);
    SwitchTo("Other");
    EXPECT_EQ(writes->CountOnceEnded(2), 2) << "at a change of scene";

    Run(6.0f);
    Engine::Current().SetPaused(true);
    EXPECT_EQ(writes->Count(), 3) << "on pausing";
    Engine::Current().SetPaused(false);

    Run(150.0f);
    EXPECT_EQ(writes->CountOnceEnded(5), 5) << "once a minute";
    EXPECT_GE(OnDisk("scene_time"), Preferences::GetFloat("scene_time") - 60.0f);
}

}  // namespace
