#pragma once

#include "engine/core/Component.h"

namespace engine {
class Picture;
class SpriteRenderer;
}  // namespace engine

namespace SL {

/// A flip-book on the sprite renderer of its object.
class SpriteAnimation : public engine::Component {
public:
    float swichTime = 0.0f;  ///< Seconds a page.
    std::vector<engine::AssetRef<engine::Picture>> sprites;

    static void Describe(engine::Schema<SpriteAnimation>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(std::size_t index);

    engine::Ref<engine::SpriteRenderer> m_renderer;
    float m_currentTime = 0.0f;
    std::size_t m_spriteIndex = 0;
};

}  // namespace SL
