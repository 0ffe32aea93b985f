#pragma once

#include "engine/core/Component.h"

namespace SL {

class GeneratePNJ;
class GrumoTriggerBehaviour;
class WheelJointCarMovement;

/// Whether the collider is any part of the player's vehicle, tool and wheels included.
bool IsPartOfTruck(const engine::Collider& collider);

/// A box along the road that drives the companion that its site has borrowed, and in the end sees it off.
class CompanionZone : public engine::Component {
public:
    static constexpr char kFinishedSound[] = "SFX/MAIN_GAME/J_GRUMO_Event_Finished";

    engine::Ref<GeneratePNJ> generator;
    /// Road zones that end when the companion has gone.
    std::vector<engine::Ref<GrumoTriggerBehaviour>> triggersToKill;

    static void Describe(engine::Schema<CompanionZone>& schema);

protected:
    void OnWake() override;
    /// The companion has arrived.
    virtual void SetPNJ();

    /// Null before it arrives, and once another site has taken it.
    WheelJointCarMovement* Companion() const;
    bool HasLostCompanion() const { return m_carPnj && !Companion(); }
    void CloseBox() const;
    static void PlayFarewell(const std::string& jingle, float delay);
    /// Ends the road zones, has the companion parked after the delay, and removes this component.
    void SeeOff(float parkingDelay);

    engine::Ref<WheelJointCarMovement> m_carPnj;
};

}  // namespace SL
