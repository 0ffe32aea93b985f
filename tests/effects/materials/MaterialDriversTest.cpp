/*
 * Checks the components that feed colours, cutoffs, offsets and other values to shaders. Tests
 * place a driver beside a renderer, start it from content or by a call, and read the result from
 * the renderer's own values, its shared material or the material asset. They also cover absent
 * renderers, tweens that replace each other, shared colour variables and calls set up in content.
 * Most use the plain engine fixture, but the seasonal ground colour takes its settings from the
 * game fixture.
 */
#include "effects/materials/Gradients.h"
#include "effects/materials/HueControllers.h"
#include "effects/materials/SandCastleShaderController.h"
#include "effects/materials/SetMaterialOffset.h"
#include "effects/materials/ShaderControllers.h"
#include "effects/materials/SkeletonColors.h"
#include "engine/content/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "framework/data/DataStonelay.h"
#include "framework/data/StonelaySettingsDataAsset.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};

class MaterialDrivers : public EngineFixture {
protected:
    // T selects which component is returned and adds nothing to the object. The doubled braces are
    // fmt escapes for single ones; braces inside the components argument are inserted as they are
    // and need no doubling. The name Thing reappears in an expected error message.
    template <class T = Renderer>
    T& With(std::string_view components) {
        return Spawn<T>(fmt::format("{{name: Thing, components: [{}]}}", components));
    }

    /// What the shader of the renderer beside the component would get.
    static Vec4 Value(const Component& component, std::string_view name) {
        const Renderer& renderer = *component.Get<Renderer>();
        // The renderer's own values override the material, so they are asked first. Without the
        // fallback, a property that no driver has written could not be read as its material
        // default.
        return renderer.Values().Has(name) ? renderer.Values().GetVector(name)
                                           : renderer.SharedMaterial()->GetVector(name);
    }
};

TEST_F(MaterialDrivers, EachWritesAValueThatItsShaderReads) {
    // Each row makes 0.25 the first component of the value, as a plain number or as the red of a
    // colour, so one check on x serves them all. It is exact in binary, which allows an exact
    // comparison. The Sway row also sets Speed, because a Delay alone is not written.
    const struct {
        const char* renderer;
        const char* material;
        const char* driver;
        const char* value;
    } cases[] = {
        {"SpriteRenderer", "Gradient2", "SetColorRendererController: {applyValuesOnStart: true, color: [0.25, 0, 0]}",
         "_Color"},
        {"SpriteRenderer", "ConeLight", "SpriteConeMaskController: {applyValuesOnStart: true, center: 0.25}",
         "_Center"},
        {"SpriteRenderer", "AddColor",
         "SpriteCustomSumShaderController: {applyValuesOnStart: true, color: [0.25, 0, 0]}", "_SumColor"},
        {"SpriteRenderer", "Grayscale", "SpriteGrayscaleShaderController: {effectAmount: 0.25}", "_EffectAmount"},
        {"SpriteRenderer", "Sway", "SpriteWaveDeformationController: {Speed: 1, Delay: 0.25}", "_Delay"},
        {"SpriteRenderer", "Cutout",
         "TransparentCutoutDoubleShaderController: {applyValuesOnStart: true, inversedCutoff: 0.25}", "_Cutoff2"},
        {"SpriteRenderer", "Tinted", "VectorWithTintShaderController: {setTintColor: true, tintColor: [0.25, 0, 0]}",
         "_Tint"},
        {"SpriteRenderer", "WaveAlpha", "WaveAlphaController: {applyValuesOnStart: true, alpha: 0.25}", "_GlobalAlpha"},
        {"SpriteRenderer", "Gradient2", "SpriteGradient: {endColor: [0.25, 0, 0]}", "_EndColor"},
        {"Image", "Gradient2", "SpriteGradient: {isUIImage: true, alpha: 0.25}", "_Alpha"},
        {"SpriteRenderer", "Gradient3",
         "SpritesGradientTripleShaderController: {useModular: false, colorMiddle: [0.25, 0, 0]}", "_CenterColor"},
        {"SpriteRenderer", "Gradient3",
         "TripleSpriteGradientModularShaderController: {useConstant: true, colorTopConstant: [0.25, 0, 0]}",
         "_TopColor"},
        {"MeshRenderer", "HueShift", "HueMeshRendererController: {setShaderValuesOnStart: true, valueCorrection: 0.25}",
         "_Value"},
        {"MeshRenderer", "Banner", "DeformationMeshController: {useSpriteTexture: true, bottomLocalPosition: 0.25}",
         "_StartPos"},
        {"SpriteRenderer", "BuildUp", "SandCastleShaderController: {yCastleAmount: 0.25}", "_YClip"},
        {"SpriteRenderer", "HoleFill", "FillTextureShaderController: {cutoff: 0.25}", "_CutoffY"},
        {"SkeletonAnimation", "FillColor", "SkeletonSetFilledMaterialValues: {phase: 0.25}", "_FillPhase"},
        {"SkeletonGraphic", "AddColor", "SkeletonSumColorShaderController: {color: [0.25, 0, 0]}", "_SumColor"},
    };
    for (const auto& test : cases) {
        const Renderer& renderer =
            With(fmt::format("{}: {{material: {}}}, {}", test.renderer, test.material, test.driver));
        Run(0.2f);
        EXPECT_EQ(Value(renderer, test.value).x, 0.25f) << test.driver;
        // A value can be stored under a name that the shader does not have, and the check above
        // would still pass. This one catches a misspelt property.
        EXPECT_TRUE(renderer.SharedMaterial()->shader->Declares(test.value)) << test.driver;
    }
}

TEST_F(MaterialDrivers, AMissingRendererIsNoFault) {
    // None of these components has a renderer beside it. The hue controller is told to write at
    // start, so that path runs without a target too.
    auto& offset = With<SetMaterialOffset>(
        "SetMaterialOffset: {}, VectorWithTintShaderController: {}, FillTextureShaderController: {}, SpriteGradient: "
        "{}, "
        "SL.CorrectSpritesDefault: {}, SandCastleShaderController: {}, HueSpriteController: {setShaderValuesOnStart: "
        "true}, "
        "SVGColorSubstitution: {}, SkeletonSetFilledMaterialValues: {}, WaveAlphaController: {}");
    offset.SetXOffset(1.0f);
    offset.TweenYOffset(0.0f, 1.0f, 0.1f, 0.0f);
    offset.Get<SpriteGradient>()->SetAlpha(0.5f);
    offset.Get<SandCastleShaderController>()->SetYPosition(0.0f);
    // The run outlasts the 0.1 s tween, so its updates and its end are both covered.
    Run(0.3f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Start-up stayed quiet, but an explicit UpdateShader call has to report the missing renderer
    // and name the object.
    offset.Get<WaveAlphaController>()->UpdateShader();
    EXPECT_TRUE(log.TakeError("ERROR! renderer not found for shader controller: Thing"));
}

TEST_F(MaterialDrivers, WritesBeforeTheStartArrive) {
    auto& gradient = With<SpriteGradient>("SpriteRenderer: {}, SpriteGradient: {}, SandCastleShaderController: {}");
    // No step has run since the spawn, so the setters cannot count on a renderer looked up at
    // start. They have to find it themselves, or these early values would be lost.
    gradient.SetColors(kRed, kBlack);
    gradient.Get<SandCastleShaderController>()->SetYPosition(0.5f);
    EXPECT_EQ(Value(gradient, "_Color"), Vec4(1, 0, 0, 1));
    EXPECT_EQ(Value(gradient, "_YClip").x, 0.5f);
}

TEST_F(MaterialDrivers, SecondaryRenderersKeepTheirOtherValues) {
    auto& main = Spawn<WaveAlphaController>(R"(
        name: Main
        components: [SpriteRenderer: {}, WaveAlphaController: {secondaryRenderers: [./Second]}]
        children: [{name: Second, components: [SpriteRenderer: {values: {_Hue: 3}}]}])");
    // The empty entry comes first, so a loop that stopped at it would never reach Second, which is
    // now at index 1.
    main.secondaryRenderers.insert(main.secondaryRenderers.begin(), nullptr);
    main.UpdateShader();
    EXPECT_EQ(Value(*main.secondaryRenderers[1], "_GlobalAlpha").x, 0.5f);
    // The alpha has to be added to the values that Second already holds. Replacing the whole set
    // would drop its hue of 3.
    EXPECT_EQ(Value(*main.secondaryRenderers[1], "_Hue").x, 3.0f);
    // Writing into the default material would pass the alpha on to every renderer that shares it.
    EXPECT_FALSE(Material::Default()->Has("_GlobalAlpha"));
}

TEST_F(MaterialDrivers, ANewDelayWaitsForAnotherChangeOfTheWave) {
    auto& wave =
        With<SpriteWaveDeformationController>("SpriteRenderer: {}, SpriteWaveDeformationController: {Delay: 2}");
    Step(2);
    // The delay of 2 from the content is not passed on by itself. It reaches the shader together
    // with the next change of another wave setting, here Speed.
    EXPECT_EQ(Value(wave, "_Delay").x, 0.0f);
    wave.Speed = 1.0f;
    Step();
    EXPECT_EQ(Value(wave, "_Delay").x, 2.0f);
}

TEST_F(MaterialDrivers, ASecondTweenTakesOverFromTheFirst) {
    auto& cone = With<SpriteConeMaskController>(
        "SpriteRenderer: {}, SpriteConeMaskController: {usingDefaultMaterial: true}, SetMaterialOffset: "
        "{m_textureName: _Level}");
    auto& offset = *cone.Get<SetMaterialOffset>();
    cone.AnimateAlpha(0.0f, 2.0f, 0.0f);
    offset.TweenYOffset(1.0f, -10.0f, 2.0f, 0.1f);
    // The start value applies at once, although the tween itself waits 0.1 s.
    EXPECT_EQ(offset.Offset().y, 1.0f);
    Run(0.5f);

    const float reached = offset.Offset().y;
    // The first fade still has 1.5 s to go. The run of 2 s below passes its planned end, so a fade
    // that had not been stopped would pull the alpha away from 0.9.
    cone.AnimateAlpha(0.9f, 0.2f, 0.0f);
    offset.TweenXOffset(3.0f, 0.2f, 0.0f);
    // Starting the X tween stops the Y tween where it is. Y keeps the height it reached and does
    // not go on to -10, while X has yet to move.
    EXPECT_EQ(offset.Offset(), Vec2(0.0f, reached));
    Run(2.0f);
    EXPECT_FLOAT_EQ(cone.Get<Renderer>()->GetAlpha(), 0.9f);
    EXPECT_EQ(offset.Offset(), Vec2(3.0f, reached));
}

TEST_F(MaterialDrivers, GradientsFollowSharedColours) {
    AddContent("TestSky.asset", "{type: PW.Modular.ColorVariable, InitialValue: '#0000FF'}");
    // Only the middle colour is tied to a variable, so TweenColor returns false for the top and
    // true for the middle.
    auto& triple = With<SpritesGradientTripleShaderController>(
        "SpriteRenderer: {}, SpritesGradientTripleShaderController: {middleColor: TestSky}");
    const auto& bound = With("SpriteRenderer: {}, SpriteGradientModular: {colorStart: TestSky, colorEnd: TestSky}");
    const auto& halfBound =
        With("SpriteRenderer: {}, SpritesGradientShaderController: {startColorVariable: TestSky, endColor: '#00FF00'}");

    using Position = SpritesGradientTripleShaderController::ColorPosition;
    EXPECT_FALSE(triple.TweenColor(kRed, Position::Top, 0.1f));
    EXPECT_TRUE(triple.TweenColor(kRed, Position::Middle, 0.1f));
    Run(0.3f);
    EXPECT_EQ(Value(triple, "_CenterColor"), Vec4(1, 0, 0, 1));
    // The tween changes the shared variable and not just one renderer, so another gradient tied to
    // TestSky turns red as well.
    EXPECT_EQ(Value(bound, "_EndColor"), Vec4(1, 0, 0, 1));
    // Here only the start has a variable and the end is a plain colour. Nothing is written for the
    // start, even after the variable has changed.
    EXPECT_FALSE(halfBound.Values().Has("_Color"));
}

TEST_F(MaterialDrivers, OnlyTheMeshControllerCopiesTheAlpha) {
    // The source has no renderer, so the copies must take their values from its fields and not
    // from a shader.
    const auto& source = With<HueSpriteController>("HueSpriteController: {hue: 0.5, alpha: 0.25}");
    auto& sprite = With<HueSpriteController>("SpriteRenderer: {}, HueSpriteController: {}");
    auto& mesh = With<HueMeshRendererController>("MeshRenderer: {}, HueMeshRendererController: {}");
    sprite.CopyFrom(source, true);
    mesh.CopyFrom(source, true);
    EXPECT_EQ(Value(sprite, "_Hue").x, 0.5f);
    // The sprite takes the hue but stays at an alpha of 1, while the mesh takes the 0.25 too. No
    // step runs in between, so CopyFrom has to write the values itself.
    EXPECT_EQ(Value(sprite, "_Alpha").x, 1.0f);
    EXPECT_EQ(Value(mesh, "_Alpha").x, 0.25f);
}

TEST_F(MaterialDrivers, WaterWrapsToItsStartAndKeepsItsHeight) {
    const auto water = Assets::Load<Material>("Water");
    water->SetTextureOffset("_ForegroundMask", {0.0f, 0.7f});
    // The component scrolls the material asset itself, so the test can watch the offset on the
    // material it loaded above.
    With<Component>("MoveWaterShaderOffset: {scrollSpeed: 24, sharedMaterials: [Water]}");
    Step(2);
    EXPECT_NEAR(water->GetTextureOffset("_ForegroundMask").x, 0.8f, 0.001f);
    Step();
    // Another step would carry x past 1. It goes back to exactly 0, not to the remainder, and the
    // height of 0.7 must survive both the scrolling and the wrap.
    EXPECT_EQ(water->GetTextureOffset("_ForegroundMask"), Vec2(0.0f, 0.7f));
}

TEST_F(MaterialDrivers, AFadeKeepsLaterTintsOnlyWhenAskedTo) {
    for (const bool updateColor : {false, true}) {
        auto& fader =
            With<BVL::SkeletonGraphicAlphaController>("SkeletonGraphic: {}, BVL.SkeletonGraphicAlphaController: {}");
        fader.updateColor = updateColor;
        // The tint comes after the spawn. Without updateColor the fade brings back the white from
        // before it; with updateColor it keeps the red and changes only the alpha.
        fader.Get<Renderer>()->SetColor(kRed);
        fader.SetAlpha(0.5f);
        Step();
        EXPECT_EQ(fader.Get<Renderer>()->GetColor(), (updateColor ? kRed : kWhite).WithAlpha(0.5f));
    }
}

TEST_F(MaterialDrivers, GroundColourNeedsTheSettings) {
    // This fixture provides no game settings, so the colour lookup fails and has to say so.
    With("SpriteRenderer: {}, SL.SetGroundColor: {isSprite: true}");
    Run(0.2f);
    EXPECT_TRUE(log.TakeError("something went wrong while getting colors"));
}

using GroundColor = GameFixture;

TEST_F(GroundColor, FollowsTheSeasonAndSparesTheDefaultMaterial) {
    auto& settings = *SL::Managers::DataStonelay::Instance()->gameData;
    settings.isChristmas = true;
    settings.christmasGroundColor = kRed;
    const auto& mesh =
        Spawn<Renderer>("{name: Ground, components: [MeshRenderer: {}, SL.SetGroundColor: {useSharedMaterial: true}]}");
    // With no renderer to colour, this object must not disturb the one above.
    Spawn("{name: Bare, components: [SL.SetGroundColor: {isSVGRenderer: true}]}");
    Run(0.2f);
    EXPECT_EQ(mesh.SharedMaterial()->GetColor("_Color"), kRed);
    // The mesh names no material, yet its shared one is red while the default stays white. It must
    // therefore have been given another material before the write, or everything drawn with the
    // default would be tinted.
    EXPECT_EQ(Material::Default()->GetColor("_Color"), kWhite);
}

TEST_F(MaterialDrivers, ContentStartsTweensWithAListOfValues) {
    const auto& original = With<PointerRelay>(
        "SpriteRenderer, TransparentCutoutDoubleShaderController, "
        "PointerRelay: {onClick: {target: ., call: TweenCutoff, with: [0.8, 2, Linear]}}");
    // The target "." has to mean the copy after cloning. If it still pointed at the original, the
    // copy's cutoff would not move.
    PointerRelay& copy = *Instantiate(&original);
    copy.onClick.Invoke();
    Run(1);
    // One second into a linear two-second tween from 0 to 0.8 gives 0.4.
    EXPECT_NEAR(Value(copy, "_Cutoff").x, 0.4f, 0.01f);

    With("SpriteRenderer, SpriteGradient, PointerRelay: {onClick: {target: ., call: TweenAlpha, with: [0]}}");
    // TweenAlpha needs two values and gets one. The error is there right after the spawn, before
    // any click.
    EXPECT_TRUE(log.TakeError("expected a list of 2"));
}

}  // namespace
