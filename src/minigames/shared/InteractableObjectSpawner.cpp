/*
 * Turns a touch on a tray into a prop that the finger holds. OnTouchBegan checks whether the tray
 * may give, creates the prop at the touch, prepares it and passes the touch on to the prop's
 * interactable. An optional PizzaController can refuse further props and supplies their sorting
 * order. With makeDisappearWhenClicked the tray then closes itself until DisappearCR has faded it
 * out and in again.
 */
#include "minigames/shared/InteractableObjectSpawner.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/Tween.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/shared/SpawnedProp.h"
#include "truck/touch/BVTouchInfo.h"

using namespace engine;
using namespace SL::Interfaces;

ENGINE_TYPE(SL::InteractableObjectSpawner);

namespace SL {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void InteractableObjectSpawner::Describe(Schema<InteractableObjectSpawner>& schema) {
    schema.Field("spawnedObject", &InteractableObjectSpawner::spawnedObject)
        .Field("spawnedObjectsParent", &InteractableObjectSpawner::spawnedObjectsParent)
        .Field("giveRandomRotationToSpawnedObject", &InteractableObjectSpawner::giveRandomRotationToSpawnedObject)
        .Field("soundsWhenSpawning", &InteractableObjectSpawner::soundsWhenSpawning)
        .Field("allowSpawner", &InteractableObjectSpawner::allowSpawner)
        .Field("pizzaController", &InteractableObjectSpawner::pizzaController)
        .Field("destroyerController", &InteractableObjectSpawner::destroyerController)
        .Field("constructionCol", &InteractableObjectSpawner::constructionCol)
        .Field("makeDisappearWhenClicked", &InteractableObjectSpawner::makeDisappearWhenClicked)
        .Field("timeToReapear", &InteractableObjectSpawner::timeToReapear)
        .Field("logObjectTaken", &InteractableObjectSpawner::logObjectTaken)
        .Field("nameOfObject", &InteractableObjectSpawner::nameOfObject)
        .Field("nameOfScene", &InteractableObjectSpawner::nameOfScene)
        .Field("isInteractable", &InteractableObjectSpawner::isInteractable)
        .Action("EnableObject", &InteractableObjectSpawner::EnableObject);
}

void InteractableObjectSpawner::OnStart() {
    col = GetInChildren<Collider>();
    if (!col) Log::Error("No collider2D detected in {}", Name());
}

void InteractableObjectSpawner::OnTouchBegan() {
    if (!isInteractable || !allowSpawner || (pizzaController && pizzaController->IsFull())) return;
    // A second finger on a tray that has handed its first one on finds no touch to give: it would leave a prop
    // hanging where nobody holds it.
    const TouchInfoPtr touch = BVTouchInfo::GetCurrentInfo(this);
    if (!touch) return;
    isTouchingTool = true;
    SceneObject* prop = Instantiate(spawnedObject, {.position = touch->touchPos});
    // Leaves before the sound, the report and the fade, so a tray that made no prop stays open and
    // logs no object as taken.
    if (!prop) return Log::Error("{} has nothing to hand out", Name());

    Announce();
    Prepare(*prop);
    if (makeDisappearWhenClicked) StartTask(DisappearCR());
    // The touch goes over last, when the prop already has its parent, its sorting order and its
    // tray.
    BVTouchInfo::AssignTouchToNewInteractable(GetTransform(), prop->GetInChildren<IInteractable>(), true);
}

void InteractableObjectSpawner::Announce() const {
    if (const SoundString sound = Random::Pick(soundsWhenSpawning); sound.IsValid()) sound.Play();
    // Both names must be filled in, or nothing is reported.
    if (logObjectTaken && !nameOfObject.empty() && !nameOfScene.empty()) {
        Managers::GaManagerStonelay::LogSelectedObject(nameOfScene, nameOfObject);
    }
}

void InteractableObjectSpawner::Prepare(SceneObject& prop) {
    prop.GetTransform().SetParent(spawnedObjectsParent);
    if (pizzaController) {
        // The counter lives in the controller, so trays that share one also share the stack: after
        // a prop with order 4 the next gets 5, from whichever tray it comes.
        ++pizzaController->sortingOrder;
        if (auto* sprite = prop.GetInChildren<SpriteRenderer>()) sprite->SetSortingOrder(pizzaController->sortingOrder);
    }
    if (auto* spawned = prop.Get<SpawnedProp>()) spawned->OnHandedOut(*this);
    // The angle is set after OnHandedOut, so it replaces any angle given there.
    if (giveRandomRotationToSpawnedObject) prop.GetTransform().SetAngle(Random::Range(0.0f, 360.0f));
}

// Keeps the tray closed for both fades and the wait between them: with the default timeToReapear
// that is 0.5 + 3 + 0.5 = 4 seconds. Each co_await holds the next step back until its tween is
// done, so the tray can't give while it is still half faded.
Routine InteractableObjectSpawner::DisappearCR() {
    isInteractable = false;
    co_await PW::Tween::LaunchAlpha(GetTransform(), 0.0f, kFadeTime);
    co_await PW::Tween::LaunchAlpha(GetTransform(), 1.0f, kFadeTime).SetDelay(timeToReapear);
    EnableObject();
}

void InteractableObjectSpawner::EnableObject() {
    // Without a destroyerController the tray opens every time. With one it stays as it is while
    // IsDetonatorOff returns true, and nothing here tries again later.
    if (!destroyerController || !destroyerController->IsDetonatorOff()) isInteractable = true;
}

}  // namespace SL
