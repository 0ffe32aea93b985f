#include "framework/startup/GameManagerSL.h"

#include "engine/core/Core.h"
#include "framework/constants/Layers.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "framework/startup/GameManager.h"

using namespace engine;

namespace SL {
namespace {

constexpr auto kApp = PW::Constants::Apps::CurrentAppName::Stonelay;

}  // namespace

void GameManagerSL::InitializeGame() {
    PW::GameManager::SetLocalApp(kApp);
    Constants::Layers::SetCollisionMatrixFromConstants();

    Transform* root = &GetTransform();
    Managers::DataStonelay::Init(root);
}

void GameManagerSL::UnloadGame() {}

std::string GameManagerSL::GetMainMenuSceneName() const {
    return Constants::Scenes::TitleScreen;
}

}  // namespace SL

ENGINE_TYPE(SL::GameManagerSL);
