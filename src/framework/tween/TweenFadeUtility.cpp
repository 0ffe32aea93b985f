/*
 * Fades a list of images or sprites to one alpha. FadeIn and FadeOut in the base pick the end
 * value and duration, and the virtual Fade of each subclass starts one tween per list entry.
 */
#include "framework/tween/TweenFadeUtility.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

// The base is not registered with these two: its Fade is pure virtual, so it cannot be
// instantiated.
ENGINE_TYPE(TweenFadeImageUtility);
ENGINE_TYPE(TweenFadeSpriteRendererUtility);

void TweenFadeUtility::Describe(Schema<TweenFadeUtility>& schema) {
    schema.Field("fadeInEndValue", &TweenFadeUtility::fadeInEndValue)
        .Field("fadeInDuration", &TweenFadeUtility::fadeInDuration)
        .Field("fadeOutEndValue", &TweenFadeUtility::fadeOutEndValue)
        .Field("fadeOutDuration", &TweenFadeUtility::fadeOutDuration)
        .Action("FadeIn", &TweenFadeUtility::FadeIn)
        .Action("FadeOut", &TweenFadeUtility::FadeOut);
}

void TweenFadeImageUtility::Describe(Schema<TweenFadeImageUtility>& schema) {
    schema.Inherit<TweenFadeUtility>().Field("images", &TweenFadeImageUtility::images);
}

void TweenFadeImageUtility::Fade(float endValue, float duration) {
    for (Image* image : images) Tweens::Fade(image, endValue, duration);
}

void TweenFadeSpriteRendererUtility::Describe(Schema<TweenFadeSpriteRendererUtility>& schema) {
    schema.Inherit<TweenFadeUtility>()
        .Field("sprites", &TweenFadeSpriteRendererUtility::sprites)
        .Field("fadeOutAtStart", &TweenFadeSpriteRendererUtility::fadeOutAtStart);
}

void TweenFadeSpriteRendererUtility::Fade(float endValue, float duration) {
    for (SpriteRenderer* sprite : sprites) Tweens::Fade(sprite, endValue, duration);
}

void TweenFadeSpriteRendererUtility::OnStart() {
    // Takes FadeIn's end value with no duration. At the defaults the sprites thus begin at alpha
    // 0, and a later FadeOut brings them to 1.
    if (fadeOutAtStart) Fade(fadeInEndValue, 0.0f);
}
