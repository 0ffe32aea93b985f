#include "engine/platform/Preferences.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/net/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/WriteNotices.h"

namespace engine::Preferences {
namespace {

/// Seconds from a change to its writing, so that dragging a slider does not write at every frame.
constexpr float kSaveDelay = 1.0f;
/// Seconds from one write to the next at most, while a change that may wait waits.
constexpr float kLongestWait = 60.0f;

class Store : public System {
public:
    Store() { Load(); }

    const std::string& Path() const { return m_path; }
    const Json& Values() const { return m_values; }

    Json& Edit(Saving saving = Saving::Soon) {
        const float now = Time::UnscaledNow();
        const float due = saving == Saving::Soon ? now + kSaveDelay : std::max(now, m_lastSaveTime + kLongestWait);
        if (!m_saveTime || due < *m_saveTime) m_saveTime = due;
        if (saving == Saving::MayWait && !m_waitingScene) m_waitingScene = Ref(&Scenes::Active());
        return m_values;
    }

    /// Writes pending changes, and returns once they are on the disk.
    void Save() {
        BeginSaving();
        FinishSaving();
    }

private:
    SystemOrder Order() const override { return SystemOrder::Content; }

    void OnFrameEnd() override {
        if (m_writing.valid() && m_writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            FinishSaving();
        }
        if (m_saveTime && (Time::UnscaledNow() >= *m_saveTime || HasSceneChanged())) BeginSaving();
    }

    /// A change of scene is a pause in play, and the moment a run is most often left.
    bool HasSceneChanged() const { return m_waitingScene && m_waitingScene->Get() != &Scenes::Active(); }

    /// A disk can take a tenth of a second and more to confirm that a file is safe, so the frames go on meanwhile.
    void BeginSaving() {
        if (!m_saveTime) return;
        m_saveTime.reset();
        m_waitingScene.reset();
        m_lastSaveTime = Time::UnscaledNow();
        if (m_isKeptAsItIs || m_hasQuit) return;
        FinishSaving();  // One write at a time, so that the last one stays.
        auto write = [path = m_path, text = m_values.Write(/*indented=*/true)] {
            Files::WriteError error;
            return Files::Write(path, text, &error) ? std::optional<Files::WriteError>() : error;
        };
        m_writing = RunAside(write);
    }

    void FinishSaving() {
        if (!m_writing.valid()) return;
        const std::optional<Files::WriteError> error = m_writing.get();
        if (!error) return m_toldFailure.clear();
        if (error->IsShared()) return Files::TellShared(*error, "the settings are not saved");
        // Each later save fails alike until something changes, so the reason is said once.
        if (std::exchange(m_toldFailure, error->reason) == error->reason) return;
        Log::Error("{}: the preferences could not be saved: {}", m_path, error->reason);
    }

    // A program in the background may be ended without notice.
    void OnPause(bool) override { Save(); }

    void OnQuit() override {
        Save();
        m_hasQuit = true;
    }

    void Load() {
        std::string unreadable;
        const std::optional<std::string> text = Files::Read(m_path, &unreadable);
        // What a read refuses is set aside as a damaged file is, so that no save writes over it.
        if (!unreadable.empty()) m_isKeptAsItIs = !Files::KeepUnreadable(m_path, unreadable);
        if (!text) return;
        std::string error = "not an object";
        if (std::optional<Json> values = Json::Parse(*text, &error); values && values->IsObject()) {
            m_values = std::move(*values);
        } else {
            m_isKeptAsItIs = !Files::KeepDamaged(m_path, error);
        }
    }

    std::string m_path = Device::DataFolder() / "preferences.json";
    Json m_values = Json::Members();
    std::optional<float> m_saveTime;
    float m_lastSaveTime = Time::UnscaledNow();
    /// The active scene when the first change that may wait was made.
    std::optional<Ref<Scene>> m_waitingScene;
    std::future<std::optional<Files::WriteError>> m_writing;
    /// A damaged or unreadable file that could not be set aside is all that is left of the old preferences, so this
    /// run plays from the defaults and leaves it for somebody to look at.
    bool m_isKeptAsItIs = false;
    /// The data folder may be gone once the program has quit.
    bool m_hasQuit = false;
    /// Why the last save failed, as the log said; empty once one is saved.
    std::string m_toldFailure;
};

const Json& Value(std::string_view key) {
    return Service<Store>().Values()[key];
}

void Set(std::string_view key, Json value, Saving saving) {
    if (Value(key) != value) Service<Store>().Edit(saving).Set(key, std::move(value));
}

}  // namespace

bool Has(std::string_view key) {
    return !Value(key).IsNull();
}

int GetInt(std::string_view key, int fallback) {
    return Value(key).AsInt(fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Value(key).AsFloat(fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    return Value(key).AsString(fallback);
}

void SetInt(std::string_view key, int value, Saving saving) {
    Set(key, value, saving);
}
void SetFloat(std::string_view key, float value, Saving saving) {
    Set(key, value, saving);
}
void SetString(std::string_view key, std::string value, Saving saving) {
    Set(key, std::move(value), saving);
}

void Delete(std::string_view key) {
    Service<Store>().Edit().Remove(key);
}
void DeleteAll() {
    Service<Store>().Edit() = Json::Members();
}

void Save() {
    Service<Store>().Save();
}

std::string FilePath() {
    return Service<Store>().Path();
}

}  // namespace engine::Preferences
