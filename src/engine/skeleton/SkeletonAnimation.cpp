/*
 * Plays a skeleton as a world renderer: updates only advance its time, while drawing fetches the
 * pose.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Core.h"

ENGINE_TYPE(engine::SkeletonAnimation);

namespace engine {

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& schema) {
    schema.Inherit<Renderer>().Inherit<SkeletonPlayer>();
}

void SkeletonAnimation::OnUpdate() {
    Advance(Time::Delta());
}

}  // namespace engine
