#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "minigames/shared/EndMinigameButton.h"
#include "minigames/shared/PlacerSlide.h"
#include "sound/SoundName.h"

namespace SL {

class DestroyerPlatformRandomSelector;
class DynamitePooler;
class InteractableObjectSpawner;

/// Runs the demolition: the child puts charges on a structure, the detonator comes, the structure is blown up, and
/// the next one takes its place. Positions are percentages of the view.
class DestroyerSceneController : public FinishableMinigame {
public:
    enum class DestroyerState {
        noDynamiteInScene,
        movingDynamiteExploder,
        placingDynamite,
        exploding,
        exploded,
        waitEnd
    };

    DestroyerState destroyerState = DestroyerState::noDynamiteInScene;
    engine::Ref<DynamitePooler> dynamitePooler;
    engine::Ref<PlaceObjectInScreenSpace> explosionButtonPlacer;  ///< Of the detonator.
    engine::Ref<engine::Transform> spawnersParent;
    engine::Ref<engine::SceneObject> groundCollider;

    int maxNumberOfFireworks = 8;           ///< With this many charges the trays leave.
    float dynamitePositioningSpeed = 5.0f;  ///< How much of the curve passes in a second.
    /// The detonator's way in: 1 is outside the view and 0 in place.
    engine::Curve dynamitePositioningCurve = engine::Curve::Constant(1.0f);
    float timeToWaitAfterExplodedBeforeLoadNewScene = 5.0f;

    SoundNames dropFireworkOnStructureSounds;
    SoundNames dropFireworkOutsideStructureSounds;
    SoundNames explodeFireworkSounds;
    SoundNames whistleSounds;
    SoundNames platformTouchedGroundSounds;

    static void Describe(engine::Schema<DestroyerSceneController>& schema);

    void ExploteEverything();
    /// Switches the trays' colliders.
    void ToogleFireworksSpawners(bool isactivated);
    /// Flies the trays out of the view, or fades them in where they were, `delaySumTime` apart. They fly to the height
    /// `finalAbsoluteYPos`, and by `finalXSumPos` to the right. The callback runs when the last has arrived.
    void TweenFireworks(bool toOutside, float delaySumTime, float finalAbsoluteYPos, float finalXSumPos,
                        engine::Callback<> callback = {});
    static engine::TweenHandle TweenObjectPosition(PlaceObjectInScreenSpace* objectToPlace, bool verticalMovement,
                                                   float startingPos, float finalPos, float duration, float delay,
                                                   engine::Callback<> callback = {});
    void LoadRoadScene();
    /// From the press of the detonator until the next structure.
    bool IsDetonatorOff() const;
    /// A charge sits on the structure on show, or it has been set off.
    bool IsStructureStarted() const;

    void OnFinishPressed(EndMinigameButton& button) override;
    void OnNextTurn() override { ToogleFireworksSpawners(true); }

private:
    struct Tray {
        engine::Ref<InteractableObjectSpawner> spawner;
        std::optional<engine::Vec2> home;
    };

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void FindReferences();
    void SetUpTrays();
    void SlideDetonatorIn();
    void MakeRoomForDetonator();
    void MoveTrays(bool toOutside);
    // Both give the tween that ends last, if there is one.
    static engine::TweenHandle FlyAway(PlaceObjectInScreenSpace& tray, engine::Vec2 from, engine::Vec2 to, float delay);
    static engine::TweenHandle FadeInAt(PlaceObjectInScreenSpace& tray, engine::Vec2 home, float delay);
    void ButtonOutsideAndExplode(float time, float delay);
    void SwapStructure();
    void BeginTurn();
    void UpdatePlatformSoundTimers();
    /// After the screen changed shape: one made for the new shape takes the place of a structure that the child has
    /// not started on, and one that the child has started on stays for its round, so that nothing done is lost.
    void RefitStructure();

    engine::Ref<DestroyerPlatformRandomSelector> m_platformsGenerator;
    engine::Ref<EndMinigameButton> m_endgameButton;
    std::vector<Tray> m_spawners;
    engine::TweenHandle m_centering;
    engine::Vec2 m_startingDynamitePosition{0.0f};
    float m_timer = 0.0f;
    bool m_fireworksOutside = false;
    bool m_isRefitDue = false;
};

}  // namespace SL
