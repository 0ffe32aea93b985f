#pragma once

#include "framework/Singleton.h"

namespace engine {
class Label;
}

namespace PW {

/// Debug switches and log entry points. All of it is safe without the manager.
class DebugManager : public Singleton<DebugManager> {
public:
    bool LogGizmos = true;
    engine::Ref<engine::Label> DebugText;

    static void Describe(engine::Schema<DebugManager>& schema);

    /// Whether the online probe logs its progress: the setting "debug.logInternet".
    static bool logInternet();
    static bool DrawGizmos() { return Instance() && Instance()->LogGizmos; }

    /// For lines too chatty to keep: it writes nothing.
    static void Log(std::string_view /*message*/, const engine::Object* /*context*/ = nullptr) {}
    static void LogCustom(bool log, std::string_view message);
    /// Also appends the line to the on-screen debug text.
    static void LogCanvas(std::string_view message);
    static int numberOfLines() { return Instance() ? Instance()->m_numberOfLines : 0; }

private:
    int m_numberOfLines = 0;
};

namespace Constants::LogFilter {
inline constexpr char ModularVariable[] = "ModularVariable";
inline constexpr char GameEvent[] = "GameEvent";
inline constexpr char Reference[] = "Reference";
}  // namespace Constants::LogFilter

}  // namespace PW

/// Silent, like DebugManager::Log.
namespace Logger {
inline void Log(std::string_view /*filter*/, std::string_view /*message*/) {}
inline void LogToModular(std::string_view message) {
    Log(PW::Constants::LogFilter::ModularVariable, message);
}
inline void LogToGameEvent(std::string_view message) {
    Log(PW::Constants::LogFilter::GameEvent, message);
}
inline void LogToReference(std::string_view message) {
    Log(PW::Constants::LogFilter::Reference, message);
}
}  // namespace Logger

namespace NotImplementedLogs {
void Log(std::string_view message);
}  // namespace NotImplementedLogs
