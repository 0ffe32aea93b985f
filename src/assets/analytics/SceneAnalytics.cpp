/*
 * Ties scene objects to the analytics calls: one component reports a screen as it starts, and the
 * other two pass a text to `MobileAnalytics::LogEvent`, one from its own button and one as an
 * action.
 */
#include "assets/analytics/SceneAnalytics.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_TYPE(SL::SetAnalyticsScene);
ENGINE_TYPE(SL::LogAnalyticsClick);
ENGINE_TYPE(SL::LogOtherGamesAnalyticsClick);

namespace SL {

void SetAnalyticsScene::Describe(Schema<SetAnalyticsScene>& schema) {
    schema.Field("screenName", &SetAnalyticsScene::screenName).Field("screenType", &SetAnalyticsScene::screenType);
}

void SetAnalyticsScene::OnStart() {
    Managers::GaManagerStonelay::SetCurrentScreen(screenName, screenType);
}

void LogAnalyticsClick::Describe(Schema<LogAnalyticsClick>& schema) {
    schema.Field("message", &LogAnalyticsClick::message);
}

void LogAnalyticsClick::OnStart() {
    // `message` is read at the click, not here, so a later change to the field is what gets passed
    // on.
    if (auto* button = Get<Button>()) button->onClick.Add(this, [this] { MobileAnalytics::LogEvent(message); });
}

void LogOtherGamesAnalyticsClick::Describe(Schema<LogOtherGamesAnalyticsClick>& schema) {
    schema.Action("LogAnalyticsClick", &LogOtherGamesAnalyticsClick::LogAnalyticsClick);
}

}  // namespace SL
