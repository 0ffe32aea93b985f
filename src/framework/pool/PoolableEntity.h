#pragma once

#include "engine/core/Component.h"

namespace ObjectPooler {

/// For components of a pooled template. It is the template's own components that hear of its copies.
class IEntityPoolable {
public:
    virtual void OnObjectCreated() = 0;
    virtual void OnObjectReused() = 0;

protected:
    ~IEntityPoolable() = default;
};

/// On a template it is the pool, and on each copy the way back to it. Use it through EntityPool.
class PoolableEntity : public engine::Component {
public:
    bool persistAcrossScenes = false;
    /// Copies wait under the container that SetParentedContainerParent places.
    bool parentedContainer = false;
    /// A persistent pool takes back its copies when the scene changes.
    bool releaseOnSceneTransition = true;
    /// With `capAmount` copies in use, the oldest is handed out again.
    bool useCap = false;
    int capAmount = 0;

    static void Describe(engine::Schema<PoolableEntity>& schema);

    /// Raised with every new copy of any pool.
    static engine::Signal<engine::SceneObject&>& onObjectCreation();
    static void SetParentedContainerParent(engine::Transform* parent, bool keepWorldPos);

    // For the template.
    engine::SceneObject* GetCopy();
    void AddToPool(int amount);
    int AmountInPool() const { return static_cast<int>(m_pooled.size()); }
    int AmountInUse() const { return static_cast<int>(m_live.size()); }
    void ReleaseObjects();
    /// Destroys the waiting copies.
    void Clear();
    void ReleaseObjectsAndClearPool();

    /// For a copy. One that no pool made is only deactivated.
    void Release();

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnSceneChanged(const std::string& sceneName);

    engine::Transform& Container() const;
    bool IsFull() const { return useCap && AmountInPool() + AmountInUse() >= capAmount; }
    engine::SceneObject* ReuseOldest();
    void AnnounceCreation(PoolableEntity& created);

    std::vector<engine::Ref<PoolableEntity>> m_pooled;
    std::vector<engine::Ref<PoolableEntity>> m_live;  ///< Oldest first.
    std::vector<engine::Ref<IEntityPoolable>> m_poolables;
    bool m_watchesScenes = false;

    engine::Ref<PoolableEntity> m_originalObject;
    bool m_isHandedOut = false;
    bool m_createMsgSent = false;
};

}  // namespace ObjectPooler
