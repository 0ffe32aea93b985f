#pragma once

#include "engine/core/Component.h"
#include "framework/modular/Variables.h"
#include "sound/SoundName.h"

class LavamaticObjectToCleanV2;
class LavamaticRollcleanerV2;
class LavamaticShowerControllerV2;

/// Runs the second car wash, from the root of its scene. It needs nothing of the road: what it washes is loaded by
/// name, and each name has its turn before any comes again.
class LavamaticMinigameControllerV2 final : public engine::Component {
public:
    enum class State { instantiate, soaking, placeShower, showering, playEnding, waiting };
    using NameVariable = engine::AssetRef<PW::Modular::StringVariable>;

    std::string addressedTemplatesSharedPath = "Skyvale/Minigames/ObjectsToClean/";
    /// The first object is `currentPlayerObjectToClean`.
    bool useCurrentPlayerObjectToClean = true;
    NameVariable currentPlayerObjectToClean;
    std::vector<NameVariable> objectsToClean;
    std::vector<NameVariable> objectsAlreadyCleaned;

    engine::Ref<LavamaticShowerControllerV2> showerController;
    engine::Ref<LavamaticRollcleanerV2> rollCleanerController;
    engine::Ref<engine::Transform> objectToCleanTargetPosition;
    engine::Ref<engine::Transform> objectToCleanStartOutsidePosition;
    engine::Ref<engine::Transform> objectToCleanEndOutsidePosition;
    SoundName showerSound;
    NameVariable analyticsLevelName;

    State currentState = State::instantiate;
    engine::Ref<LavamaticObjectToCleanV2> currentCleaningObject;

    static void Describe(engine::Schema<LavamaticMinigameControllerV2>& schema);

    void AssignComponents();
    void OnObjectToCleanLoaded(engine::SceneObject& original);
    /// The object has arrived.
    void StartRollCleanerState();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void LoadNextObject();
    /// Empty when there is none.
    std::string ChooseName();
    void OnLoadFailed(const std::string& key);
    void BringShower();
    void WatchBubbles();
    std::string LevelName() const;

    std::string m_lastObjectAddress;
    float m_startTime = 0.0f;
    int m_roundsPlayed = 0;
    int m_tick = 0;
};
