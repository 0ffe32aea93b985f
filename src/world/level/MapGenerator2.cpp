/*
 * Builds the road scene's level once, then looks after it. A routine waits for the shared data,
 * picks a recipe, lets the destination and the city replace lists of the scene, turns the recipe
 * into a plan of addresses, and loads and lays those blocks in order. Only then does it ask for
 * the truck, whose arrival sets up the camera and the truck's place. From there on, OnUpdate
 * recycles blocks in the city, while a trip's road stays as laid. DataStonelay brings in the
 * choices and the position to resume from, and takes back corrected choices and the current
 * minigame.
 */
#include "world/level/MapGenerator2.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/ending/EndGameAnimationController.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanel.h"
#include "world/parallax/ParalaxLayer.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::MapGenerator2);

namespace SL {
namespace {

using Names = std::vector<std::string>;

// The city shares its number with "nothing chosen", so a missing choice of map leads there too.
constexpr int kCity = DataStonelay::kNone;
constexpr char kPizzaBlock[] = "MinigamePizza";
constexpr char kPaintshopBlock[] = "Paintshop";

constexpr float kLoopPeriod = 0.25f;
/// A city block that begins further than this from the truck goes to the other end of the loop.
constexpr float kLoopReach = 90.0f;

// The result is used directly as an index, so the upper bound has to be exclusive. For an empty
// list no index is valid: callers either check for that first or pass the result to PlanBlock,
// which does.
template <class List>
int DrawIndex(const List& list) {
    return PW::DataManager::GetRandomRange(0, static_cast<int>(list.size()));
}

// The folder must end with a slash: "LD/Minigames/" and "Paintshop" give
// "Stonelay/LD/Minigames/Paintshop.template".
std::string BlockAddress(const std::string& folder, const std::string& name) {
    return MapGenerator2::kTemplatesFolder + folder + name + ".template";
}

/// Adds one of the listed blocks to the plan, unless the list is too short for that.
void PlanBlock(Names& plan, const std::string& folder, const Names& names, int index) {
    if (index < std::ssize(names)) {
        plan.push_back(BlockAddress(folder, names[index]));
    } else {
        Log::Error("A list of blocks in {} has no entry {}, so that block is left out", folder, index);
    }
}

// An empty replacement means "no change", which lets a destination override just some of the
// lists.
void Adopt(Names& names, const Names& replacement) {
    if (!replacement.empty()) names = replacement;
}

}  // namespace

void MapGenerator2::Describe(Schema<MapGenerator2>& schema) {
    // The list of minigames has no IsAddress here because MinigamePossibilities marks its
    // blockPath in its own schema.
    schema.Field("carStartPosition", &MapGenerator2::carStartPosition)
        .Field("assetRoadPath", &MapGenerator2::assetRoadPath)
        .Field("assetMinigamePath", &MapGenerator2::assetMinigamePath)
        .Field("dontRepeatBlocks", &MapGenerator2::dontRepeatBlocks)
        .Field("startBlocksPath", &MapGenerator2::startBlocksPath, IsAddress)
        .Field("roadBlocksPath", &MapGenerator2::roadBlocksPath, IsAddress)
        .Field("endBlocksPath", &MapGenerator2::endBlocksPath, IsAddress)
        .Field("genericMinigamePossibilities", &MapGenerator2::genericMinigamePossibilities)
        .Field("maps", &MapGenerator2::maps)
        .Field("cityWithGamesMap", &MapGenerator2::cityWithGamesMap)
        .Field("destinations", &MapGenerator2::destinations)
        .Field("farBackgroundGenerator", &MapGenerator2::farBackgroundGenerator)
        .Field("middleBackgroundGenerator", &MapGenerator2::middleBackgroundGenerator)
        .Field("nearBacgkroundGenerator", &MapGenerator2::nearBacgkroundGenerator)
        .Field("nearCityColor", &MapGenerator2::nearCityColor)
        .Field("specialCityBackgroundsFront", &MapGenerator2::specialCityBackgroundsFront, IsAddress);
}

Routine MapGenerator2::AssembleCR() {
    co_await Until([] { return DataStonelay::Instance() != nullptr; });
    m_selectedMap = ChooseRecipe();
    if (!m_selectedMap) {
        Log::Error("Something really really bad happened. Quitting Application");
        Engine::Current().Quit();
        co_return;
    }

    const bool isCity = m_selectedMap->mapID == kCity;
    DataStonelay::Instance()->isMinigameMap = isCity;
    // This comes before planning, because PlanTrip draws from the start, road and end lists that a
    // destination may replace.
    AdoptDestination();
    if (isCity) OnDataInitParallaxCallback();

    const Names plan = isCity ? PlanCity() : PlanTrip();
    // Each load is awaited before the next begins, since a block is laid where the previous ones
    // end. Loaded side by side, they would lie in the order of their arrival.
    for (const std::string& address : plan) co_await LoadBlockCR(address);
    DataStonelay::InstantiateCar({this, &MapGenerator2::OnCarInstantiated});
}

AssetRef<MapType> MapGenerator2::ChooseRecipe() {
    DataStonelay& data = *DataStonelay::Instance();
    // These two keep the choice as it came in; the corrections further down go to the shared data
    // only.
    selectedCarID = data.carID;
    selectedMapID = data.mapID;
    // Without a vehicle there is no trip to match, so the map is forced to the city whatever was
    // chosen.
    if (data.carID == DataStonelay::kNone) data.mapID = kCity;
    if (data.mapID == kCity) return cityWithGamesMap;

    for (const AssetRef<MapType>& map : maps) {
        if (map && map->carID == selectedCarID && map->mapID == selectedMapID) return map;
    }
    Log::Error("mapID or carID was not valid or empty, setting car automatically");
    return ChooseAnyCraneRecipe();
}

// Falls back to a random recipe among those for the crane and writes its numbers to the shared
// data, so that vehicle and destination agree with the blocks. Null, when no such recipe exists,
// makes AssembleCR quit.
AssetRef<MapType> MapGenerator2::ChooseAnyCraneRecipe() const {
    auto recipes = maps;
    std::erase_if(recipes, [](const auto& map) { return !map || map->carID != DataStonelay::kCrane; });
    if (recipes.empty()) return nullptr;

    const AssetRef<MapType> recipe = recipes[DrawIndex(recipes)];
    DataStonelay::Instance()->carID = recipe->carID;
    DataStonelay::Instance()->mapID = recipe->mapID;
    return recipe;
}

void MapGenerator2::AdoptDestination() {
    for (const AssetRef<Destination>& destination : destinations) {
        // The loop runs on after a match, so of several destinations with the same number the last
        // is used. With none, the scene's own lists stay in force.
        if (destination && destination->mapID == m_selectedMap->mapID) m_destination = destination;
    }
    if (!m_destination) return;

    Adopt(startBlocksPath, m_destination->startBlocksPath);
    Adopt(roadBlocksPath, m_destination->roadBlocksPath);
    Adopt(endBlocksPath, m_destination->endBlocksPath);
    if (farBackgroundGenerator) Adopt(farBackgroundGenerator->parallaxObjectsPath, m_destination->farPieces);
    if (middleBackgroundGenerator) Adopt(middleBackgroundGenerator->parallaxObjectsPath, m_destination->middlePieces);
    if (nearBacgkroundGenerator) Adopt(nearBacgkroundGenerator->parallaxObjectsPath, m_destination->nearPieces);
    if (Camera* camera = PW::Constants::Cam::Main())
        Instantiate(m_destination->sky, {.parent = &camera->GetTransform()});
}

void MapGenerator2::OnDataInitParallaxCallback() {
    if (!farBackgroundGenerator) return;
    // Runs after AdoptDestination, so the city's list has the last word over a destination's far
    // pieces.
    farBackgroundGenerator->parallaxObjectsPath = specialCityBackgroundsFront;
    if (nearBacgkroundGenerator) nearBacgkroundGenerator->SetColor(nearCityColor);
}

/// A child who comes back from a minigame finds its sign again; one who drove past it gets another.
std::string MapGenerator2::ChooseMinigame() const {
    const DataStonelay& data = *DataStonelay::Instance();
    const auto& games = genericMinigamePossibilities;
    auto choice = games.end();
    if (data.firstEnteredMinigame && !data.currentMinigamePath.empty()) {
        // A stored path that is no longer listed gives end(), which leads to the default below.
        choice = std::ranges::find(games, data.currentMinigamePath, &MinigamePossibilities::blockPath);
    } else if (!games.empty()) {
        choice = games.begin() + DrawIndex(games);
        // Moves on to the next sign if the draw hits the current one, and wraps round: with three
        // signs, a repeated index 2 becomes 0. A list of one gives the same sign again.
        if (choice->blockPath == data.currentMinigamePath && ++choice == games.end()) choice = games.begin();
    }

    if (choice == games.end()) {
        Log::Warning("Something went wrong selecting a minigame. Assigning pizza by default");
        return kPizzaBlock;
    }
    Log::Info("Player", "Minigame selected: {}", choice->blockPath);
    return choice->blockPath;
}

/// The addresses of the trip's blocks, from its start to its end.
Names MapGenerator2::PlanTrip() const {
    DataStonelay& data = *DataStonelay::Instance();
    // Stored before the blocks are planned, because the Minigame case reads it, and because
    // ChooseMinigame looks it up when the child returns.
    data.currentMinigamePath = ChooseMinigame();
    data.lastMapID = data.mapID;
    data.lastCarID = data.carID;

    const MapType& recipe = *m_selectedMap;
    // One draw sets several starting points. With start 2, the road blocks are taken from indices
    // 2, 3, 4 and so on, or from 2 each time if repeats are allowed. Events begin at 2 as well if
    // their order is random, otherwise at 0. The indices don't wrap round.
    const int start = DrawIndex(startBlocksPath);
    int road = start;
    int event = recipe.randomEventOrder ? start : 0;

    Names plan;
    PlanBlock(plan, assetRoadPath, startBlocksPath, start);
    for (const MapType::MapBlock kind : recipe.mapBlocks) {
        switch (kind) {
            case MapType::MapBlock::Road:
                PlanBlock(plan, assetRoadPath, roadBlocksPath, dontRepeatBlocks ? road++ : road);
                break;
            case MapType::MapBlock::Minigame:
                plan.push_back(BlockAddress(assetMinigamePath, data.currentMinigamePath));
                break;
            case MapType::MapBlock::Event:
                if (!recipe.randomEventOrder && event < std::ssize(recipe.eventBlocksPath)) {
                    Log::Info("Debug", "{}", recipe.eventBlocksPath[event]);
                    Log::Info("Debug", "{}", recipe.assetSpecificPath);
                }
                PlanBlock(plan, recipe.assetSpecificPath, recipe.eventBlocksPath, event++);
                break;
            case MapType::MapBlock::Paintshop:
                plan.push_back(BlockAddress(assetMinigamePath, kPaintshopBlock));
                break;
        }
    }
    PlanBlock(plan, assetRoadPath, endBlocksPath, DrawIndex(endBlocksPath));
    return plan;
}

// The city ignores the recipe's mapBlocks and takes each event block once, in the order listed.
Names MapGenerator2::PlanCity() const {
    Names plan;
    for (const std::string& name : m_selectedMap->eventBlocksPath) {
        plan.push_back(BlockAddress(m_selectedMap->assetSpecificPath, name));
    }
    return plan;
}

Routine MapGenerator2::InstantiateBlock(const std::string& blockName, const std::string& specificPath) {
    return LoadBlockCR(BlockAddress(specificPath, blockName));
}

// The address is taken by value because the routine is suspended while it loads, and the temporary
// string from InstantiateBlock is gone by then.
Routine MapGenerator2::LoadBlockCR(std::string address) {
    const PW::AssetAddressManager::OnTemplate place(this, &MapGenerator2::OnBlockAssetRetrieved);
    co_await PW::AssetAddressManager::LoadTemplateAsyncCR(address, place);
}

void MapGenerator2::OnBlockAssetRetrieved(SceneObject& blockTemplate) {
    SceneObject& block = m_blocks.PositionInstance(blockTemplate, GetTransform());
    // The block that contains the ending is recognised by its controller, not by its place in the
    // plan.
    if (auto* ending = block.GetInChildren<EndGameAnimationController>()) {
        endBlock = &block;
        endingController = ending;
    }
}

void MapGenerator2::OnCarInstantiated(WheelJointCarMovement* carScript) {
    // If no truck is passed in, the scene is searched for one.
    Start(OnCarInstantiatedCR(carScript ? carScript : FindFirst<WheelJointCarMovement>()));
}

Routine MapGenerator2::OnCarInstantiatedCR(Ref<WheelJointCarMovement> carScript) {
    if (!carScript) co_return;
    DataStonelay::Instance()->selectedCar = carScript;
    FollowCameraSL* camera = FollowCameraSL::OnMainCamera();
    if (!camera) camera = FindFirst<FollowCameraSL>();
    if (camera) camera->OnCarInitialized(&carScript->GetTransform());
    // Until this is set, OnUpdate returns at once, so no recycling can happen while the blocks are
    // still being laid.
    car = &carScript->GetObject();
    // At once, because a single physics step at the origin would leave it tangled in the ground.
    PlaceCar(*carScript);

    co_await NextFrame();
    if (auto* scenes = PW::ScenesManager::Instance()) scenes->StopLoadingAnimation();
}

void MapGenerator2::PlaceCar(WheelJointCarMovement& carScript) {
    const DataStonelay& data = *DataStonelay::Instance();
    // A stored position of exactly zero means that there is none. The truck then goes to the start
    // marker, or to zero if the scene has no marker.
    const bool isComingBack = data.carPos != Vec3(0.0f);
    const Vec3 start = isComingBack || !carStartPosition ? data.carPos : carStartPosition->Position();
    carScript.GetTransform().SetPosition(start);
    if (!data.isMinigameMap) return;

    // The way back from a minigame may be many loops down the road.
    m_blocks.CenterOn(start.x);
    // Otherwise the first pass would compare with 0 and take a truck at a negative x for one that
    // drives backwards.
    m_lastTickPos = start.x;
    carScript.allowLifting = false;
}

/// The parents' area and the popups leave the gate with the road. The per-game manager registers them again once the
/// next scene has loaded.
void MapGenerator2::OnDestroy() {
    using Gate = Managers::BlockingCanvasStonelayManager;
    if (const auto* area = PW::UIManager::ForParentsTools()) Gate::RemovePanel(area->canvasGroup);
    const auto* popups = PW::UIManager::PopupTools();
    if (popups && popups->PopupPanel()) Gate::RemovePanel(popups->PopupPanel()->parentCanvasGroup);
}

void MapGenerator2::OnUpdate() {
    if (!car || !DataStonelay::Instance()->isMinigameMap) return;
    m_timer += Time::Delta();
    if (m_timer <= kLoopPeriod) return;

    const float x = car->GetTransform().Position().x;
    if (auto* scenes = PW::ScenesManager::Instance(); scenes && x > BlockRow::kFarthestX) {
        scenes->FadeAndLoadSceneAddressed(Constants::Scenes::Road);
    }
    // The comparison is strict, so a truck that stands still counts as going backwards. It has to
    // come before the line that stores the new position.
    UpdateBlocks(x > m_lastTickPos);
    m_lastTickPos = x;
    m_timer = 0.0f;
}

// With the truck at 500, going forward moves blocks that begin left of 410 to the front, and going
// backwards moves those that begin right of 590 to the back. BlockRow leaves a block alone while
// the camera can see it.
void MapGenerator2::UpdateBlocks(bool isGoingForward) {
    if (!car) return;
    const float x = car->GetTransform().Position().x;
    if (isGoingForward) {
        m_blocks.RecycleBehind(x - kLoopReach);
    } else {
        m_blocks.RecycleAhead(x + kLoopReach);
    }
}

}  // namespace SL
