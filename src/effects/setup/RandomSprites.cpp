/*
 * Picks a picture from a list and shows it on the object. SpriteChooser holds the list and the
 * bounds check, and the derived types decide when to choose and how: at random, or in turn through
 * a counter they share.
 */
#include "effects/setup/RandomSprites.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/data/DataManager.h"

using namespace engine;

ENGINE_TYPE(RandomSpriteOnStart);
ENGINE_TYPE(SL::ChooseSpriteAtStart);
ENGINE_TYPE(SetRandomSprite);
ENGINE_TYPE(SetImageSpriteOnEnable);

void SpriteChooser::Describe(Schema<SpriteChooser>& schema) {
    schema.Field("sprites", &SpriteChooser::sprites);
}

void SpriteChooser::Show(int index) {
    auto* renderer = Get<SpriteRenderer>();
    // The bounds check also covers an empty list, where Count() is 0 and index 0 is refused.
    // Callers must not pass a negative index.
    if (renderer && index < Count()) renderer->SetSprite(sprites[index]);
}

void RandomSpriteOnStart::OnStart() {
    Show(PW::DataManager::GetRandomRange(0, Count()));
}

namespace SL {
namespace {

struct SpriteTurns {
    int currentIndex = 0;
};

}  // namespace

void ChooseSpriteAtStart::Describe(Schema<ChooseSpriteAtStart>& schema) {
    schema.Inherit<SpriteChooser>().Field("useRandom", &ChooseSpriteAtStart::useRandom);
}

void ChooseSpriteAtStart::OnStart() {
    // Leaves before the shared counter is touched, so an object without pictures uses up no turn.
    if (sprites.empty()) return;
    if (useRandom) return Show(PW::DataManager::GetRandomRange(0, Count()));
    int& turn = Service<SpriteTurns>().currentIndex;
    // The counter may stand past the end, after a full round or after an object with a longer
    // list. With three pictures the turns go 0, 1, 2, and then 3 wraps to 0.
    if (turn >= Count()) turn = 0;
    Show(turn++);
}

}  // namespace SL

void SetRandomSprite::Describe(Schema<SetRandomSprite>& schema) {
    schema.Inherit<SpriteChooser>()
        .Field("setSpriteOnStart", &SetRandomSprite::setSpriteOnStart)
        .Field("setSpriteOnEnable", &SetRandomSprite::setSpriteOnEnable)
        .Action("Set", &SetRandomSprite::Set);
}

void SetRandomSprite::Set() {
    Show(Random::Range(0, Count()));
}

void SetRandomSprite::OnStart() {
    if (setSpriteOnStart) Set();
}

void SetRandomSprite::OnEnable() {
    if (setSpriteOnEnable) Set();
}

void SetImageSpriteOnEnable::OnEnable() {
    auto* image = Get<Image>();
    // Show() would look for a sprite renderer, so the image is set directly.
    if (image && !sprites.empty()) image->SetGraphic(Random::Pick(sprites));
}
