/*
 * Three small UI animations: a pulse in size, a panel that slides in and then rocks, and a texture
 * that scrolls. The first two hand their motion to tweens, while the scroll is worked out afresh
 * on every update. The pulse is driven by two flags that OnUpdate turns into calls, and it keeps
 * the serial of its tween so that it can be stopped later.
 */
#include "ui/buttons/UiEffects.h"

#include "engine/core/Core.h"
#include "engine/ui/RawImage.h"
#include "framework/tween/Tween.h"

using namespace engine;

ENGINE_TYPE(SL::UIBump);
ENGINE_TYPE(SL::MoveWendelPanelToPosition);
ENGINE_TYPE(SL::MoveUIImage);

namespace SL {
namespace {

constexpr float kBumpDelay = 0.051f;
constexpr float kPanelStartY = -285.0f;
constexpr float kRockAngle = 4.0f;
constexpr float kRockTime = 0.8f;

}  // namespace

void UIBump::Describe(Schema<UIBump>& schema) {
    schema.Field("targetScale", &UIBump::targetScale)
        .Field("bumpTime", &UIBump::bumpTime)
        .Field("startTween", &UIBump::startTween)
        .Field("stopTween", &UIBump::stopTween)
        .Action("StartBump", &UIBump::StartBump)
        .Action("EndBump", &UIBump::EndBump);
}

void UIBump::StartBump() {
    GetTransform().SetLocalScale(Vec3(1.0f));
    const TweenHandle pulse = Tweens::Scale(GetTransform(), targetScale, bumpTime);
    m_id = PW::Tween::Launch(pulse.SetEase(Ease::InOutSine).SetDelay(kBumpDelay).SetPingPong()).Serial();
}

void UIBump::EndBump() {
    // The id goes back to zero as it is used, so a second EndBump cancels nothing and just
    // restores the size.
    if (m_id != 0) PW::Tween::CancelTween(GetTransform(), std::exchange(m_id, 0));
    // The pulse may be cut short at any size, so full size is set by hand.
    GetTransform().SetLocalScale(Vec3(1.0f));
}

void UIBump::OnUpdate() {
    // Reading a flag also lowers it, so one raising gives one call. With both raised in the same
    // frame the pulse starts and is ended at once.
    if (std::exchange(startTween, false)) StartBump();
    if (std::exchange(stopTween, false)) EndBump();
}

void MoveWendelPanelToPosition::Describe(Schema<MoveWendelPanelToPosition>& schema) {
    schema.Field("constantRotation", &MoveWendelPanelToPosition::constantRotation)
        .Field("tweenTime", &MoveWendelPanelToPosition::tweenTime)
        .Field("delay", &MoveWendelPanelToPosition::delay);
}

void MoveWendelPanelToPosition::OnStart() {
    UiRect& rect = GetObject().GetOrAdd<UiRect>();
    // The place set in the scene is the goal, so it has to be read before the panel is moved down
    // to its start.
    const Vec2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition({place.x, kPanelStartY});
    PW::Tween::Launch(Tweens::AnchoredMove(rect, place, tweenTime).SetDelay(delay).SetEase(Ease::InOutSine),
                      {this, &MoveWendelPanelToPosition::Rock});
}

void MoveWendelPanelToPosition::Rock() {
    if (!constantRotation) return;
    // The lean is relative to the present angle: a panel at 10 degrees swings between 10 and 14.
    const TweenHandle lean = Tweens::RotateZ(GetTransform(), GetTransform().Angle() + kRockAngle, kRockTime);
    PW::Tween::Launch(lean.SetEase(Ease::InOutSine).SetPingPong());
}

void MoveUIImage::Describe(Schema<MoveUIImage>& schema) {
    schema.Field("speed", &MoveUIImage::speed)
        .Field("image", &MoveUIImage::image)
        .Field("texOffset", &MoveUIImage::texOffset);
}

void MoveUIImage::OnStart() {
    if (!image) image = Get<RawImage>();
    // Keeps the size of the visible part, so that scrolling moves the rectangle without stretching
    // it.
    if (image) m_size = image->uv.Size();
}

void MoveUIImage::OnUpdate() {
    // Wraps the offset into 0 to 1, so it never grows until it loses precision. 0.995 plus 0.01
    // gives 0.005, and a negative speed works too, as -0.25 becomes 0.75.
    texOffset = glm::fract(texOffset + speed * Time::Delta());
    if (image) image->uv = {texOffset, texOffset + m_size};
}

}  // namespace SL
