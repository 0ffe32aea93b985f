/*
 * Brings the vehicle in, lets the buckets dress it and drives it away. A bucket may be chosen
 * before or after the vehicle arrives, so whichever comes second does the dressing: Choose if
 * carScript is set, OnCarInstantiated if selectedPainter is. The choice stays in disguiseID until
 * EndScene writes it to DataStonelay and sends the vehicle off; OnUpdate then loads the road once
 * the vehicle is out of view.
 */
#include "minigames/paintshop/PaintshopControllerSL.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/scenes/RoadScenes.h"
#include "framework/tween/Tween.h"
#include "minigames/paintshop/CarPainter.h"
#include "minigames/paintshop/RunData.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using namespace SL::Managers;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(SL::PaintshopControllerSL);

namespace SL {
namespace {

/// Percent of the screen. Without a tool in front, the truck would stand off centre.
constexpr float kPlainTruckShift = 5.0f;

constexpr float kShovelDelay = 0.8f;
constexpr float kShovelTime = 1.2f;

constexpr int kCraneID = 3;
constexpr float kTrolleyX = 9.2f;
constexpr float kTrolleyDelay = 1.0f;
constexpr float kTrolleyTime = 0.8f;

constexpr float kExitMargin = 0.1f;

}  // namespace

void PaintshopControllerSL::Describe(Schema<PaintshopControllerSL>& schema) {
    schema.Field("brush", &PaintshopControllerSL::brush)
        .Field("carPosition", &PaintshopControllerSL::carPosition)
        .Field("specialToolPos", &PaintshopControllerSL::specialToolPos)
        .Field("carSpeed", &PaintshopControllerSL::carSpeed)
        .Field("bucketSounds", &PaintshopControllerSL::bucketSounds);
}

void PaintshopControllerSL::OnWake() {
    // Taken before a bucket can become the brush's parent; PlaceBrush goes back to this scale each
    // time.
    if (brush) m_brushStartScale = brush->LocalScale();
}

Routine PaintshopControllerSL::SetUpCR() {
    const bool hasData = co_await WaitForRunData();
    if (!hasData) co_return;
    // A bucket may have been chosen during the wait, and its costume must not be overwritten by
    // the stored one.
    if (!selectedPainter) disguiseID = DataStonelay::Instance()->disguiseID;
    GaManagerStonelay::StartMinigameLevel("minigame_paintshop", true);
    DataStonelay::InstantiateCar({this, &PaintshopControllerSL::OnCarInstantiated});
}

void PaintshopControllerSL::OnCarInstantiated(WheelJointCarMovement* car) {
    carScript = car;
    // In the shop the vehicle only stands on show: no lifting, no touches and no driving by the
    // player until EndScene sends it off.
    car->allowLifting = car->isInteractable = false;
    if (car->carMove) car->carMove->allowCarMovement = false;

    const int carID = DataStonelay::Instance()->carID;
    PlaceCar(carID);
    StowTool(carID);
    if (selectedPainter) selectedPainter->OnCarAssigned(car);
}

void PaintshopControllerSL::PlaceCar(int carID) {
    const bool isPlainTruck = carID < 0;
    Transform& car = carScript->GetTransform();
    car.SetParent(carPosition);
    // The place is also the parent, so its scale counts twice for a special vehicle: at 0.8 that
    // gives 0.64, measured in the place's own parent, while the plain truck gets 0.8.
    car.SetLocalScale(isPlainTruck ? Vec3(1.0f) : carPosition->LocalScale());
    car.SetPosition(carPosition->Position());

    auto* placer = carPosition->Get<PlaceObjectInScreenSpaceSL>();
    // The shift is added to the present value, 50 becoming 55, so a second call for the same place
    // would move the truck further.
    if (placer && isPlainTruck) placer->SetXPosition(placer->GetXPosition() + kPlainTruckShift);
}

void PaintshopControllerSL::StowTool(int carID) {
    if (carID == DataStonelay::kExcavator && specialToolPos) {
        // The target is worked out in the vehicle's own space, so PlaceCar must have run before,
        // and the tool is taken to hang directly below the vehicle.
        const Vec3 rest = carScript->GetTransform().InverseTransformPoint(specialToolPos->Position());
        PW::Tween::LaunchMoveLocal(carScript->toolTransform, rest, kShovelTime)
            .SetEase(Ease::InOutSine)
            .SetDelay(kShovelDelay);
    } else if (carID == kCraneID && carScript->additionalToolTransform) {
        PW::Tween::Launch(Tweens::LocalMoveX(carScript->additionalToolTransform, kTrolleyX, kTrolleyTime))
            .SetEase(Ease::InSine)
            .SetDelay(kTrolleyDelay);
    }
}

void PaintshopControllerSL::Choose(CarPainter& painter) {
    disguiseID = painter.disguiseID;
    // Kept even while there is no vehicle, so that OnCarInstantiated knows whose costume to put
    // on.
    selectedPainter = &painter;
    PlaceBrush(painter);
    if (carScript) painter.OnCarAssigned(carScript);
}

void PaintshopControllerSL::PlaceBrush(const CarPainter& painter) {
    if (!brush) return;
    if (Transform* place = painter.brushPosition) {
        brush->SetParent(place);
        brush->SetPosition(place->Position());
        brush->SetRotation(place->Rotation());
    }
    // Restored after the change of parent, so the brush keeps one local scale however often it
    // moves.
    brush->SetLocalScale(m_brushStartScale);
}

void PaintshopControllerSL::PlayBucketSounds(const std::string& ownSound) {
    PW::SoundManager::PlayRandomSound(bucketSounds);
    const bool isBusy = m_selectedSound && m_selectedSound->Source();
    if (!isBusy && !ownSound.empty()) m_selectedSound = PW::SoundManager::PlaySound(ownSound);
}

void PaintshopControllerSL::AllowPainters(bool allow) {
    // A bucket's bounce may end after the scene does and call this with true; the flag keeps the
    // buckets shut then.
    for (CarPainter* painter : FindAll<CarPainter>()) painter->SetIsInteractable(allow && !m_endScene);
}

void PaintshopControllerSL::OnFinishPressed(EndMinigameButton& button) {
    AllowPainters(false);
    button.FadeAway({this, [this] { EndScene(true); }});
}

// The argument only picks the analytics event. The costume is stored and the vehicle sent off
// either way.
void PaintshopControllerSL::EndScene(bool isFinished) {
    if (selectedPainter) GaManagerStonelay::LogSelectedObject("paintshop", selectedPainter->analyticsName);
    GaManagerStonelay::EndMinigameLevel(isFinished ? LogEventCallback::Finished : LogEventCallback::Return, false);
    if (auto* data = DataStonelay::Instance()) data->disguiseID = disguiseID;

    m_endScene = true;
    AllowPainters(false);
    if (carScript) carScript->SetAutomaticDrive(true, carSpeed);
}

void PaintshopControllerSL::OnUpdate() {
    // HasCarLeft stays true in the frames after the exit, so m_endSceneWait makes sure that the
    // road is loaded once.
    if (!m_endScene || m_endSceneWait || !HasCarLeft()) return;
    m_endSceneWait = true;
    Tools::Scenes::LoadRoadScene();
}

// One that has not come by the end, and so was never sent off, is not waited for.
bool PaintshopControllerSL::HasCarLeft() const {
    if (!carScript || !carScript->autoMove) return true;
    const auto* outline = carScript->GetInChildren<PolygonCollider>();
    const float halfWidth = outline ? outline->WorldBounds().HalfSize().x : 0.0f;
    ScreenInfo::Calculate();
    // The whole outline must be past the right edge: with the edge at 9.6 and a half width of 2, x
    // has to exceed 11.7. Without an outline the vehicle's own position counts, from 9.7.
    return carScript->GetTransform().Position().x > ScreenInfo::maxX() + halfWidth + kExitMargin;
}

}  // namespace SL
