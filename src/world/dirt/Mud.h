#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "sound/SoundName.h"

// Loose lumps of mud: the lump itself, and the heap that holds them.

namespace SL {

class GeneratePNJ;
class HoleEventController;

/// Whether the collider is on one of the mud layers.
bool IsMud(const engine::Collider& collider);
/// The season's colour of earth, once the game's settings have loaded.
std::optional<engine::Color> GroundColor();

/// A lump that drops through the road when it is pushed to its fall point, and then counts towards its hole.
class FallingInHoleObject : public engine::Component {
public:
    engine::Ref<engine::Transform> fallPoint;
    engine::Ref<HoleEventController> holeController;  ///< Optional.
    engine::Ref<GeneratePNJ> pnjGenerator;            ///< It becomes active when this one's companion arrives.
    bool playOnlyOnFirstToolContact = true;
    SoundNames onToolContactSounds;
    SoundNames onTouchingTargetSounds;

    bool active = false;

    static void Describe(engine::Schema<FallingInHoleObject>& schema);

    void SetActive() { active = true; }
    void EnableObjectFall();
    void DisableObjectFall();
    void DestroyParticle();
    bool IsRolling() const { return m_state == State::Rolling; }

private:
    enum class State { Rolling, Falling, Landed };

    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void WatchFallPoint();
    void GiveWayIfUnder(engine::Collider& other);
    bool IsLost() const;

    engine::Ref<engine::Collider> m_collider;
    State m_state = State::Rolling;
    float m_startY = 0.0f;
    bool m_isFirstToolTouch = true;
    bool m_isFirstTargetTouch = true;
};

/// Holds its children, which are lumps, still until the site's companion has arrived.
class MudParticles : public engine::Component {
public:
    engine::Ref<GeneratePNJ> pnjGenerator;  ///< By default, the one under its grandparent.
    bool changeCamColor = false;            ///< Colours the mud that the liquid camera melts together.
    engine::Color newColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Describe(engine::Schema<MudParticles>& schema);

    void InitializeParticles();

private:
    void OnStart() override;

    void SetLumpsSimulated(bool areSimulated) const;
    void ColorCamera() const;

    bool m_isInitialized = false;
};

}  // namespace SL
