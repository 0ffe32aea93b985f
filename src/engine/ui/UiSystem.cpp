/*
 * Turns each frame's touches and wheel turns into calls on the scene objects under them. A hit
 * test lists widgets first and world colliders after them, and the front hit is traced upwards to
 * the nearest object with a running handler of the wanted kind. The targets found when a finger
 * lands are kept in its Finger record, so later moves go to them even when the finger has left
 * them. Canvases are fitted before the touches are handled, so that hits are tested against the
 * current layout.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

/// How far a finger may wander before its press becomes a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.015f;

// The search starts at the object itself and then climbs, so touching a label inside a button can
// find the button. A handler that is not running is passed over.
template <class Handler>
SceneObject* NearestWith(const SceneObject* object) {
    for (const Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->GetObject().Components()) {
            if (component->IsRunning() && dynamic_cast<const Handler*>(component.get())) return &t->GetObject();
        }
    }
    return nullptr;
}

template <class Handler, class... Event>
void Send(SceneObject* object, void (Handler::*handle)(const Event&...), const Event&... event) {
    if (!object) return;
    object->ForEachAwake([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        // Checked at each component's turn, since an earlier handler may have stopped this one.
        if (handler && component.IsRunning()) (handler->*handle)(event...);
    });
}

// Sorts from back to front. False comes before true, so overlays end up in front of all other
// canvases, and their sorting layer is levelled to 0 so that it plays no part among them.
auto DrawingPlace(const Canvas* canvas) {
    const bool isOverlay = canvas->IsOverlay();
    return std::tuple(isOverlay, isOverlay ? 0 : canvas->SortingLayerRank(), canvas->SortingOrder(),
                      canvas->TieBreak());
}

}  // namespace

const std::vector<SceneObject*>& UiSystem::HitsAt(Vec2 point) {
    std::ranges::sort(m_canvases, {}, &DrawingPlace);
    m_hits.clear();
    for (const Canvas* canvas : m_canvases) canvas->CollectHits(point, m_hits);
    // The canvases were asked from back to front, so the reversal puts the front one's hits first.
    // The colliders are appended only afterwards, which keeps them behind the widgets and out of
    // the count.
    std::ranges::reverse(m_hits);
    m_widgetHits = m_hits.size();
    CollectWorldHits(point);
    return m_hits;
}

SceneObject* UiSystem::HitAt(Vec2 point) {
    return HitsAt(point).empty() ? nullptr : m_hits.front();
}

bool UiSystem::HoldsFinger(int id) const {
    return id >= 0 && id < std::ssize(m_fingers) && m_fingers[id].isOnWidget;
}

void UiSystem::CollectWorldHits(Vec2 point) {
    LayerMask layers;
    for (const EventSystem* events : m_eventSystems) layers = layers | events->worldLayers;
    const Camera* camera = Camera::Main();
    // Without an event system the mask keeps its default value, and the world is not searched.
    if (!camera || layers == LayerMask()) return;
    for (const Collider* collider : Physics::OverlapPointAll(camera->ScreenToWorldPoint(point), layers)) {
        m_hits.push_back(&collider->GetObject());
    }
}

void UiSystem::Select(SceneObject* object) {
    if (object == m_selected) return;
    // The new selection is already stored when the old object hears that it lost it.
    Send(std::exchange(m_selected, object), &ISelectHandler::OnDeselect);
    Send(object, &ISelectHandler::OnSelect);
}

void UiSystem::OnFrameBegin() {
    FitCanvases();
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = m_fingers[touch.id];
        if (touch.phase == TouchPhase::Began) {
            Land(finger, touch);
            continue;
        }
        Move(finger, touch);
        if (touch.IsOver()) Lift(finger, touch);
    }
    TurnWheel();
}

void UiSystem::FitCanvases() {
    for (Canvas* canvas : m_canvases) canvas->Fit();
}

void UiSystem::Land(Finger& finger, const Touch& touch) {
    SceneObject* hit = HitAt(touch.position);
    finger.event = {.id = touch.id, .position = touch.position, .pressPosition = touch.position, .hit = hit};
    // Relies on the count that HitAt has just refreshed; a finger that lands only on a collider
    // does not count.
    finger.isOnWidget = m_widgetHits > 0;
    finger.pressed = NearestWith<IPressHandler>(hit);
    finger.dragged = NearestWith<IDragHandler>(hit);
    // Landing where no selectable object is found passes null, which clears the selection.
    Select(NearestWith<ISelectHandler>(hit));
    Send(finger.pressed, &IPressHandler::OnPointerDown, finger.event);
    Send(finger.dragged, &IDragHandler::OnDragPrepare, finger.event);
}

void UiSystem::Move(Finger& finger, const Touch& touch) {
    PointerEvent& event = finger.event;
    event.position = touch.position;
    event.delta = touch.delta;
    if (!finger.dragged || touch.delta == Vec2(0.0f)) return;

    if (!event.isDragging) {
        // On a screen 1000 pixels high, the drag starts once the finger is 15 pixels from where it
        // landed. After that, returning closer does not end it.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Screen::Size().y) return;
        event.isDragging = true;
        Send(finger.dragged, &IDragHandler::OnBeginDrag, event);
        // When a different object takes the drag, the pressed one is released and forgotten, so
        // lifting the finger cannot click it.
        if (finger.pressed != finger.dragged)
            Send(std::exchange(finger.pressed, {}), &IPressHandler::OnPointerUp, event);
    }
    Send(finger.dragged, &IDragHandler::OnDrag, event);
}

void UiSystem::Lift(Finger& finger, const Touch& touch) {
    // The record is emptied before any handler runs, so HoldsFinger already answers false to them.
    const auto [event, pressed, dragged, isOnWidget] = std::exchange(finger, {});
    // A click needs a touch that ended normally over the same press handler it began on; a
    // cancelled touch still gets OnPointerUp.
    const bool isClick =
        pressed && touch.phase == TouchPhase::Ended && NearestWith<IPressHandler>(HitAt(touch.position)) == pressed;
    Send(pressed, &IPressHandler::OnPointerUp, event);
    if (isClick) Send(pressed, &IPressHandler::OnPointerClick, event);
    if (event.isDragging) Send(dragged, &IDragHandler::OnEndDrag, event);
}

void UiSystem::TurnWheel() {
    const Wheel wheel = Input::MouseWheel();
    if (wheel.notches == Vec2(0.0f)) return;
    const PointerEvent event{.position = wheel.position, .delta = wheel.notches, .hit = HitAt(wheel.position)};
    Send(NearestWith<IWheelHandler>(event.hit), &IWheelHandler::OnWheel, event);
}

}  // namespace engine
