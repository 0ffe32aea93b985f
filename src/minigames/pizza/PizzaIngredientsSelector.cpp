/*
 * Moves the trays, shakers and eat button in and out of the view by sliding their placers.
 * Enabling gathers the placers, and the first late update after layout puts them all at their
 * outside positions, from where the tween methods bring them in. Each update compares the pizza's
 * ingredient count with the limit; once it is reached, the touches are ended, the trays leave, and
 * the shakers follow when the last tray is gone. Shakers in use leave by another way than idle
 * ones, because their placers are off.
 */
#include "minigames/pizza/PizzaIngredientsSelector.h"

#include "engine/core/Core.h"
#include "framework/tween/Tween.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/pizza/Spicer.h"
#include "minigames/shared/Lookup.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;

ENGINE_TYPE(SL::PizzaIngredientsSelector);

namespace SL {
namespace {

using Placer = PizzaIngredientsSelector::Placer;

/// How far up a shaker flies that is taken away while in use.
constexpr float kFlightHeight = 25.0f;

// Hands the callback to the last placer alone, so a group reports once and not once per member.
// The callers loop over the same list, so back() is valid here; for an empty list the loop does
// not run and neither does the callback.
Callback<> ForLast(const Placer* placer, const std::vector<Ref<Placer>>& all, const Callback<>& callback) {
    return placer == all.back() ? callback : nullptr;
}

}  // namespace

void PizzaIngredientsSelector::Describe(Schema<PizzaIngredientsSelector>& schema) {
    schema.Field("pizza", &PizzaIngredientsSelector::pizza)
        .Field("numberMaxOfIngredients", &PizzaIngredientsSelector::numberMaxOfIngredients)
        .Field("mainToppingsParent", &PizzaIngredientsSelector::mainToppingsParent)
        .Field("toppingsPositioning", &PizzaIngredientsSelector::toppingsPositioning)
        .Field("startYPos", &PizzaIngredientsSelector::startYPos)
        .Field("toppingsTweenDuration", &PizzaIngredientsSelector::toppingsTweenDuration)
        .Field("spicesParent", &PizzaIngredientsSelector::spicesParent)
        .Field("spicesSpawnedParent", &PizzaIngredientsSelector::spicesSpawnedParent)
        .Field("spicesPositioning", &PizzaIngredientsSelector::spicesPositioning)
        .Field("outsideXPos", &PizzaIngredientsSelector::outsideXPos)
        .Field("spicesTweenDuration", &PizzaIngredientsSelector::spicesTweenDuration)
        .Field("spicesDelaySpawns", &PizzaIngredientsSelector::spicesDelaySpawns)
        .Field("eatButton", &PizzaIngredientsSelector::eatButton)
        .Field("startXButtonPos", &PizzaIngredientsSelector::startXButtonPos)
        .Field("buttonTweenDuration", &PizzaIngredientsSelector::buttonTweenDuration)
        .Action("BlockSpawnersInteractions", &PizzaIngredientsSelector::BlockSpawnersInteractions)
        .Action("UnblockSpawnersInteractions", &PizzaIngredientsSelector::UnblockSpawnersInteractions)
        .Action("DestroySpicesGenerated", &PizzaIngredientsSelector::DestroySpicesGenerated);
}

void PizzaIngredientsSelector::OnEnable() {
    // Lists filled in the scene are kept; the search below the parent is only for empty ones.
    if (toppingsPositioning.empty()) toppingsPositioning = Lookup::AllBelow<Placer>(mainToppingsParent);
    if (spicesPositioning.empty()) spicesPositioning = Lookup::AllBelow<Placer>(spicesParent);
    // The loops further down use the entries without a check, so empty references have to go
    // first.
    std::erase(toppingsPositioning, nullptr);
    std::erase(spicesPositioning, nullptr);
    // A tray that has come in rests with its placer off, so a new shape lays it out again as a round opened at that
    // shape does. A piece that a finger holds follows the finger, and one on its way to the pizza flies on to its spot.
    for (const auto& tray : toppingsPositioning) tray->refitWhileOff = true;
    if (!pizza) pizza = GetInParents<PizzaController>();
}

void PizzaIngredientsSelector::OnUpdate() {
    if (!pizza || !allowMoreIngredients || pizza->IngredientCount() < numberMaxOfIngredients) return;
    // Cleared before the slides start, or the next update would find the pizza still full and
    // start them again.
    allowMoreIngredients = false;
    for (const TouchInfoPtr& touch : Interfaces::BVTouchInfo::CurrentTouches()) touch->ForceTouchEnd();
    // The shakers wait for the trays: their exit is the callback of the last tray's slide.
    TweenToppingsOutside({this, [this] { TweenSpicesOutside(kLeaveStagger); }});
}

void PizzaIngredientsSelector::OnLateUpdate() {
    const bool isLaidOut = spicesPositioning.empty() || spicesPositioning.back()->firstUpdateDone;
    // The exchange is reached only after layout, so the flag stays false while waiting and the
    // move outside happens once.
    if (!isLaidOut || std::exchange(placedIngredientsOutside, true)) return;
    UpdateIngredientsPosition(startYPos, outsideXPos, startXButtonPos);
}

// Sets the positions at once, without a slide. The defaults, such as -15 for trays and 110 for the
// button, lie outside the 0 to 100 percent of the view.
void PizzaIngredientsSelector::UpdateIngredientsPosition(float toppingsPos, float spicesPos, float buttonPos) {
    for (const auto& tray : toppingsPositioning) tray->SetYPosition(toppingsPos);
    for (const auto& shaker : spicesPositioning) shaker->SetXPosition(spicesPos);
    if (eatButton) eatButton->SetXPosition(buttonPos);
}

TweenHandle PizzaIngredientsSelector::TweenIngredientPositionWithoutLaunch(Placer& placer, Axis axis, float from,
                                                                           float duration, float delay,
                                                                           Callback<> onArrived) {
    // The slide ends at the placer's start position, of which only the coordinate along the chosen
    // axis is used.
    const Vec3 home = placer.GetStartPosition();
    return SlidePlacer(&placer, axis, from, axis == Axis::Vertical ? home.y : home.x, duration, delay)
        .OnComplete(std::move(onArrived));
}

TweenHandle PizzaIngredientsSelector::TweenIngredientInside(Placer& placer, Axis axis, float from, float duration,
                                                            float delay, Callback<> onArrived) {
    // The inner call gets no callback; onArrived is handed to Launch instead, so it is not
    // registered twice.
    return PW::Tween::Launch(TweenIngredientPositionWithoutLaunch(placer, axis, from, duration, delay),
                             std::move(onArrived));
}

TweenHandle PizzaIngredientsSelector::TweenIngredientOutside(Placer& placer, Axis axis, float to, float duration,
                                                             float delay, Callback<> onArrived) {
    // Starts from the present position, so a placer that is still sliding in turns back without a
    // jump.
    const float from = axis == Axis::Vertical ? placer.GetYPosition() : placer.GetXPosition();
    Log::Info("Pizza", "Spicer - {} moving from {} to {}", placer.Name(), from, to);
    return PW::Tween::Launch(SlidePlacer(&placer, axis, from, to, duration, delay), std::move(onArrived));
}

void PizzaIngredientsSelector::TweenToppingsToFinalPosition(Callback<> callback) {
    // Trays start together and take equally long, so the last in the list arrives no earlier than
    // the others. Their placers are not switched on here, unlike those of the shakers.
    for (const auto& tray : toppingsPositioning) {
        TweenIngredientInside(*tray, Axis::Vertical, startYPos, toppingsTweenDuration, 0.0f,
                              ForLast(tray, toppingsPositioning, callback));
    }
}

void PizzaIngredientsSelector::TweenToppingsOutside(Callback<> callback) {
    for (const auto& tray : toppingsPositioning) {
        // A tray at rest has its placer off, and the slide works through the placer.
        tray->SetEnabled(true);
        TweenIngredientOutside(*tray, Axis::Vertical, startYPos, toppingsTweenDuration, 0.0f,
                               ForLast(tray, toppingsPositioning, callback));
    }
}

float PizzaIngredientsSelector::TweenSpicesToFinalPosition(float delaySumTime, Callback<> callback) {
    const Callback<> pop{pizza.Get(), [this] { PW::SoundManager::PlaySound(pizza->poppingSpicesSound); }};
    float delay = 0.0f;
    for (const auto& placer : spicesPositioning) {
        placer->SetEnabled(true);
        // Each shaker starts delaySumTime after the one before it, so with a positive stagger the
        // last in the list, which carries the callback, is also the last to arrive.
        TweenIngredientPositionWithoutLaunch(*placer, Axis::Horizontal, outsideXPos, spicesTweenDuration, delay,
                                             ForLast(placer, spicesPositioning, callback))
            .OnStart(pop);
        if (auto* spicer = placer->Get<Spicer>()) {
            spicer->SetIsInteractable(true);
            spicer->GetTransform().SetLocalAngle(0.0f);
            // The shadow waits out the slide, so it appears when the shaker has arrived.
            spicer->FadeShadow(1.0f).SetDelay(delay + spicesTweenDuration);
        }
        delay += delaySumTime;
    }
    // The loop adds one stagger too many, which is taken off again. Four shakers with 0.25 seconds
    // between them and a slide of 1 second give 1.0 - 0.25 + 1.0 = 1.75: the last starts at 0.75
    // and needs 1 second.
    return delay - delaySumTime + spicesTweenDuration;
}

float PizzaIngredientsSelector::TweenSpicesOutside(float delaySumTime) {
    float delay = 0.0f;
    for (const auto& placer : spicesPositioning) {
        Log::Info("Pizza", "Spicer - Canceling tween on {}", placer->Name());
        SendSpicerAway(*placer, delay);
        delay += delaySumTime;
    }
    return delay + delaySumTime + spicesTweenDuration;
}

void PizzaIngredientsSelector::SendSpicerAway(Placer& placer, float delay) {
    auto* spicer = placer.Get<Spicer>();
    // Locked before the delay begins, so a shaker waiting for its turn to leave cannot be grabbed.
    if (spicer) spicer->SetIsInteractable(false);
    // An idle shaker, or a placer without a Spicer, slides out sideways. One in use had its placer
    // switched off by the grab, so its transform is moved directly below.
    if (!spicer || !spicer->isBeignUsed) {
        placer.SetEnabled(true);
        TweenIngredientOutside(placer, Axis::Horizontal, outsideXPos, spicesTweenDuration, delay);
        if (spicer) spicer->FadeShadow(0.0f).SetDelay(delay);
        return;
    }

    // The order matters: the placer gets its outside position first, because ResetSpicerState
    // switches it on again and it should not bring the shaker back into view.
    const auto putAway = [spicer, &placer, x = outsideXPos] {
        placer.SetXPosition(x);
        spicer->GetTransform().SetLocalAngle(0.0f);
        spicer->ResetSpicerState();
    };
    Transform& shaker = spicer->GetTransform();
    // Stops the flight home or the round, which would pull against the climb and call
    // ResetSpicerState on their own completion.
    Tweens::KillOf(shaker);
    Tweens::MoveY(shaker, shaker.Position().y + kFlightHeight, spicesTweenDuration)
        .SetEase(Ease::InSine)
        .SetDelay(delay)
        .OnComplete({spicer, putAway});
}

void PizzaIngredientsSelector::TweenButtonToInside(float delay, Callback<> callback) {
    // With no button to wait for, the callback runs at once and the delay is ignored.
    if (!eatButton) return callback();
    TweenIngredientInside(*eatButton, Axis::Horizontal, startXButtonPos, buttonTweenDuration, delay,
                          std::move(callback));
}

void PizzaIngredientsSelector::TweenButtonOutside(float delay, float time, Callback<> callback) {
    if (!eatButton) return callback();
    TweenIngredientOutside(*eatButton, Axis::Horizontal, startXButtonPos, time, delay, std::move(callback));
}

void PizzaIngredientsSelector::PlaceInScreenSpaceEnabled(bool toppings, bool enabled) {
    for (const auto& placer : toppings ? toppingsPositioning : spicesPositioning) placer->SetEnabled(enabled);
}

void PizzaIngredientsSelector::SetSpawnersInteractable(bool isInteractable) {
    // Searches by interface on each call, so shakers are switched along with the spawners, and
    // objects added since the last call are included.
    for (const Transform* parent : {mainToppingsParent.Get(), spicesParent.Get()}) {
        for (const auto& source : Lookup::AllBelow<Interfaces::IInteractable>(parent))
            source->SetIsInteractable(isInteractable);
    }
}

void PizzaIngredientsSelector::DestroySpicesGenerated() {
    // Destroys the children but keeps the parent; without a parent nothing happens.
    if (spicesSpawnedParent) std::ranges::for_each(spicesSpawnedParent->GetTransform().Children(), DestroyObject);
}

}  // namespace SL
