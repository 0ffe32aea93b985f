/*
 * Tests how a level is put together from a recipe: a start block, the listed roads, events and
 * minigames, and an end block. Most tests assemble levels from small made-up blocks and compare
 * the names in order; the others open the real road scene to check its ground, its scenery and the
 * truck's place. The choice of car and map lives in shared data, which decides the recipe and
 * carries over between levels, so tests set it before each one that depends on it.
 */
#include "world/level/MapGenerator2.h"

#include <set>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Terrain.h"
#include "framework/constants/Layers.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "support/GameFixture.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanel.h"
#include "world/level/Roadside.h"

using namespace engine;
using SL::Managers::DataStonelay;
using testing::ElementsAre;
using Names = std::vector<std::string>;

namespace {

class MapGenerator2Test : public GameFixture {
protected:
    MapGenerator2Test() {
        for (const char* name : {"S0", "S1", "R0", "R1", "R2", "E0", "E1", "E2", "Z", "M0", "M1"}) {
            AddContent(fmt::format("Stonelay/Test/{}.template", name),
                       "children: [components: [BoxCollider: {size: [10, 1]}, SL.TerrainPlatPlain: {}]]");
        }
        // With its start and end blocks this gives seven in all, and the minigame comes at index
        // 3, where several tests look for it.
        AddRecipe("Shuffled", "carID: 0, mapID: 0, mapBlocks: [Road, Event, Minigame, Road, Event]");
        AddRecipe("Ordered", "carID: 3, mapID: 2, randomEventOrder: false, mapBlocks: [Event, Event]");
        Choose(0, 0);
    }

    void AddRecipe(const std::string& name, const std::string& fields) {
        AddContent(name + ".asset",
                   "{type: SL.MapType, assetSpecificPath: Test/, eventBlocksPath: [E0, E1, E2], " + fields + "}");
    }
    static DataStonelay& Data() { return *DataStonelay::Instance(); }
    static void Choose(int carID, int mapID) {
        Data().carID = carID;
        Data().mapID = mapID;
    }

    /// The names of the blocks of a level, which is then taken away again.
    Names Assemble(const std::function<void(SL::MapGenerator2&)>& adjust = [](auto&) {}) {
        auto& level = Spawn<SL::MapGenerator2>(R"(
            components:
              - SL.MapGenerator2:
                  assetRoadPath: Test/
                  assetMinigamePath: Test/
                  startBlocksPath: [S0, S1]
                  roadBlocksPath: [R0, R1, R2]
                  endBlocksPath: [Z]
                  genericMinigamePossibilities: [blockPath: M0, blockPath: M1]
                  maps: [Shuffled, Ordered])");
        // Comes before any simulated time, so the changed lists are the ones the level is built
        // from.
        adjust(level);
        // The truck's arrival marks a finished level. Running out of time is allowed, because one
        // test expects no level at all, and then the list of names is empty.
        RunUntil([&] { return level.car != nullptr; }, 1.0f);

        Names names;
        for (const Transform* block : level.GetTransform().Children()) {
            // Cuts off whatever follows an opening bracket, leaving the plain block name.
            names.push_back(block->Name().substr(0, block->Name().find('(')));
        }
        // The car is not taken away with the level, so it is destroyed separately.
        DestroyObject(level.car);
        DestroyObject(&level);
        Step();
        return names;
    }

    SL::MapGenerator2& OpenRoad(int carID, int mapID) {
        Choose(carID, mapID);
        SwitchTo(SL::Constants::Scenes::Road);
        EXPECT_TRUE(RunUntil([] { return DataStonelay::GetCar() != nullptr; }));
        // The extra second lets the truck come to rest on the ground before positions are checked.
        Run(1.0f);
        return *FindFirst<SL::MapGenerator2>();
    }
};

TEST_F(MapGenerator2Test, TheStartBlocksIndexAlsoPicksTheFirstRoadAndEvent) {
    std::set<Names> levels;
    for (int trip = 0; trip < 12; ++trip) {
        Names level = Assemble([](auto& generator) { generator.genericMinigamePossibilities.resize(1); });
        levels.insert(level);
    }
    // Two outcomes in twelve trips show that only the start block is left to chance: S0 leads to
    // road 0 and event 0, S1 to road 1 and event 1, and the second road and event are the next in
    // their lists.
    EXPECT_THAT(levels, ElementsAre(Names{"S0", "R0", "E0", "M0", "R1", "E1", "Z"},
                                    Names{"S1", "R1", "E1", "M0", "R2", "E2", "Z"}));

    const Names repeating = Assemble([](auto& generator) { generator.dontRepeatBlocks = false; });
    // Indices 1 and 4 are the two road blocks, which may be the same once repeats are allowed.
    EXPECT_EQ(repeating.at(1), repeating.at(4));

    Choose(3, 2);
    // Without the random order the events begin at E0, whichever start block was drawn.
    for (int trip = 0; trip < 4; ++trip) EXPECT_THAT(Assemble(), ElementsAre(testing::_, "E0", "E1", "Z"));
}

TEST_F(MapGenerator2Test, TheRoadTakesItsPanelsFromTheGateAndTheNextSceneGivesThemBack) {
    using Gate = SL::Managers::BlockingCanvasStonelayManager;
    const std::vector<CanvasGroup*> panels = {PW::UIManager::ForParentsTools()->canvasGroup,
                                              PW::UIManager::PopupTools()->PopupPanel()->parentCanvasGroup};
    const auto registeredPanels = [&] {
        return std::ranges::count_if(panels, [](CanvasGroup* panel) {
            return std::ranges::any_of(Gate::Instance()->uiPanels,
                                       [&](const CanvasGroup* known) { return known == panel; });
        });
    };
    ASSERT_EQ(registeredPanels(), 2);
    Assemble();
    // The level is already destroyed here and the panels are still missing, so it is the change of
    // scene that gives them back.
    EXPECT_EQ(registeredPanels(), 0);

    OpenRoad(0, 0);
    SwitchTo(kEmptyScene);
    EXPECT_EQ(registeredPanels(), 2) << "after a trip the parents' area and the popups shut the world as before";
}

TEST_F(MapGenerator2Test, AMinigameComesAgainOnlyWhenItWasEntered) {
    std::string last = Assemble().at(3);
    for (const bool wasEntered : {false, false, true, true, false, false, true}) {
        Data().firstEnteredMinigame = wasEntered;
        const std::string next = Assemble().at(3);
        // With two minigames, one that was not entered must give way to the other. Starting from
        // M0, this sequence gives M1, M0, M0, M0, M1, M0, M0.
        EXPECT_EQ(next == last, wasEntered);
        last = next;
    }
}

TEST_F(MapGenerator2Test, WithoutAChoiceTheMinigameIsThePizza) {
    const Names level = Assemble([](auto& generator) {
        generator.genericMinigamePossibilities.clear();
        generator.assetMinigamePath = "LD/Minigames/";
    });
    EXPECT_EQ(level.at(3), "MinigamePizza");
}

TEST_F(MapGenerator2Test, ABlockThatAListLacksIsLeftOut) {
    const Names level = Assemble([](auto& generator) {
        generator.startBlocksPath = {"S0"};
        generator.roadBlocksPath = {"R0"};
    });
    // The second road would be entry 1 of a list that has only entry 0. It is skipped with an
    // error, and the event after it still follows.
    EXPECT_THAT(level, ElementsAre("S0", "R0", "E0", testing::_, "E1", "Z"));
    EXPECT_TRUE(log.TakeError("has no entry 1"));
}

TEST_F(MapGenerator2Test, AnUnknownChoiceBecomesACraneTripAndQuitsOnlyWithoutOne) {
    // Repeated, because a replacement that was drawn at random could hit the right recipe once by
    // luck.
    for (int trip = 0; trip < 6; ++trip) {
        Choose(1, 7);
        EXPECT_EQ(Assemble().size(), 4u);
        EXPECT_TRUE(log.TakeError("setting car automatically"));
        EXPECT_EQ(std::pair(Data().carID, Data().mapID), std::pair(3, 2));
    }
    EXPECT_FALSE(Engine::Current().WantsToQuit());

    Choose(1, 7);
    // Removes the recipe for car 3 and map 2, the one to fall back on, so the level stays empty
    // and the game asks to quit.
    EXPECT_THAT(Assemble([](auto& generator) { generator.maps.pop_back(); }), testing::IsEmpty());
    EXPECT_TRUE(log.TakeError("setting car automatically"));
    EXPECT_TRUE(log.TakeError("Quitting Application"));
    EXPECT_TRUE(Engine::Current().WantsToQuit());
}

TEST_F(MapGenerator2Test, TheCityIsUnderATruckThatComesBackFarDownTheRoad) {
    for (const float x : {5050.0f, -3150.0f}) {
        Data().carPos = {x, 4, 0};
        Data().cameraPos = {x, 12, -10};
        const SL::MapGenerator2& level = OpenRoad(DataStonelay::kNone, 1);
        EXPECT_TRUE(Data().isMinigameMap);
        EXPECT_FALSE(DataStonelay::GetCar()->allowLifting);
        // The saved position is 4 high and the truck must settle near 3. Without ground this far
        // out it would have fallen away.
        EXPECT_NEAR(glm::distance(level.car->GetTransform().Position2D(), Vec2(x, 3)), 0, 1);
    }
}

TEST_F(MapGenerator2Test, EveryRecipeLaysAnUnbrokenRoadInItsDestinationsStyle) {
    for (int trip = 0; trip < 12; ++trip) {
        // Twelve trips cover each pairing of four cars with three maps once.
        const SL::MapGenerator2& level = OpenRoad(trip / 3, trip % 3);
        SCOPED_TRACE(level.SelectedMap()->Name());
        EXPECT_EQ(level.GetTransform().ChildCount(), std::ssize(level.SelectedMap()->mapBlocks) + 2);
        for (const Transform* block : level.GetTransform().Children()) {
            // Nothing comes before the first block, so it has no joint to check.
            if (block->SiblingIndex() == 0) continue;
            for (const float side : {-0.1f, 0.1f}) {
                // Looks down from just above the joint, 0.1 to either side, so a gap or a step at
                // the end of one block or the start of the next makes the ray miss.
                EXPECT_TRUE(Physics::Raycast(block->Position2D() + Vec2(side, 0.1f), {0, -1}, 0.2f,
                                             SL::Constants::Layers::GroundForWheelsMask))
                    << "at the start of " << block->Name();
            }
        }
        for (const SL::Roadside* side : level.GetAllInChildren<SL::Roadside>()) {
            EXPECT_EQ(side->destination->mapID, trip % 3);
        }
    }
}

TEST_F(MapGenerator2Test, WhatStandsByTheRoadIsDrawnBehindTheVehiclesOnIt) {
    Sortable vehicles;
    vehicles.SetSortingLayer("Player");
    for (int mapID = 0; mapID < 3; ++mapID) {
        const SL::MapGenerator2& level = OpenRoad(0, mapID);
        SCOPED_TRACE(level.SelectedMap()->Name());
        for (const SL::Roadside* side : level.GetAllInChildren<SL::Roadside>()) {
            for (const Renderer* look : side->GetAllInChildren<Renderer>(Inactive::Include)) {
                // Only the layers are compared, so sharing the vehicles' layer fails whatever the
                // order within it. Hidden parts are included, as they may be shown later.
                EXPECT_LT(look->SortingLayerRank(), vehicles.SortingLayerRank()) << look->GetObject().Name();
            }
        }
    }
}

TEST_F(MapGenerator2Test, BlocksBeforeASignAreEquallyLongSoThatTheWayBackFindsIt) {
    const auto lengths = [](const Names& blocks) {
        std::set<float> found;
        for (const std::string& name : blocks) {
            // Reads the length from the template itself, without spawning the block. Lengths are
            // collected as exact values, so even a tiny difference makes a second entry.
            found.insert(Assets::Load<Template>(name)->Root().GetInChildren<Terrain>(Inactive::Include)->Right());
        }
        return found.size();
    };
    for (const char* name : {"Quarry", "Farm", "Village"}) {
        const auto destination = Assets::Load<SL::Destination>(name);
        EXPECT_EQ(lengths(destination->startBlocksPath), 1u) << name;
        EXPECT_EQ(lengths(destination->roadBlocksPath), 1u) << name;
    }
}

}  // namespace
