/*
 * Runs a back-and-forth scale tween through the shared tween registry, where a new scale tween on
 * the object replaces the old one.
 */
#include "framework/tween/BeepScale.h"

#include "engine/core/Core.h"
#include "framework/tween/Tween.h"

using namespace engine;

ENGINE_TYPE(SL::BeepScale);

namespace SL {
namespace {

constexpr float kStartDelay = 0.34f;
constexpr float kPulseDelay = 0.05f;

}  // namespace

void BeepScale::Describe(Schema<BeepScale>& schema) {
    schema.Field("animateOnStart", &BeepScale::animateOnStart)
        .Field("leanTime", &BeepScale::leanTime)
        .Field("minScale", &BeepScale::minScale)
        .Field("startingScale", &BeepScale::startingScale)
        .Action("Tween", &BeepScale::Tween)
        .Action("TweenAfterPlacing", &BeepScale::TweenAfterPlacing)
        .Action("CancelTween", &BeepScale::CancelTween)
        .Action("SetStartingScale", &BeepScale::SetStartingScale);
}

void BeepScale::OnStart() {
    // Overwrites any value set in the scene, and must come before the first pulse changes the
    // scale.
    SetStartingScale();
    if (animateOnStart) After(kStartDelay, &BeepScale::Tween);
}

void BeepScale::Tween() {
    GetTransform().SetLocalScale(startingScale);
    TweenAfterPlacing();
    theTween.SetDelay(kPulseDelay);
}

void BeepScale::TweenAfterPlacing() {
    // With the defaults, an object at scale 1 shrinks to 0.75 in one second and grows back in the
    // next.
    theTween = PW::Tween::LaunchScale(GetObject(), Vec3(minScale), leanTime).SetEase(Ease::InOutSine).SetPingPong();
}

void BeepScale::CancelTween() {
    PW::Tween::CancelTween(GetObject(), TweenKind::Scale);
    theTween = {};
}

void BeepScale::SetStartingScale() {
    // Called during a pulse, this records the scale reached at that moment.
    startingScale = GetTransform().LocalScale();
}

}  // namespace SL
