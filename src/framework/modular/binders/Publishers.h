/*
 * Declares the components that feed shared variables from a click, a slider or a transform. Each
 * holds references to the variables it writes, and its writing method can also be run as an
 * action.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/modular/Variables.h"

// Components that write what their own object does into a shared variable.

class SetModularBoolValueOnClick : public engine::Component {
public:
    engine::AssetRef<PW::Modular::BoolVariable> boolVariable;
    bool value = true;
    /// Flips the variable instead.
    bool inverseValue = false;
    // Also moves the value that Reset comes back to; with inverseValue that is the flipped one.
    bool setAlsoInitialValue = false;

    static void Describe(engine::Schema<SetModularBoolValueOnClick>& schema);
    void SetValue();

private:
    void OnStart() override;
};

class SetModularColorSlider : public engine::Component {
public:
    engine::AssetRef<PW::Modular::ColorVariable> modularColor;
    /// At 0 and at 1.
    engine::Color color1 = engine::kWhite;
    engine::Color color2 = engine::kBlack;
    // When on, each slider change overwrites InitialValue as well, so Reset gives the last mix.
    bool setInitialValue = false;

    static void Describe(engine::Schema<SetModularColorSlider>& schema);
    void SetValue(float share);

private:
    void OnStart() override;
};

class SetModularPositionSameAsTransform : public engine::Component {
public:
    bool setOnAwake = true;
    bool update = true;
    bool useLocalPos = false;
    engine::AssetRef<PW::Modular::Vector3Variable> position;
    /// Written only when there is no `position`.
    engine::AssetRef<PW::Modular::Vector2Variable> positionV2;

    static void Describe(engine::Schema<SetModularPositionSameAsTransform>& schema);
    void Set();

private:
    void OnWake() override;
    void OnUpdate() override;
};
