#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Thrown when a null Ref is followed. The engine catches it, logs an error and abandons only the handler,
/// callback or routine it came from. It is the safety net under a forgotten test, never a way to work.
class MissingReference : public std::exception {
public:
    const char* what() const noexcept override { return "followed a missing reference"; }
    [[noreturn]] static void Throw();
};

/// A pointer that reads as null once its target is destroyed: the only way to keep an object across frames.
/// T is an Object or an interface of one, and may be incomplete where the Ref is only declared or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : m_target(target), m_life(LifeOf(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!m_life.IsAlive()) MissingReference::Throw();
        return m_target;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class U>
    static Lifetime LifeOf(U* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->Life() : Lifetime();
    }

    T* m_target = nullptr;
    Lifetime m_life;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Shares an asset, which stays loaded for as long as anything holds it.
template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace engine
