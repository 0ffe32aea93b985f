#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"

namespace SL {

/// Sounds when the truck bumps into its object.
class PlaySoundOnContactWithCar : public engine::Component {
public:
    bool onlyFirstTouch = true;
    bool contactWithTool = false;    ///< The truck's tool counts too.
    bool playEventPNJSound = false;  ///< The companion comments on it.
    SoundNames soundNames;

    static void Describe(engine::Schema<PlaySoundOnContactWithCar>& schema);
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool IsTruck(const engine::Collider& collider) const;
    void Play() const;

    std::optional<float> m_lastContactTime;
};

}  // namespace SL
