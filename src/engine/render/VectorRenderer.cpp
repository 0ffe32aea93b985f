/*
 * Registers two components with the content schema and swaps the picture on an object's renderer.
 * Enabling a FrameAnimator applies its stored index through SetFrameIndex.
 */
#include "engine/render/VectorRenderer.h"

#include "engine/content/Schema.h"

namespace engine {

void VectorRenderer::Describe(Schema<VectorRenderer>& schema) {
    schema.Inherit<PictureRenderer>()
        .Field("graphic", &VectorRenderer::m_picture)
        .Action("SetPicture", &VectorRenderer::SetPicture);
}

void FrameAnimator::Describe(Schema<FrameAnimator>& schema) {
    schema.Field("frames", &FrameAnimator::frames)
        .Field("frameIndex", &FrameAnimator::m_frameIndex)
        .Action("SetFrameIndex", &FrameAnimator::SetFrameIndex);
}

void FrameAnimator::SetFrameIndex(int index) {
    if (frames.empty()) return;
    // Needs at least one frame, or the upper limit would be -1. With three frames, 7 becomes 2.
    m_frameIndex = Clamp(index, 0, static_cast<int>(frames.size()) - 1);
    if (auto* renderer = Get<PictureRenderer>()) renderer->SetPicture(frames[m_frameIndex]);
}

ENGINE_TYPE(VectorRenderer);
ENGINE_TYPE(FrameAnimator);

}  // namespace engine
