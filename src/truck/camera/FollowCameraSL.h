#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace SL {

class EndGameAnimationController;
class WheelJointCarMovement;

/// The road's camera. It follows the truck, widening with its speed and looking ahead of it, and frames a running
/// work site or the level's ending instead.
class FollowCameraSL final : public engine::Component {
public:
    engine::Ref<engine::Transform> target;  ///< When the scene sets it, the camera binds to it at start.
    engine::Ref<WheelJointCarMovement> carScript;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::SceneObject> liquidCam;
    engine::Ref<engine::SceneObject> camMinPos;  ///< The camera stays to the right of it; by default "CamMinPos".
    engine::LayerMask CameraRaycastGroundLayer;

    // Times are smoothing times in seconds, and sizes are half the view's height.
    float followTime = 0.5f;
    float inputFollowTime = 0.7f;
    /// In fractions of the screen. At rest the truck is halfway between this point and the centre.
    engine::Vec3 fixedScreenOffset{0.5f, 0.13f, 0.0f};
    float carScreenPosAmplitude = 0.75f;  ///< How far full drive shifts that point backwards.
    float calculatedAmplitude = 0.0f;
    float zoom = 0.0f;  ///< The size at standstill.
    float zoomTime = 1.0f;
    float zoomAmplitude = 3.5f;  ///< What full speed adds to it.
    bool useCustomCamAmplitude = false;
    float customCamSize = 20.0f;  ///< Authored for 16:9.
    /// A screen narrower than 16:9 shows the custom size's width, and so more sky and ground; otherwise its height.
    bool customCamKeepsWidth = true;
    float mainMenuStartZoomBigRatio = 16.0f;
    float mainMenuStartZoomSmallRatio = 12.0f;
    float minigamesCitySumSize = 8.0f;

    bool isInEnding = false;
    engine::Ref<EndGameAnimationController> endingController;  ///< By default, the level's.

    static void Describe(engine::Schema<FollowCameraSL>& schema);
    /// The one on the main camera, if any.
    static FollowCameraSL* OnMainCamera();

    /// Binds to the truck and fits the sizes to the screen, and again whenever the screen changes shape. Call it once.
    void OnCarInitialized(engine::Transform* trg);
    void SetCameraMenu();
    float XoffsetCenter() const { return fixedScreenOffset.x; }
    float XoffsetToReach() const { return fixedScreenOffset.x - calculatedAmplitude; }

    /// With `autoCarPos`, truck and camera come back to where they are now.
    void LoadLevel(const std::string& levelName, bool autoCarPos);
    void RestartLevel();
    void ChangeCar();
    /// Deploys or stows the tool at the running work site.
    void ToolMode();

    void SetGroundCams(bool mainLiquidCam);
    void SetGroundColor(engine::Color color);

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void OnScreenResized();
    float MenuZoom(float aspect) const;
    bool HoldStoredPosition();
    void Follow();
    void ZoomWithSpeed();
    void LookAhead();
    engine::Vec2 FollowPoint() const;
    void ReplaceScene(const std::string& sceneName);
    void FrameEnding();
    void Frame(float size, const engine::Transform* spot);

    float m_startZoom = 0.0f;
    /// What the sizes authored for the reference screen are multiplied by, for the screen's shape.
    float m_fit = 1.0f;
    bool m_hasMenuZoom = false;  ///< The menu road's size, chosen by the screen's shape, is in use.
    int m_stepsLeftOnStoredPosition = 0;
    float m_sizeVelocity = 0.0f;
    float m_lookAheadVelocity = 0.0f;
    engine::Vec2 m_velocity{0.0f};
};

}  // namespace SL
