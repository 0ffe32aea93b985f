#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"

namespace SL {

/// A site's place for the companion. When the truck enters its collider, it borrows the companion, stands it at its
/// own position and tells the site's other components.
class GeneratePNJ : public engine::Component {
public:
    float scaleMultiplier = 1.0f;                             ///< Negative faces left.
    engine::Ref<engine::Transform> PNJWithRemorqueTransform;  ///< Where a companion with a trailer stands instead.
    bool withCache = false;                                   ///< The site needs the load bed.
    bool diggingCar = false;                                  ///< The companion follows the truck through earth.
    bool setDynamicMeshSounds = false;                        ///< The load bed takes `eatGroundSounds`.
    SoundNames eatGroundSounds;

    engine::Ref<engine::SceneObject> generatedPNJ;
    bool pnjGenerated = false;

    static void Describe(engine::Schema<GeneratePNJ>& schema);

    void AddOnGeneratedActionOrCallIfAlreadyGenerated(engine::Callback<> onPNJGenerated);
    /// False before the loan, and again once the companion is parked or lent elsewhere.
    bool HasCompanion() const;

private:
    void OnWake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine BorrowCR();
    void OnPNJRecuperated(engine::SceneObject& pnj);
    void EquipForDigging() const;
    void HandOverSounds() const;
    engine::Routine NotifyCR();

    engine::Signal<> m_onPNJGenerated;
    bool m_hasAsked = false;
};

}  // namespace SL
