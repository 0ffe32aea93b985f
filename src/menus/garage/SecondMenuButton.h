#pragma once

#include "engine/core/Component.h"
#include "engine/render/Picture.h"
#include "engine/tween/TweenHandle.h"
#include "truck/touch/IInteractable.h"

namespace SL {

class PlaceObjectInScreenSpaceSL;
class SecondMenuCarSelector;

/// A button in the world of the second menu that starts the transformation. It takes no touches until something
/// makes it interactable.
class SecondMenuButton : public engine::Component, public Interfaces::IInteractable {
public:
    engine::AssetRef<engine::Picture> buttonActive;
    engine::AssetRef<engine::Picture> buttonPressed;
    float scaleBeepMultiplier = 1.1f;

    static void Describe(engine::Schema<SecondMenuButton>& schema);

    /// Stops the pulse and eases back to the resting scale.
    void CancelTween();
    void OnTouchBegan() override;
    void OnTouchEnded() override;

private:
    void OnStart() override;
    void Show(const engine::AssetRef<engine::Picture>& picture);
    void Pulse();
    void SlideAway();

    engine::Ref<SecondMenuCarSelector> m_selector;
    engine::Ref<PlaceObjectInScreenSpaceSL> m_placer;
    engine::Vec3 m_startScale{1.0f};
    engine::TweenHandle m_pulse;
};

}  // namespace SL
