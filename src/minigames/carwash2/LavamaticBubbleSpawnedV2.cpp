/*
 * Drives a bubble through its wet time while it is switched on and resets it whenever it is
 * switched off. Wetness comes from outside through SetCleaning or AutoClean, and the two overlap
 * tests only answer whether water is near.
 */
#include "minigames/carwash2/LavamaticBubbleSpawnedV2.h"

#include "engine/core/Core.h"
#include "framework/constants/Vectors.h"

using namespace engine;

ENGINE_TYPE(LavamaticBubbleSpawnedV2);

void LavamaticBubbleSpawnedV2::Describe(Schema<LavamaticBubbleSpawnedV2>& schema) {
    schema.Inherit<SoapBubble>().Field("m_distanceToCheckCollision",
                                       &LavamaticBubbleSpawnedV2::m_distanceToCheckCollision);
}

void LavamaticBubbleSpawnedV2::ResetToInitialState() {
    SoapBubble::ResetToInitialState();
    // Runs on every OnDisable, so a bubble switched off halfway is also hidden and given a new
    // drawn time.
    Show(false);
    DrawCleaningTime();
    GetTransform().SetPosition(-PW::Constants::Vectors::Far);
}

bool LavamaticBubbleSpawnedV2::CheckRainCollisionByDistance(std::span<const Ref<Transform>> drops) const {
    const Vec2 here = GetTransform().Position2D();
    return std::ranges::any_of(drops, [&](const Transform* drop) {
        return drop && drop->GetObject().IsActive() &&
               glm::distance(drop->Position2D(), here) < m_distanceToCheckCollision;
    });
}

void LavamaticBubbleSpawnedV2::OnUpdate() {
    // The request is used up here, so it starts the clock once and doesn't restart it each frame.
    if (!Cleaning() && std::exchange(m_autoClean, false)) SetCleaning(true);
    // Dissolve has already handed the bubble back to the roller's invisible list. Switching it off
    // then triggers the reset, which also ends its shrinking.
    if (Cleaning() && Dissolve()) SetActive(this, false);
}
