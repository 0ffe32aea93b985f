#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Takes what the camera above it sees off the screen, and shows it to the other cameras as one picture that a shader
/// can work on: soft drops, for one, melt into a liquid. That camera zooms with the main one.
/// While it sees nothing it costs nothing.
class CameraPicture : public MeshRenderer {
public:
    static void Describe(Schema<CameraPicture>& schema);

    /// The camera on or above its object.
    Camera* Source() const;

    Affine Placement() const override { return {}; }
    Area LocalBounds() const override;
    bool IsDrawnBy(const Camera& camera) const override;
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
};

}  // namespace engine
