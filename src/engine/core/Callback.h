#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace detail {

/// A pointer to a member or function with its type taken off, so that it can be stored and compared.
class ErasedPointer {
public:
    ErasedPointer() = default;
    template <class P>
    explicit ErasedPointer(P pointer) {
        static_assert(sizeof pointer <= sizeof m_bits);
        std::memcpy(m_bits.data(), &pointer, sizeof pointer);
    }
    template <class P>
    P As() const {
        P pointer;
        std::memcpy(&pointer, m_bits.data(), sizeof pointer);
        return pointer;
    }
    bool operator==(const ErasedPointer&) const = default;

private:
    std::array<std::uintptr_t, 2> m_bits{};
};

/// Logs an exception that ended a handler, callback or routine of `culprit`, which may be null.
void ReportFault(const std::exception& fault, const Object* culprit);

}  // namespace detail

/// Stands for the owner of a function that touches nothing that can be destroyed.
inline constexpr struct NoOwner {
} kNoOwner;

/// A function that is dropped with its owner: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// Calling an empty or dropped one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if (!owner) return;
        m_owner = owner;
        m_life = m_owner->Life();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_identity = detail::ErasedPointer(function);
            Store([owner, function](Args... args) { (owner->*function)(static_cast<Args&&>(args)...); });
        } else {
            Store(std::move(function));
        }
    }

    template <class Function>
    Callback(NoOwner, Function function) : m_life(Lifetime::Forever()) {
        if constexpr (std::is_pointer_v<Function>) m_identity = detail::ErasedPointer(function);
        Store(std::move(function));
    }

    explicit operator bool() const { return m_function && m_life.IsAlive(); }
    bool BelongsTo(const Object* owner) const { return owner && m_life == owner->Life(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const Callback running = *this;  // The function may replace or destroy this callback.
        try {
            (*running.m_function)(static_cast<Args&&>(args)...);
        } catch (const std::exception& fault) {
            detail::ReportFault(fault, running ? running.m_owner : nullptr);
        }
    }

    /// This callback and then `next`, each for as long as its own owner lives.
    Callback Then(Callback next) const {
        if (!*this || !next) return next ? next : *this;
        return {kNoOwner, [first = *this, next](Args... args) {
                    first(args...);
                    next(args...);
                }};
    }

    /// The same method of the same owner, or copies of one callback.
    bool operator==(const Callback& other) const {
        if (m_identity == detail::ErasedPointer()) return m_function == other.m_function;
        return m_identity == other.m_identity && m_life == other.m_life;
    }

private:
    void Store(std::function<void(Args...)> function) {
        if (function) m_function = std::make_shared<const std::function<void(Args...)>>(std::move(function));
    }

    std::shared_ptr<const std::function<void(Args...)>> m_function;
    const Object* m_owner = nullptr;
    Lifetime m_life;
    detail::ErasedPointer m_identity;
};

/// A list of callbacks, called in the order they were added. It may change while it is invoked: a removed
/// callback is not called any more, and an added one waits for the next time.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> callback) {
        DropEmpty();
        if (callback) m_callbacks.push_back(std::move(callback));
    }
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add({owner, std::move(function)});
    }

    /// Removes the newest equal callback.
    void Remove(const Callback<Args...>& callback) {
        for (std::size_t i = m_callbacks.size(); i-- > 0;) {
            if (m_callbacks[i] != callback) continue;
            m_callbacks[i] = nullptr;
            return;
        }
    }
    template <class Owner, class Function>
    void Remove(Owner owner, Function method) {
        Remove({owner, method});
    }

    void RemoveAll(const Object* owner) {
        for (auto& callback : m_callbacks) {
            if (callback.BelongsTo(owner)) callback = nullptr;
        }
    }

    void Clear() {
        for (auto& callback : m_callbacks) callback = nullptr;
    }

    bool IsEmpty() const {
        for (const auto& callback : m_callbacks) {
            if (callback) return false;
        }
        return true;
    }

    void Invoke(Args... args) {
        ++m_depth;
        for (std::size_t i = 0, count = m_callbacks.size(); i < count; ++i) m_callbacks[i](args...);
        --m_depth;
    }

    /// For one-shot lists. A callback added meanwhile stays for the next time.
    void InvokeAndClear(Args... args) {
        ++m_depth;
        for (std::size_t i = 0, count = m_callbacks.size(); i < count; ++i) {
            const Callback<Args...> callback = std::move(m_callbacks[i]);
            callback(args...);
        }
        --m_depth;
    }

private:
    void DropEmpty() {
        if (m_depth == 0) std::erase_if(m_callbacks, [](const auto& callback) { return !callback; });
    }

    std::vector<Callback<Args...>> m_callbacks;
    int m_depth = 0;
};

extern template class Callback<>;
extern template class Signal<>;

}  // namespace engine
