#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

/// Adds one finger and the back key to a fixture. Points are pixels from the bottom left.
template <class Fixture>
class Fingers : public Fixture {
protected:
    /// The component of the active object with that name or path.
    template <class T>
    static T& Named(const std::string& path) {
        const engine::Ref<engine::SceneObject> object = engine::FindObject(path);
        return *engine::Ref<T>(object->Get<T>());
    }

    /// Lands on the first point and visits the others, one a frame.
    void Hold(const std::vector<engine::Vec2>& points) {
        engine::Input::Press(0, points.front());
        for (const engine::Vec2& point : points) {
            engine::Input::Move(0, point);
            this->Step();
        }
    }
    void Lift() {
        engine::Input::Release(0);
        this->Step();
    }
    void Tap(engine::Vec2 point) {
        Hold({point});
        Lift();
    }
    void Tap(const std::string& path) { Tap(Named<engine::UiRect>(path).ScreenCenter()); }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Hold({from, (from + to) / 2.0f, to});
        Lift();
    }
    void PressBack() {
        engine::Input::SetBackKey(true);
        engine::Input::SetBackKey(false);
        this->Step(2);
    }
};
