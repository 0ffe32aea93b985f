#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class CameraPicture;
class Material;
class Renderer;
class SortingGroup;
class SpriteMask;
class Transform;

/// Everything that takes part in drawing and is enabled now. A service.
class Stage {
public:
    std::vector<Camera*> cameras;
    std::vector<CameraPicture*> cameraPictures;
    std::vector<const SpriteMask*> masks;
    std::unordered_map<const Transform*, const SortingGroup*> groups;
    AssetRef<Material> defaultMaterial;

    /// In no particular order.
    const std::vector<Renderer*>& Renderers() const { return m_renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    std::vector<Renderer*> m_renderers;
};

}  // namespace engine
