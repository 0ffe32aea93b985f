/*
 * Copies shared colours onto an image, sprite, camera or button. The image is coloured when
 * enabled or, with its flag on, each frame; the sprite and the camera compare the variable each
 * frame with the colour they last applied and write only on a change. The button's tints are set
 * when the component is enabled or through SetColors, so a later change to a variable does not
 * show by itself.
 */
#include "framework/modular/binders/ColorBinders.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

using namespace engine;

ENGINE_TYPE(ImageModularColor);
ENGINE_TYPE(RawImageModularColor);
ENGINE_TYPE(SpriteModularColor);
ENGINE_TYPE(CameraColorModular);
ENGINE_TYPE(ButtonModularColor);

void ImageModularColor::Describe(Schema<ImageModularColor>& schema) {
    schema.Field("Color", &ImageModularColor::Color)
        .Field("update", &ImageModularColor::update)
        .Action("SetColor", &ImageModularColor::SetColor);
}

void ImageModularColor::OnUpdate() {
    if (update) SetColor();
}

void ImageModularColor::SetColor() {
    if (Widget* image = Get<Widget>(); image && Color) image->SetColor(Color->color());
}

void SpriteModularColor::Describe(Schema<SpriteModularColor>& schema) {
    schema.Field("color", &SpriteModularColor::color);
}

void SpriteModularColor::OnUpdate() {
    if (!color || color->color() == m_lastColor) return;
    // The colour is remembered only once a Renderer is there to take it, so without one the next
    // frame tries again.
    if (Renderer* sprite = Get<Renderer>()) sprite->SetColor(m_lastColor = color->color());
}

void CameraColorModular::Describe(Schema<CameraColorModular>& schema) {
    schema.Field("Color", &CameraColorModular::Color);
}

void CameraColorModular::OnUpdate() {
    if (Color && Color->color() != m_lastColor) Apply();
}

void CameraColorModular::Apply() {
    // Runs at the start without a comparison, so the background takes the variable's colour even
    // if that equals the initial m_lastColor.
    if (Camera* camera = Get<Camera>(); camera && Color) camera->background = m_lastColor = Color->color();
}

void ButtonModularColor::Describe(Schema<ButtonModularColor>& schema) {
    schema.Field("button", &ButtonModularColor::button)
        .Field("normal", &ButtonModularColor::normal)
        .Field("highlighted", &ButtonModularColor::highlighted)
        .Field("pressed", &ButtonModularColor::pressed)
        .Field("disabled", &ButtonModularColor::disabled)
        .Field("colorMultiplier", &ButtonModularColor::colorMultiplier)
        .Field("fadeDuration", &ButtonModularColor::fadeDuration)
        .Action("SetColors", &ButtonModularColor::SetColors);
}

void ButtonModularColor::SetColors() {
    // Once found, the button is kept for later calls.
    if (!button) button = Get<Button>();
    if (!button) return;
    ControlColors& colors = button->colors;
    // The selected tint has no variable of its own and follows normal.
    if (normal) colors.normal = colors.selected = normal->value();
    if (highlighted) colors.highlighted = highlighted->value();
    if (pressed) colors.pressed = pressed->value();
    if (disabled) colors.disabled = disabled->value();
    if (colorMultiplier) colors.multiplier = colorMultiplier->value();
    if (fadeDuration) colors.fadeTime = fadeDuration->value();
}
