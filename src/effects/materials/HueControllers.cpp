/*
 * Sends hue, saturation, value correction and alpha to the value block of one renderer. The
 * overloads with arguments store their values in the fields and then end in the SetShaderValues
 * without arguments, which writes all four. The subclasses decide which kind of renderer is looked
 * up. A field changed directly shows only after the next such call.
 */
#include "effects/materials/HueControllers.h"

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

ENGINE_TYPE(HueSpriteController);
ENGINE_TYPE(HueMeshRendererController);

void HueController::Describe(Schema<HueController>& schema) {
    schema.Field("hue", &HueController::hue)
        .Field("saturation", &HueController::saturation)
        .Field("valueCorrection", &HueController::valueCorrection)
        .Field("alpha", &HueController::alpha)
        .Field("setShaderValuesOnStart", &HueController::setShaderValuesOnStart)
        .Action(
            "SetShaderValues", +[](HueController& self, Vec3 shift) { self.SetShaderValues(shift); })
        .Action(
            "CopyFrom", +[](HueController& self, const HueSpriteController* other) {
                // A null source is ignored. CopyFrom is virtual, so a mesh controller also takes
                // the alpha through this action, and `true` shows the copy at once.
                if (other) self.CopyFrom(*other, true);
            });
}

void HueController::OnStart() {
    if (setShaderValuesOnStart) SetShaderValues();
}

void HueController::SetShaderValues() {
    Renderer* renderer = FindRenderer();
    // The fields keep their values even without a renderer, so a later call can still send them.
    if (!renderer) return;
    ValueBlock& values = renderer->Values();
    values.SetFloat("_Hue", hue);
    values.SetFloat("_Value", valueCorrection);
    values.SetFloat("_Saturation", saturation);
    values.SetFloat("_Alpha", alpha);
}

void HueController::SetShaderValues(float newHue, float newSaturation, float newValueCorrection) {
    hue = newHue;
    saturation = newSaturation;
    valueCorrection = newValueCorrection;
    SetShaderValues();
}

void HueController::CopyFrom(const HueSpriteController& hueController, bool update) {
    hue = hueController.hue;
    saturation = hueController.saturation;
    valueCorrection = hueController.valueCorrection;
    if (update) SetShaderValues();
}

void HueSpriteController::SetShaderValues(float newHue, float newSaturation, float newValueCorrection, float newAlpha) {
    // Has to come first, because the call below already writes alpha along with the other three.
    alpha = newAlpha;
    SetShaderValues(newHue, newSaturation, newValueCorrection);
}

Renderer* HueSpriteController::FindRenderer() const {
    return Get<SpriteRenderer>();
}

void HueMeshRendererController::CopyFrom(const HueSpriteController& hueController, bool update) {
    // Set before the base call, which writes to the shader when `update` is true and would
    // otherwise send the old alpha.
    alpha = hueController.alpha;
    HueController::CopyFrom(hueController, update);
}

Renderer* HueMeshRendererController::FindRenderer() const {
    return Get<MeshRenderer>();
}
