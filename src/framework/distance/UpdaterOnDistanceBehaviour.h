#pragma once

#include "engine/core/Component.h"
#include "framework/distance/IUpdateDependsOnPlayerDistance.h"

/// The base of scenery that runs only while it is on screen: put the per-frame work in OnUpdateInRange. Out of range
/// its whole object is switched off.
class UpdaterOnDistanceBehaviour : public engine::Component, public PW::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    bool useCustomBounds = false;
    /// Around the object's position, in world units. In content: `[left, bottom, right, top]`.
    engine::Area bounds;

    static void Describe(engine::Schema<UpdaterOnDistanceBehaviour>& schema);

    /// Fixes the bounds at what the object covers now.
    void GenerateCustomBounds();

    void OnStartUpdating() override {}
    void OnEndedUpdating() override {}
    void OnUpdateInRange() override {}

    engine::Transform& UpdaterTransform() const final { return GetTransform(); }
    bool IsUpdating() const final { return m_isUpdating; }
    void SetIsUpdating(bool isUpdating) final { m_isUpdating = isUpdating; }
    bool UseCustomBounds() const final { return useCustomBounds; }
    engine::Bounds UpdaterBounds() const final { return {{bounds.min, 0.0f}, {bounds.max, 0.0f}}; }
    void SetUpdaterBounds(const engine::Bounds& used) final { bounds = engine::Flattened(used); }

protected:
    /// Otherwise it never registers, and must run by itself.
    virtual bool IsManaged() const { return true; }
    virtual void OnAwake() {}
    /// Just before it registers.
    virtual void OnStartBehaviour() {}
    virtual void OnDestroyBehaviour() {}

private:
    void OnWake() final { OnAwake(); }
    void OnStart() final;
    void OnDestroy() final;

    bool m_isUpdating = false;
};
