#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

/// Fades a group together. "In" and "out" are meant as for a curtain: by default fading in hides the group.
class TweenFadeUtility : public engine::Component {
public:
    float fadeInEndValue = 0.0f;
    float fadeInDuration = 0.0f;
    float fadeOutEndValue = 1.0f;
    float fadeOutDuration = 0.0f;

    static void Describe(engine::Schema<TweenFadeUtility>& schema);

    void FadeIn() { Fade(fadeInEndValue, fadeInDuration); }
    void FadeOut() { Fade(fadeOutEndValue, fadeOutDuration); }
    virtual void Fade(float endValue, float duration) = 0;
};

class TweenFadeImageUtility : public TweenFadeUtility {
public:
    std::vector<engine::Ref<engine::Image>> images;

    static void Describe(engine::Schema<TweenFadeImageUtility>& schema);
    void Fade(float endValue, float duration) override;
};

class TweenFadeSpriteRendererUtility : public TweenFadeUtility {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    /// Starts at `fadeInEndValue`.
    bool fadeOutAtStart = true;

    static void Describe(engine::Schema<TweenFadeSpriteRendererUtility>& schema);
    void Fade(float endValue, float duration) override;

private:
    void OnStart() override;
};
