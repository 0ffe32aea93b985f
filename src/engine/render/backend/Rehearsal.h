#pragma once

#include <set>

#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/Texture.h"

namespace engine {

/// Software GL compiles a shader when it first draws with it, and again for each kind of texture and target, which
/// takes several frames' time. So every likely pairing draws a speck beforehand, while nobody is playing.
class Rehearsal {
public:
    explicit Rehearsal(Batcher& batcher) : m_batcher(batcher) {}

    /// Rehearses one more of the loaded shaders, if one is left. The frame has to be drawn over the specks.
    void Advance(Vec2 screenSize);

private:
    void RehearsePlain(Vec2 screenSize);
    void AddSpecks(const Shading& shading, Vec2 screenSize);

    Batcher& m_batcher;
    // One texture of each kind; see `Texture::OwnSizeFor`.
    Texture m_page{{4, 4}, false};
    Texture m_own{{3, 3}, false};
    Texture m_repeating{{3, 3}, true};
    bool m_hasRehearsedPlain = false;
    std::set<std::size_t> m_rehearsed;
};

}  // namespace engine
