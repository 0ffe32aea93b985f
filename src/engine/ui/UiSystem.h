#pragma once

#include <array>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Canvas;
class EventSystem;

/// Keeps the canvases fitted to the screen, and turns touches into pointer events. Internal to the engine.
class UiSystem final : public System {
public:
    /// Returns a number that is greater with every call.
    int Add(Canvas& canvas) {
        m_canvases.push_back(&canvas);
        return ++m_canvasesAdded;
    }
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }
    void Add(EventSystem& events) { m_eventSystems.push_back(&events); }
    void Remove(EventSystem& events) { std::erase(m_eventSystems, &events); }

    /// Front to back, and valid until the next call.
    const std::vector<SceneObject*>& HitsAt(Vec2 point);
    SceneObject* HitAt(Vec2 point);
    bool HoldsFinger(int id) const;

    SceneObject* Selected() const { return m_selected; }
    void Select(SceneObject* object);

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isOnWidget = false;
    };

    SystemOrder Order() const override { return SystemOrder::Ui; }
    void OnFrameBegin() override;
    void OnLateUpdate() override { FitCanvases(); }

    void FitCanvases();
    void CollectWorldHits(Vec2 point);
    void Land(Finger& finger, const Touch& touch);
    void Move(Finger& finger, const Touch& touch);
    void Lift(Finger& finger, const Touch& touch);
    void TurnWheel();

    std::vector<Canvas*> m_canvases;
    int m_canvasesAdded = 0;
    std::vector<EventSystem*> m_eventSystems;
    std::array<Finger, Input::kMaxTouches> m_fingers;
    Ref<SceneObject> m_selected;
    std::vector<SceneObject*> m_hits;
    /// How many of the hits lie on canvases; the colliders of the world come after them.
    std::size_t m_widgetHits = 0;
};

}  // namespace engine
