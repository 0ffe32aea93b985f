#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace ObjectPooler {

/// For pooled plain objects that want to hear what happens to them.
class IPoolable {
public:
    virtual void OnPoolCreate() = 0;
    virtual void OnPoolGet() = 0;
    virtual void OnPoolRelease() = 0;
    virtual void OnPoolReuse() = 0;

protected:
    ~IPoolable() = default;
};

struct ObjectPoolGeneral {
    /// Has pools without a cap report objects that were dropped instead of released.
    bool detectLeaks = false;
    engine::Signal<> onCheckForLeaks;

    static ObjectPoolGeneral& Shared() { return engine::Service<ObjectPoolGeneral>(); }
    void CheckForLeaks() { onCheckForLeaks.Invoke(); }
};

/// A pool of plain objects: `ObjectPool<Crumb>::Shared().Get()`. Release each object once.
template <class T>
class ObjectPool : public engine::Object {
public:
    using Item = std::shared_ptr<T>;

    /// Replace it to pass arguments to the constructor.
    std::function<Item()> create = DefaultCreate();
    /// With `capAmount` objects in use, the oldest is handed out again.
    bool useCap = false;
    int capAmount = 0;

    ObjectPool() { ObjectPoolGeneral::Shared().onCheckForLeaks.Add(this, &ObjectPool::CheckForLeaks); }
    static ObjectPool& Shared() { return engine::Service<ObjectPool>(); }

    int AmountInPool() const { return static_cast<int>(m_pooled.size()); }

    Item Get() {
        CheckForLeaks();
        if (m_pooled.empty() && IsFull()) return ReuseOldest();
        if (m_pooled.empty()) IncrementPool();
        const Item item = std::move(m_pooled.back());
        m_pooled.pop_back();
        if (useCap) m_live.push_back(item);
        ++m_inUse;
        return Tell(item, &IPoolable::OnPoolGet);
    }

    void Release(const Item& item) {
        if (!item) return;
        CheckForLeaks();
        m_pooled.push_back(item);
        std::erase(m_live, m_pooled.back());
        --m_inUse;
        Tell(m_pooled.back(), &IPoolable::OnPoolRelease);
    }
    template <class Range>
    void ReleaseRange(const Range& items) {
        for (const Item& item : items) Release(item);
    }

    void AddToPool(int amount) {
        CheckForLeaks();
        for (; amount > 0 && !IsFull(); --amount) {
            const Item item = Tell(m_pooled.emplace_back(create()), &IPoolable::OnPoolCreate);
            if (!useCap && ObjectPoolGeneral::Shared().detectLeaks) m_watched.push_back(item);
        }
    }
    void IncrementPool() { AddToPool(1); }
    /// Makes sure that `amount` objects are waiting.
    void PopulatePool(int amount) { AddToPool(amount - AmountInPool()); }
    /// The same at one object a frame.
    engine::Routine PopulatePoolCo(int amount) {
        for (int missing = amount - AmountInPool(); missing > 0; --missing) {
            IncrementPool();
            co_await engine::NextFrame();
        }
    }

    /// Forgets the objects it holds. Those that are out still count until they come back.
    void Clear() {
        m_watched.clear();
        m_live.clear();
        m_pooled.clear();
    }

    void CheckForLeaks() {
        for (auto leaks = std::erase_if(m_watched, std::mem_fn(&std::weak_ptr<T>::expired)); leaks > 0; --leaks) {
            engine::Log::Error("Object {0} was GC'd and not released back to ObjectPool!", typeid(T).name());
        }
    }

private:
    static std::function<Item()> DefaultCreate() {
        if constexpr (std::is_default_constructible_v<T>) return [] { return std::make_shared<T>(); };
        return {};
    }

    static Item Tell(Item item, [[maybe_unused]] void (IPoolable::*notice)()) {
        if constexpr (std::is_base_of_v<IPoolable, T>) (static_cast<IPoolable&>(*item).*notice)();
        return item;
    }

    bool IsFull() const { return useCap && AmountInPool() + m_inUse >= capAmount; }

    Item ReuseOldest() {
        if (m_live.empty()) return nullptr;
        std::rotate(m_live.begin(), m_live.begin() + 1, m_live.end());
        return Tell(m_live.back(), &IPoolable::OnPoolReuse);
    }

    std::vector<Item> m_pooled;
    std::vector<Item> m_live;  ///< Oldest first; kept only with a cap.
    std::vector<std::weak_ptr<T>> m_watched;
    int m_inUse = 0;  ///< Handed out and not released; a reused object is counted once.
};

}  // namespace ObjectPooler
