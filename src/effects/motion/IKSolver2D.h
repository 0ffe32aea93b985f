#pragma once

#include <optional>

#include "engine/core/Component.h"

/// Bends an arm of two bones so that its end reaches this object, the handle.
class IKSolver2D : public engine::Component {
public:
    enum class UpdateModeTypes { Always, OnlyOnTransformChange, Manual };

    /// The end of the arm. Its parent is the elbow, and the elbow's is the shoulder.
    engine::Ref<engine::Transform> IKChainStart;
    bool InvertIK = false;  ///< Bends the other way.
    UpdateModeTypes UpdateMode = UpdateModeTypes::Always;
    float AngleC = 0.0f;  ///< The last bend at the shoulder, in degrees.

    static void Describe(engine::Schema<IKSolver2D>& schema);

    /// Both are null when the chain is too short.
    engine::Transform* Elbow() const;
    engine::Transform* Shoulder() const;
    bool AreSettingsValid() const { return Shoulder() != nullptr; }
    bool IsIKHandleInRange() const { return m_isInRange; }
    bool ShouldUpdate() const;
    void UpdateIK();

private:
    using Versions = std::array<std::uint32_t, 4>;

    void OnUpdate() override;
    Versions PoseVersions() const;

    bool m_isInRange = false;
    std::optional<Versions> m_solvedVersions;
};
