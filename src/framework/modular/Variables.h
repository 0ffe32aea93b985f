#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

/// A value that components share by naming the same asset. It starts from `InitialValue` each time the asset is read
/// from content, so it lasts for as long as anything holds the asset, and is never saved.
template <class T>
class ModularObject : public engine::Asset {
public:
    using Value = T;

    T InitialValue{};

    static void Describe(engine::Schema<ModularObject>& schema) {
        schema.Field("InitialValue", &ModularObject::InitialValue)
            .Action("SetRuntimeValue", &ModularObject::SetRuntimeValue)
            .Action("Reset", &ModularObject::Reset);
    }

    const T& RuntimeValue() const { return m_runtimeValue; }
    const T& value() const { return m_runtimeValue; }
    void SetRuntimeValue(T newValue) { m_runtimeValue = std::move(newValue); }
    /// With `alsoInitialValue`, Reset comes back to it.
    void Set(T newValue, bool alsoInitialValue = false) {
        if (alsoInitialValue) InitialValue = newValue;
        SetRuntimeValue(std::move(newValue));
    }
    void Reset() { m_runtimeValue = InitialValue; }

    void OnLoaded() override { Reset(); }

protected:
    T m_runtimeValue{};
};

namespace PW::Modular {

class BoolVariable : public ModularObject<bool> {
public:
    bool IsTrue() const { return value(); }
    bool IsFalse() const { return !value(); }
};

class IntVariable : public ModularObject<int> {};

class FloatVariable : public ModularObject<float> {};

class StringVariable : public ModularObject<std::string> {
public:
    const std::string& text() const { return value(); }
    bool IsNullOrEmpty() const { return value().empty(); }
};

class ColorVariable : public ModularObject<engine::Color> {
public:
    engine::Color color() const { return value(); }
    float r() const { return value().r; }
    float g() const { return value().g; }
    float b() const { return value().b; }
    float a() const { return value().a; }
    float x() const { return r(); }
    float y() const { return g(); }
    float z() const { return b(); }
};

/// Lets single components be written: `position->y() = 0`.
template <class Vector>
class VectorVariable : public ModularObject<Vector> {
public:
    float& x() { return this->m_runtimeValue.x; }
    float& y() { return this->m_runtimeValue.y; }
    float& z() { return this->m_runtimeValue.z; }
    float& w() { return this->m_runtimeValue.w; }
};

class Vector2Variable : public VectorVariable<engine::Vec2> {};

class Vector3Variable : public VectorVariable<engine::Vec3> {
public:
    static void Describe(engine::Schema<Vector3Variable>& schema);

    using VectorVariable::Set;
    /// To the transform's world position.
    void Set(const engine::Transform& transform);
};

class Vector4Variable : public VectorVariable<engine::Vec4> {};

/// Any other asset.
class ObjectVariable : public ModularObject<engine::AssetRef<engine::Asset>> {};

// These two start empty, and are empty again once their object is destroyed.

class TransformRefVariable : public engine::Asset {
public:
    static void Describe(engine::Schema<TransformRefVariable>& schema);
    engine::Transform* Transform() const { return m_transfrom; }
    void Assign(engine::Ref<engine::Transform> transform) { m_transfrom = transform; }

private:
    engine::Ref<engine::Transform> m_transfrom;
};

class Collider2DRefVariable : public engine::Asset {
public:
    static void Describe(engine::Schema<Collider2DRefVariable>& schema);
    engine::Collider* Collider2D() const { return m_collider2D; }
    void Assign(engine::Ref<engine::Collider> collider2D) { m_collider2D = collider2D; }

private:
    engine::Ref<engine::Collider> m_collider2D;
};

}  // namespace PW::Modular
