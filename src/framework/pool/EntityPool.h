#pragma once

#include "engine/core/SceneObject.h"

/// Hands out and takes back copies of a template, instead of making and destroying them. Each function takes the
/// template (Release: a copy) or any of its components, and logs an error unless it carries a PoolableEntity.
namespace ObjectPooler::EntityPool {

/// An active copy, for the caller to place.
engine::SceneObject* Get(const engine::SceneMember* original);
void Release(const engine::SceneMember* copy);

/// Makes sure that `amount` copies are waiting.
void PopulatePool(const engine::SceneMember* original, int amount);
/// The same at one copy a frame.
engine::Routine PopulatePoolCo(engine::Ref<const engine::SceneMember> original, int amount);
void AddToPool(const engine::SceneMember* original, int amount);
void IncrementPool(const engine::SceneMember* original);

// The same under their longer names.
inline constexpr auto& GetObj = Get;
inline constexpr auto& ReleaseObj = Release;
inline constexpr auto& PopulatePoolWithObj = PopulatePool;
inline constexpr auto& AddToPoolWithObj = AddToPool;
inline constexpr auto& IncrementPoolWithObj = IncrementPool;

/// Whether pools log their growth: the setting "debug.logPools".
bool verboseLogging();

}  // namespace ObjectPooler::EntityPool
