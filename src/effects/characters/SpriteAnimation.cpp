#include "effects/characters/SpriteAnimation.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

ENGINE_TYPE(SL::SpriteAnimation);

namespace SL {

void SpriteAnimation::Describe(Schema<SpriteAnimation>& schema) {
    schema.Field("swichTime", &SpriteAnimation::swichTime).Field("sprites", &SpriteAnimation::sprites);
}

void SpriteAnimation::OnStart() {
    m_renderer = Get<SpriteRenderer>();
    Show(0);
}

void SpriteAnimation::OnUpdate() {
    m_currentTime -= Time::Delta();
    if (m_currentTime < 0.0f) Show(m_spriteIndex + 1);
}

void SpriteAnimation::Show(std::size_t index) {
    if (!m_renderer || sprites.empty()) return;
    m_spriteIndex = index % sprites.size();
    m_renderer->SetSprite(sprites[m_spriteIndex]);
    m_currentTime = swichTime;
}

}  // namespace SL
