#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Picture;
class Renderer;
}  // namespace engine

/// Textures a mesh and makes it wave, once each time it is enabled.
class DeformationMeshController : public engine::Component {
public:
    /// Takes `sprite` for the texture.
    bool useSpriteTexture = false;
    engine::AssetRef<engine::Picture> texture;
    engine::AssetRef<engine::Picture> sprite;
    bool useCustomColor = false;
    engine::Color color = engine::kClear;
    bool setTilingAndOffset = false;
    engine::Vec2 tiling{1.0f};
    engine::Vec2 offset{0.0f};
    float Speed = 0.0f;
    float Frequency = 0.0f;
    float Amplitude = 0.0f;
    /// The wave starts at the local height of `bottomEffectPosition`, or else at `bottomLocalPosition`.
    bool useTransformForBottom = true;
    engine::Ref<engine::Transform> bottomEffectPosition;
    float bottomLocalPosition = -2.0f;

    static void Describe(engine::Schema<DeformationMeshController>& schema);

    void SetValues(bool includeTextureAndEffectTransform);
    /// Shows the mesh at rest.
    void SetDefaultValues();

private:
    void OnEnable() override;
    void WriteWave(float speed, float frequency, float amplitude);
    void WriteTextureAndBottom();

    engine::Ref<engine::Renderer> m_renderer;
};
