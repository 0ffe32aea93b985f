/*
 * Multiplies alphas and combines touch flags from an object up to its root, so one group affects
 * everything below it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Core.h"

ENGINE_TYPE(engine::CanvasGroup);

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::m_alpha)
        .Field("blocksTouches", &CanvasGroup::blocksTouches)
        .Field("interactable", &CanvasGroup::interactable)
        .Action("SetAlpha", &CanvasGroup::SetAlpha);
}

CanvasGroup::Effect CanvasGroup::Combined(const Transform* transform) {
    Effect effect;
    for (; transform; transform = transform->Parent()) {
        const auto* group = transform->Get<CanvasGroup>();
        // A disabled group is passed over, but the climb goes on; enabled alphas of 0.5 and 0.4
        // give 0.2.
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->m_alpha;
        effect.blocksTouches &= group->blocksTouches;
        effect.interactable &= group->interactable;
    }
    return effect;
}

}  // namespace engine
