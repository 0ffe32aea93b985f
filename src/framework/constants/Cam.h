#pragma once

namespace engine {
class Camera;
}

namespace PW::Constants::Cam {

/// The main camera, looked up once and remembered until the scene changes. Null when the scene has none.
engine::Camera* Main();
void SetMain(engine::Camera* camera);

}  // namespace PW::Constants::Cam
