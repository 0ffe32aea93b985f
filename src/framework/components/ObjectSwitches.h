#pragma once

#include "engine/core/Component.h"

/// Switches a list of objects together.
class ObjectDisabler : public engine::Component {
public:
    bool disableAtStart = false;
    std::vector<engine::Ref<engine::SceneObject>> objects;

    static void Describe(engine::Schema<ObjectDisabler>& schema);
    void Enable();
    void Disable();

private:
    void OnStart() override;
};

/// A request is ignored while one of its kind is waiting.
class DisableObjectOnStartUsingDelay : public ObjectDisabler {
public:
    /// Seconds, both ways.
    float enableDelay = 1.0f;

    static void Describe(engine::Schema<DisableObjectOnStartUsingDelay>& schema);
    void EnableUsingDelay() { Delay(&ObjectDisabler::Enable); }
    void DisableUsingDelay() { Delay(&ObjectDisabler::Disable); }

private:
    void Delay(void (ObjectDisabler::*request)());
};

class DisableObjectOnStart : public engine::Component {
public:
    engine::Ref<ObjectDisabler> utility;

    static void Describe(engine::Schema<DisableObjectOnStart>& schema);

private:
    void OnStart() override;
};

class SetActiveDependingOnDevice : public engine::Component {
public:
    /// Stands for every platform but Android.
    bool activeOnIosDevice = true;
    bool activeOnAndroidDevice = true;
    /// An unwanted object is destroyed rather than deactivated.
    bool destroyObject = false;

    static void Describe(engine::Schema<SetActiveDependingOnDevice>& schema);

private:
    void OnStart() override;
};

/// Deactivates its object.
class SetEnabledFalseOnStart : public engine::Component {
    void OnStart() override;
};

class DestroyChildrenOnAwake : public engine::Component {
    void OnWake() override;
};
