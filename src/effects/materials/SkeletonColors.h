#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

/// Adds a colour to a skeleton in the UI, through its shared material.
class SkeletonSumColorShaderController : public engine::Component {
public:
    engine::Color color = engine::kClear;

    static void Describe(engine::Schema<SkeletonSumColorShaderController>& schema);

private:
    void OnUpdate() override;

    engine::Color m_lastColor = engine::kClear;
};

/// Floods a skeleton with one colour, as far as `phase` says.
class SkeletonSetFilledMaterialValues : public engine::Component {
public:
    bool setOnStart = true;
    engine::Color color;
    float phase = 0.0f;
    /// Set it to have both values written in the next frame.
    bool setValues = false;

    static void Describe(engine::Schema<SkeletonSetFilledMaterialValues>& schema);

    void SetColorAndPhase();
    void SetColor();
    void SetPhase();

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine SetOnStartCR();
};

/// Tints single slots of the skeleton on its object.
class SkeletonSlotColorFilling : public engine::Component {
public:
    struct SlotNameAndColor {
        std::string slotName;
        engine::Color color;

        static void Describe(engine::Schema<SlotNameAndColor>& schema);
    };

    bool update = false;
    std::vector<SlotNameAndColor> filledSlots;

    static void Describe(engine::Schema<SkeletonSlotColorFilling>& schema);

    void UpdateSlotColors();

private:
    void OnEnable() override { UpdateSlotColors(); }
    void OnUpdate() override;
};

namespace BVL {

/// Fades a skeleton in the UI.
class SkeletonGraphicAlphaController : public engine::Component {
public:
    float alpha = 1.0f;
    /// Keeps what else has changed the skeleton's colour since this was enabled.
    bool updateColor = false;
    engine::Color color;

    static void Describe(engine::Schema<SkeletonGraphicAlphaController>& schema);

    float GetAlpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    float m_lastAlpha = 1.0f;
};

}  // namespace BVL
