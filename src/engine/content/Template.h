#pragma once

#include "engine/content/Asset.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// A `.template` file: a tree of objects that never wake. Copies are made with `Instantiate(&asset->Root())`.
class Template final : public Asset {
public:
    ~Template() override;
    SceneObject& Root() const { return *m_root; }

private:
    friend class Assembly;
    SceneObject* m_root = nullptr;
};

}  // namespace engine
