/*
 * Small components that switch objects on or off, or destroy them, at one moment of their life or
 * on request. ObjectDisabler owns the list and the two loops; the delayed variant schedules those
 * same two methods, and DisableObjectOnStart calls Disable on a disabler elsewhere. The device
 * switch and the child destroyer act once and then remove themselves.
 */
#include "framework/components/ObjectSwitches.h"

#include "engine/core/Core.h"
#include "engine/platform/Device.h"

using namespace engine;

ENGINE_TYPE(ObjectDisabler);
ENGINE_TYPE(DisableObjectOnStartUsingDelay);
ENGINE_TYPE(DisableObjectOnStart);
ENGINE_TYPE(SetActiveDependingOnDevice);
ENGINE_TYPE(SetEnabledFalseOnStart);
ENGINE_TYPE(DestroyChildrenOnAwake);

void ObjectDisabler::Describe(Schema<ObjectDisabler>& schema) {
    schema.Field("disableAtStart", &ObjectDisabler::disableAtStart)
        .Field("objects", &ObjectDisabler::objects)
        .Action("Enable", &ObjectDisabler::Enable)
        .Action("Disable", &ObjectDisabler::Disable);
}

void ObjectDisabler::OnStart() {
    if (disableAtStart) Disable();
}

void ObjectDisabler::Enable() {
    for (const SceneObject* object : objects) SetActive(object, true);
}

void ObjectDisabler::Disable() {
    for (const SceneObject* object : objects) SetActive(object, false);
}

void DisableObjectOnStartUsingDelay::Describe(Schema<DisableObjectOnStartUsingDelay>& schema) {
    schema.Inherit<ObjectDisabler>()
        .Field("enableDelay", &DisableObjectOnStartUsingDelay::enableDelay)
        .Action("EnableUsingDelay", &DisableObjectOnStartUsingDelay::EnableUsingDelay)
        .Action("DisableUsingDelay", &DisableObjectOnStartUsingDelay::DisableUsingDelay);
}

void DisableObjectOnStartUsingDelay::Delay(void (ObjectDisabler::*request)()) {
    // A repeated request does not restart the wait: with a delay of 1, calls at 0 s and 0.6 s give
    // one switch at 1 s. Enable and Disable are checked apart, so one of each may wait together.
    if (!IsCallPending(request)) After(enableDelay, request);
}

void DisableObjectOnStart::Describe(Schema<DisableObjectOnStart>& schema) {
    schema.Field("utility", &DisableObjectOnStart::utility);
}

void DisableObjectOnStart::OnStart() {
    if (utility) utility->Disable();
}

void SetActiveDependingOnDevice::Describe(Schema<SetActiveDependingOnDevice>& schema) {
    schema.Field("activeOnIosDevice", &SetActiveDependingOnDevice::activeOnIosDevice)
        .Field("activeOnAndroidDevice", &SetActiveDependingOnDevice::activeOnAndroidDevice)
        .Field("destroyObject", &SetActiveDependingOnDevice::destroyObject);
}

void SetActiveDependingOnDevice::OnStart() {
    // Compares only the start of the name, so whatever follows it, such as a version, has no
    // effect.
    const bool isWanted = Device::OperatingSystem().starts_with("Android") ? activeOnAndroidDevice : activeOnIosDevice;
    if (!isWanted) destroyObject ? GetObject().Destroy() : GetObject().SetActive(false);
    Destroy();
}

void SetEnabledFalseOnStart::OnStart() {
    GetObject().SetActive(false);
}

void DestroyChildrenOnAwake::OnWake() {
    // Goes from the last child to the first, so that a removal cannot shift those still to come:
    // three children are taken as 2, 1, 0.
    for (int i = GetTransform().ChildCount(); i-- > 0;) DestroyObject(GetTransform().Child(i));
    Destroy();
}
