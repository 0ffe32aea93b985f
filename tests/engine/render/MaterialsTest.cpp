/*
 * Checks that setting any listed material value visibly changes a drawn picture. One striped
 * sprite is shown with the materials in turn, time stands still, and frames from before and after
 * a value is set are compared.
 */
#include "engine/content/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DrawingFixture.h"

using namespace engine;

namespace {

using Materials = DrawingFixture;

struct Case {
    // Name of the material asset to load.
    const char* material;
    // Set in this order, so _FillColor, for one, is tried with _FillPhase already set.
    std::vector<const char*> values;
};

const Case kCases[] = {
    {"AddColor", {"_SumColor"}},
    {"Banner", {"_Amplitude", "_Color", "_MainTex_ST"}},
    {"BuildUp", {"_YClip"}},
    {"ConeLight", {"_Alpha", "_Center"}},
    {"Cutout", {"_Cutoff", "_Cutoff2"}},
    {"DirtPile", {"_Diffusecolor"}},
    {"FillColor", {"_FillPhase", "_FillColor"}},
    {"Gradient2", {"_Color", "_EndColor", "_Alpha"}},
    {"Gradient3", {"_TopColor", "_CenterColor", "_BottomColor", "_Alpha"}},
    {"Grayscale", {"_EffectAmount"}},
    {"GrumoPalette",
     {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5", "_Color6", "_Color7", "_Color8", "_Color9", "_Color10",
      "_Color11"}},
    {"HoleFill", {"_CutoffY", "_Color2"}},
    {"HueShift", {"_Hue", "_Saturation", "_Value", "_Alpha"}},
    {"LiquidGround", {"_Color"}},
    {"LoadingReveal", {"_MaskValue"}},
    {"Soup", {"_Level_ST"}},
    {"Sway", {"_Amplitude", "_Speed", "_Frequency", "_StartPos", "_Delay", "_Color", "_CustomColor"}},
    {"Tinted", {"_Color", "_Tint"}},
    {"Water", {"_ForegroundMask_ST"}},
    {"WaveAlpha", {"_GlobalAlpha"}},
};

/// Each value stays set, so that the later ones of a case can build on the earlier.
TEST_F(Materials, EveryValueChangesThePicture) {
    // A material that swaps palette colours needs those very colours in the picture, so there is a
    // stripe for each palette entry. Eleven stripes of 28 fill the width of 308, from -154 to 154.
    std::string stripes;
    int x = -154;
    for (const Color& color : Assets::Load<Material>("GrumoPalette")->palette) {
        stripes += fmt::format(R"(<rect x="{}" y="-154" width="28" height="308" fill="#{:02X}{:02X}{:02X}"/>)", x,
                               RoundToInt(color.r * 255), RoundToInt(color.g * 255), RoundToInt(color.b * 255));
        x += 28;
    }
    AddDrawing("test_stripes", stripes, 308);
    auto& sprite = Spawn<SpriteRenderer>("{name: Stripes, components: [SpriteRenderer: {sprite: test_stripes}]}");
    // Time first moves on from zero, so that values which scale it can have an effect, and is then
    // stopped so that two frames can be equal.
    Run(1.0f);
    Time::SetScale(0.0f);

    for (const Case& test : kCases) {
        sprite.SetSharedMaterial(Assets::Load<Material>(test.material));
        sprite.Values().Clear();
        for (const char* value : test.values) {
            const Pixels before = Draw();
            // Ends the test at once, for if the picture moves by itself, a later difference proves
            // nothing about the value.
            ASSERT_EQ(CountDifferences(before, Draw(), 0), 0) << test.material << " changes by itself";
            sprite.Values().SetVector(value, {0.25f, 0.1f, 0.6f, 0.9f});
            EXPECT_GT(CountDifferences(before, Draw()), 100) << test.material << ' ' << value;
        }
    }
}

}  // namespace
