/*
 * Colours objects when they are enabled. One component waits a moment, reads the ground colour
 * from the game data and paints its renderer with it; the other sets the colour in its sprite's
 * shared material to white.
 */
#include "effects/materials/SetGroundColor.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "framework/data/DataStonelay.h"
#include "framework/data/StonelaySettingsDataAsset.h"

using namespace engine;

ENGINE_TYPE(SL::SetGroundColor);
ENGINE_TYPE(SL::CorrectSpritesDefault);

namespace SL {
namespace {

constexpr float kSettingsDelay = 0.1f;

}  // namespace

void SetGroundColor::Describe(Schema<SetGroundColor>& schema) {
    schema.Field("isSprite", &SetGroundColor::isSprite)
        .Field("isSVGRenderer", &SetGroundColor::isSVGRenderer)
        .Field("useSharedMaterial", &SetGroundColor::useSharedMaterial);
}

void SetGroundColor::OnEnable() {
    // m_init is set only at the end of the routine, so if the data was not there, the next enable
    // tries again.
    if (!m_init) Start(SetColorCR());
}

Routine SetGroundColor::SetColorCR() {
    co_await Seconds(kSettingsDelay);
    const auto* data = Managers::DataStonelay::Instance();
    if (!data || !data->gameData) {
        Log::Error("something went wrong while getting colors");
        co_return;
    }
    Paint(data->gameData->GroundColor());
    // Set even if Paint found no renderer, so that case is not retried.
    m_init = true;
}

void SetGroundColor::Paint(Color color) {
    // isSprite wins when both flags are set.
    Renderer* renderer = isSprite ? Get<SpriteRenderer>() : isSVGRenderer ? Get<VectorRenderer>() : Get<Renderer>();
    if (!renderer) return;
    // Sprite and vector renderers take the colour directly, so useSharedMaterial matters only for
    // other renderers. There, editing the shared material recolours everything drawn with it.
    if (isSprite || isSVGRenderer) return renderer->SetColor(color);
    (useSharedMaterial ? renderer->EditSharedMaterial() : renderer->OwnMaterial()).SetColor("_Color", color);
}

void CorrectSpritesDefault::OnEnable() {
    if (auto* sprite = Get<SpriteRenderer>()) sprite->SharedMaterial()->SetColor("_Color", kWhite);
}

}  // namespace SL
