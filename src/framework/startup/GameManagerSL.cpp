/*
 * Prepares the game once the root manager has made its copy: analytics and collision layers first,
 * then the game's own managers, then the panels that block touches on the world. The same panel
 * step is hooked to scene loading, so the blocking list is filled again as scenes come and go.
 * UnloadGame empties that list.
 */
#include "framework/startup/GameManagerSL.h"

#include "assets/analytics/AppAnalyticsManager.h"
#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "framework/constants/Layers.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/startup/GameManager.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/touch/TouchManagerSL.h"
#include "ui/UIManager.h"
#include "ui/gate/VerificationPanelTools.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;
using PW::AppAnalyticsManager;

namespace SL {
namespace {

constexpr auto kApp = PW::Constants::Apps::CurrentAppName::Stonelay;

// Each of the three tools may not exist yet, and a missing one is skipped; a later scene load
// gives it another chance. As this runs on each load, a panel may be handed over more than once.
void BlockWorldUnderModalPanels() {
    using Managers::BlockingCanvasStonelayManager;
    using PW::UIManager;
    if (const auto* area = UIManager::ForParentsTools()) BlockingCanvasStonelayManager::AddPanel(area->canvasGroup);
    if (const auto* popups = UIManager::PopupTools())
        BlockingCanvasStonelayManager::AddPanel(popups->PopupPanel()->parentCanvasGroup);
    if (const auto* gate = UIManager::ParentsVerificationTools())
        BlockingCanvasStonelayManager::AddPanel(gate->GetCanvasGroup());
}

}  // namespace

void GameManagerSL::InitializeGame() {
    PW::GameManager::SetLocalApp(kApp);
    AppAnalyticsManager::SendEvent_AppStart(kApp);
    Constants::Layers::SetCollisionMatrixFromConstants();

    Transform* root = &GetTransform();
    Managers::GaManagerStonelay::Init(root);
    Managers::TouchManagerSL::Init(root);
    Managers::BlockingCanvasStonelayManager::Init(root);
    Managers::DataStonelay::Init(root);
    // Comes after the blocking manager's Init, as the panels are handed to that manager.
    BlockWorldUnderModalPanels();
    // The road takes the panels off the gate when it unloads, and they live for the whole run: without this, no
    // panel would keep a touch from the world after the first trip.
    PW::ScenesManager::OnSceneLoaded().Add(this, [](const std::string&) { BlockWorldUnderModalPanels(); });
}

void GameManagerSL::UnloadGame() {
    Managers::BlockingCanvasStonelayManager::RemoveAllPanels();
    AppAnalyticsManager::SendEvent_AppQuit(kApp, AppAnalyticsManager::AppState::none);
}

void GameManagerSL::OnPause(bool isPaused) {
    if (isPaused) AppAnalyticsManager::SendEvent_AppQuit(kApp, AppAnalyticsManager::AppState::pause);
}

void GameManagerSL::OnQuit() {
    AppAnalyticsManager::SendEvent_AppQuit(kApp, AppAnalyticsManager::AppState::kill);
}

// A plain scene name, not an address, to match FirstSceneIsAddressed returning false. The two must
// change together.
std::string GameManagerSL::GetMainMenuSceneName() const {
    return Constants::Scenes::TitleScreen;
}

}  // namespace SL

ENGINE_TYPE(SL::GameManagerSL);
