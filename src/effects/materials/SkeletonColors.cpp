/*
 * Four independent components recolour a skeleton, each at a different level: a parameter of the
 * shared material, parameters of the renderer's own material, single slots, or the colour of the
 * whole graphic. All look up their target at the moment of use and do nothing when it is absent.
 * Most work is started from OnUpdate, by a changed value or a raised flag, and the actions allow
 * the same from outside.
 */
#include "effects/materials/SkeletonColors.h"

#include <utility>

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

using namespace engine;

namespace {

// Seconds between OnStart and the request for the first fill.
constexpr float kFillDelay = 0.1f;

}  // namespace

ENGINE_TYPE(SkeletonSumColorShaderController);
ENGINE_TYPE(SkeletonSetFilledMaterialValues);
ENGINE_TYPE(SkeletonSlotColorFilling);
ENGINE_TYPE(BVL::SkeletonGraphicAlphaController);

void SkeletonSumColorShaderController::Describe(Schema<SkeletonSumColorShaderController>& schema) {
    schema.Field("color", &SkeletonSumColorShaderController::color);
}

void SkeletonSumColorShaderController::OnUpdate() {
    // The new colour is remembered before the skeleton is looked up, so each change is tried once,
    // whether or not there is a skeleton.
    if (std::exchange(m_lastColor, color) == color) return;
    if (auto* skeleton = Get<SkeletonGraphic>()) {
        Log::Info("Debug", "updating the material of {}", Name());
        // The material is shared, so anything else drawn with it takes on the colour as well.
        skeleton->EditSharedMaterial().SetColor("_SumColor", color);
    }
}

void SkeletonSetFilledMaterialValues::Describe(Schema<SkeletonSetFilledMaterialValues>& schema) {
    using Self = SkeletonSetFilledMaterialValues;
    schema.Field("setOnStart", &Self::setOnStart)
        .Field("color", &Self::color)
        .Field("phase", &Self::phase)
        .Field("setValues", &Self::setValues)
        .Action("SetColorAndPhase", &Self::SetColorAndPhase)
        .Action("SetColor", &Self::SetColor)
        .Action("SetPhase", &Self::SetPhase);
}

void SkeletonSetFilledMaterialValues::OnStart() {
    Start(SetOnStartCR());
}

Routine SkeletonSetFilledMaterialValues::SetOnStartCR() {
    co_await Seconds(kFillDelay);
    // Only raises the flag; the next OnUpdate does the writing. With `setOnStart` off the flag
    // stays down and nothing is filled.
    setValues = setOnStart;
}

void SkeletonSetFilledMaterialValues::OnUpdate() {
    // Reading the flag also clears it, so one request writes the values once and not in every
    // frame.
    if (std::exchange(setValues, false)) SetColorAndPhase();
}

void SkeletonSetFilledMaterialValues::SetColorAndPhase() {
    SetColor();
    SetPhase();
}

void SkeletonSetFilledMaterialValues::SetColor() {
    if (auto* renderer = Get<Renderer>()) renderer->OwnMaterial().SetColor("_FillColor", color);
}

void SkeletonSetFilledMaterialValues::SetPhase() {
    if (auto* renderer = Get<Renderer>()) renderer->OwnMaterial().SetFloat("_FillPhase", phase);
}

void SkeletonSlotColorFilling::SlotNameAndColor::Describe(Schema<SlotNameAndColor>& schema) {
    schema.Field("slotName", &SlotNameAndColor::slotName).Field("color", &SlotNameAndColor::color);
}

void SkeletonSlotColorFilling::Describe(Schema<SkeletonSlotColorFilling>& schema) {
    schema.Field("update", &SkeletonSlotColorFilling::update)
        .Field("filledSlots", &SkeletonSlotColorFilling::filledSlots)
        .Action("UpdateSlotColors", &SkeletonSlotColorFilling::UpdateSlotColors);
}

void SkeletonSlotColorFilling::OnUpdate() {
    // While `update` is on, the colours are written again each frame, so edits to the list show at
    // once. While it is off, they are written only on enabling or through the action.
    if (update) UpdateSlotColors();
}

void SkeletonSlotColorFilling::UpdateSlotColors() {
    auto* skeleton = Get<SkeletonAnimation>();
    if (!skeleton) return;
    // Slots are set in list order, so if a name occurs twice the later entry wins.
    for (const SlotNameAndColor& slot : filledSlots) skeleton->SetSlotColor(slot.slotName, slot.color);
}

namespace BVL {

void SkeletonGraphicAlphaController::Describe(Schema<SkeletonGraphicAlphaController>& schema) {
    schema.Field("alpha", &SkeletonGraphicAlphaController::alpha)
        .Field("updateColor", &SkeletonGraphicAlphaController::updateColor)
        .Field("color", &SkeletonGraphicAlphaController::color)
        .Action("SetAlpha", &SkeletonGraphicAlphaController::SetAlpha);
}

void SkeletonGraphicAlphaController::OnEnable() {
    // Replaces whatever was entered in `color` with the skeleton's present colour, which later
    // fades build on.
    if (const auto* skeleton = Get<SkeletonGraphic>()) color = skeleton->GetColor();
}

void SkeletonGraphicAlphaController::OnUpdate() {
    // Compares with the last alpha written, which starts at 1.0, so a component left at full alpha
    // never touches the skeleton.
    if (alpha == m_lastAlpha) return;
    auto* skeleton = Get<SkeletonGraphic>();
    if (!skeleton) return;
    // Suppose the skeleton was red on enabling, has since turned blue, and `alpha` becomes 0.5.
    // With `updateColor` the result is blue at 0.5; without it the stored red returns at 0.5.
    color = (updateColor ? skeleton->GetColor() : color).WithAlpha(alpha);
    skeleton->SetColor(color);
    // Stored only after a successful write, so a change made while there is no skeleton is tried
    // again each frame.
    m_lastAlpha = alpha;
}

}  // namespace BVL
