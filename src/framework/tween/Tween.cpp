/*
 * Launches tweens and keeps a list of them for each object, so they can be found, replaced or
 * cancelled later. The launch helpers build a tween and pass it to Launch, which cancels others of
 * the same kind on that object, registers the new one and plays it. On completion the tween takes
 * itself off the list before the caller's callback runs. Cancelling works on copies of the list,
 * newest first. The lists live in one shared registry, keyed by instance id.
 */
#include "framework/tween/Tween.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Service.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace PW {
namespace {

struct Registry {
    Tween::Dictionary SceneObjectTweens;
};

/// Instance ids are positive, so a missing object never has an entry.
int KeyOf(Tween::Subject object) {
    return object.transform ? object.transform->GetObject().InstanceId() : 0;
}

/// A copy, as cancelling runs callbacks that may change the registry.
Tween::TweenList NewestFirst(Tween::Subject object) {
    const Tween::TweenList* tweens = Tween::TweensOfObject(object);
    return tweens ? Tween::TweenList(tweens->rbegin(), tweens->rend()) : Tween::TweenList();
}

// The list is searched in reverse, so the first match is the latest launched: with Scale, Alpha,
// Scale in the list, asking for Scale gives the third. The handle is returned by value, as the
// copied list ends with this call.
template <class Value>
std::optional<TweenHandle> FindNewest(Tween::Subject object, Value (TweenHandle::*property)() const, Value value) {
    const Tween::TweenList tweens = NewestFirst(object);
    const auto found = std::ranges::find(tweens, value, property);
    return found == tweens.end() ? std::nullopt : std::optional(*found);
}

void Cancel(Tween::Subject object, const TweenHandle& tween, bool callOnComplete) {
    tween.Kill(callOnComplete ? Completion::Run : Completion::Skip);
    // Needed because a kill that skips completion also skips the callback that would unregister
    // the tween. Removing one that has already gone does nothing.
    Tween::RemoveFromList(object, tween);
}

}  // namespace

TweenHandle Tween::Launch(TweenHandle descr, Callback<> onCompleteCallback) {
    SceneObject* object = descr.GetObject();
    // Without an object there is no key to register under, so the tween is returned unplayed and
    // the callback is not attached.
    if (!object) return descr;

    for (const TweenHandle& running : NewestFirst(object)) {
        // Tweens of different kinds may run side by side on one object, such as a scale and a
        // fade.
        if (running == descr || running.Kind() != descr.Kind()) continue;
        running.OnComplete(onCompleteCallback);
        Cancel(object, running, true);
    }
    TweensDictionary()[KeyOf(object)].push_back(descr);
    // Runs ahead of the caller's callback, so a callback that looks up or launches tweens on this
    // object no longer finds the finished one.
    const Callback<> unregister{object, [object, descr] { RemoveFromList(object, descr); }};
    return descr.AsDescriptor().OnComplete(unregister.Then(std::move(onCompleteCallback))).Play();
}

TweenHandle Tween::LaunchScale(Subject object, float scaleMultiplier, float time, Callback<> onCompleteCallback) {
    // Checked here because the current scale is read before Launch can reject a missing object.
    if (!object.transform) return {};
    // The multiplier applies to the scale at launch: at scale 2, a multiplier of 1.5 gives a
    // target of 3. The overload below takes the target itself.
    return LaunchScale(object, object.transform->LocalScale() * scaleMultiplier, time, std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchScale(Subject object, Vec3 targetScale, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::Scale(object, targetScale, time), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchRotationZ(Subject object, float targetRotation, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::RotateBy(object, targetRotation, time), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchMove(Subject object, Vec3 worldPosition, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::Move(object, worldPosition, time), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchMove(UiRect* rectTransform, Vec2 targetPosition, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::AnchoredMove(rectTransform, targetPosition, time), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchMoveLocal(Subject object, Vec3 localPosition, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::LocalMove(object, localPosition, time), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchAlpha(Subject object, float targetAlpha, float time, Callback<> onCompleteCallback) {
    Renderer* renderer = object.transform ? object.transform->Get<Renderer>() : nullptr;
    // With nothing to fade, the caller still gets its completion on time.
    const TweenHandle fade =
        renderer ? Tweens::Fade(renderer, targetAlpha, time) : Tweens::Value(object.transform, 1.0f, targetAlpha, time);
    // The kind is set before launching, so even the plain value tween used without a renderer
    // replaces a running fade, and can be cancelled as one.
    return Launch(fade.SetKind(TweenKind::Alpha), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchAlpha(CanvasGroup* canvasGroup, float targetAlpha, float time, Callback<> onCompleteCallback) {
    return Launch(Tweens::Fade(canvasGroup, targetAlpha, time), std::move(onCompleteCallback));
}

TweenHandle Tween::LaunchValue(Subject object, float startValue, float endValue, float time,
                               Callback<> onCompleteCallback) {
    return Launch(Tweens::Value(object.transform, startValue, endValue, time), std::move(onCompleteCallback));
}

TweenHandle Tween::OnCompleteLaunchTween(Subject object, Vec3 to, float time, TweenKind tweenAction, Ease easeType,
                                         float delay) {
    return Launch(Tweens::Scale(object, to, time).SetEase(easeType).SetDelay(delay)).SetKind(tweenAction);
}

TweenHandle Tween::OnCompleteLaunchTween(Subject object, float to, float time, TweenKind tweenAction, Ease easeType,
                                         float delay) {
    return Launch(Tweens::ScaleX(object, to, time).SetEase(easeType).SetDelay(delay)).SetKind(tweenAction);
}

bool Tween::CancelTween(Subject object, TweenKind actionType, Callback<> callbackAction) {
    const auto tween = FindNewest(object, &TweenHandle::Kind, actionType);
    // The extra action is added behind the existing callback, not put in its place, because that
    // callback is what unregisters the tween. If no tween matches, the action does not run.
    if (tween) tween->OnComplete(tween->CompletionCallback().Then(std::move(callbackAction))).Kill(Completion::Run);
    return tween.has_value();
}

bool Tween::CancelTween(Subject object, int id, bool callOnComplete) {
    const auto tween = FindNewest(object, &TweenHandle::Serial, id);
    if (tween) Cancel(object, *tween, callOnComplete);
    return tween.has_value();
}

bool Tween::CancelTweensInObject(Subject object, bool callOnComplete) {
    const TweenList tweens = NewestFirst(object);
    for (const TweenHandle& tween : tweens) Cancel(object, tween, callOnComplete);
    // Tells whether there was something to cancel when the call began, as the copy does not
    // shrink.
    return !tweens.empty();
}

bool Tween::HasTweenOfType(Subject object, TweenKind actionType) {
    const TweenList* tweens = TweensOfObject(object);
    return tweens && std::ranges::count(*tweens, actionType, &TweenHandle::Kind) > 0;
}

// Points into the registry, so do not hold the result across a call that may launch, finish or
// cancel tweens. The list can be empty, as RemoveFromList may leave the entry behind.
const Tween::TweenList* Tween::TweensOfObject(Subject object) {
    const auto entry = TweensDictionary().find(KeyOf(object));
    return entry == TweensDictionary().end() ? nullptr : &entry->second;
}

Tween::Dictionary& Tween::TweensDictionary() {
    return Service<Registry>().SceneObjectTweens;
}

int Tween::NumberOfActiveTweens() {
    // Counts objects with an entry, not single tweens: a scale and a fade on one object count as
    // 1.
    return static_cast<int>(TweensDictionary().size());
}

void Tween::RemoveFromList(Subject object, const TweenHandle& descr, bool removeObject) {
    const auto entry = TweensDictionary().find(KeyOf(object));
    if (entry == TweensDictionary().end()) return;
    // The handle is copied because descr may refer to an element of this same list, which erasing
    // shifts while it is still being compared.
    std::erase(entry->second, TweenHandle(descr));
    if (removeObject && entry->second.empty()) TweensDictionary().erase(entry);
}

void Tween::ClearDictionary() {
    // Only the records go; the tweens are not killed. One that completes later finds no entry and
    // RemoveFromList returns early.
    TweensDictionary().clear();
}

}  // namespace PW
