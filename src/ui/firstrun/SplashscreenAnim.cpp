/*
 * Runs two things side by side from one routine: a tween sequence for the mascot and a wait for
 * the scene to load. The sequence ends in Finish, which raises the signal, while the routine fades
 * the screen out and destroys it.
 */
#include "ui/firstrun/SplashscreenAnim.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

namespace {

constexpr float kMascotDelay = 0.5f;
constexpr float kMascotPopTime = 1.2f;
constexpr float kMascotFadeTime = 0.4f;
constexpr float kElasticAmplitude = 1.0f;
constexpr float kShortestStay = 2.5f;
constexpr float kFadeOutTime = 1.0f;

bool IsSceneLoading() {
    return PW::ScenesManager::Instance() && PW::ScenesManager::Instance()->IsLoadingScene();
}

}  // namespace

void SplashscreenAnim::Describe(Schema<SplashscreenAnim>& schema) {
    schema.Field("splashscreenGroup", &SplashscreenAnim::splashscreenGroup)
        .Field("wickle", &SplashscreenAnim::wickle)
        .Field("cam", &SplashscreenAnim::cam);
}

void SplashscreenAnim::OnStart() {
    Start(PlaySplashScreen());
}

Routine SplashscreenAnim::PlaySplashScreen() {
    if (splashscreenGroup) splashscreenGroup->SetAlpha(1.0f);
    SetOpaque(true);
    if (SoundSource* jingle = Get<SoundSource>()) jingle->Play();

    Transform* mascot = wickle ? &wickle->GetTransform() : nullptr;
    if (mascot) mascot->SetLocalScale(Vec3(0.0f));
    // Takes 0.5 + 1.2 + 0.4 = 2.1 seconds, less than the shortest stay of 2.5, so the mascot is
    // normally gone before the screen starts to fade.
    Tweens::Sequence(this)
        .AppendInterval(kMascotDelay)
        .Append(Tweens::Scale(mascot, 1.0f, kMascotPopTime).SetEase(Ease::OutElastic, kElasticAmplitude))
        .Append(Tweens::Fade(wickle, 0.0f, kMascotFadeTime).SetEase(Ease::InSine))
        .OnComplete({this, &SplashscreenAnim::Finish});

    co_await Seconds(kShortestStay);
    // Without a ScenesManager nothing counts as loading, so the wait ends at once.
    co_await Until([] { return !IsSceneLoading(); });
    // The splash camera goes and the canvas stops being opaque before the fade, so that the scene
    // can show through it.
    DestroyObject(cam);
    SetOpaque(false);
    Tweens::Fade(splashscreenGroup, 0.0f, kFadeOutTime).SetEase(Ease::InSine);
    GetObject().DestroyAfter(kFadeOutTime);
}

void SplashscreenAnim::SetOpaque(bool isOpaque) {
    if (Canvas* canvas = Get<Canvas>()) canvas->SetOpaque(isOpaque);
}

void SplashscreenAnim::Finish() {
    // Set before the signal, so a listener that asks HasFinished already gets true.
    m_hasFinished = true;
    OnSplashScreenFinished().InvokeAndClear();
}

ENGINE_TYPE(SplashscreenAnim);
