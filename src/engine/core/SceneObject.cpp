/*
 * Builds scene objects, works out whether they are active and takes them apart again. The
 * constructor leaves an object dormant, and a later RefreshActivity lets World switch it on once
 * it is linked into the tree. Components are attached first and reconciled afterwards, which
 * leaves room to set their fields in between.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto& object = *new SceneObject(std::move(name), &Scenes::Active(), parent);
    object.RefreshActivity();
    if (parent) parent->GetObject().Notify(&Component::OnChildrenChanged);
    return object;
}

SceneObject::SceneObject(std::string name, Scene* scene, Transform* parent) : m_name(std::move(name)), m_scene(scene) {
    auto transform = std::make_unique<Transform>();
    // The object points to itself so that the shared member functions work on it as on a
    // component. The transform pointer must be set before Attach, which copies it into the
    // component, here the transform itself.
    m_object = this;
    m_transform = transform.get();
    Attach(std::move(transform));
    m_transform->Link(parent);
}

// Each child's destructor unlinks it from this transform, which is what shrinks the list and ends
// the loop.
SceneObject::~SceneObject() {
    while (m_transform->ChildCount() > 0) delete &m_transform->Children().back()->GetObject();
    m_transform->Unlink();
    while (!m_components.empty()) {
        // Taken out of the list before it dies, so its destructor does not find itself there. The
        // newest goes first and the transform last.
        const std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
}

std::string SceneObject::Path() const {
    const Transform* parent = m_transform->Parent();
    return parent ? parent->GetObject().Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return Log::Error("There is no layer {} for {}", layer, Path());
    if (std::exchange(m_layer, layer) != layer) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool isActive) {
    m_isActiveSelf = isActive;
    RefreshActivity();
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Reconcile();
    return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    component->m_transform = m_transform;
    return *m_components.emplace_back(std::move(component));
}

void SceneObject::AssignScene(Scene* scene) {
    if (std::exchange(m_scene, scene) == scene) return;
    for (Transform* child : m_transform->Children()) child->GetObject().AssignScene(scene);
}

bool SceneObject::ShouldBeActive() const {
    const Transform* parent = m_transform->Parent();
    // It reads the parent's stored state, so a parent has to be refreshed before its children. A
    // root needs a scene instead, which keeps templates dormant.
    return m_isActiveSelf && !m_isBeingRemoved && (parent ? parent->GetObject().m_isActive : m_scene != nullptr);
}

void SceneObject::RefreshActivity() {
    // Switching on an object under an inactive parent changes nothing yet: both sides are false
    // and World is not called.
    if (m_isActive != ShouldBeActive()) Service<World>().RefreshActivity({&m_transform, 1});
}

void SceneObject::Notify(void (Component::*handler)()) {
    ForEachAwake([handler](Component& component) { (component.*handler)(); });
}

}  // namespace engine
