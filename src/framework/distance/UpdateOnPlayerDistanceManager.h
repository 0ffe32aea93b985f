#pragma once

#include "framework/Singleton.h"
#include "framework/distance/IUpdateDependsOnPlayerDistance.h"

namespace PW {

/// Keeps far-away scenery off the frame budget. Every third frame it decides which of the registered objects are in
/// range, and every frame it runs those that are.
class UpdateOnPlayerDistanceManager : public Singleton<UpdateOnPlayerDistanceManager> {
public:
    using Listener = Interfaces::IUpdateDependsOnPlayerDistance;

    bool updateOnlyActiveInHierarchyObjects = false;
    /// In range means on screen rather than near the camera, and objects out of range are switched off.
    bool useOcclusion = true;
    /// Added on every side of an object's bounds when it registers.
    float boundsExtraSize = 1.0f;

    static void Describe(engine::Schema<UpdateOnPlayerDistanceManager>& schema);

    /// Without a manager the listener waits for one to start.
    static void AddListener(Listener* listener);
    static void RemoveListener(const Listener* listener);
    static bool CanUpdate();

    void SetDistanceFromPositionToUpdate(float distance) { m_distanceToUpdate = distance; }
    void SetBoundsExtraSize(float extraSize) { boundsExtraSize = extraSize; }

private:
    struct UpdatersWithDistance {
        engine::Ref<Listener> iUpdater;
        bool hasBounds = false;
        /// The state that was last acted on.
        bool lastUpdating = true;
    };

    void OnStart() override;
    void OnUpdate() override;

    void AddListenerInternal(Listener& listener);
    void Greet(Listener& listener) const;
    bool IsNear(const Listener& listener, engine::Vec2 point) const;
    bool IsInRange(Listener& listener, bool hasBounds) const;
    void Run(Listener& listener, bool wasUpdating) const;

    std::vector<UpdatersWithDistance> m_updaters;
    engine::Vec2 m_camPosition{0.0f};
    float m_distanceToUpdate = 100.0f;
    int m_updateScreenCount = 0;
};

}  // namespace PW
