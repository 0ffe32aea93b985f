/*
 * A touched bucket stores its costume as the one being tried on and hands itself to the paint
 * shop's controller, which moves the brush and calls back OnCarAssigned to dress the parts. At the
 * start each bucket compares its ID with the stored ones, so the matching one takes the brush
 * without a touch. Dressing needs the vehicle, so it happens within Choose or, if the vehicle
 * comes later, when it arrives.
 */
#include "minigames/paintshop/CarPainter.h"

#include "engine/core/Core.h"
#include "framework/data/DataStonelay.h"
#include "framework/tween/Tween.h"
#include "minigames/paintshop/PaintshopControllerSL.h"
#include "minigames/paintshop/RunData.h"
#include "truck/vehicle/CarDisguise.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::CarPainter);

namespace SL {
namespace {

constexpr float kBounceScale = 1.1f;
constexpr float kBounceTime = 0.25f;

}  // namespace

void CarPainter::Describe(Schema<CarPainter>& schema) {
    schema.Field("disguiseID", &CarPainter::disguiseID)
        .Field("brushPosition", &CarPainter::brushPosition)
        .Field("analyticsName", &CarPainter::analyticsName)
        .Field("selectedSound", &CarPainter::selectedSound)
        .Field("disguises", &CarPainter::disguises)
        .Field("onChosen", &CarPainter::onChosen)
        .Field("isInteractable", &CarPainter::isInteractable);
}

void CarPainter::OnWake() {
    m_paintshop = GetInParents<PaintshopControllerSL>();
}

Routine CarPainter::SetUpCR() {
    const bool hasData = co_await WaitForRunData();
    if (!hasData || !m_paintshop) co_return;
    if (DataStonelay::Instance()->disguiseID == disguiseID) m_paintshop->PlaceBrush(*this);

    // What was last tried on wins the brush from what is worn.
    co_await NextFrame();
    // With costume 2 worn and 4 last tried on, bucket 2 places the brush first; a frame later
    // bucket 4 takes it and, through Choose, becomes the selected one as well.
    if (DataStonelay::Instance()->disguiseIDtmp == disguiseID) SetDefaultDisgise();
}

void CarPainter::SetDefaultDisgise() {
    if (m_paintshop) m_paintshop->Choose(*this);
}

void CarPainter::OnCarAssigned(WheelJointCarMovement* car) {
    // Filled once, then reused for later calls. Inactive parts are included, so hidden ones are
    // dressed too.
    if (disguises.empty()) {
        std::ranges::copy(car->GetAllInChildren<CarDisguise>(Inactive::Include), std::back_inserter(disguises));
    }
    for (CarDisguise* part : disguises) {
        if (part) part->Dress(disguiseID);
    }
}

void CarPainter::OnTouchBegan() {
    if (!isInteractable || !m_paintshop || m_paintshop->disguiseID == disguiseID) return;
    if (auto* data = DataStonelay::Instance()) data->disguiseIDtmp = disguiseID;
    m_paintshop->Choose(*this);
    if (WheelJointCarMovement* car = m_paintshop->carScript) car->PlayPonctualAnimation("happy");
    onChosen.Invoke();

    // Bounce multiplies the current scale: started again at 1.05 it would aim for 1.155 and come
    // back to 1.05, not 1. The costume has changed by now; only bounce and sounds are skipped.
    if (PW::Tween::HasTweenOfType(GetTransform(), TweenKind::Scale)) return;
    Bounce();
    m_paintshop->PlayBucketSounds(selectedSound);
}

void CarPainter::Bounce() {
    const TweenHandle bounce = Tweens::Scale(GetTransform(), GetTransform().LocalScale() * kBounceScale, kBounceTime);
    PW::Tween::Launch(bounce.SetEase(Ease::InOutSine).SetPingPong(1),
                      {m_paintshop.Get(), [shop = m_paintshop] { shop->AllowPainters(true); }});
}

}  // namespace SL
