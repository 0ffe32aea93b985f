#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace SL {

/// Pulses its object between the raising of one flag and the raising of another.
class UIBump : public engine::Component {
public:
    engine::Vec3 targetScale{1.0f};
    float bumpTime = 1.0f;
    bool startTween = false;
    bool stopTween = false;

    static void Describe(engine::Schema<UIBump>& schema);
    void StartBump();
    void EndBump();

private:
    void OnUpdate() override;

    int m_id = 0;
};

/// A panel that slides up into its place after a while, and then rocks.
class MoveWendelPanelToPosition : public engine::Component {
public:
    bool constantRotation = true;
    float tweenTime = 1.5f;
    float delay = 2.0f;

    static void Describe(engine::Schema<MoveWendelPanelToPosition>& schema);

private:
    void OnStart() override;
    void Rock();
};

/// Scrolls the texture of a raw image without end.
class MoveUIImage : public engine::Component {
public:
    engine::Vec2 speed{0.01f, 0.0f};  ///< Textures per second.
    /// The object's own by default.
    engine::Ref<engine::RawImage> image;
    engine::Vec2 texOffset{0.0f};

    static void Describe(engine::Schema<MoveUIImage>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec2 m_size{1.0f};
};

}  // namespace SL
