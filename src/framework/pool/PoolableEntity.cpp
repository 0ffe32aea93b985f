/*
 * Keeps copies of a template for reuse, with one component in two roles: on the template it holds
 * the lists of waiting and live copies, and on a copy m_originalObject points back to that
 * template. GetCopy moves a copy from m_pooled to m_live, making one first if none waits, and
 * Release moves it back. The containers and the creation signal are shared by all pools through
 * one service. From its first growth a pool also listens for scene changes.
 */
#include "framework/pool/PoolableEntity.h"

#include "engine/core/Core.h"
#include "framework/pool/EntityPool.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

namespace ObjectPooler {
namespace {

constexpr char kTempContainerName[] = "[ObjectPool]";
constexpr char kTempParentedName[] = "[ParentedPool]";
constexpr char kPersistedContainerName[] = "[Persisted ObjectPool]";

struct Shared {
    Ref<Transform> tempContainer;
    Ref<Transform> parentedContainer;
    Ref<Transform> persistedContainer;
    Ref<Transform> containerParent;
    Signal<SceneObject&> onObjectCreation;
};

// Makes the container anew if the old one was destroyed; name and parent count only at that
// moment.
Transform& MadeOnce(Ref<Transform>& container, const char* name, Transform* parent) {
    if (!container) container = &SceneObject::Create(name, parent).GetTransform();
    return *container;
}

}  // namespace

void PoolableEntity::Describe(Schema<PoolableEntity>& schema) {
    schema.Field("persistAcrossScenes", &PoolableEntity::persistAcrossScenes)
        .Field("parentedContainer", &PoolableEntity::parentedContainer)
        .Field("releaseOnSceneTransition", &PoolableEntity::releaseOnSceneTransition)
        .Field("useCap", &PoolableEntity::useCap)
        .Field("capAmount", &PoolableEntity::capAmount)
        .Action("Release", &PoolableEntity::Release);
}

Signal<SceneObject&>& PoolableEntity::onObjectCreation() {
    return Service<Shared>().onObjectCreation;
}

void PoolableEntity::SetParentedContainerParent(Transform* parent, bool keepWorldPos) {
    Shared& shared = Service<Shared>();
    shared.containerParent = parent;
    if (Transform* container = shared.parentedContainer) {
        container->SetParent(parent, keepWorldPos ? Keep::WorldPose : Keep::LocalPose);
    }
}

Transform& PoolableEntity::Container() const {
    Shared& shared = Service<Shared>();
    // Persistence outranks parentedContainer. Under the ScenesManager, the waiting copies survive
    // a change of scene.
    if (persistAcrossScenes) {
        const PW::ScenesManager* lasting = PW::ScenesManager::Instance();
        return MadeOnce(shared.persistedContainer, kPersistedContainerName,
                        lasting ? &lasting->GetTransform() : nullptr);
    }
    return parentedContainer ? MadeOnce(shared.parentedContainer, kTempParentedName, shared.containerParent)
                             : MadeOnce(shared.tempContainer, kTempContainerName, nullptr);
}

void PoolableEntity::AddToPool(int amount) {
    if (amount <= 0) return;
    if (EntityPool::verboseLogging()) Log::Info("Debug", "Adding {0} {1} to  pool.", amount, Name());
    if (!std::exchange(m_watchesScenes, true)) {
        PW::ScenesManager::OnBeforeSceneUnloaded().Add(this, &PoolableEntity::OnSceneChanged);
    }
    const bool wasActive = GetObject().IsActiveSelf();
    GetObject().SetActive(false);  // So that the copies do not wake yet.
    // With capAmount 10, 6 waiting and 3 live, a request for 5 makes one copy and stops.
    for (; amount > 0 && !IsFull(); --amount) {
        PoolableEntity& copy = *Instantiate(this, {.parent = &Container()});
        copy.m_originalObject = this;
        m_pooled.emplace_back(&copy);
        AnnounceCreation(copy);
    }
    GetObject().SetActive(wasActive);
}

void PoolableEntity::AnnounceCreation(PoolableEntity& created) {
    // Set first, so that OnWake does not announce the copy again when it is first activated.
    created.m_createMsgSent = true;
    onObjectCreation().Invoke(created.GetObject());
    const std::vector<IEntityPoolable*> poolables = GetAllInChildren<IEntityPoolable>(Inactive::Include);
    m_poolables.assign(poolables.begin(), poolables.end());
    // Runs over the local list, because a listener that grows the pool would replace m_poolables
    // during the loop.
    for (IEntityPoolable* poolable : poolables) poolable->OnObjectCreated();
}

SceneObject* PoolableEntity::GetCopy() {
    while (!m_pooled.empty() && (!m_pooled.back() || m_pooled.back()->GetObject().IsDoomed())) m_pooled.pop_back();
    if (m_pooled.empty()) {
        if (IsFull()) return ReuseOldest();
        AddToPool(1);
    }
    PoolableEntity& copy = *m_pooled.back();
    m_pooled.pop_back();
    // Booked before activation, so that a Release during the copy's waking finds it handed out.
    m_live.emplace_back(&copy);
    copy.m_isHandedOut = true;
    copy.GetObject().SetActive(true);
    return &copy.GetObject();
}

SceneObject* PoolableEntity::ReuseOldest() {
    std::erase(m_live, nullptr);
    if (m_live.empty()) return nullptr;
    // A, B, C becomes B, C, A and A is handed out; the next call gives B.
    std::rotate(m_live.begin(), m_live.begin() + 1, m_live.end());
    SceneObject& reused = m_live.back()->GetObject();
    for (IEntityPoolable* poolable : m_poolables) {
        if (poolable) poolable->OnObjectReused();
    }
    return &reused;
}

void PoolableEntity::Release() {
    PoolableEntity* pool = m_originalObject;
    if (!pool) return GetObject().SetActive(false);
    // A second Release stops here, so a copy cannot wait in the pool twice.
    if (!std::exchange(m_isHandedOut, false)) return;
    std::erase(pool->m_live, this);
    // A copy in a scene that is unloading leaves m_live but is not kept for reuse.
    if (GetObject().GetScene()->IsUnloading()) return;
    GetObject().SetActive(false);
    GetTransform().SetParent(&Container(), Keep::LocalPose);
    pool->m_pooled.emplace_back(this);
}

void PoolableEntity::ReleaseObjects() {
    // Release erases from m_live, so the loop walks a list taken out of it first.
    for (PoolableEntity* copy : std::exchange(m_live, {})) {
        if (copy) copy->Release();
    }
}

// Live copies are only forgotten, not destroyed; releasing one later still returns it to this
// pool.
void PoolableEntity::Clear() {
    for (const PoolableEntity* copy : std::exchange(m_pooled, {})) DestroyObject(copy);
    m_live.clear();
}

void PoolableEntity::ReleaseObjectsAndClearPool() {
    ReleaseObjects();
    Clear();
}

void PoolableEntity::OnWake() {
    if (!m_createMsgSent) AnnounceCreation(*this);
}

void PoolableEntity::OnDestroy() {
    if (m_originalObject) std::erase(m_originalObject->m_live, this);
}

void PoolableEntity::OnSceneChanged(const std::string&) {
    if (!persistAcrossScenes) {
        Clear();
    } else if (releaseOnSceneTransition) {
        ReleaseObjects();
    }
    // The first pool to get here empties the shared reference, and MadeOnce builds a new container
    // when one is next needed.
    DestroyObject(std::exchange(Service<Shared>().parentedContainer, nullptr));
}

}  // namespace ObjectPooler

ENGINE_TYPE(ObjectPooler::PoolableEntity);
