#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. Names without "Local" are in world space; angles are degrees
/// and read back in 0..360. A write that is not finite is logged and ignored.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    /// About z.
    float LocalAngle() const { return LocalEuler().z; }

    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition2D(Vec2 position) { SetLocalPosition(WithZ(position, m_localPosition.z)); }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalAngle(float degrees) { SetLocalRotation(AboutZ(degrees)); }

    Vec3 Position() const { return Matrix()[3]; }
    Vec2 Position2D() const { return Matrix()[3]; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    float Angle() const { return Euler().z; }
    /// Signed, and only approximate under a parent that is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    /// From local to world space.
    const Mat4& Matrix() const { return Pose().matrix; }
    /// Changes whenever the world pose has, for those who cache something made from it.
    std::uint32_t Version() const { return Pose().version; }

    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition2D(Vec2 position) { SetPosition(WithZ(position, Position().z)); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetAngle(float degrees) { SetRotation(AboutZ(degrees)); }

    /// Along the world's axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_localRotation * FromEuler(degrees)); }

    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    /// An axis scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return m_parent; }
    Transform& Root() { return m_parent ? m_parent->Root() : *this; }
    /// A null parent makes the object a root of the scene it is in.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;

    /// Walk a copy if the loop adds or re-parents children. Destroying them is safe.
    const std::vector<Transform*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null for an index out of range.
    Transform* Child(int index) const { return index >= 0 && index < ChildCount() ? m_children[index] : nullptr; }
    /// A child by name or by a path such as "Arm/Shovel" or "../Wheel", active or not.
    Transform* Find(std::string_view path) const;
    /// The nearest transform of that name at any depth below this one.
    Transform* FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Component;
    friend class SceneObject;
    friend class World;

    struct WorldPose {
        Mat4 matrix{1.0f};
        Quat rotation;
        Vec3 mirror{1.0f};  ///< The signs of the scales from the root down, multiplied.
        std::uint32_t version = 0;
    };

    const WorldPose& Pose() const {
        if (m_isStale) RefreshPose();
        return m_pose;
    }
    void RefreshPose() const;
    void MarkStale();
    template <class T>
    void Write(T& field, T value);
    void AddWatcher(Component& watcher);

    /// The list this transform stands in: its parent's children or its scene's roots. Null for a template's root.
    std::vector<Transform*>* Siblings() const;
    void Unlink();
    void Link(Transform* parent);
    void AnnounceNewParent();

    Vec3 m_localPosition{0.0f};
    Quat m_localRotation;
    Vec3 m_localScale{1.0f};
    mutable WorldPose m_pose;
    mutable bool m_isStale = true;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::vector<Ref<Component>> m_watchers;
};

}  // namespace engine
