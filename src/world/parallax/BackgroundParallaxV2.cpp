/*
 * Scrolls background layers against the camera and sends blocks left behind to the far end of
 * their layer. Init collects the layers once, and each one's SetUp lists its blocks and measures
 * how far a loop carries them. From then on OnLateUpdate compares the camera with its last
 * position, shifts the blocks by a share of that step and, when a pass is due, loops and hides
 * them. Until Init has found a camera, OnLateUpdate does nothing.
 */
#include "world/parallax/BackgroundParallaxV2.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "framework/constants/Cam.h"
#include "framework/distance/UpdaterOnDistanceBehaviour.h"
#include "framework/functions/ScreenInfo.h"

using namespace engine;
using LayerData = BackgroundParallaxV2LayerData;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(BackgroundParallaxV2);
ENGINE_TYPE(BackgroundParallaxV2LayerData);

namespace {

/// The half size taken for a block that does not know its bounds.
constexpr Vec2 kNoBoundsExtents{15.0f, 15.0f};

// Bounds set on the block's updater win over its picture. Zero means that no width was found, and
// MeasureMargin then measures without one.
float WidthOf(const Transform& block) {
    const auto* updater = block.Get<UpdaterOnDistanceBehaviour>();
    if (updater && updater->bounds.Size().x > 0.0f) return updater->bounds.Size().x;
    if (const auto* renderer = block.Get<PictureRenderer>()) return renderer->WorldBounds().Size().x;
    Log::Warning("Cannot add bounds from last element. Missing or zero");
    return 0.0f;
}

bool IsOnScreen(const BackgroundParallaxBlock& block) {
    return block.update ? ScreenInfo::IsInsideScreenX(*block.transform, block.update->UpdaterBounds())
                        : ScreenInfo::IsInsideScreenX(block.transform->Position2D(), kNoBoundsExtents);
}

}  // namespace

void LayerData::Describe(Schema<LayerData>& schema) {
    schema.Field("effectForce", &LayerData::effectForce)
        .Field("loop", &LayerData::loop)
        .Field("addLastSpriteBounds", &LayerData::addLastSpriteBounds)
        .Field("moveY", &LayerData::moveY)
        .Field("yForce", &LayerData::yForce)
        .Field("useCustomStartAndEndPositions", &LayerData::useCustomStartAndEndPositions)
        .Field("startPosTransform", &LayerData::startPosTransform)
        .Field("endPosTransform", &LayerData::endPosTransform)
        .Action("Sort", &LayerData::Sort);
}

void LayerData::SetUp(Transform* mapStart, Transform* mapEnd) {
    for (Transform* child : GetTransform().Children()) {
        Blocks.push_back({child, child->GetInChildren<PW::Interfaces::IUpdateDependsOnPlayerDistance>()});
    }
    // The first and last child stand for the ends of the layer from here on, so they must already
    // be in order. An empty layer keeps a margin of zero.
    if (Blocks.empty()) return;

    const bool isCustom = useCustomStartAndEndPositions;
    if (isCustom && !startPosTransform) startPosTransform = mapStart;
    if (isCustom && !endPosTransform) endPosTransform = mapEnd;
    xMargin = MeasureMargin(isCustom && startPosTransform ? *startPosTransform : *Blocks.front().transform,
                            isCustom && endPosTransform ? *endPosTransform : *Blocks.back().transform);
}

float LayerData::MeasureMargin(const Transform& first, const Transform& last) {
    const float width = addLastSpriteBounds ? WidthOf(last) : 0.0f;
    // Written back, so that after set-up the flag tells whether a width was really found.
    addLastSpriteBounds = width > 0.0f;
    if (addLastSpriteBounds) return std::abs(width + last.LocalPosition().x + first.LocalPosition().x);

    const auto& parts = last.Children();
    // Without a width, the distance between the last block's outer parts stands in: parts at -5
    // and 5 in a block at 40, with the first block at 0, give 10 + 40 = 50.
    const float span = parts.empty() ? 0.0f : parts.back()->LocalPosition().x - parts.front()->LocalPosition().x;
    return span + last.LocalPosition().x - first.LocalPosition().x;
}

Vec2 LayerData::Force() const {
    if (!moveY) return {effectForce, 0.0f};
    // With moveY on, a zero yForce holds the layer still in x as well.
    return yForce != 0.0f ? Vec2(effectForce, yForce) : Vec2(0.0f);
}

void LayerData::Sort() {
    auto children = GetTransform().Children();
    std::ranges::stable_sort(children, {}, [](const Transform* child) { return child->Position().x; });
    // Each child goes behind those already placed, so ascending x ends up as sibling order: 30,
    // 10, 20 becomes 10, 20, 30. Blocks, once filled, keeps its old order.
    for (Transform* child : children) child->SetAsLastSibling();
}

void BackgroundParallaxV2::Describe(Schema<BackgroundParallaxV2>& schema) {
    using Self = BackgroundParallaxV2;
    schema.Field("usePerspectiveCam", &Self::usePerspectiveCam)
        .Field("smoothing", &Self::smoothing)
        .Field("globalMapStart", &Self::globalMapStart)
        .Field("globalMapEnd", &Self::globalMapEnd)
        .Field("initAtStart", &Self::initAtStart)
        .Field("initAfterTime", &Self::initAfterTime)
        .Field("timeToInit", &Self::timeToInit)
        .Field("repositionOnDistance", &Self::repositionOnDistance)
        .Field("distanceToReposition", &Self::distanceToReposition)
        .Field("timeToLoop", &Self::timeToLoop)
        .Field("ocludeOnDistance", &Self::ocludeOnDistance)
        .Field("distanceToStartOclusion", &Self::distanceToStartOclusion)
        .Action("Init", &Self::Init)
        .Action("PlayParallax", &Self::PlayParallax)
        .Action("PauseParallaxXTime", &Self::PauseParallaxXTime);
}

void BackgroundParallaxV2::OnStart() {
    if (initAtStart) Init();
    // Both flags may be on. The later call is then a second chance if the first found no camera,
    // and otherwise returns at once.
    if (initAfterTime) After(timeToInit, &BackgroundParallaxV2::Init);
}

void BackgroundParallaxV2::Init() {
    if (m_isSetUp) return;
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) {
        Log::Error("No cam assigned");
        return;
    }
    for (LayerData* layer : GetAllInChildren<LayerData>(Inactive::Include)) {
        layer->GetTransform().SetParent(layer->loop ? &GetTransform() : nullptr);
        layer->SetUp(globalMapStart, globalMapEnd);
        m_layers.push_back(layer);
    }
    m_previousCamPos = camera->GetTransform().Position();
    m_isSetUp = true;
}

void BackgroundParallaxV2::PauseParallaxXTime(float time) {
    m_isPlaying = false;
    // Without this, an earlier pause would cut a later one short: 5 seconds asked for at 0 and
    // again at 3 must end at 8, not at 5.
    CancelCalls(&BackgroundParallaxV2::Resume);
    After(time, &BackgroundParallaxV2::Resume);
}

void BackgroundParallaxV2::OnLateUpdate() {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!m_isSetUp || !camera) return;

    const Vec3 position = camera->GetTransform().Position();
    if (m_isPlaying) {
        std::erase_if(m_layers, [](const auto& layer) { return !layer; });
        // A resting camera counts as not going forward, so setting off to the right and stopping
        // again are both turns, and each brings on a loop pass.
        const bool wasGoingForward = std::exchange(m_isGoingForward, m_previousCamPos.x < position.x);
        if (!usePerspectiveCam && position != m_previousCamPos) MoveBlocks(position - m_previousCamPos);
        if (IsLoopPassDue(wasGoingForward != m_isGoingForward, position)) LoopBlocks(position);
    }
    // Stored last, since LoopBlocks still needs the old position, and stored during a pause too,
    // so that the blocks do not jump by the whole missed way when play resumes.
    m_previousCamPos = position;
}

void BackgroundParallaxV2::MoveBlocks(Vec2 cameraStep) {
    // At smoothing 1 and a frame of 0.02 seconds, a camera step of 0.5 gives 0.01 before the
    // layer's force. The clamp keeps a long frame from overshooting the camera's step.
    const Vec2 step = cameraStep * Clamp01(smoothing * Time::Delta());
    for (const Ref<LayerData>& layer : m_layers) {
        for (const BackgroundParallaxBlock& block : layer->Blocks) {
            if (block.transform) block.transform->Translate({step * layer->Force(), 0.0f});
        }
    }
}

bool BackgroundParallaxV2::IsLoopPassDue(bool hasTurned, Vec3 camera) {
    m_loopTimer += Time::Delta();
    if (hasTurned) return true;
    return repositionOnDistance ? std::abs(camera.x - m_lastRepositionX) >= distanceToReposition
                                : m_loopTimer >= timeToLoop;
}

void BackgroundParallaxV2::LoopBlocks(Vec3 camera) {
    const float direction = Sign(camera.x - m_previousCamPos.x);
    for (const Ref<LayerData>& layer : m_layers) {
        for (const BackgroundParallaxBlock& block : layer->Blocks) {
            if (!block.transform) continue;
            const Vec2 toCamera = Vec2(camera) - block.transform->Position2D();
            // A positive product means the camera has passed the block: moving right at 100, a
            // block at 60 gives 40 and may loop, while one at 130 gives -30 and stays. A block
            // moves one margin per pass at most.
            if (layer->loop && toCamera.x * direction > 0.0f && !IsOnScreen(block)) {
                block.transform->SetLocalPosition(block.transform->LocalPosition() +
                                                  Vec3(layer->xMargin * direction, 0.0f, 0.0f));
            }
            // Applies to layers that do not loop as well. The distance counts both axes: 18 across
            // and 24 up make 30, which is still shown at the default limit.
            if (ocludeOnDistance) SetActive(block.transform, glm::length(toCamera) <= distanceToStartOclusion);
        }
    }
    // Any pass restarts both measures, including one brought on by a turn.
    m_loopTimer = 0.0f;
    m_lastRepositionX = camera.x;
}
