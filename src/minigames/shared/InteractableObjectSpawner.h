#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "sound/SoundString.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class BoxCollider;
}

namespace SL {

class DestroyerSceneController;
class PizzaController;

/// A tray. A finger that lands on it gets a new prop, and drags that from then on.
class InteractableObjectSpawner : public engine::Component, public Interfaces::IInteractable {
public:
    engine::Ref<engine::SceneObject> spawnedObject;
    engine::Ref<engine::Transform> spawnedObjectsParent;
    bool giveRandomRotationToSpawnedObject = false;
    std::vector<SoundString> soundsWhenSpawning;
    bool allowSpawner = true;

    engine::Ref<PizzaController> pizzaController;  ///< Counts the props, and limits them.
    engine::Ref<DestroyerSceneController> destroyerController;
    engine::Ref<engine::BoxCollider> constructionCol;  ///< Passed on to each charge.

    /// The tray fades after each prop, and comes back.
    bool makeDisappearWhenClicked = false;
    float timeToReapear = 3.0f;

    bool logObjectTaken = false;
    std::string nameOfObject;
    std::string nameOfScene = "fireworks";

    engine::Ref<engine::Collider> col;
    bool isTouchingTool = false;

    static void Describe(engine::Schema<InteractableObjectSpawner>& schema);

    void OnTouchBegan() override;
    void OnTouchEnded() override { isTouchingTool = false; }
    void EnableObject();

private:
    void OnStart() override;

    void Announce() const;
    void Prepare(engine::SceneObject& prop);
    engine::Routine DisappearCR();
};

}  // namespace SL
