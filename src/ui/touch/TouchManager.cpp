/*
 * Turns finger gestures into calls on tap targets, draggable objects and registered listeners. The
 * recognizer reports the phases of a press to one callback, which works out the world position and
 * passes it to the step for that phase. As a press begins, a target under the finger is served
 * first and may keep it from the listeners, which are otherwise called newest first. A listener
 * that does not allow touch is parked in a second list, from which it can return when a later
 * press begins.
 */
#include "ui/touch/TouchManager.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "framework/constants/Cam.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;
using namespace PW::Interfaces;

ENGINE_TYPE(PW::TouchManager);

namespace PW {
namespace {

/// So short that every press counts as a long one.
constexpr float kPressDuration = 0.01f;
constexpr int kMaxFingers = 4;
constexpr float kFingerRadius = 1.0f;
constexpr float kFarthestTarget = 1000.0f;

/// At most one of the two is set.
struct Target {
    ITouchTapOnObject* tap = nullptr;
    ITouchDraggable* drag = nullptr;
};

/// An object that is no target still hides the farther ones that lie behind it.
Target FindTarget(Vec2 point) {
    Target target;
    // Distances run to an object's origin, not to its collider's edge, and one whose origin is
    // 1000 or more units away is passed over even if its collider overlaps.
    float nearest = kFarthestTarget;
    for (const Collider* hit : Physics::OverlapCircleAll(point, kFingerRadius)) {
        const float distance = glm::distance(point, hit->GetTransform().Position2D());
        if (distance >= nearest) continue;
        nearest = distance;
        // On an object that is both, the tap comes first, and dragging gets its turn only when the
        // tap does not allow touch.
        if (auto* tap = hit->Get<ITouchTapOnObject>(); tap && tap->AllowTouch()) {
            target = {.tap = tap};
        } else if (auto* drag = hit->Get<ITouchDraggable>(); drag && drag->AllowDrag()) {
            target = {.drag = drag};
        }
    }
    return target;
}

/// Unless its name says otherwise, a widget keeps the fingers that land on it.
bool IsCaptured(Vec2 screenPoint) {
    // One capturing object anywhere among the hits is enough, so a name that lets fingers through
    // speaks for that object alone.
    return std::ranges::any_of(EventSystem::HitsAt(screenPoint), [](const SceneObject* object) {
        return TouchManager::CaptureGestureHandler(*object).value_or(object->Get<Widget>() != nullptr);
    });
}

void LogListener(std::string_view what, const ITouchLong* listener) {
    const auto* object = dynamic_cast<const Object*>(listener);
    Log::Info("Touch", "{} touch listener: {}", what, object ? Types::NameOf(*object) : "none");
}

bool Holds(const std::vector<Ref<ITouchLong>>& list, const ITouchLong* listener) {
    return std::ranges::count(list, listener, &Ref<ITouchLong>::Get) > 0;
}

/// Takes dead entries along.
void Erase(std::vector<Ref<ITouchLong>>& list, const ITouchLong* listener) {
    // Given null, this removes just the dead entries.
    std::erase_if(list, [listener](const ITouchLong* entry) { return !entry || entry == listener; });
}

void Ignore(ITouchLong&) {}

}  // namespace

void TouchManager::AddTouchListener(ITouchLong* listener) {
    TouchManager* manager = Instance();
    if (!manager) {
        // Bound to the listener as its owner, the waiting call can still be withdrawn by
        // RemoveTouchListener before the manager exists.
        return OnInitializedSingleton().Add(dynamic_cast<Object*>(listener),
                                            [listener] { AddTouchListener(listener); });
    }
    LogListener("Added", listener);
    // Both lists count, or a parked listener added again would be called twice per phase once it
    // came back.
    if (!Holds(manager->m_longTouchListeners, listener) && !Holds(manager->m_longTouchListenersBlocked, listener)) {
        manager->m_longTouchListeners.emplace_back(listener);
    }
}

void TouchManager::RemoveTouchListener(ITouchLong* listener) {
    TouchManager* manager = Instance();
    if (!manager) return OnInitializedSingleton().RemoveAll(dynamic_cast<Object*>(listener));
    LogListener("Removed", listener);
    Erase(manager->m_longTouchListeners, listener);
    Erase(manager->m_longTouchListenersBlocked, listener);
}

Touch TouchManager::FirstTouch(std::span<const Touch> touches) {
    return touches.empty() ? Touch() : touches.front();
}

Touch TouchManager::LastTouch(std::span<const Touch> touches) {
    return touches.empty() ? Touch() : touches.back();
}

std::optional<bool> TouchManager::CaptureGestureHandler(const SceneObject& object) {
    if (object.Name().starts_with("PassThrough")) return false;
    if (object.Name().starts_with("NoPass")) return true;
    return std::nullopt;
}

void TouchManager::OnStart() {
    InitializeTouches();
    ScenesManager::OnSceneLoaded().Add(this, &TouchManager::InitializeTouches);
}

void TouchManager::InitializeTouches(const std::string&) {
    Log::Info("Touch", "Initializing Touches");
    // The assignment replaces the whole recognizer, so its settings have to be given again after
    // it.
    m_longPressGesture = CustomLongPressGestureRecognizer(kPressDuration);
    m_longPressGesture.maxTouches = kMaxFingers;
    m_longPressGesture.isCaptured = IsCaptured;
    m_longPressGesture.onChanged = {this, &TouchManager::LongPressGestureCallback};
}

void TouchManager::ForceEndLongTouch() {
    m_longPressGesture.Reset();
}

void TouchManager::LongPressGestureCallback(LongPress::Phase phase) {
    const ScenesManager* scenes = ScenesManager::Instance();
    const Camera* camera = Constants::Cam::Main();
    if ((scenes && scenes->IsLoadingScene()) || !camera) return;

    // With several fingers down, the last in the list gives the position for targets and listeners
    // alike.
    m_currentTouchPos = camera->ScreenToWorldPoint(Vec3(LastTouch(m_longPressGesture.Touches()).position, 0.0f));
    switch (phase) {
        case LongPress::Phase::Began:
            return BeginLongTouchInternal();
        case LongPress::Phase::Moved:
            return UpdateLongTouchInternal();
        case LongPress::Phase::Ended:
            return EndLongTouchInternal();
    }
}

template <class Serve, class Refuse>
void TouchManager::WalkListeners(Serve serve, Refuse refuse) {
    Erase(m_longTouchListeners, nullptr);
    // A press that nobody is left to hear is ended, unless a drag still needs it.
    if (m_longTouchListeners.empty() && !m_draggingObject) return ForceEndLongTouch();

    // A listener may add and remove any other.
    for (const Ref<ITouchLong>& listener : Listeners(m_longTouchListeners.rbegin(), m_longTouchListeners.rend())) {
        // The walk runs over a reversed copy, newest first. An entry removed by a listener called
        // earlier is skipped here, and one added meanwhile waits for the next phase.
        if (!listener || !Holds(m_longTouchListeners, listener)) continue;
        if (listener->AllowTouch()) {
            serve(*listener);
        } else {
            Erase(m_longTouchListeners, listener);
            m_longTouchListenersBlocked.push_back(listener);
            refuse(*listener);
        }
    }
}

void TouchManager::UnparkListeners() {
    Listeners& parked = m_longTouchListenersBlocked;
    Erase(parked, nullptr);
    // Walking back keeps the erase from shifting entries not yet visited, and restores the order:
    // X and Y, refused in one walk, are parked newest first as Y, X, and return as X, Y.
    for (std::size_t i = parked.size(); i-- > 0;) {
        if (!parked[i]->AllowTouch()) continue;
        m_longTouchListeners.push_back(parked[i]);
        parked.erase(parked.begin() + i);
    }
}

void TouchManager::BeginLongTouchInternal() {
    m_draggingObject = nullptr;
    const auto [tap, drag] = FindTarget(m_currentTouchPos);
    if (tap && !tap->OnTapOnObject(m_currentTouchPos)) return ForceEndLongTouch();
    if (drag) {
        BeginDrag(*drag);
        if (!drag->AllowLongTouchToPass()) return;
    }
    // Parked listeners come back only here, so none returns from the parked list halfway through a
    // press.
    UnparkListeners();
    WalkListeners([this](ITouchLong& listener) { listener.OnTouchBegan(m_currentTouchPos); }, Ignore);
}

void TouchManager::UpdateLongTouchInternal() {
    if (m_draggingObject) {
        if (!m_draggingObject->AllowDrag()) return EndDrag();
        // The move comes first, so an object dragged by its transform is already under the finger
        // when it hears of the update.
        if (m_draggingObject->MoveDrag()) MoveDraggedObject();
        m_draggingObject->OnDragUpdated();
        if (!m_draggingObject->AllowLongTouchToPass()) return;
    }
    WalkListeners([this](ITouchLong& listener) { listener.OnTouchUpdated(m_currentTouchPos); },
                  [this](ITouchLong& listener) { listener.OnTouchEnded(m_currentTouchPos, 0.0f, 0.0f); });
}

void TouchManager::EndLongTouchInternal() {
    const Vec2 velocity = m_longPressGesture.Velocity();
    if (const ITouchDraggable* dragged = m_draggingObject) {
        // This has to come before EndDrag, which forgets the joint without switching it off.
        if (m_currentTargetJoint) m_currentTargetJoint->SetEnabled(false);
        EndDrag();
        if (!dragged->AllowLongTouchToPass()) return;
    }
    WalkListeners([&](ITouchLong& listener) { listener.OnTouchEnded(m_currentTouchPos, velocity.x, velocity.y); },
                  Ignore);
}

void TouchManager::BeginDrag(ITouchDraggable& draggable) {
    m_draggingObject = &draggable;
    // MoveDraggedObject goes by these pointers and not by the drag type, so one left from an
    // earlier drag would be moved along with this object.
    m_currentMovingBody = nullptr;
    m_currentTargetJoint = nullptr;
    // This runs before the drag type is read, so the object can still choose it here.
    draggable.OnDragBegan();

    SceneObject& object = draggable.DraggedTransform().GetObject();
    if (draggable.DraggingType() == DragType::rigidbody2D) {
        m_currentMovingBody = object.Get<Body>();
        if (!m_currentMovingBody) Log::Error("Drag Object without rb2d component. Please assign! ({})", object.Path());
    } else if (draggable.DraggingType() == DragType::targetJoint) {
        // The joint is added when missing, but only next to a body; without one, the drag goes on
        // and the manager does not move the object.
        if (object.Get<Body>()) {
            m_currentTargetJoint = &object.GetOrAdd<TargetJoint>();
            m_currentTargetJoint->SetEnabled(true);
        } else {
            Log::Error("Drag Object without targetJoint component. Please assign! ({})", object.Path());
        }
    }
}

void TouchManager::MoveDraggedObject() {
    if (m_draggingObject->DraggingType() == DragType::transform) {
        m_draggingObject->DraggedTransform().SetPosition2D(m_currentTouchPos);
    }
    if (m_currentMovingBody) m_currentMovingBody->MovePosition(m_currentTouchPos);
    if (m_currentTargetJoint) m_currentTargetJoint->SetTarget(m_currentTouchPos);
}

/// Its joint, if it has one, is left as it is: a drag that is no longer allowed keeps pulling to where it ended.
void TouchManager::EndDrag() {
    const Vec2 velocity = m_longPressGesture.Velocity();
    // The member is cleared before the call, so the manager no longer counts as dragging while the
    // object reacts.
    std::exchange(m_draggingObject, nullptr)->OnDragEnded(velocity.x, velocity.y);
    m_currentMovingBody = nullptr;
    m_currentTargetJoint = nullptr;
}

}  // namespace PW
