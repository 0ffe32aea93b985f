/*
 * Tests the platform at each enabling, so switching the object on again elsewhere hides it again.
 */
#include "truck/followers/SetActiveIfOSDeviceSL.h"

#include "engine/core/Core.h"
#include "engine/platform/Device.h"

ENGINE_TYPE(SL::SetActiveIfOSDeviceSL);

void SL::SetActiveIfOSDeviceSL::OnEnable() {
    if (!engine::Device::IsApple()) GetObject().SetActive(false);
}
