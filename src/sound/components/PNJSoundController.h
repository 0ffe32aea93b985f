#pragma once

#include "engine/core/Component.h"

namespace SL {

/// Lets the companion call out, once, a moment after it has come into view.
class PNJSoundController : public engine::Component {
public:
    bool isInEnding = false;

    static void Describe(engine::Schema<PNJSoundController>& schema);
    void PlayOnEnterScreenSound();

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Collider> m_collider2D;
    bool m_enterSounPlayed = false;
};

}  // namespace SL
