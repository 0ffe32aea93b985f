#pragma once

namespace SL::Interfaces {

/// A component that can own a touch of the game's touch layer. It is found through a collider on, above or below its
/// object, and reads its touch through BVTouchInfo.
class IInteractable {
public:
    bool isInteractable = true;

    virtual void OnTouchBegan() {}
    /// Each physics step while the touch is held.
    virtual void OnTouchFixedUpdate() {}
    /// The finger left the screen, or the touch was taken away.
    virtual void OnTouchEnded() {}

    /// Whether a new touch is accepted.
    virtual bool IsInteractable() const { return isInteractable; }
    virtual void SetIsInteractable(bool value) { isInteractable = value; }

protected:
    ~IInteractable() = default;
};

}  // namespace SL::Interfaces
