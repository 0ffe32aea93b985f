/*
 * Sends debug lines to the engine's log, depending on a flag or with a copy on screen. The log
 * entry is written first and needs no manager; the on-screen part is skipped if the manager or its
 * label is missing.
 */
#include "framework/debug/DebugManager.h"

#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/ui/Label.h"

namespace PW {

void DebugManager::Describe(engine::Schema<DebugManager>& schema) {
    schema.Field("LogGizmos", &DebugManager::LogGizmos).Field("DebugText", &DebugManager::DebugText);
}

bool DebugManager::logInternet() {
    return engine::Settings::Bool("debug.logInternet");
}

void DebugManager::LogCustom(bool log, std::string_view message) {
    if (log) engine::Log::Info("Debug", "{}", message);
}

void DebugManager::LogCanvas(std::string_view message) {
    engine::Log::Info("Player", "{}", message);
    DebugManager* manager = Instance();
    if (!manager || !manager->DebugText) return;
    // Counts calls, not line breaks inside a message. The text is extended at each call and not
    // trimmed here.
    ++manager->m_numberOfLines;
    manager->DebugText->SetText(fmt::format("{}{}\n", manager->DebugText->Text(), message));
}

}  // namespace PW

void NotImplementedLogs::Log(std::string_view message) {
    engine::Log::Info("NotImplemented", "{}", message);
}

ENGINE_TYPE(PW::DebugManager);
