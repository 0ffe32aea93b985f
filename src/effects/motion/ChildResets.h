#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// These remember their children as they are on waking, by index. Children that come later are left alone.

class ResetChildrenRotation : public engine::Component {
public:
    static void Describe(engine::Schema<ResetChildrenRotation>& schema);
    void ResetRotation();

private:
    void OnWake() override;

    std::vector<engine::Quat> m_rotations;  ///< In the world.
};

class ResetChildrenScale : public engine::Component {
public:
    static void Describe(engine::Schema<ResetChildrenScale>& schema);
    void ResetScale();
    /// Hides the children until ResetScale.
    void SetScaleToZero();

private:
    void OnWake() override;

    std::vector<engine::Vec3> m_localScales;
};
