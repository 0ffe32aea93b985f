#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace SL {

class WheelJointCarMovement;

/// A background layer built from templates: a row of pieces whose pivots are their left ends, or scattered clouds. It
/// follows the camera in part, and when it loops, moves the pieces that the truck has left behind to its other end.
class ParalaxLayer : public engine::Component {
public:
    std::string assetsPath = "Stonelay/";
    int numberOfSpawns = 60;
    std::vector<std::string> parallaxObjectsPath;  ///< Template names, read anew for every piece.
    engine::Vec3 startScale{1.0f};
    engine::Vec2 parallaxMovement{-0.75f, 0.0f};  ///< The share of the camera's way that the layer goes along.
    engine::Vec3 parallaxOffset{0.0f};
    bool fadeOutAfterLoading = false;
    bool invertedParallax = false;  ///< The layer runs ahead of the truck instead of falling behind.

    bool isCloud = false;
    engine::Vec2 cloudYRange{0.0f, 40.0f};
    engine::Vec2 cloudScaleRange{0.5f, 1.5f};
    engine::Vec2 cloudDistanceRange{22.0f, 40.0f};
    bool moveWhenCarIsStopped = false;  ///< The clouds drift.
    float cloudSpeed = 0.02f;

    bool loop = false;
    bool useCar = true;  ///< Otherwise the loop is measured from x 0.
    float repositionIfDistanceFromCarIsBigerThan = 100.0f;
    bool useTimeToCalculate = true;
    float timeToUpdatePositions = 5.0f;
    float distanceTravelledToUpdatePositions = 10.0f;

    static void Describe(engine::Schema<ParalaxLayer>& schema);

    /// Tints the pieces, as soon as they are all there.
    void SetColor(engine::Color color);
    /// Forced, every piece moves one loop forward.
    void RepositionAll(bool forceReposition);
    void RepositionInstance(engine::Transform& piece, bool goingForward) const;

private:
    void OnStart() override { Start(SpawnCR()); }
    void OnUpdate() override;

    engine::Routine SpawnCR();
    void AddPiece(const engine::SceneObject& pieceTemplate);
    void LineUp(engine::Transform& piece);
    void Scatter(engine::Transform& cloud);
    float MeasureLoop() const;
    void BecomeReady();
    void SetCar(WheelJointCarMovement* car);
    void AnchorToCar();

    void FollowCamera();
    void DriftClouds();
    bool IsPassDue();
    float CarX() const;

    std::vector<engine::Ref<engine::Transform>> m_pieces;
    engine::Ref<engine::Transform> m_camera;
    engine::Ref<WheelJointCarMovement> m_car;
    engine::Vec3 m_startPosition{0.0f};
    std::optional<engine::Color> m_pendingColor;
    float m_nextX = 0.0f;
    float m_totalWidth = 0.0f;
    float m_loopLength = 0.0f;
    float m_previousCarX = -engine::kInfinity;
    float m_timer = 0.0f;
    bool m_isReady = false;
};

}  // namespace SL
