/*
 * Takes components from waking through their phases to removal, while their handlers may change
 * the world at any point. Activity changes are gathered first and carried out afterwards; started
 * components stand in one list per phase, and RunPhase walks it. Doom merely queues a member, and
 * Reap removes it later. Lists are walked by index and left slots are set to null, so that a
 * handler can add or remove entries during a walk.
 */
#include "engine/core/World.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene& World::AddScene(std::string name) {
    return *m_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

Scene& World::ActiveScene() {
    if (!m_activeScene) m_activeScene = m_scenes.empty() ? &AddScene("Untitled") : m_scenes.front().get();
    return *m_activeScene;
}

void World::RefreshActivity(std::span<Transform* const> trees) {
    // A handler may call this again from within Reconcile. The inner call works above this mark
    // and cuts the stack back to where it began, leaving the outer call's entries intact. The loop
    // uses indices because the inner call can make the vector reallocate.
    const std::size_t first = m_changes.size();
    for (const Transform* tree : trees) CollectChanges(tree->GetObject());
    std::sort(m_changes.begin() + static_cast<std::ptrdiff_t>(first), m_changes.end(),
              [](const Change& a, const Change& b) {
                  return std::pair(a.order, a.sequence) < std::pair(b.order, b.sequence);
              });
    for (std::size_t i = first; i < m_changes.size(); ++i) m_changes[i].component->Reconcile();
    m_changes.resize(first);
}

void World::CollectChanges(SceneObject& object) {
    // An object whose state is already right ends the descent, so nothing below it is looked at.
    if (object.m_isActive == object.ShouldBeActive()) return;
    object.m_isActive = !object.m_isActive;
    // Orders -10 and 5 wake in that sequence; negated for disabling they are 10 and -5, so the
    // second goes first. Equal orders keep the sequence of gathering, parents before children.
    const int direction = object.m_isActive ? 1 : -1;  // What wakes first is disabled last.
    for (const auto& component : object.m_components) {
        m_changes.push_back({component->WakeOrder() * direction, m_changes.size(), component.get()});
    }
    for (const Transform* child : object.GetTransform().Children()) CollectChanges(child->GetObject());
}

void World::Enlist(Component& component) {
    if (!component.m_hasStarted) return m_toStart.push_back(&component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // Filling only unlisted slots keeps a component from standing in a phase list twice.
        if (component.m_listIndex[phase] != Component::kUnlisted) continue;
        component.m_listIndex[phase] = static_cast<int>(m_phaseLists[phase].size());
        m_phaseLists[phase].push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) Delist(component, Component::Phase(phase));
}

void World::Delist(Component& component, Component::Phase phase) {
    int& index = component.m_listIndex[phase];
    // Erasing here would shift the indices that other components hold, and upset a walk under way.
    // Compact closes the gap later.
    if (index >= 0) m_phaseLists[phase][std::exchange(index, Component::kUnlisted)] = nullptr;
}

void World::StartPending() {
    // The size is read anew each time, so a component that another's OnStart enlists is started in
    // this same pass.
    for (std::size_t i = 0; i < m_toStart.size(); ++i) {
        Component* component = m_toStart[i];
        // A component can be queued twice if it is enlisted again before it starts; the second
        // entry is skipped here.
        if (!component || !component->m_isRunning || component->m_hasStarted) continue;
        // Has to come before Enlist, which would otherwise queue the component for starting again
        // instead of listing it for the phases.
        component->m_hasStarted = true;
        Enlist(*component);
        component->Call(&Component::OnStart);
    }
    m_toStart.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*handler)()) {
    StartPending();
    const std::vector<Component*>& list = m_phaseLists[phase];
    // The count is fixed beforehand, so components listed during the phase first run in the next
    // one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) list[i]->Call(handler);
    }
    Compact(phase);
}

void World::Compact(Component::Phase phase) {
    std::vector<Component*>& list = m_phaseLists[phase];
    if (std::erase(list, nullptr) == 0) return;
    for (int i = 0; i < std::ssize(list); ++i) list[i]->m_listIndex[phase] = i;
}

void World::AnnouncePause(bool isPaused) {
    for (const Transform* transform : FindAll<Transform>()) {
        transform->GetObject().ForEachAwake([isPaused](Component& component) { component.OnPause(isPaused); });
    }
}

void World::AnnounceQuit() {
    for (const Transform* transform : FindAll<Transform>()) transform->GetObject().Notify(&Component::OnQuit);
}

void World::Reap() {
    // Handlers that run while a scene unloads may doom more members, so the queue is worked
    // through again after each scene, until no scene is left to unload.
    do {
        for (std::size_t i = 0; i < m_doomed.size(); ++i) {
            SceneMember* member = m_doomed[i];
            // An entry may be empty by now, for instance when an earlier removal took its whole
            // tree.
            if (!member) continue;
            member == &member->GetObject() ? Remove(member->GetObject()) : Remove(static_cast<Component&>(*member));
        }
        m_doomed.clear();
    } while (ReapUnloadingScene());
}

bool World::ReapUnloadingScene() {
    const auto newest = std::ranges::find_if(m_scenes.rbegin(), m_scenes.rend(), &Scene::IsUnloading);
    if (newest == m_scenes.rend()) return false;
    Scene& scene = **newest;

    // Every object of the scene is still there while any of them is disabled or told of its end.
    const std::vector<Transform*> roots = scene.Roots();
    // All roots are marked before the refresh, which then disables the components of the whole
    // scene in one common order.
    for (const Transform* root : roots) root->GetObject().m_isBeingRemoved = true;
    RefreshActivity(roots);
    // Remove calls FinishTree once more for each root. The flag in Finish prevents a second
    // OnDestroy, while objects added by handlers meanwhile still get theirs.
    for (const Transform* root : roots) FinishTree(root->GetObject());
    while (!scene.Roots().empty()) Remove(scene.Roots().back()->GetObject());
    std::erase_if(m_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
    return true;
}

void World::Remove(SceneObject& object) {
    object.m_isBeingRemoved = true;
    object.RefreshActivity();
    FinishTree(object);
    // Has to be read before Free, which deletes the object.
    const Transform* parent = object.GetTransform().Parent();
    Free(object);
    if (parent) parent->GetObject().Notify(&Component::OnChildrenChanged);
}

void World::Remove(Component& component) {
    Finish(component);
    component.EndLife();
    auto& components = component.GetObject().m_components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list before it is destroyed, so its destructor runs when the list no longer
    // holds it.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

void World::Finish(Component& component) {
    // The flag is set before any handler runs, so a call that comes back here does nothing.
    if (std::exchange(component.m_isFinished, true)) return;
    component.Reconcile();
    if (component.m_hasWoken) component.Call(&Component::OnDestroy);
}

void World::FinishTree(SceneObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) Finish(*object.m_components[i]);
    // Walks a copy, since OnDestroy may re-parent children; one that has moved elsewhere is no
    // longer part of this tree and is passed over.
    for (const Transform* child : std::vector(object.GetTransform().Children())) {
        if (child->Parent() == &object.GetTransform()) FinishTree(child->GetObject());
    }
}

void World::EndLives(SceneObject& object) {
    object.EndLife();
    for (const auto& component : object.m_components) component->EndLife();
    for (const Transform* child : object.GetTransform().Children()) EndLives(child->GetObject());
}

void World::Free(SceneObject& object) {
    // The lives of the whole tree end before the first piece of it is freed.
    EndLives(object);
    delete &object;
}

}  // namespace engine
