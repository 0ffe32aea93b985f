#pragma once

#include <optional>
#include <vector>

#include "engine/input/LongPress.h"
#include "framework/Singleton.h"
#include "ui/touch/TouchInterfaces.h"

namespace engine {
class Body;
class TargetJoint;
}  // namespace engine

/// A press that counts as long after `duration` seconds.
class CustomLongPressGestureRecognizer : public engine::LongPress {
public:
    explicit CustomLongPressGestureRecognizer(float duration = 0.0f) { minDuration = duration; }
};

namespace PW {

/// Routes each press to the nearest tap or drag target under the finger, and on to the long-touch listeners.
class TouchManager : public Singleton<TouchManager> {
public:
    /// Both wait for the manager when it does not exist yet. A destroyed listener drops out by itself.
    static void AddTouchListener(Interfaces::ITouchLong* listener);
    static void RemoveTouchListener(Interfaces::ITouchLong* listener);

    /// Drops the press under way: nobody hears of it again, not even of its end.
    void ForceEndLongTouch();
    engine::Vec3 GetLongTouchPosition() const { return m_currentTouchPos; }
    bool IsUsingLongTouch() const { return m_longPressGesture.IsRecognised(); }
    void InitializeTouches(const std::string& sceneName = {});

    static engine::Touch FirstTouch(std::span<const engine::Touch> touches);
    static engine::Touch LastTouch(std::span<const engine::Touch> touches);
    /// Whether the object keeps a finger from the manager, where its name decides that.
    static std::optional<bool> CaptureGestureHandler(const engine::SceneObject& object);

private:
    using Listeners = std::vector<engine::Ref<Interfaces::ITouchLong>>;

    void OnStart() override;
    void OnUpdate() override { m_longPressGesture.Update(); }

    void LongPressGestureCallback(engine::LongPress::Phase phase);
    void BeginLongTouchInternal();
    void UpdateLongTouchInternal();
    void EndLongTouchInternal();

    void BeginDrag(Interfaces::ITouchDraggable& draggable);
    void MoveDraggedObject();
    void EndDrag();

    void UnparkListeners();
    /// Newest first. A listener that refuses touches is parked, after `refuse`.
    template <class Serve, class Refuse>
    void WalkListeners(Serve serve, Refuse refuse);

    Listeners m_longTouchListeners;
    Listeners m_longTouchListenersBlocked;
    CustomLongPressGestureRecognizer m_longPressGesture;
    engine::Vec3 m_currentTouchPos{0.0f};
    engine::Ref<Interfaces::ITouchDraggable> m_draggingObject;
    engine::Ref<engine::Body> m_currentMovingBody;
    engine::Ref<engine::TargetJoint> m_currentTargetJoint;
};

}  // namespace PW
