#pragma once

#include <span>

#include "truck/touch/TouchInfoSL.h"

/// How interactables read, claim, hand over and give up touches. An owner's touch is the first one listed for it.
/// A transform stands for the interactable on its own object. Without a touch manager there are no touches.
namespace SL::Interfaces::BVTouchInfo {

/// All listed touches, free and owned. Valid until the next frame.
std::span<const TouchInfoPtr> CurrentTouches();

/// On the object itself, else above it, else below it.
IInteractable* GetInteractable(const engine::Transform& transform);

TouchInfoPtr GetCurrentInfo(const IInteractable* interactable);
inline TouchInfoPtr GetCurrentTouchInfo(const IInteractable* interactable) {
    return GetCurrentInfo(interactable);
}
TouchInfoPtr GetCurrentTouchInfo(const engine::Transform& transform);

/// In the world, or in pixels. Zero, with a line in the log, when no touch is held.
engine::Vec3 GetCurrentTouchPosition(const IInteractable* interactable, bool inScreenPosition = false);
engine::Vec3 GetCurrentTouchPosition(const engine::Transform& transform, bool inScreenPosition = false);
/// -1 when no touch is held.
int GetCurrentTouchID(const engine::Transform& transform);

/// Claims the first free touch that is nearer to the transform than `distanceToCheck` times its local x scale.
TouchInfoPtr AssignTouchAccordingToDistance(IInteractable* interactable, const engine::Transform& transform,
                                            float distanceToCheck, bool autocallOnTouchBegan,
                                            bool useTouchThatMovesCar);
TouchInfoPtr AssignTouchAccordingToDistance(const engine::Transform& transform, float distanceToCheck,
                                            bool autocallOnTouchBegan, bool useTouchThatMovesCar);

/// Frees the touch, which stays listed. False when there was none.
bool ForceTouchEnd(const engine::Transform& transform, bool callOnTouchEnd);

/// Hands the touch over and tells the new owner; `forceEndFirst` tells the old one. Null when nothing was handed over.
TouchInfoPtr AssignTouchToNewInteractable(const engine::Transform& transform, IInteractable* newInteractable,
                                          bool forceEndFirst);

}  // namespace SL::Interfaces::BVTouchInfo
