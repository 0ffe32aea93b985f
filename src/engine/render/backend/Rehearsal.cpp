/*
 * Draws tiny triangles with each likely pairing of shader, texture kind and target, so that their
 * compiling is over before they are needed. The first call to `Advance` covers the built-in
 * drawing, and each later one a single loaded shader.
 */
#include "engine/render/backend/Rehearsal.h"

#include <utility>

#include "engine/content/Assets.h"

namespace engine {
namespace {

constexpr float kSpeckSide = 8.0f;

}  // namespace

void Rehearsal::Advance(Vec2 screenSize) {
    if (!std::exchange(m_hasRehearsedPlain, true)) return RehearsePlain(screenSize);

    for (const AssetRef<Asset>& asset : Assets::Loaded()) {
        Shading shading;
        shading.shader = dynamic_cast<const Shader*>(asset.get());
        // Assets that are not shaders give null here. Shaders with equal code share a hash and are
        // rehearsed once.
        if (!shading.shader || !m_rehearsed.insert(shading.shader->CodeHash()).second) continue;
        // Every slot gets a texture, whether or not the shader reads it.
        shading.textures.fill(&m_repeating);
        AddSpecks(shading, screenSize);
        m_batcher.Flush(screenSize, nullptr, std::nullopt);
        return;
    }
}

void Rehearsal::RehearsePlain(Vec2 screenSize) {
    // Plain shapes are drawn to an offscreen target as well as to the screen; masked ones only to
    // the screen.
    const RenderTarget target{glm::ivec2(kSpeckSide)};
    AddSpecks({}, Vec2(kSpeckSide));
    m_batcher.Flush(Vec2(kSpeckSide), &target, std::nullopt);

    Shading masked;
    masked.mask = &m_repeating;
    AddSpecks({}, screenSize);
    AddSpecks(masked, screenSize);
    m_batcher.Flush(screenSize, nullptr, std::nullopt);
}

void Rehearsal::AddSpecks(const Shading& shading, Vec2 screenSize) {
    const Area screen{Vec2(0.0f), screenSize};
    const std::array<const Texture*, 4> textures{nullptr, &m_page, &m_own, &m_repeating};
    for (const Texture* texture : textures) {
        m_batcher.BeginShape({texture, false, m_batcher.Intern(shading), screen}, screen);
        for (const Vec2& corner : {Vec2(0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f)}) {
            m_batcher.AddVertex({corner * kSpeckSide, corner, corner, {}});
        }
        // The indices start again at 0 for each shape.
        m_batcher.AddTriangle(0, 1, 2);
    }
}

}  // namespace engine
