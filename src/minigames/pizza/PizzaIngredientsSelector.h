#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "minigames/shared/PlacerSlide.h"

namespace SL {

class PizzaController;

/// Slides the trays, the shakers and the eat button into the view and out of it, and takes the ingredients away when
/// the pizza is full. Positions are percentages of the view.
class PizzaIngredientsSelector : public engine::Component {
public:
    using Placer = PlaceObjectInScreenSpace;

    /// Seconds between two shakers that leave.
    static constexpr float kLeaveStagger = 0.2f;

    engine::Ref<PizzaController> pizza;
    int numberMaxOfIngredients = 100;

    engine::Ref<engine::Transform> mainToppingsParent;
    std::vector<engine::Ref<Placer>> toppingsPositioning;  ///< By default, those below the parent.
    float startYPos = -15.0f;
    float toppingsTweenDuration = 1.0f;

    engine::Ref<engine::Transform> spicesParent;
    engine::Ref<engine::SceneObject> spicesSpawnedParent;
    std::vector<engine::Ref<Placer>> spicesPositioning;  ///< By default, those below the parent.
    float outsideXPos = -6.9f;
    float spicesTweenDuration = 1.0f;
    float spicesDelaySpawns = 0.25f;

    engine::Ref<Placer> eatButton;
    float startXButtonPos = 110.0f;
    float buttonTweenDuration = 1.0f;

    bool placedIngredientsOutside = false;
    bool allowMoreIngredients = true;

    static void Describe(engine::Schema<PizzaIngredientsSelector>& schema);

    // One placer's slide, to where the scene laid it out or away from where it is. Another ease, or an action for its
    // start, can be set on the result.
    static engine::TweenHandle TweenIngredientInside(Placer& placer, Axis axis, float from, float duration, float delay,
                                                     engine::Callback<> onArrived = {});
    static engine::TweenHandle TweenIngredientOutside(Placer& placer, Axis axis, float to, float duration, float delay,
                                                      engine::Callback<> onArrived = {});
    /// `PW::Tween` does not know of this one.
    static engine::TweenHandle TweenIngredientPositionWithoutLaunch(Placer& placer, Axis axis, float from,
                                                                    float duration, float delay,
                                                                    engine::Callback<> onArrived = {});

    // A callback runs when the last of them has arrived, and a result is the seconds that will take.
    void TweenToppingsToFinalPosition(engine::Callback<> callback = {});
    void TweenToppingsOutside(engine::Callback<> callback = {});
    float TweenSpicesToFinalPosition(float delaySumTime, engine::Callback<> callback = {});
    float TweenSpicesOutside(float delaySumTime);
    void TweenButtonToInside(float delay, engine::Callback<> callback = {});
    void TweenButtonOutside(float delay, float time, engine::Callback<> callback = {});

    /// Switches the placers of the trays, or else of the shakers.
    void PlaceInScreenSpaceEnabled(bool toppings, bool enabled);
    void BlockSpawnersInteractions() { SetSpawnersInteractable(false); }
    void UnblockSpawnersInteractions() { SetSpawnersInteractable(true); }
    void DestroySpicesGenerated();
    void UpdateIngredientsPosition(float toppingsPos, float spicesPos, float buttonPos);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetSpawnersInteractable(bool isInteractable);
    void SendSpicerAway(Placer& placer, float delay);
};

}  // namespace SL
