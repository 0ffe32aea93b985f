/*
 * Keeps the renderer list with constant-time removal: each renderer stores its own index, negative
 * while off the list, so a repeated call does nothing.
 */
#include "engine/render/Stage.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace engine {

void Stage::Add(Renderer& renderer) {
    if (renderer.m_stageIndex >= 0) return;
    renderer.m_stageIndex = static_cast<int>(m_renderers.size());
    m_renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
    const int index = renderer.m_stageIndex;
    if (index < 0) return;
    m_renderers[index] = m_renderers.back();
    m_renderers[index]->m_stageIndex = index;
    m_renderers.pop_back();
    // Comes last, because a renderer at the end of the list has just been given its index again.
    renderer.m_stageIndex = -1;
}

}  // namespace engine
