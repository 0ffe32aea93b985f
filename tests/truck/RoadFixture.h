#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "support/GameFixture.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"

/// The running game with the road's camera on a 16:9 screen, to which a test adds ground and a truck.
class RoadFixture : public GameFixture {
protected:
    using Vec2 = engine::Vec2;

    RoadFixture() {
        engine::Screen::Resize(1280, 720);
        camera = &Spawn<SL::FollowCameraSL>("template: RoadCamera.template");
        PW::Constants::Cam::SetMain(camera->mainCam);
    }

    void AddGround(const std::string& points = "[[-500, 0], [5000, 0]]") {
        Spawn("{name: Ground, layer: GroundForWheels, components: [EdgeCollider: {points: " + points + "}]}");
    }
    /// At the origin, followed by the camera and at rest.
    void AddTruck(const std::string& name = "Grumo_Minigames") {
        car = &Spawn<SL::WheelJointCarMovement>("{template: " + name + ".template, position: [0, 3]}");
        camera->OnCarInitialized(&car->GetTransform());
        Run(3.0f);
    }

    static Vec2 At(float x, float y) { return engine::Screen::Size() * Vec2(x, y); }
    Vec2 PointOf(Vec2 world) const { return camera->mainCam->WorldToScreenPoint(world); }
    Vec2 TruckPosition() const { return car->GetTransform().Position2D(); }
    static SL::Managers::TouchManagerSL& Touches() { return *SL::Managers::TouchManagerSL::Instance(); }

    // Each waits until the game has taken the change in.
    void Press(Vec2 point, int finger = 0) {
        engine::Input::Press(finger, point);
        Step(3);
    }
    void Move(Vec2 point, int finger = 0) {
        engine::Input::Move(finger, point);
        Step(2);
    }
    void Release(int finger = 0) {
        engine::Input::Release(finger);
        Step(3);
    }

    engine::Ref<SL::FollowCameraSL> camera;
    engine::Ref<SL::WheelJointCarMovement> car;
};
