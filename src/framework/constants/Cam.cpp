/*
 * Keeps the main camera in a shared cache that is filled on demand.
 */
#include "framework/constants/Cam.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace PW::Constants::Cam {
namespace {

struct Cache {
    Ref<Camera> camera;
};

}  // namespace

Camera* Main() {
    Ref<Camera>& camera = Service<Cache>().camera;
    // While no camera is found, each call looks again.
    if (!camera) camera = Camera::Main();
    return camera;
}

void SetMain(Camera* camera) {
    // Null empties the cache, so the next Main looks the camera up.
    Service<Cache>().camera = camera;
}

}  // namespace PW::Constants::Cam
