/*
 * Draws trees of widgets and finds those under a finger, both by walking the transforms depth
 * first from the canvas down. Each walk starts from the combined group effect above the canvas and
 * leaves out nested canvases, which are drawn and searched by their own calls. The outermost
 * canvas fits its rect and scale to the screen or a camera's view; a nested one takes scale factor
 * and camera from the outer canvas cached whenever the parent changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

ENGINE_TYPE(engine::Canvas);

namespace engine {
namespace {

/// How far in front of its camera a canvas stands.
constexpr float kCameraDistance = 1.0f;

/// The running UI components of one object.
struct Parts {
    explicit Parts(const Transform& transform) {
        for (const auto& component : transform.GetObject().Components()) {
            if (!component->IsRunning() || component.get() == &transform) continue;
            // The chain stops at the first empty slot that fits, so the first running component of
            // a kind wins and one component fills at most one slot.
            Take(*component, widget) || Take(*component, group) || Take(*component, clip) || Take(*component, shadow);
        }
    }

    template <class T>
    static bool Take(Component& component, T*& part) {
        return !part && (part = dynamic_cast<T*>(&component));
    }

    Widget* widget = nullptr;
    CanvasGroup* group = nullptr;
    ClipRect* clip = nullptr;
    DropShadow* shadow = nullptr;
};

bool BelongsToOuterCanvas(const Transform& child) {
    return child.GetObject().IsActive() && !child.Get<Canvas>();
}

void DrawWidget(const Parts& parts, float alpha, DrawList& list) {
    const Color tint = parts.widget->ShownColor() * kWhite.WithAlpha(alpha);
    if (tint.a <= 0.0f) return;
    const Affine placement = parts.widget->Placement();
    list.SetStyle(parts.widget->Style());
    if (parts.shadow) {
        // The shadow fades with its widget: a shadow alpha of 0.5 under a tint alpha of 0.4 is
        // painted at 0.2. It goes first so that the widget covers it, and its offset turns and
        // scales with the placement.
        const Color shade = parts.shadow->color * kWhite.WithAlpha(tint.a);
        parts.widget->Paint(list, placement * Affine::Translation(parts.shadow->offset), shade);
    }
    parts.widget->Paint(list, placement, tint);
}

void DrawTree(const Transform& transform, float alpha, DrawList& list) {
    const Parts parts(transform);
    if (parts.group) alpha *= parts.group->GetAlpha();
    // Alpha is only multiplied on the way down, so at zero the whole subtree can be skipped.
    if (alpha <= 0.0f) return;
    if (parts.widget) DrawWidget(parts, alpha, list);

    // Pushed after the object's own widget is drawn, so the clip cuts only the children; the pop
    // below must stay paired with it.
    if (parts.clip) list.PushClip(parts.clip->LocalArea(), Affine::Flatten(transform.Matrix()));
    for (const Transform* child : transform.Children()) {
        if (BelongsToOuterCanvas(*child)) DrawTree(*child, alpha, list);
    }
    if (parts.clip) list.PopClip();
}

bool Covers(const Transform& transform, const Area& area, Vec2 world) {
    const Affine placement = Affine::Flatten(transform.Matrix());
    // A placement scaled to zero has no inverse, so the determinant is tested first and such an
    // area covers nothing.
    return placement.Determinant() != 0.0f && area.Contains(placement.Inverse().Point(world));
}

void CollectTree(const Transform& transform, Vec2 world, std::vector<SceneObject*>& hits) {
    const Parts parts(transform);
    if (parts.group && !parts.group->blocksTouches) return;
    if (parts.widget && parts.widget->catchesTouches && Covers(transform, parts.widget->LocalBounds(), world)) {
        hits.push_back(&transform.GetObject());
    }
    // As in drawing, the clip limits the children but not the object's own widget, which was
    // tested above.
    if (parts.clip && !Covers(transform, parts.clip->LocalArea(), world)) return;
    for (const Transform* child : transform.Children()) {
        if (BelongsToOuterCanvas(*child)) CollectTree(*child, world, hits);
    }
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Inherit<Renderer>()
        .Field("mode", &Canvas::m_mode)
        .Field("camera", &Canvas::m_camera)
        .Field("referenceSize", &Canvas::m_referenceSize)
        .Field("match", &Canvas::m_match);
}

void Canvas::SetCamera(Camera* camera) {
    m_camera = camera;
    if (m_mode == Mode::Overlay) m_mode = Mode::Camera;
    Fit();
}

void Canvas::SetMatch(float match) {
    m_match = match;
    Fit();
}

// On a 960 by 1080 screen with a 1920 by 1080 reference the ratios are 0.5 and 1. No match gives
// the smaller, 0.5; a match of 0.5 gives their geometric mean, about 0.71.
float Canvas::ScaleFactor() const {
    if (m_outer) return m_outer->ScaleFactor();
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / glm::max(m_referenceSize, 1.0f);
    if (!m_match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1.0f - *m_match) * std::pow(ratio.y, *m_match);
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    const Camera* camera = ViewCamera();
    return camera ? camera->ScreenToWorldPoint(point) : point;
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    const Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
}

void Canvas::CollectHits(Vec2 point, std::vector<SceneObject*>& hits) const {
    // Starts at the parent because the walk itself checks the group on the canvas; Draw does
    // likewise, or that group's alpha would count twice.
    if (CanvasGroup::Combined(GetTransform().Parent()).blocksTouches) {
        CollectTree(GetTransform(), ScreenToWorld(point), hits);
    }
}

void Canvas::Fit() {
    // The rect is missing until OnWake, so earlier setter calls only store their values.
    if (!m_rect || m_outer || m_mode == Mode::World) return;
    Transform& transform = GetTransform();
    float scale = ScaleFactor();
    m_rect->SetSize(Screen::Size() / scale);

    if (const Camera* camera = ViewCamera()) {
        // The view is twice the camera's size high, so this turns pixels into world units: size 5
        // on 1080 pixels gives about 0.0093 per pixel.
        scale *= 2.0f * camera->size / static_cast<float>(std::max(Screen::Height(), 1));
        transform.SetPosition(camera->GetTransform().Position() + Vec3(0.0f, 0.0f, kCameraDistance));
        transform.SetRotation(camera->GetTransform().Rotation());
    } else {
        transform.SetPosition2D(Screen::Size() * 0.5f);
    }
    // Divides out the parent's scale so that the canvas ends up at the wanted world scale; a
    // parent scaled to zero leaves the local scale as it was.
    const float parentScale = transform.Parent() ? transform.Parent()->WorldScale().y : 1.0f;
    if (parentScale != 0.0f) transform.SetLocalScale(Vec3(scale / parentScale));
}

Area Canvas::LocalBounds() const {
    // Widgets may lie anywhere, so the canvas is never culled as a whole; the draw list culls them one by one.
    constexpr float kReach = 1e5f;
    return {Vec2(-kReach), Vec2(kReach)};
}

void Canvas::Draw(DrawList& list) {
    DrawTree(GetTransform(), CanvasGroup::Combined(GetTransform().Parent()).alpha, list);
}

bool Canvas::IsDrawnBy(const Camera& camera) const {
    if (m_outer) return m_outer->IsDrawnBy(camera);
    // An overlay's view camera is null, which equals no camera's address, so no camera draws it.
    return m_mode == Mode::World ? Renderer::IsDrawnBy(camera) : &camera == ViewCamera();
}

void Canvas::OnWake() {
    // Must be set before OnParentChanged, whose Fit returns early without a rect.
    m_rect = &GetObject().GetOrAdd<UiRect>();
    OnParentChanged();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    m_showingSerial = Service<UiSystem>().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Service<UiSystem>().Remove(*this);
}

void Canvas::OnParentChanged() {
    const Transform* parent = GetTransform().Parent();
    m_outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    Fit();
}

const Camera* Canvas::ViewCamera() const {
    // Asked first, so a nested canvas's own mode and camera have no effect here.
    if (m_outer) return m_outer->ViewCamera();
    if (m_mode == Mode::Overlay) return nullptr;
    return m_camera ? m_camera.Get() : Camera::Main();
}

}  // namespace engine
