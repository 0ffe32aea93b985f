#pragma once

#include "engine/render/PictureRenderer.h"

namespace engine {

/// Shows a drawing, tinted and with substituted colours.
class VectorRenderer : public PictureRenderer {
public:
    static void Describe(Schema<VectorRenderer>& schema);
};

/// Shows one of several drawings on the renderer of its object.
class FrameAnimator : public Component {
public:
    std::vector<AssetRef<Picture>> frames;

    static void Describe(Schema<FrameAnimator>& schema);

    int FrameIndex() const { return m_frameIndex; }
    /// The index is clamped to the frames.
    void SetFrameIndex(int index);

private:
    void OnEnable() override { SetFrameIndex(m_frameIndex); }

    int m_frameIndex = 0;
};

}  // namespace engine
