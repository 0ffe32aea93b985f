#pragma once

#include <map>
#include <vector>

#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
class UiRect;
}  // namespace engine

namespace PW {

/// Records tweens under their scene object, so that a new one replaces the running one of its kind:
///
///     PW::Tween::Launch(Tweens::MoveX(door, 3, 0.5f).SetEase(Ease::InOutSine), {this, &Garage::OnOpened});
///
/// What it launches becomes a descriptor, and so is linear unless given an ease. Pass the completion here: one that is
/// set on the handle afterwards leaves the tween registered after its end.
class Tween {
public:
    using TweenList = std::vector<engine::TweenHandle>;
    /// By the instance id of the scene object, each list in launch order.
    using Dictionary = std::map<int, TweenList>;
    /// A scene object or a transform, held in any way.
    using Subject = engine::Tweens::Moved;

    /// `onCompleteCallback` also runs at once for each tween that this one replaces, in place of that one's own.
    static engine::TweenHandle Launch(engine::TweenHandle descr, engine::Callback<> onCompleteCallback = {});

    static engine::TweenHandle LaunchScale(Subject object, float scaleMultiplier, float time,
                                           engine::Callback<> onCompleteCallback = {});
    static engine::TweenHandle LaunchScale(Subject object, engine::Vec3 targetScale, float time,
                                           engine::Callback<> onCompleteCallback = {});
    /// Turns by `targetRotation` degrees.
    static engine::TweenHandle LaunchRotationZ(Subject object, float targetRotation, float time,
                                               engine::Callback<> onCompleteCallback = {});
    static engine::TweenHandle LaunchMove(Subject object, engine::Vec3 worldPosition, float time,
                                          engine::Callback<> onCompleteCallback = {});
    /// To an anchored position.
    static engine::TweenHandle LaunchMove(engine::UiRect* rectTransform, engine::Vec2 targetPosition, float time,
                                          engine::Callback<> onCompleteCallback = {});
    static engine::TweenHandle LaunchMoveLocal(Subject object, engine::Vec3 localPosition, float time,
                                               engine::Callback<> onCompleteCallback = {});
    /// Fades the object's renderer.
    static engine::TweenHandle LaunchAlpha(Subject object, float targetAlpha, float time,
                                           engine::Callback<> onCompleteCallback = {});
    static engine::TweenHandle LaunchAlpha(engine::CanvasGroup* canvasGroup, float targetAlpha, float time,
                                           engine::Callback<> onCompleteCallback = {});
    /// Add the step with OnValue.
    static engine::TweenHandle LaunchValue(Subject object, float startValue, float endValue, float time,
                                           engine::Callback<> onCompleteCallback = {});

    /// A scale tween that is tagged as `tweenAction` once launched, so that later scale tweens leave it alone.
    static engine::TweenHandle OnCompleteLaunchTween(Subject object, engine::Vec3 to, float time,
                                                     engine::TweenKind tweenAction, engine::Ease easeType, float delay);
    /// The same along x.
    static engine::TweenHandle OnCompleteLaunchTween(Subject object, float to, float time,
                                                     engine::TweenKind tweenAction, engine::Ease easeType, float delay);

    /// Stops the newest tween of that kind where it is, and runs its completion and then `callbackAction`.
    static bool CancelTween(Subject object, engine::TweenKind actionType, engine::Callback<> callbackAction = {});
    /// `id` is the handle's Serial.
    static bool CancelTween(Subject object, int id, bool callOnComplete = false);
    static bool CancelTweensInObject(Subject object, bool callOnComplete = false);

    static bool HasTweenOfType(Subject object, engine::TweenKind actionType);
    /// Null for an object without an entry.
    static const TweenList* TweensOfObject(Subject object);
    static Dictionary& TweensDictionary();
    /// The number of objects with an entry, even an empty one.
    static int NumberOfActiveTweens();

    /// With `removeObject`, an entry that becomes empty goes too.
    static void RemoveFromList(Subject object, const engine::TweenHandle& descr, bool removeObject = false);
    /// Forgets all tweens, and stops none.
    static void ClearDictionary();
};

}  // namespace PW
