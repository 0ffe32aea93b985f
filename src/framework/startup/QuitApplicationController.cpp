/*
 * Each late update checks whether a quit prompt may open and only then takes the back key. The
 * parents' panel switches allowPrompt off when it opens and, after a delay, on again when it
 * closes.
 */
#include "framework/startup/QuitApplicationController.h"

#include "engine/core/Core.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;

ENGINE_TYPE(QuitApplicationController);

using PW::UIManager;

void QuitApplicationController::Describe(Schema<QuitApplicationController>& schema) {
    schema.Field("allowPrompt", &QuitApplicationController::allowPrompt)
        .Action("AllowPromptFalse", &QuitApplicationController::AllowPromptFalse)
        .Action("AllowPromptTrue", &QuitApplicationController::AllowPromptTrue);
}

void QuitApplicationController::AllowPromptFalse() {
    // Drops a pending re-enable. If the panel closed and opened again 0.1 seconds later, the old
    // timer would otherwise allow the prompt at 0.2 seconds, over the open panel.
    CancelCalls();
    allowPrompt = false;
}

void QuitApplicationController::AllowPromptTrue() {
    constexpr float kDelay = 0.2f;
    After(kDelay, [this] { allowPrompt = true; });
}

void QuitApplicationController::OnStart() {
    Start(FollowParentsAreaCR());
}

void QuitApplicationController::OnLateUpdate() {
    const auto* scenes = PW::ScenesManager::Instance();
    PopupPanelTools* popup = UIManager::PopupTools();
    if (!allowPrompt || !scenes || scenes->IsFading() || !popup || UIManager::Instance()->IsAnyMenuOpened()) return;
    // Taken last, so a press is left for others while the prompt is barred.
    if (UIManager::TakeBackKey()) popup->OpenCloseAppPanel();
}

Routine QuitApplicationController::FollowParentsAreaCR() {
    // The panel may not exist when this component starts, so the hooks wait for it.
    co_await Until(&UIManager::ForParentsTools);
    UIManager::ForParentsTools()->onPanelOpenedCallback.Add(this, &QuitApplicationController::AllowPromptFalse);
    UIManager::ForParentsTools()->onPanelClosedCallback.Add(this, &QuitApplicationController::AllowPromptTrue);
}
