#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Fills the pool with copies of a template at the start, and lends them out.
class PoolerPopulateObject : public engine::Component {
public:
    engine::Ref<engine::SceneObject> original;  ///< "template" in content.
    int numberToPopulate = 10;

    static void Describe(engine::Schema<PoolerPopulateObject>& schema);

    /// Null when the pool has none to give.
    engine::SceneObject* InstantiateObject(engine::Vec2 pos);
    /// Takes back only what it has lent.
    void ReleaseObject(engine::SceneObject* obj);

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::SceneObject>> m_createdObjs;
};
