/*
 * Carries out the destruction and component searches that scene objects and components share.
 * Destroy only marks the member and queues it with World. Searches pass one visitor from object to
 * object, and its returning true stops them early.
 */
#include "engine/core/SceneMember.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The member owns the task that runs this, so the scheduler drops the wait if the member dies
// first and the reference is not used afterwards.
Routine DestroyLater(SceneMember& member, float seconds) {
    co_await Seconds(seconds);
    member.Destroy();
}

}  // namespace

const std::string& SceneMember::Name() const {
    return m_object->m_name;
}

void SceneMember::Destroy() {
    // A transform cannot go alone, so destroying it destroys the whole object.
    if (this == m_transform) return m_object->Destroy();
    if (m_isDoomed || m_object->IsTemplate()) return;
    m_isDoomed = true;
    Service<World>().Doom(*this);
}

void SceneMember::DestroyAfter(float seconds) {
    if (seconds <= 0.0f) return Destroy();
    StartTask(*this, DestroyLater(*this, seconds));
}

bool SceneMember::SearchSelf(detail::Search search) const {
    return std::ranges::any_of(m_object->Components(), [&](const auto& component) { return search(*component); });
}

bool SceneMember::SearchChildren(detail::Search search, Inactive inactive) const {
    return SearchSelf(search) || std::ranges::any_of(m_transform->Children(), [&](const Transform* child) {
               // The object's own switch is enough, since the walk has already checked the objects
               // between here and its start. The starting object itself is not checked.
               const bool isSearched = inactive == Inactive::Include || child->GetObject().IsActiveSelf();
               return isSearched && child->SearchChildren(search, inactive);
           });
}

void SceneMember::Search(Scope scope, detail::Search search, Inactive inactive) const {
    if (scope == Scope::Children) {
        SearchChildren(search, inactive);
    } else if (!SearchSelf(search) && scope == Scope::Parents && m_transform->Parent()) {
        m_transform->Parent()->Search(scope, search, inactive);
    }
}

}  // namespace engine
