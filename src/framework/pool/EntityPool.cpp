/*
 * Finds the PoolableEntity on the object it is given and hands the work to it, keeping no state
 * here. When there is none, PoolOf logs an error and the call has no effect.
 */
#include "framework/pool/EntityPool.h"

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "framework/pool/PoolableEntity.h"

using namespace engine;

namespace ObjectPooler::EntityPool {
namespace {

PoolableEntity* PoolOf(const SceneMember* member, std::string_view operation) {
    PoolableEntity* pool = member ? member->Get<PoolableEntity>() : nullptr;
    if (!pool) Log::Error("{} has no PoolableEntity for {}", member ? member->Name() : "A missing object", operation);
    return pool;
}

}  // namespace

bool verboseLogging() {
    return Settings::Bool("debug.logPools");
}

SceneObject* Get(const SceneMember* original) {
    PoolableEntity* pool = PoolOf(original, "Get");
    return pool ? pool->GetCopy() : nullptr;
}

void Release(const SceneMember* copy) {
    // A null copy is passed over without the error that PoolOf would log.
    if (PoolableEntity* pooled = copy ? PoolOf(copy, "Release") : nullptr) pooled->Release();
}

void PopulatePool(const SceneMember* original, int amount) {
    // With 3 waiting and an amount of 5 it adds 2; with 8 waiting the -3 adds none.
    if (PoolableEntity* pool = PoolOf(original, "PopulatePool")) pool->AddToPool(amount - pool->AmountInPool());
}

Routine PopulatePoolCo(Ref<const SceneMember> original, int amount) {
    const Ref pool = PoolOf(original, "PopulatePool");
    // The shortfall is counted once; the pool is tested each round because it may be destroyed
    // between frames.
    for (int missing = pool ? amount - pool->AmountInPool() : 0; missing > 0 && pool; --missing) {
        pool->AddToPool(1);
        co_await NextFrame();
    }
}

void AddToPool(const SceneMember* original, int amount) {
    if (PoolableEntity* pool = PoolOf(original, "AddToPool")) pool->AddToPool(amount);
}

void IncrementPool(const SceneMember* original) {
    if (PoolableEntity* pool = PoolOf(original, "IncrementPool")) pool->AddToPool(1);
}

}  // namespace ObjectPooler::EntityPool
