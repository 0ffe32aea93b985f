#pragma once

#include <type_traits>

namespace engine {

/// Within each phase of a frame, systems run in this order.
enum class SystemOrder { Input, Background, Web, Physics, Tweens, Skeletons, Ui, Particles, Drawing, Audio, Content };

/// A service that the loop steps.
class System {
public:
    virtual ~System() = default;
    virtual SystemOrder Order() const = 0;

    /// Before any component runs.
    virtual void OnFrameBegin() {}
    /// After the components' physics step.
    virtual void OnPhysicsStep() {}
    /// After the components' update and the routines.
    virtual void OnUpdate() {}
    /// After the components' late update, before drawing.
    virtual void OnLateUpdate() {}
    /// After drawing, and after the destroyed objects are gone.
    virtual void OnFrameEnd() {}
    virtual void OnPause(bool /*isPaused*/) {}
    /// When the program quits, once the scenes are gone: the last writes. Nothing is written after it.
    virtual void OnQuit() {}
};

namespace detail {

/// Hands a new service to the running engine, which calls `destroy` when it shuts down.
void AdoptService(System* system, void (*destroy)());

template <class T>
inline T* g_service = nullptr;

template <class T>
[[gnu::noinline]] void CreateService() {
    g_service<T> = new T();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = g_service<T>;
    AdoptService(system, [] {
        delete g_service<T>;
        g_service<T> = nullptr;
    });
}

}  // namespace detail

/// The run's one T, made on first use. Services outlive all scene objects and assets, and end newest first.
/// State kept here instead of in a static starts afresh with every Engine.
template <class T>
T& Service() {
    if (!detail::g_service<T>) detail::CreateService<T>();
    return *detail::g_service<T>;
}

/// Null unless something has used the service.
template <class T>
T* ExistingService() {
    return detail::g_service<T>;
}

}  // namespace engine
