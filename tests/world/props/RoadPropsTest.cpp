/*
 * Checks small roadside components: colour swaps, random spawners, timed removal, drifting
 * children and objects that are woken and hidden again. Each test spawns its objects from inline
 * YAML, advances simulated time with Step or Run, and reads the result from renderers, transforms
 * or references. Several checks come in pairs, one before and one after a delay, so the durations
 * between them are part of what is tested.
 */
#include "engine/render/Renderer.h"
#include "framework/data/DataStonelay.h"
#include "support/GameFixture.h"
#include "world/props/Housekeeping.h"
#include "world/props/SVGSwapColor.h"
#include "world/props/SwapColour.h"

using namespace engine;

namespace {

using RoadPropsTest = GameFixture;

constexpr Color kRed{1, 0, 0, 1};

TEST_F(RoadPropsTest, ASwapKeepsToTheColumnsThatExistAndFadesFromTheDrawing) {
    // The first palette has three new colours and the other three have two, so only columns 0 and
    // 1 exist in all of them.
    auto& swap = Spawn<SL::SVGSwapColor>(R"(
        components:
          - VectorRenderer: {graphic: road_bush}
          - SL.SVGSwapColor:
              colorsToChange:
                - {originalColor: "#000000", newColors: ["#FF0000", "#FFFFFF", "#00FF00"]}
                - &short {originalColor: "#111111", newColors: ["#FF0000", "#FFFFFF"]}
                - *short
                - *short)");
    // Looks at the first palette alone, the one whose third colour, green, must not turn up.
    const auto shown = [&] { return swap.Get<Renderer>()->ColorSubstitutions().at(0).newColor; };
    // Repeated because the chosen column may differ from call to call; currentIndex tells which
    // colour to expect.
    for (int i = 0; i < 20; ++i) {
        swap.UpdateColors(true, false);
        EXPECT_EQ(shown(), swap.currentIndex == 0 ? kRed : kWhite);
    }
    Step();
    // Index 7 is past the shared columns and must still end on one of them, here column 1, white.
    swap.UpdateColors(7, false);
    EXPECT_EQ(shown(), kWhite);

    swap.UpdateColors(0, true);
    // White was showing, yet the fade starts at black, the palette's originalColor, and reaches
    // red within the second.
    EXPECT_EQ(shown(), kBlack);
    Run(1.0f);
    EXPECT_EQ(shown(), kRed);
}

TEST_F(RoadPropsTest, WithoutPalettesASwapStartsWithItsBaseColours) {
    auto& swap = Spawn<SL::SwapColour>(
        "components: [VectorRenderer: {graphic: road_bush}, SL.SwapColour: {baseColors: ['#FF0000', '#000000']}]");
    // Taken by reference once, so the later reads see what the component has written since.
    const ValueBlock& values = swap.Get<Renderer>()->Values();
    Step();
    EXPECT_EQ(values.GetColor("_Color1"), kRed);

    swap.SwapColor({kWhite, kWhite}, true);
    Run(1.0f);
    // The second base colour is black, so green has climbed from 0 to 0.96 after one second.
    EXPECT_NEAR(values.GetColor("_Color2").g, 0.96f, 1e-4f);
}

TEST_F(RoadPropsTest, ChildrenTakeTheGroundsColour) {
    const auto renderers = Spawn(R"(
        components: [SL.SetChildColor: {isSprite: true, onlyFirst: true}]
        children: [components: [SpriteRenderer: {}], components: [SpriteRenderer: {}]])")
                               .GetAllInChildren<Renderer>();
    Step();
    EXPECT_EQ(renderers[0]->GetColor(), SL::Managers::DataStonelay::Instance()->gameData->GroundColor());
    // With onlyFirst set, the second sprite must keep its white.
    EXPECT_EQ(renderers[1]->GetColor(), kWhite);
}

TEST_F(RoadPropsTest, SpawnersPutOneCopyInTheirPlace) {
    // The template has a position of its own, which tells spawners that reset it from spawners
    // that keep it.
    AddContent("Stonelay/Gift.template", "{position: [5, 5], scale: 3}");
    AddContent("Gifts.asset", "{type: PW.Modular.StringListVariable, InitialValue: [Gift]}");
    // copiesAt lists the local x of each expected copy: 0 means the template's 5 was replaced, 5
    // means it was kept, and an empty list means no copy. The third case is empty because
    // loadFromResources is on while only events is filled.
    const struct {
        const char* component;
        std::vector<float> copiesAt;
    } cases[] = {
        {"SL.RandomEventObject: {events: [Gift.template]}", {0}},
        {"SL.RandomEventObject: {loadFromResources: true, eventsFromResources: [Gift]}", {0}},
        {"SL.RandomEventObject: {loadFromResources: true, events: [Gift.template]}", {}},
        {"Haulbrooks.SpawnRandomObjectFromStringPool: {pool: Gifts}", {5}},
    };
    for (const auto& [component, copiesAt] : cases) {
        // Doubled braces come out of fmt::format as single ones.
        const SceneObject& spawner = Spawn(fmt::format("{{position: [9, 9], components: [{}]}}", component));
        Step(5);
        std::vector<float> xs;
        // Local x leaves out the spawner's own position of 9.
        for (const Transform* copy : spawner.GetTransform().Children()) xs.push_back(copy->LocalPosition().x);
        EXPECT_EQ(xs, copiesAt) << component;
    }
}

TEST_F(RoadPropsTest, ObjectsGoAtOnceOrAfterTheirTimeAndChildrenDriftAndReturn) {
    // A Ref tests false once its object is destroyed, so it can be checked afterwards where a
    // plain reference could not.
    const Ref<SceneObject> helper = &Spawn("components: [SL.DestroyOnAwake: {}]");
    const Ref<SceneObject> puff = &Spawn("components: [SL.Deleteaftertime: {timer: 1.5}]");
    auto& belt = Spawn<ResetChildrenLocalPosition>(
        "{scale: 2, components: [MoveChildrenPosition: {}, ResetChildrenLocalPosition: {}], children: [position: [1, "
        "0]]}");
    const Transform& parcel = *belt.GetTransform().Child(0);
    Run(1.0f);
    // At 1 s the timer of 1.5 s is still running; at 2 s it has passed.
    EXPECT_TRUE(!helper && puff);
    // Local x 1 under scale 2 starts at world x 2. A drift of 5 in local units would have ended
    // near -8 instead of -3.
    EXPECT_NEAR(parcel.Position().x, 2.0f - 5.0f, 0.2f) << "in world units";
    Run(1.0f);
    EXPECT_FALSE(puff);
    belt.ResetLocalPosition();
    // The reset restores local x 1, which is world x 2 again.
    EXPECT_EQ(parcel.Position().x, 2.0f);
}

TEST_F(RoadPropsTest, HiddenObjectsWakeOnceAndHideAgain) {
    const auto& hidden = Spawn<ResetChildrenLocalPosition>(R"(
        components: [SL.EnableAndThenDisableObjectOnStart: {objectsToEnableAndDisable: [Hidden]}]
        children: [{name: Hidden, active: false, components: [ResetChildrenLocalPosition: {}]}])");
    Step();
    // The child starts inactive, so having woken while inactive now shows that it was switched on
    // in between.
    EXPECT_TRUE(hidden.HasWoken());
    EXPECT_FALSE(hidden.GetObject().IsActive());
}

}  // namespace
