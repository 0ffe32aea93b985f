#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {
namespace detail {

/// What a suspended routine waits for.
struct Wait {
    enum class Phase { Update, PhysicsStep, EndOfFrame };

    Phase phase = Phase::Update;
    int frames = 1;
    float seconds = 0.0f;
    bool isRealTime = false;
    bool (*isOver)(void* condition) = nullptr;
    void* condition = nullptr;
};

/// What all coroutine frames share.
struct Frame {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
            const Frame* caller = done.promise().caller;
            return caller ? caller->handle : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception();
    void Suspend(const Wait& wait);

    std::coroutine_handle<> handle;
    Frame* caller = nullptr;
    Lifetime self = Lifetime::Forever();
};

template <class T>
struct ResultFrame : Frame {
    void return_value(T value) { result = std::move(value); }
    T TakeResult() { return result ? std::move(*result) : T(); }
    std::optional<T> result;
};

template <>
struct ResultFrame<void> : Frame {
    void return_void() {}
    void TakeResult() {}
};

/// The awaitable form of a wait that always suspends.
class Pause : public std::suspend_always {
public:
    explicit Pause(const Wait& wait) : m_wait(wait) {}
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().Suspend(m_wait);
    }

private:
    Wait m_wait;
};

}  // namespace detail

/// A coroutine that yields a T. It does nothing until it is started (Component::Start) or awaited.
/// Take its parameters by value, and never make one from a lambda that captures.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultFrame<T> {
        promise_type() = default;
        /// A method's frame knows its object, so that it is never resumed on a destroyed one.
        template <class First, class... Rest>
        explicit promise_type(First&& first, Rest&&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const Object*>) this->self = first.Life();
        }

        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    ~Task() {
        if (m_frame) m_frame->handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        m_frame->caller = &caller.promise();
        return m_frame->handle;
    }
    T await_resume() { return m_frame->TakeResult(); }

    detail::Frame& Frame() const { return *m_frame; }

private:
    explicit Task(promise_type& frame) : m_frame(&frame) {}

    promise_type* m_frame;
};

using Routine = Task<void>;

inline detail::Pause NextFrame() {
    return detail::Pause({});
}
inline detail::Pause Frames(int count) {
    return detail::Pause({.frames = count});
}
/// At least one frame.
inline detail::Pause Seconds(float seconds) {
    return detail::Pause({.seconds = seconds});
}
/// Like Seconds, whatever the time scale.
inline detail::Pause RealSeconds(float seconds) {
    return detail::Pause({.seconds = seconds, .isRealTime = true});
}
/// After this frame is drawn.
inline detail::Pause EndOfFrame() {
    return detail::Pause({.phase = detail::Wait::Phase::EndOfFrame, .frames = 0});
}
/// After the next physics step.
inline detail::Pause NextPhysicsStep() {
    return detail::Pause({.phase = detail::Wait::Phase::PhysicsStep, .frames = 0});
}

/// Tests the condition at once and then once a frame: `co_await Until([this] { return m_isOpen; });`
template <class Condition>
class Until {
public:
    explicit Until(Condition condition) : m_condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(m_condition()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        const auto isOver = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        routine.promise().Suspend({.isOver = isOver, .condition = this});
    }
    void await_resume() const {}

private:
    Condition m_condition;
};

/// Names a started routine or a delayed call. It stays safe to use after the end, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_id(id) {}

    bool IsRunning() const;
    /// Stops it with all that it awaits. A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::uint64_t m_id = 0;
};

/// Runs a routine for as long as `owner` lives, whether or not it is active.
RoutineHandle StartTask(const Object& owner, Routine routine);

}  // namespace engine
