/*
 * Holds colour shift values for a renderer, with one component for sprites and one for meshes.
 * Both can copy from a sprite controller, which lets a mesh match a sprite.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Renderer;
}

class HueSpriteController;

/// Shifts the hue, saturation and brightness of the renderer on its object.
class HueController : public engine::Component {
public:
    float hue = 0.0f;  ///< In turns.
    float saturation = 1.0f;
    float valueCorrection = 0.0f;
    float alpha = 1.0f;
    // When false, the renderer keeps its own values until SetShaderValues, or CopyFrom with
    // `update`, is called.
    bool setShaderValuesOnStart = false;

    static void Describe(engine::Schema<HueController>& schema);

    void SetShaderValues();
    void SetShaderValues(float newHue, float newSaturation, float newValueCorrection);
    // x is the hue, y the saturation and z the value correction; the alpha stays as it is.
    void SetShaderValues(engine::Vec3 shift) { SetShaderValues(shift.x, shift.y, shift.z); }
    /// Takes all but the alpha.
    virtual void CopyFrom(const HueSpriteController& hueController, bool update);

private:
    void OnStart() override;
    // May return null, in which case values are stored but not written.
    virtual engine::Renderer* FindRenderer() const = 0;
};

// The using declaration is needed because the overloads declared here would otherwise hide those
// of the base.
class HueSpriteController : public HueController {
public:
    using HueController::SetShaderValues;
    void SetShaderValues(float newHue, float newSaturation, float newValueCorrection, float newAlpha);
    void SetShaderValues(engine::Vec4 shift) { SetShaderValues(shift.x, shift.y, shift.z, shift.w); }

private:
    engine::Renderer* FindRenderer() const override;
};

class HueMeshRendererController : public HueController {
public:
    /// Takes the alpha too.
    void CopyFrom(const HueSpriteController& hueController, bool update) override;

private:
    engine::Renderer* FindRenderer() const override;
};
