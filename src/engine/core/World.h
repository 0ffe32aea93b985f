#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"

namespace engine {

/// Owns the scenes and takes their components through their lives. Internal to the engine.
class World {
public:
    Scene& AddScene(std::string name);
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return m_scenes; }
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { m_activeScene = &scene; }

    /// Brings whole trees in line with their switches. All flags change before any component hears of it.
    void RefreshActivity(std::span<Transform* const> trees);
    void Enlist(Component& component);
    void Delist(Component& component);
    void Delist(Component& component, Component::Phase phase);

    void PhysicsStep() { RunPhase(Component::kPhysicsStep, &Component::OnPhysicsStep); }
    void Update() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
    void LateUpdate() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }
    void StartPending();
    void AnnouncePause(bool isPaused);
    void AnnounceQuit();

    void Doom(SceneMember& member) { m_doomed.emplace_back(&member); }
    /// Removes what was destroyed or unloaded during the frame.
    void Reap();
    /// Frees a tree at once, without a word to its components.
    static void Free(SceneObject& object);

private:
    struct Change {
        int order;
        std::size_t sequence;
        Component* component;
    };

    void CollectChanges(SceneObject& object);
    void RunPhase(Component::Phase phase, void (Component::*handler)());
    void Compact(Component::Phase phase);
    bool ReapUnloadingScene();
    void Remove(SceneObject& object);
    void Remove(Component& component);
    static void Finish(Component& component);
    static void FinishTree(SceneObject& object);
    static void EndLives(SceneObject& object);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    Ref<Scene> m_activeScene;
    std::array<std::vector<Component*>, Component::kPhaseCount> m_phaseLists;
    std::vector<Ref<Component>> m_toStart;
    std::vector<Ref<SceneMember>> m_doomed;
    /// Used as a stack, since handlers switch further objects.
    std::vector<Change> m_changes;
};

}  // namespace engine
