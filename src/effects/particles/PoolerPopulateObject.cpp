/*
 * Fills a pool from one template at the start, then hands out copies and keeps a list of those on
 * loan to check returns against.
 */
#include "effects/particles/PoolerPopulateObject.h"

#include "engine/core/Core.h"
#include "framework/pool/EntityPool.h"

using namespace engine;
using namespace ObjectPooler;

ENGINE_TYPE(PoolerPopulateObject);

void PoolerPopulateObject::Describe(Schema<PoolerPopulateObject>& schema) {
    schema.Field("template", &PoolerPopulateObject::original)
        .Field("numberToPopulate", &PoolerPopulateObject::numberToPopulate)
        .Action("InstantiateObject", &PoolerPopulateObject::InstantiateObject)
        .Action("ReleaseObject", &PoolerPopulateObject::ReleaseObject);
}

void PoolerPopulateObject::OnStart() {
    EntityPool::PopulatePool(original, numberToPopulate);
}

SceneObject* PoolerPopulateObject::InstantiateObject(Vec2 pos) {
    SceneObject* copy = EntityPool::Get(original);
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition({pos, 0.0f});
    // A copy that the pool hands out while it is still listed is not listed twice.
    if (std::ranges::count(m_createdObjs, copy, &Ref<SceneObject>::Get) == 0) m_createdObjs.emplace_back(copy);
    return copy;
}

void PoolerPopulateObject::ReleaseObject(SceneObject* obj) {
    // The erase is both test and removal, so a second release of the same object stops here and
    // never reaches the pool.
    if (!obj || std::erase(m_createdObjs, obj) == 0) return Log::Error("Not foung bubble");
    EntityPool::Release(obj);
}
