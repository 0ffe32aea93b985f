/*
 * Exposes the picture inherited from PictureRenderer to content as `sprite`, with an action that
 * swaps it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Schema.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<PictureRenderer>()
        .Field("sprite", &SpriteRenderer::m_picture)
        .Action("SetSprite", &SpriteRenderer::SetSprite);
}

ENGINE_TYPE(SpriteRenderer);

}  // namespace engine
