#pragma once

#include "assets/analytics/MobileAnalytics.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/constants/Scenes.h"
#include "sound/SoundName.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class Button;
class Renderer;
}  // namespace engine

namespace SL {

class BeepScale;
class FollowCameraSL;

/// A minigame's sign beside the road, or a play button. It loads its scene once, and notes where truck and camera
/// come back to.
class LoadSceneOnClickSL : public engine::Component, public Interfaces::IInteractable {
public:
    engine::Ref<engine::Collider> col2D;       ///< By default, the first on, below or above its object.
    engine::Ref<engine::Button> playButtonUI;  ///< Takes the place of the collider.
    Constants::Scenes::ScenesNames sceneNameToLoad = Constants::Scenes::ScenesNames::ScenesManager;
    bool goesToMinigame = true;

    // Without either of these places, the truck comes back to where it was.
    bool useTransformToAssignComebackGrumoPos = true;
    engine::Ref<engine::Transform> GrumoComebackPos;
    engine::Vec2 grumoComebackAbsoultePos{0.0f};

    /// Makes the material colour of `skeletonRenderer` white at the start.
    bool resetMaterialColor = false;
    engine::Ref<engine::Renderer> skeletonRenderer;
    engine::Ref<BeepScale> beepScale;
    float scaleTime = 0.2f;
    float multiplyTargetScale = 1.3f;
    SoundName loadSceneSound = "Test";

    std::string analyticsScreenToLoadName = "road";
    ScreenTypeStonelay analyticsScreenToLoadType = ScreenTypeStonelay::Game;
    bool setPopupScreen = false;
    std::string popupScreenName = "secondMenu";

    static void Describe(engine::Schema<LoadSceneOnClickSL>& schema);

    void OnTouchBegan() override;
    void OnTouchEnded() override;
    void OnPlayButtonUIClicked();
    void AllowCarMovement(bool allowed);
    void AllowCarMovementTrue() { AllowCarMovement(true); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool IsBlocked() const;
    bool PressCounts() const;
    void CancelPress();
    /// Undoes what a press that led nowhere did to the truck.
    void GiveDriveBack();
    void AcceptPress();
    void LoadScene();
    /// False when the sign names no place.
    bool StoreReturnPosition(const FollowCameraSL& camera) const;

    bool m_firstClick = true;
    bool m_isHoldingTruck = false;
};

}  // namespace SL
