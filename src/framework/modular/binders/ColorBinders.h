#pragma once

#include "engine/core/Component.h"
#include "framework/modular/Variables.h"

namespace engine {
class Button;
}

// Components that show a shared colour on their own object. Without the variable or the thing to colour they rest.

/// Once each time it is enabled, or with `update` every frame.
class ImageModularColor : public engine::Component {
public:
    engine::AssetRef<PW::Modular::ColorVariable> Color;
    bool update = false;

    static void Describe(engine::Schema<ImageModularColor>& schema);
    void SetColor();

private:
    void OnEnable() override { SetColor(); }
    void OnUpdate() override;
};

class RawImageModularColor : public ImageModularColor {};

/// Follows changes, counted from white: a white variable leaves the sprite its own colour.
class SpriteModularColor : public engine::Component {
public:
    engine::AssetRef<PW::Modular::ColorVariable> color;

    static void Describe(engine::Schema<SpriteModularColor>& schema);

private:
    void OnUpdate() override;

    engine::Color m_lastColor;
};

class CameraColorModular : public engine::Component {
public:
    engine::AssetRef<PW::Modular::ColorVariable> Color;

    static void Describe(engine::Schema<CameraColorModular>& schema);

private:
    void OnStart() override { Apply(); }
    void OnUpdate() override;
    void Apply();

    engine::Color m_lastColor;
};

/// Replaces those of a button's tints that it has a variable for.
class ButtonModularColor : public engine::Component {
public:
    /// By default its object's.
    engine::Ref<engine::Button> button;
    engine::AssetRef<PW::Modular::ColorVariable> normal, highlighted, pressed, disabled;
    engine::AssetRef<PW::Modular::FloatVariable> colorMultiplier, fadeDuration;

    static void Describe(engine::Schema<ButtonModularColor>& schema);
    void SetColors();

private:
    void OnEnable() override { SetColors(); }
};
