#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/net/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace engine::Preferences {
namespace {

/// Seconds from a change to its writing, so that dragging a slider does not write at every frame.
constexpr float kSaveDelay = 1.0f;

class Store : public System {
public:
    Store() { Load(); }
    ~Store() override { Save(); }

    const std::string& Path() const { return m_path; }
    const Json& Values() const { return m_values; }

    Json& Edit() {
        if (!m_saveTime) m_saveTime = Time::UnscaledNow() + kSaveDelay;
        return m_values;
    }

    void Save() {
        if (!m_saveTime) return;
        m_saveTime.reset();
        std::string error;
        if (!Files::Write(m_path, m_values.Write(/*indented=*/true), &error)) {
            Log::Error("{}: the preferences could not be saved: {}", m_path, error);
        }
    }

private:
    SystemOrder Order() const override { return SystemOrder::Content; }

    void OnFrameEnd() override {
        if (m_saveTime && Time::UnscaledNow() >= *m_saveTime) Save();
    }

    // A program in the background may be ended without notice.
    void OnPause(bool) override { Save(); }

    void Load() {
        std::string unreadable;
        const std::optional<std::string> text = Files::Read(m_path, &unreadable);
        if (!unreadable.empty()) Log::Warning("The preferences in {} cannot be read, so the defaults apply", m_path);
        if (!text) return;
        std::string error = "not an object";
        if (std::optional<Json> values = Json::Parse(*text, &error); values && values->IsObject()) {
            m_values = std::move(*values);
        } else {
            Log::Warning("{} is damaged, so the defaults apply: {}", m_path, error);
        }
    }

    std::string m_path = Device::DataFolder() / "preferences.json";
    Json m_values = Json::Members();
    std::optional<float> m_saveTime;
};

const Json& Value(std::string_view key) {
    return Service<Store>().Values()[key];
}

void Set(std::string_view key, Json value) {
    if (Value(key) != value) Service<Store>().Edit().Set(key, std::move(value));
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

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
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
