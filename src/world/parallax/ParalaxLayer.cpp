/*
 * Builds a background layer at run time and keeps it around the truck. SpawnCR loads randomly
 * picked templates one after another, and AddPiece puts each at the running x, which LineUp or
 * Scatter then moves on for the next. BecomeReady measures the loop, looks for the truck and
 * applies a waiting colour; OnUpdate does nothing before that. Afterwards each frame places the
 * whole layer from the camera, lets clouds drift if asked, and now and then RepositionAll shifts
 * single pieces by one loop length.
 */
#include "world/parallax/ParalaxLayer.h"

#include "assets/AssetAddressManager.h"
#include "engine/content/Template.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "framework/constants/Cam.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::ParalaxLayer);

namespace SL {
namespace {

constexpr float kPieceOverlap = 0.05f;
constexpr float kLoopOverlapPerPiece = 0.1f;
constexpr float kFaintestCloud = 0.3f;
/// Clouds this much bigger than the start scale stand still; smaller ones drift one way and bigger ones the other.
constexpr float kStillCloudScale = 0.1f;

/// The truck is given this long to reach its place.
constexpr float kAnchorDelay = 0.12f;
constexpr float kAnchorDistance = 200.0f;

/// Passes by distance run for this many whole units of each interval.
constexpr int kPassWindow = 5;
constexpr float kMovingSqrSpeed = 5.0f;
constexpr float kStillSqrSpeed = 2.0f;

float WidthOf(const Transform* piece) {
    const Renderer* renderer = piece ? piece->Get<Renderer>() : nullptr;
    return renderer ? renderer->WorldBounds().Size().x : 0.0f;
}

}  // namespace

void ParalaxLayer::Describe(Schema<ParalaxLayer>& schema) {
    schema.Field("assetsPath", &ParalaxLayer::assetsPath)
        .Field("numberOfSpawns", &ParalaxLayer::numberOfSpawns)
        .Field("parallaxObjectsPath", &ParalaxLayer::parallaxObjectsPath, IsAddress)
        .Field("startScale", &ParalaxLayer::startScale)
        .Field("parallaxMovement", &ParalaxLayer::parallaxMovement)
        .Field("parallaxOffset", &ParalaxLayer::parallaxOffset)
        .Field("fadeOutAfterLoading", &ParalaxLayer::fadeOutAfterLoading)
        .Field("invertedParallax", &ParalaxLayer::invertedParallax)
        .Field("isCloud", &ParalaxLayer::isCloud)
        .Field("cloudYRange", &ParalaxLayer::cloudYRange)
        .Field("cloudScaleRange", &ParalaxLayer::cloudScaleRange)
        .Field("cloudDistanceRange", &ParalaxLayer::cloudDistanceRange)
        .Field("moveWhenCarIsStopped", &ParalaxLayer::moveWhenCarIsStopped)
        .Field("cloudSpeed", &ParalaxLayer::cloudSpeed)
        .Field("loop", &ParalaxLayer::loop)
        .Field("useCar", &ParalaxLayer::useCar)
        .Field("repositionIfDistanceFromCarIsBigerThan", &ParalaxLayer::repositionIfDistanceFromCarIsBigerThan)
        .Field("useTimeToCalculate", &ParalaxLayer::useTimeToCalculate)
        .Field("timeToUpdatePositions", &ParalaxLayer::timeToUpdatePositions)
        .Field("distanceTravelledToUpdatePositions", &ParalaxLayer::distanceTravelledToUpdatePositions)
        .Action("SetColor", &ParalaxLayer::SetColor)
        .Action("RepositionAll", &ParalaxLayer::RepositionAll);
}

// Before the layer is ready only the latest colour is kept, and BecomeReady hands it back here
// once m_isReady is set.
void ParalaxLayer::SetColor(Color color) {
    if (!m_isReady) {
        m_pendingColor = color;
        return;
    }
    for (PictureRenderer* renderer : GetAllInChildren<PictureRenderer>(Inactive::Include)) renderer->SetColor(color);
}

Routine ParalaxLayer::SpawnCR() {
    // The pieces are children and are measured in world units, so a scale left on the layer would
    // add to startScale.
    GetTransform().SetLocalScale(Vec3(1.0f));
    if (const Camera* camera = PW::Constants::Cam::Main()) m_camera = &camera->GetTransform();
    m_startPosition = GetTransform().Position();

    const Callback<AssetRef<Template>> add(this, [this](const AssetRef<Template>& piece) { AddPiece(piece->Root()); });
    for (int i = 0; i < numberOfSpawns && !parallaxObjectsPath.empty(); ++i) {
        const int index = PW::DataManager::GetRandomRange(0, static_cast<int>(parallaxObjectsPath.size()));
        const std::string address = assetsPath + parallaxObjectsPath[index] + ".template";
        co_await PW::AssetAddressManager::LoadAssetPersistentAsyncCR<Template>(address, add, nullptr, false);
    }
    co_await NextFrame();
    BecomeReady();
}

void ParalaxLayer::AddPiece(const SceneObject& pieceTemplate) {
    const Vec3 position = GetTransform().Position() + Vec3(m_nextX, 0.0f, 0.0f);
    Transform& piece = Instantiate(&pieceTemplate, {&GetTransform(), position, Quat()})->GetTransform();
    isCloud ? Scatter(piece) : LineUp(piece);
    m_pieces.push_back(&piece);
}

void ParalaxLayer::LineUp(Transform& piece) {
    // Scaled before it is measured, because the world bounds include the scale. A piece without a
    // width of its own is measured by its first child.
    piece.SetLocalScale(startScale);
    const float ownWidth = WidthOf(&piece);
    const float width = ownWidth > 0.0f ? ownWidth : WidthOf(piece.Child(0));
    m_nextX += width - kPieceOverlap;
    m_totalWidth += width;
}

void ParalaxLayer::Scatter(Transform& cloud) {
    m_nextX += Random::Range(cloudDistanceRange);
    cloud.Translate({0.0f, Random::Range(cloudYRange), 0.0f});
    cloud.SetLocalScale(Random::Range(cloudScaleRange) * startScale);
    if (auto* renderer = cloud.Get<PictureRenderer>()) renderer->SetAlpha(Random::Range(kFaintestCloud, 1.0f));
}

float ParalaxLayer::MeasureLoop() const {
    // Sixty pieces 10 wide give 600 - 6 = 594. Clouds use the distance between the first and last
    // pivot instead, so clouds at 0, 30 and 65 give 65.
    if (!isCloud) return m_totalWidth - kLoopOverlapPerPiece * static_cast<float>(m_pieces.size());
    if (m_pieces.empty() || !m_pieces.front() || !m_pieces.back()) return 0.0f;
    return std::abs(m_pieces.back()->Position().x - m_pieces.front()->Position().x);
}

void ParalaxLayer::BecomeReady() {
    m_loopLength = MeasureLoop();
    m_isReady = true;
    if (loop && useCar) {
        WheelJointCarMovement* car = DataStonelay::GetCar();
        SetCar(car ? car : FindFirst<WheelJointCarMovement>());
        // With no truck in the scene yet, SetCar runs when one is announced.
        if (!m_car) DataStonelay::AddOnCarSetListener({this, &ParalaxLayer::SetCar});
    }
    if (const auto pending = std::exchange(m_pendingColor, std::nullopt)) SetColor(*pending);
    if (auto* scenes = PW::ScenesManager::Instance(); scenes && fadeOutAfterLoading) scenes->StopLoadingAnimation();
}

void ParalaxLayer::SetCar(WheelJointCarMovement* car) {
    m_car = car;
    if (m_car) After(kAnchorDelay, &ParalaxLayer::AnchorToCar);
}

/// Brings the layer to wherever the truck starts, which after a minigame is far down the road.
void ParalaxLayer::AnchorToCar() {
    // Only the start moves here; the next FollowCamera carries the pieces along. A truck at 1000
    // gives a start of 800.
    m_startPosition.x = CarX() - kAnchorDistance;
}

void ParalaxLayer::OnUpdate() {
    if (!m_isReady) return;
    FollowCamera();
    if (isCloud && moveWhenCarIsStopped) DriftClouds();
    // The layer is about to jump while AnchorToCar is pending, so pieces must not be judged by
    // their present places. IsPassDue is asked first, so its timer runs on, and a pass that falls
    // due in that time is dropped.
    if (loop && IsPassDue() && !IsCallPending(&ParalaxLayer::AnchorToCar)) RepositionAll(false);
}

void ParalaxLayer::FollowCamera() {
    if (!m_camera) return;
    const Vec2 start = m_startPosition;
    // Worked out afresh from the start each frame, so no error adds up, and any other move of the
    // layer's own transform is overwritten. With start 800, no offset, a share of -0.75 and the
    // camera at 1000, x is 800 - 150 = 650.
    const Vec2 position = start + Vec2(parallaxOffset) + parallaxMovement * (m_camera->Position2D() - start);
    GetTransform().SetPosition(WithZ(position, m_startPosition.z));
}

void ParalaxLayer::DriftClouds() {
    const Vec2 wind = parallaxMovement * cloudSpeed * Time::Delta();
    for (const Ref<Transform>& cloud : m_pieces) {
        // With a start scale of 1, a cloud of scale 0.5 gets the factor 0.6, one of 1.1 gets 0 and
        // one of 1.5 gets -0.4. The truck's speed plays no part.
        if (cloud) cloud->Translate({-wind * (Vec2(startScale - cloud->LocalScale()) + kStillCloudScale), 0.0f});
    }
}

bool ParalaxLayer::IsPassDue() {
    if (useTimeToCalculate) {
        m_timer += Time::Delta();
        if (m_timer <= timeToUpdatePositions) return false;
        m_timer = 0.0f;
        return true;
    }
    // At an interval of 10, a truck at 23.4 leaves 3.4 and is in the window, while 27.2 leaves 7.2
    // and is not. The pass is due on every frame inside the window. Without a truck it never is,
    // so a layer with useCar off needs the timer.
    return m_car && m_car->velocitySqrMagnitude >= kMovingSqrSpeed &&
           ToInt(std::abs(std::fmod(CarX(), distanceTravelledToUpdatePositions))) <= kPassWindow;
}

float ParalaxLayer::CarX() const {
    return m_car ? m_car->GetTransform().Position().x : 0.0f;
}

void ParalaxLayer::RepositionAll(bool forceReposition) {
    if (useCar && !m_car) m_car = DataStonelay::GetCar();
    if (useCar && !m_car) return;

    const float carX = CarX();
    const float reach = std::abs(repositionIfDistanceFromCarIsBigerThan);
    // Compared with the last pass, not the last frame. The previous x starts at minus infinity, so
    // the first pass never counts as reversing.
    const bool isReversing = m_car && carX < m_previousCarX && m_car->velocitySqrMagnitude >= kStillSqrSpeed;
    const bool movesForward = forceReposition || !(isReversing || invertedParallax);
    for (const Ref<Transform>& piece : m_pieces) {
        if (!piece) continue;
        const float ahead = piece->Position().x - carX;
        // Going forward with a reach of 100 and the truck at 500, a piece at 350 is 150 behind and
        // moves one loop on, while one at 450 stays. In the other direction, pieces too far ahead
        // move back.
        if (forceReposition || (movesForward ? -ahead : ahead) > reach) RepositionInstance(*piece, movesForward);
    }
    m_previousCarX = carX;
}

void ParalaxLayer::RepositionInstance(Transform& piece, bool goingForward) const {
    piece.Translate({goingForward ? m_loopLength : -m_loopLength, 0.0f, 0.0f});
}

}  // namespace SL
