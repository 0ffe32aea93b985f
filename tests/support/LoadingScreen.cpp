/*
 * Tells whether a loading view still covers the game, from the state of the scenes manager and the
 * splash screen.
 */
#include "support/LoadingScreen.h"

#include "assets/overlay/LoadingCanvasBase.h"
#include "framework/scenes/ScenesManager.h"
#include "ui/firstrun/SplashscreenAnim.h"

using namespace engine;

bool IsBehindOverlay() {
    const PW::ScenesManager* scenes = PW::ScenesManager::Instance();
    // Without a manager the answer is false, which is why StartGame also waits for the scene's
    // name.
    if (!scenes) return false;
    if (!scenes->LoadSceneIsAllowed()) return true;
    if (scenes->loadingAnimation && scenes->loadingAnimation->GetObject().IsActive()) return true;
    return std::ranges::any_of(scenes->GetObject().GetScene()->Roots(), &Transform::Get<SplashscreenAnim>);
}
