/*
 * Reads content nodes into typed field values and copies those values into clones, with the way
 * chosen by the field's type at compile time. The primary Codec tries a ReadValue, then an enum's
 * names, then a Describe; the specialisations for references, vectors, arrays and optionals take
 * over for those types, and the containers call their element's Codec in turn. Type-erased callers
 * come in through kValueOps. Reading needs a Reader to resolve references, copying a Remap from
 * originals to their copies.
 */
#pragma once

#include <optional>

#include "engine/content/EnumNames.h"
#include "engine/content/Type.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneMember.h"
#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"

namespace engine {

// Only declared here, as Schema.h includes this header and defines both templates. Code that reads
// or copies a described type needs that header as well.
template <class T>
class Schema;
template <class T>
const Type& TypeOf();

/// How a field of type T is read from content and copied into a clone. A class with a `Describe` needs nothing
/// more. Any other gets a `void ReadValue(T&, const Node&, Reader&)` beside it, and is copied by assignment.
template <class T>
struct Codec {
    static void Read(T& value, const Node& node, Reader& reader);
    static void Copy(T& to, const T& from, const Remap& remap);
};

void ReadValue(bool& value, const Node& node, Reader&);
void ReadValue(int& value, const Node& node, Reader&);
void ReadValue(float& value, const Node& node, Reader&);
void ReadValue(double& value, const Node& node, Reader&);
void ReadValue(std::string& value, const Node& node, Reader&);
/// A list, whose missing last numbers stay as they are, or one number for all.
void ReadValue(Vec2& value, const Node& node, Reader&);
void ReadValue(Vec3& value, const Node& node, Reader&);
void ReadValue(Vec4& value, const Node& node, Reader&);
/// An angle about z, or three Euler angles.
void ReadValue(Quat& value, const Node& node, Reader&);
/// `[left, bottom, right, top]`.
void ReadValue(Area& value, const Node& node, Reader&);
/// "#RRGGBB", "#RRGGBBAA" or `[r, g, b, a]` in 0..1.
void ReadValue(Color& value, const Node& node, Reader&);
void ReadValue(LayerMask& value, const Node& node, Reader&);
void ReadValue(Curve& value, const Node& node, Reader&);
void ReadValue(Gradient& value, const Node& node, Reader&);

namespace detail {

// An inherited Describe satisfies this too; DescribeInto then builds the type by inheriting from
// the class that declares it.
template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
concept HasReadValue = requires(T& value, const Node& node, Reader& reader) {
    ReadValue(value, node, reader);
};

// Its address serves as a TypeTest, which lets the non-template Reader check candidates for a T.
template <class T>
bool IsOfType(const Object& candidate) {
    return dynamic_cast<const T*>(&candidate) != nullptr;
}

int ReadEnum(std::span<const char* const> signatures, const Node& node, int fallback);
/// A list's items; a single value counts as a list of one.
std::span<const Node> ItemsOf(const Node& node);

// The casts from void* are unchecked, so a caller must pass pointers to exactly the T that these
// operations were made for.
template <class T>
inline constexpr ValueOps kValueOps{
    typeid(T),
    [](void* value, const Node& node, Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), node, reader); },
    [](void* to, const void* from, const Remap& remap) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }};

}  // namespace detail

template <class T>
void Codec<T>::Read(T& value, const Node& node, Reader& reader) {
    // A type with both a ReadValue and a Describe is read by the former, yet Copy, which asks only
    // for Describe, copies it field by field.
    if constexpr (detail::HasReadValue<T>) {
        ReadValue(value, node, reader);
    } else if constexpr (std::is_enum_v<T>) {
        // The field's present value goes in as the fallback.
        value = static_cast<T>(detail::ReadEnum(detail::kEnumSignatures<T>, node, static_cast<int>(value)));
    } else {
        static_assert(detail::Described<T>, "A field's type needs a Describe or a ReadValue");
        TypeOf<T>().ReadFields(&value, node, reader);
    }
}

template <class T>
void Codec<T>::Copy(T& to, const T& from, const Remap& remap) {
    if constexpr (detail::Described<T>) {
        TypeOf<T>().CopyFields(&to, &from, remap);
    } else {
        to = from;
    }
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        // The test has already settled the type, so the cast only turns the SceneMember into a T.
        // A failed search gives null, which clears the reference.
        value = dynamic_cast<T*>(reader.FindMember(node, &detail::IsOfType<T>));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        // Remap compares Object addresses, hence the inner cast. A target inside the cloned tree
        // becomes its copy, while one outside stays the same object.
        to = dynamic_cast<T*>(remap(dynamic_cast<const Object*>(from.Get())));
    }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& value, const Node& node, Reader& reader) {
        value = std::dynamic_pointer_cast<T>(reader.FindAsset(node, &detail::IsOfType<T>));
    }
    static void Copy(AssetRef<T>& to, const AssetRef<T>& from, const Remap&) { to = from; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
        list.clear();
        for (const Node& item : detail::ItemsOf(node)) {
            // A new value for each item keeps anything from carrying over from the previous item
            // or the old list.
            T value{};
            Codec<T>::Read(value, item, reader);
            list.push_back(std::move(value));
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        // The assignment sets the size and the plain values; the loop then redirects references
        // inside the items. A vector of bool has no real bool elements to bind to, and the
        // assignment alone is enough for it.
        to = from;
        if constexpr (!std::is_same_v<T, bool>) {
            for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], remap);
        }
    }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
    static void Read(std::array<T, kSize>& list, const Node& node, Reader& reader) {
        // A list that is too long changes nothing. A shorter one sets only the first entries: [1,
        // 2] read into four numbers leaves the last two as they were.
        if (!node.IsList() || node.size() > kSize) return node.Error("expected a list of at most {}", kSize);
        for (std::size_t i = 0; i < node.size(); ++i) Codec<T>::Read(list[i], node.At(i), reader);
    }
    static void Copy(std::array<T, kSize>& to, const std::array<T, kSize>& from, const Remap& remap) {
        for (std::size_t i = 0; i < kSize; ++i) Codec<T>::Copy(to[i], from[i], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        // A present node replaces the old value with a new one before reading, so the optional
        // holds a value even if the node's content is then reported as wrong.
        node ? Codec<T>::Read(value.emplace(), node, reader) : value.reset();
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        from ? Codec<T>::Copy(to.emplace(), *from, remap) : to.reset();
    }
};

}  // namespace engine
