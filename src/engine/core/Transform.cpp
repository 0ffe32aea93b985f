/*
 * Stores local poses and derives world poses from them on demand. A setter goes through Write,
 * which marks the transform and everything below it stale; the next read of a world value runs
 * RefreshPose, which has the parent refresh itself first. Re-parenting runs through Unlink and
 * Link, which keep the parent pointer and the sibling lists in step, and then tells the components
 * concerned.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

Vec3 SafeDivide(Vec3 v, Vec3 divisor) {
    const auto divide = [](float a, float b) { return std::abs(b) < 1e-9f ? 0.0f : a / b; };
    return {divide(v.x, divisor.x), divide(v.y, divisor.y), divide(v.z, divisor.z)};
}

/// A turn as it looks from outside a mirrored parent.
Quat Mirrored(Quat q, Vec3 signs) {
    // Mirroring one axis reverses turns about the other two. With signs (-1, 1, 1) the x part
    // stays and y and z flip, so a turn of 30 degrees about z looks like one of -30.
    return {q.w, q.x * signs.y * signs.z, q.y * signs.x * signs.z, q.z * signs.x * signs.y};
}

}  // namespace

template <class T>
void Transform::Write(T& field, T value) {
    // One NaN let in here would spread through the matrices of all descendants.
    if (!IsFinite(value)) return Log::Error("Ignored a pose that is not finite on {}", GetObject().Path());
    if (field == value) return;
    field = value;
    MarkStale();
}

void Transform::SetLocalPosition(Vec3 position) {
    Write(m_localPosition, position);
}
void Transform::SetLocalRotation(Quat rotation) {
    Write(m_localRotation, glm::normalize(rotation));
}
void Transform::SetLocalScale(Vec3 scale) {
    Write(m_localScale, scale);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // Solves the product in RefreshPose for the local rotation. Mirrored undoes itself when the
    // signs are 1 or -1, so the same call serves both ways.
    if (m_parent) rotation = Mirrored(glm::conjugate(m_parent->Rotation()) * rotation, m_parent->Pose().mirror);
    SetLocalRotation(rotation);
}

Vec3 Transform::WorldScale() const {
    if (!m_parent) return m_localScale;
    const Mat4& m = Matrix();
    // Each matrix column is an axis with its scale applied; projecting it on the unscaled axis
    // gives the length with its sign. A root-level child with x scale -2 under an unscaled parent
    // reads -2.
    return {glm::dot(Vec3(m[0]), Right()), glm::dot(Vec3(m[1]), Up()), glm::dot(Vec3(m[2]), Forward())};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The recursion undoes the root first and this transform last. Each level takes off position,
    // then rotation, then scale, the reverse of how they were applied: at position (1, 0, 0) with
    // scale 2, world (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return SafeDivide(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::RefreshPose() const {
    const glm::mat3 turn = glm::mat3_cast(m_localRotation);
    const Vec3 scale = m_localScale;
    m_pose.matrix = {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
                     Vec4(m_localPosition, 1)};
    m_pose.rotation = m_localRotation;
    m_pose.mirror = {Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    if (m_parent) {
        const WorldPose& above = m_parent->Pose();
        m_pose.matrix = above.matrix * m_pose.matrix;
        m_pose.rotation = above.rotation * Mirrored(m_localRotation, above.mirror);
        m_pose.mirror *= above.mirror;
    }
    // Counts refreshes, not writes: several writes between two reads raise it once.
    ++m_pose.version;
    m_isStale = false;
}

void Transform::MarkStale() {
    // This holds because refreshing a child refreshes its parents too, so a fresh transform never
    // stands below a stale one. It also means that watchers are not told again until the pose has
    // been read.
    if (m_isStale) return;  // Then so is everything below.
    m_isStale = true;
    for (Transform* child : m_children) child->MarkStale();
    for (Component* watcher : m_watchers) {
        if (watcher) watcher->OnTransformChanged();
    }
}

void Transform::AddWatcher(Component& watcher) {
    // Drops watchers that are gone as well as an earlier entry for this one, so that each is told
    // once per change.
    std::erase_if(m_watchers, [&](const Component* known) { return !known || known == &watcher; });
    m_watchers.emplace_back(&watcher);
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == m_parent) return;
    // A parent from within this tree would close a loop, and the recursive walks up and down would
    // not end.
    if (parent && (parent->IsWithin(*this) || parent->GetObject().IsTemplate() != GetObject().IsTemplate())) {
        return Log::Error("{} cannot become a child of {}", GetObject().Path(), parent->GetObject().Path());
    }
    // World values depend on the old parent, so they have to be read before Unlink.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Transform* const oldParent = m_parent;

    Unlink();
    Link(parent);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale shows what the parents contribute. To keep a world
        // scale of 6 under a parent scaled by 2, it reads 2 and the local scale becomes 3. The
        // rotation has to be set by then, since WorldScale measures along this transform's axes.
        SetLocalScale(Vec3(1.0f));
        SetLocalScale(SafeDivide(scale, WorldScale()));
    }

    AnnounceNewParent();
    GetObject().RefreshActivity();
    if (oldParent) oldParent->GetObject().Notify(&Component::OnChildrenChanged);
    if (parent) parent->GetObject().Notify(&Component::OnChildrenChanged);
}

std::vector<Transform*>* Transform::Siblings() const {
    if (m_parent) return &m_parent->m_children;
    Scene* scene = GetObject().GetScene();
    return scene ? &scene->m_roots : nullptr;
}

void Transform::Unlink() {
    // Siblings looks at m_parent, so the list has to be found before the pointer is cleared.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    m_parent = nullptr;
}

void Transform::Link(Transform* parent) {
    m_parent = parent;
    // A null parent leaves the scene unchanged, and Siblings then yields that scene's roots.
    if (parent) GetObject().AssignScene(parent->GetObject().GetScene());
    if (auto* siblings = Siblings()) siblings->push_back(this);
    MarkStale();
}

void Transform::AnnounceNewParent() {
    GetObject().Notify(&Component::OnParentChanged);
    for (int i = 0; i < ChildCount(); ++i) m_children[i]->AnnounceNewParent();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    // Takes one step per call and passes on the rest: "../Wheel" goes to the parent, which then
    // looks for "Wheel". A step that leads nowhere ends the search with null.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Transform* next = nullptr;
    if (name == ".") {
        next = &GetTransform();
    } else if (name == "..") {
        next = m_parent;
    } else if (const auto child = std::ranges::find(m_children, name, &Transform::Name); child != m_children.end()) {
        next = *child;
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    std::vector<Transform*> queue = m_children;
    // The queue grows as it is walked, a whole level before the next, which is why the first match
    // is the nearest.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& candidate = *queue[i];
        if (candidate.Name() == name) return queue[i];
        queue.insert(queue.end(), candidate.m_children.begin(), candidate.m_children.end());
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    // The size is taken after the erase: among four siblings the index is clamped to 0..3, and 3
    // puts this one last.
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
    if (m_parent) m_parent->GetObject().Notify(&Component::OnChildrenChanged);
}

}  // namespace engine
