#pragma once

#include <optional>

#include "framework/Singleton.h"
#include "sound/SMSound.h"
#include "sound/SoundName.h"

namespace SL {

/// Describes one companion vehicle.
struct PNJ_Stonelay {
    std::string carName;  ///< Of its template.
    float carSize = 1.3f;
    bool hasCache = false;         ///< It has a load bed for dirt.
    bool carWithRemorque = false;  ///< That load bed is a trailer.
    SoundName onEnterScreenSound;
    SoundName onEventActionSound;
    SoundName onFinishEventSound;
    SoundName onEndingEnterSound;
    SoundName onEndingFinishSound;

    static void Describe(engine::Schema<PNJ_Stonelay>& schema);
};

/// Chooses and loads the level's one companion, lends it to one site after another, and hides it in between.
class PNJManagerStonelay : public Singleton<PNJManagerStonelay> {
public:
    using OnCompanion = engine::Callback<engine::SceneObject&>;

    static constexpr char kCompanionFolder[] = "Stonelay/Companions/";

    std::vector<PNJ_Stonelay> pnjs;
    SoundName onEndingJumpSound;
    SoundName onEndingTouchGroundSound;

    int pnjIndex = -1;                       ///< -1 until one is chosen.
    std::optional<PNJ_Stonelay> pnjInfo;     ///< The chosen one.
    engine::Ref<engine::SceneObject> pnjGO;  ///< Null until it has loaded.
    SMSoundPtr onEventClip;

    static void Describe(engine::Schema<PNJManagerStonelay>& schema);
    void OnVerify() const override;

    /// Null without a manager, and until a companion is chosen.
    static const PNJ_Stonelay* CurrentInfo();
    static bool PNJExists() { return Instance() && Instance()->pnjGO; }
    static bool PlayingOnEventClip();

    /// Destroys the companion that it replaces.
    static void SetPNJCar(engine::SceneObject* go);
    /// Stands the companion at `transformPos`, as its child, as soon as it has loaded. One with a trailer stands at
    /// `carWithRemorquePos` instead, if that is given. A negative multiplier makes it face left.
    static void AssignPNJ(engine::Transform* transformPos, bool withCache, float scaleMultiplier = 1.0f,
                          engine::Transform* carWithRemorquePos = nullptr, OnCompanion onCarRecuperated = {});
    /// False parks it: stopped, hidden and back under the manager.
    static void SetPNJCarActive(bool active);
    /// Parks it later, unless it is lent again first.
    static void ParkAfter(float seconds);

    /// The choice holds for the rest of the run.
    void SetPnjIndex(int index);

private:
    struct Loan {
        engine::Ref<engine::Transform> place;
        engine::Ref<engine::Transform> trailerPlace;
        bool withCache = false;
        float scaleMultiplier = 1.0f;
        OnCompanion onPlaced;
    };

    void OnStart() override;

    engine::Routine SetPNJ();
    std::vector<int> Candidates(bool needsLoadBed) const;
    void OnPNJAssigned(engine::SceneObject& pnj) { pnj.SetActive(false); }

    void LoadPNJCarFromAssets(bool withCache);
    void OnPnjLoaded(engine::SceneObject& companionTemplate);
    void ShowLoadBed(bool isShown) const;
    void GetPNJAndPlaceIt(const Loan& loan);
    void Place(const Loan& loan) const;
    void Park();

    std::vector<Loan> m_waitingLoans;  ///< For the load that the first of them started.
};

}  // namespace SL
