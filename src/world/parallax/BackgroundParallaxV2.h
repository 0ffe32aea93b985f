#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/distance/IUpdateDependsOnPlayerDistance.h"

struct BackgroundParallaxBlock {
    engine::Ref<engine::Transform> transform;
    engine::Ref<PW::Interfaces::IUpdateDependsOnPlayerDistance> update;  ///< Optional; it knows the block's bounds.
};

/// One layer of a BackgroundParallaxV2. Its children are its blocks, from left to right.
class BackgroundParallaxV2LayerData : public engine::Component {
public:
    float effectForce = 0.0f;
    bool loop = true;
    bool addLastSpriteBounds = false;  ///< The loop is measured with the width of the last block.
    bool moveY = false;
    float yForce = 0.0f;
    bool useCustomStartAndEndPositions = false;
    engine::Ref<engine::Transform> startPosTransform;
    engine::Ref<engine::Transform> endPosTransform;

    // Filled in at set-up.
    std::vector<BackgroundParallaxBlock> Blocks;
    float xMargin = 0.0f;  ///< How far a block moves when it loops.

    static void Describe(engine::Schema<BackgroundParallaxV2LayerData>& schema);

    /// The markers stand in for custom positions that the layer lacks.
    void SetUp(engine::Transform* mapStart, engine::Transform* mapEnd);
    /// The share of the camera's way that the blocks go along.
    engine::Vec2 Force() const;
    /// Puts the children in order of their x.
    void Sort();

private:
    float MeasureMargin(const engine::Transform& first, const engine::Transform& last);
};

/// Moves the layers laid out below it with the camera, loops their blocks, and may hide the distant ones.
class BackgroundParallaxV2 : public engine::Component {
public:
    using Layers = std::vector<engine::Ref<BackgroundParallaxV2LayerData>>;

    bool usePerspectiveCam = false;  ///< Depth does the parallax, and the blocks only loop.
    float smoothing = 1.0f;          ///< The share of its step that a block covers, per second.
    engine::Ref<engine::Transform> globalMapStart;
    engine::Ref<engine::Transform> globalMapEnd;
    bool initAtStart = true;
    bool initAfterTime = false;
    float timeToInit = 1.5f;
    bool repositionOnDistance = false;
    float distanceToReposition = 0.2f;
    float timeToLoop = 1.5f;
    bool ocludeOnDistance = false;
    float distanceToStartOclusion = 30.0f;

    static void Describe(engine::Schema<BackgroundParallaxV2>& schema);

    /// Only the first call does anything.
    void Init();
    const Layers& GetLayers() const { return m_layers; }
    void PlayParallax(bool play) { m_isPlaying = play; }
    void PauseParallaxXTime(float time);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void Resume() { m_isPlaying = true; }
    void MoveBlocks(engine::Vec2 cameraStep);
    bool IsLoopPassDue(bool hasTurned, engine::Vec3 camera);
    void LoopBlocks(engine::Vec3 camera);

    Layers m_layers;
    engine::Vec3 m_previousCamPos{0.0f};
    float m_lastRepositionX = 0.0f;
    float m_loopTimer = 0.0f;
    bool m_isGoingForward = false;
    bool m_isPlaying = true;
    bool m_isSetUp = false;
};
