#pragma once

#include <span>
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

/// Small things that panels do all the time. Each does nothing to a part that is missing.
namespace UiTools {

using Buttons = std::span<const engine::Ref<engine::Button>>;

void SetKey(engine::Label* label, const std::string& key);
void SetText(engine::Label* label, const std::string& text);
/// The first label on or below the button.
engine::Label* CaptionOf(const engine::Button* button);

void Listen(engine::Button* button, engine::Callback<> listener);
void Listen(Buttons buttons, const engine::Callback<>& listener);
/// Replaces what code had the button do.
void Rebind(engine::Button* button, engine::Callback<> listener);
/// Shows the button with a caption and a new action. An empty key leaves the caption alone.
void Offer(engine::Button* button, const std::string& captionKey, engine::Callback<> listener);
void SetInteractable(Buttons buttons, bool isInteractable);

void SetScale(engine::Transform* transform, float scale);
void SetAngle(engine::Transform* transform, float degrees);

}  // namespace UiTools
