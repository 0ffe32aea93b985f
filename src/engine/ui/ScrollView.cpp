/*
 * Moves a content rect behind a view by finger, wheel, scrollbar or momentum, and reports where it
 * stands. The handlers move the content at once; the late update coasts while no finger drags, or
 * else learns a velocity from the drag, and then refreshes bars and listeners if something
 * changed. Measure gives the areas of view and content in the view's space, and WayBack the shift
 * that brings the content back within its limits; dragging, wheel and coasting all rely on them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Core.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRect.h"

ENGINE_TYPE(engine::ScrollView);

namespace engine {
namespace {

constexpr float kRubberStiffness = 0.55f;
/// Units per second below which coasting stops.
constexpr float kRestSpeed = 1.0f;
/// How fast the velocity follows the finger, per second.
constexpr float kVelocityResponse = 10.0f;
// Gaps and hidden sizes up to this count as none, so rounding neither pulls the content back nor
// brings up a bar.
constexpr float kNegligible = 0.01f;

/// How much of a pull beyond the limit the content follows: ever less, and never a whole view.
float RubberBand(float pull, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A pull of 100 in a view of 500 gives 1 - 1 / 1.11, about 0.1 of the view, so the content
    // follows by some 50.
    return (1.0f - 1.0f / (std::abs(pull) * kRubberStiffness / viewSize + 1.0f)) * viewSize * Sign(pull);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
        .Field("horizontalScrollbarVisibility", &ScrollView::horizontalScrollbarVisibility)
        .Field("verticalScrollbarVisibility", &ScrollView::verticalScrollbarVisibility)
        .Field("horizontalScrollbarSpacing", &ScrollView::horizontalScrollbarSpacing)
        .Field("verticalScrollbarSpacing", &ScrollView::verticalScrollbarSpacing)
        .Field("onValueChanged", &ScrollView::onValueChanged)
        .Action("StopMovement", &ScrollView::StopMovement);
}

UiRect& ScrollView::ViewRect() const {
    return viewport ? *viewport : GetObject().GetOrAdd<UiRect>();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Extents extents = Measure();
    const Vec2 passed = extents.view.min - extents.content.min;
    const auto share = [&](int axis) {
        const float hidden = extents.HiddenSize()[axis];
        // With 600 hidden and 150 of it before the view, the position is 0.25. With nothing hidden
        // there is nothing to divide by, so it is one end or the other.
        return hidden > kNegligible ? passed[axis] / hidden : passed[axis] > kNegligible ? 1.0f : 0.0f;
    };
    return {share(0), share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    const Extents extents = Measure();
    Vec2 moved = content->AnchoredPosition();
    // The inverse of NormalizedPosition: at 0.25 with 600 hidden, the content's minimum belongs
    // 150 before the view's, and the content moves by what it lacks.
    moved[axis] += (extents.view.min - position * extents.HiddenSize() - extents.content.min)[axis];
    content->SetAnchoredPosition(moved);
    // Left as it was, the speed would carry the content off the position just set.
    velocity[axis] = 0.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    // A later finger takes over the drag; the id tests then ignore the earlier one, even when it
    // lifts.
    m_finger = event.id;
    m_fingerStart = ViewRect().ScreenToLocal(event.position);
    m_contentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_finger != event.id || !content) return;
    // Reckoned from the start of the drag rather than from the last event, so a stretch beyond the
    // limit does not shift the content against the finger for good.
    Vec2 position = m_contentStart + (ViewRect().ScreenToLocal(event.position) - m_fingerStart) * DragFactor();
    const Vec2 wayBack = WayBack(position);
    position += wayBack;
    if (movementType == MovementType::Elastic) {
        // The way back points inwards, so subtracting its rubber band lets part of the pull out
        // again. Pulled 100 too far in a view of 500, the content stands about 50 beyond the
        // limit.
        for (int axis : {0, 1}) position[axis] -= RubberBand(wayBack[axis], ViewRect().Size()[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_finger == event.id) m_finger.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    Vec2 notches(event.delta.x, -event.delta.y);
    // With one axis scrolling, the stronger direction drives it, so an upright wheel moves a
    // sideways view as well. Both components get the value, and MoveContent drops the locked one.
    if (horizontal != vertical) notches = Vec2(std::abs(notches.x) > std::abs(notches.y) ? notches.x : notches.y);
    const Vec2 position = content->AnchoredPosition() + notches * scrollSensitivity;
    // Elastic content may pass its limit here; Coast then draws it back.
    MoveContent(movementType == MovementType::Clamped ? position + WayBack(position) : position);
}

void ScrollView::OnEnable() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Add(this, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnDisable() {
    for (Scrollbar* bar : {horizontalScrollbar.Get(), verticalScrollbar.Get()}) {
        if (bar) bar->onValueChanged.RemoveAll(this);
    }
    // Forgetting the finger makes the rest of its drag count for nothing, even if the view is
    // enabled again meanwhile.
    m_finger.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    // A frame without length is left out, as the drag velocity divides by it.
    if (const float deltaTime = Time::UnscaledDelta(); deltaTime > 0.0f) {
        if (!IsDragging()) {
            Coast(deltaTime);
        } else if (inertia) {
            const Vec2 dragVelocity = (content->AnchoredPosition() - m_lastPosition) / deltaTime;
            // At 0.016 s a frame, the velocity takes on 16% of the finger's speed each time. A
            // finger that stops before it lifts thus lets the speed die away.
            velocity = Lerp(velocity, dragVelocity, deltaTime * kVelocityResponse);
        }
    }

    const Extents extents = Measure();
    if (extents == m_lastExtents && content->AnchoredPosition() == m_lastPosition) return;
    // Stored before the bars and listeners run, so that a change they cause, such as a resized
    // viewport, is noticed at the next late update.
    m_lastExtents = extents;
    m_lastPosition = content->AnchoredPosition();
    for (int axis : {0, 1}) UpdateScrollbar(axis, extents);
    onValueChanged.Invoke(NormalizedPosition());
}

ScrollView::Extents ScrollView::Measure() const {
    const UiRect& view = ViewRect();
    if (!content) return {view.LocalArea(), view.LocalArea()};
    Area area = content->AreaIn(view.GetTransform());
    // Content smaller than the view counts as equally large, grown about its pivot. At 300 high in
    // 500 with the pivot at the top, all 200 go below it, so its limits hold it at the top.
    const Vec2 missing = glm::max(view.Size() - area.Size(), 0.0f);
    area.min -= missing * content->Pivot();
    area.max += missing * (1.0f - content->Pivot());
    return {view.LocalArea(), area};
}

Vec2 ScrollView::WayBack(Vec2 position) const {
    Vec2 wayBack(0.0f);
    // A viewport scaled to nothing, as while its panel zooms in, cannot be measured.
    const Vec2 viewScale = ViewRect().GetTransform().WorldScale();
    if (movementType == MovementType::Unrestricted || viewScale.x * viewScale.y == 0.0f) return wayBack;
    const auto [view, area] = Measure();
    // The area is shifted in thought, so a position can be tested before the content is moved
    // there.
    const Vec2 shift = position - content->AnchoredPosition();
    const Vec2 gapBefore = area.min + shift - view.min;
    const Vec2 gapAfter = view.max - (area.max + shift);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // A gap is bare view beside the content: in a view of 0..500, content at 30..1030 leaves
        // 30 before it, so the way back is -30. Measured content is never smaller than the view,
        // so both sides cannot gape at once.
        if (gapBefore[axis] > kNegligible) wayBack[axis] = -gapBefore[axis];
        if (gapAfter[axis] > kNegligible) wayBack[axis] = gapAfter[axis];
    }
    return wayBack;
}

// Holds a locked axis where it is, so callers may work out both. They must have checked that there
// is content.
void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollView::Coast(float deltaTime) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 wayBack = WayBack(position);
    if (wayBack == Vec2(0.0f) && velocity == Vec2(0.0f)) return;

    for (int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && wayBack[axis] != 0.0f) {
            // SmoothDamp updates `speed`, a reference into `velocity`, so the spring takes over
            // the coasting speed and carries it from frame to frame.
            position[axis] = SmoothDamp(position[axis], position[axis] + wayBack[axis], speed, elasticity, deltaTime);
            continue;
        }
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // half a second leaves 0.5.
        speed *= inertia ? std::pow(decelerationRate, deltaTime) : 0.0f;
        if (std::abs(speed) < kRestSpeed) speed = 0.0f;
        position[axis] += speed * deltaTime;
    }
    MoveContent(movementType == MovementType::Clamped ? position + WayBack(position) : position);
}

void ScrollView::UpdateScrollbar(int axis, const Extents& extents) {
    Scrollbar* bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
    if (!bar) return;
    const float contentSize = extents.content.Size()[axis];
    // The share shrinks while the content is pulled too far: a view of 400 on content of 1000
    // gives 0.4, and 0.3 when pulled 100 beyond.
    const float shownSize = extents.view.Size()[axis] - std::abs(WayBack(content->AnchoredPosition())[axis]);
    bar->Show(NormalizedPosition()[axis], contentSize > 0.0f ? shownSize / contentSize : 1.0f);

    const ScrollbarVisibility visibility = axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
    if (visibility == ScrollbarVisibility::Permanent) return;
    const bool isNeeded = extents.HiddenSize()[axis] > kNegligible;
    SetActive(bar, isNeeded);

    const auto* barRect = bar->Get<UiRect>();
    if (visibility != ScrollbarVisibility::AutoHideAndExpandViewport || !viewport || !barRect) return;
    const int across = 1 - axis;
    const float spacing = axis == 0 ? horizontalScrollbarSpacing : verticalScrollbarSpacing;
    Vec2 sizeDelta = viewport->SizeDelta();
    // A bar takes its room across its own direction, so the horizontal one lowers the height: 20
    // thick with a spacing of 5, it gives -25, and 0 once hidden.
    sizeDelta[across] = isNeeded ? -(barRect->Size()[across] + spacing) : 0.0f;
    viewport->SetSizeDelta(sizeDelta);
}

}  // namespace engine
