#pragma once

#include <typeinfo>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Service.h"

/// The part of Singleton that does not depend on the manager's type.
class SingletonBase : public engine::Component {
protected:
    /// The manager's start-up code. It runs once, and for the one instance only.
    virtual void OnAwake() {}

    void GiveWayTo(const Component& instance);
    /// The class name without its namespaces.
    static std::string PlainName(const std::type_info& type);
};

/// The base of every manager: `class SoundManager : public Singleton<SoundManager>`.
/// A second instance destroys its object when it wakes, and still gets OnDestroy.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Null until one is found or made.
    static T* Instance() { return SingletonState().instance; }
    static void SetInstance(T* instance) { SingletonState().instance = instance; }

    /// Runs once, after the first instance's OnAwake. Add to it only while there is no instance.
    static engine::Signal<>& OnInitializedSingleton() { return SingletonState().onInitialized; }

    /// Adopts the manager that a loaded scene holds, or makes a bare one, and hangs it under `parent` if given.
    static T& Init(engine::Transform* parent = nullptr) {
        if (!Instance()) SetInstance(engine::FindFirst<T>());
        if (!Instance()) engine::SceneObject::Create(PlainName(typeid(T))).template Add<T>(AdoptBeforeWaking);
        if (parent) Instance()->GetTransform().SetParent(parent, engine::Keep::LocalPose);
        return *Instance();
    }

protected:
    void OnWake() override {
        T* self = static_cast<T*>(this);
        if (T* instance = Instance(); instance && instance != self) return GiveWayTo(*instance);
        SetInstance(self);
        OnAwake();
        OnInitializedSingleton().InvokeAndClear();
    }

private:
    struct State {
        engine::Ref<T> instance;
        engine::Signal<> onInitialized;
    };

    static State& SingletonState() { return engine::Service<State>(); }
    static void AdoptBeforeWaking(T& manager) { SetInstance(&manager); }
};
