#pragma once

#include "engine/math/Color.h"
#include "world/level/BlockRow.h"
#include "world/level/Destination.h"
#include "world/level/MapType.h"

namespace SL {

class EndGameAnimationController;
class ParalaxLayer;
class WheelJointCarMovement;

/// The root of the road scene's level. It lays the blocks of the recipe for the chosen vehicle and destination, puts
/// the truck on them, and keeps the city's loop of blocks around the truck.
class MapGenerator2 : public engine::Component {
public:
    static constexpr char kTemplatesFolder[] = "Stonelay/";

    engine::Ref<engine::Transform> carStartPosition;
    std::string assetRoadPath = "LD/Road/";
    std::string assetMinigamePath = "LD/Minigames/";
    bool dontRepeatBlocks = true;
    std::vector<std::string> startBlocksPath;
    /// Taken in order from the index of the start block, so it needs that many to spare.
    std::vector<std::string> roadBlocksPath;
    std::vector<std::string> endBlocksPath;
    std::vector<MinigamePossibilities> genericMinigamePossibilities;
    std::vector<engine::AssetRef<MapType>> maps;
    engine::AssetRef<MapType> cityWithGamesMap;
    std::vector<engine::AssetRef<Destination>> destinations;

    engine::Ref<ParalaxLayer> farBackgroundGenerator;
    engine::Ref<ParalaxLayer> middleBackgroundGenerator;
    engine::Ref<ParalaxLayer> nearBacgkroundGenerator;
    engine::Color nearCityColor;
    std::vector<std::string> specialCityBackgroundsFront;

    // Filled in while the level is built.
    int selectedCarID = 0;
    int selectedMapID = 0;
    engine::Ref<engine::SceneObject> car;
    engine::Ref<engine::SceneObject> endBlock;
    engine::Ref<EndGameAnimationController> endingController;

    static void Describe(engine::Schema<MapGenerator2>& schema);

    /// Both are null until the assembly has started.
    const MapType* SelectedMap() const { return m_selectedMap.get(); }
    const engine::AssetRef<Destination>& SelectedDestination() const { return m_destination; }
    /// Of all blocks laid so far.
    float Length() const { return m_blocks.Length(); }

    /// Loads a block from a folder below `kTemplatesFolder` and lays it at the end of the road.
    engine::Routine InstantiateBlock(const std::string& blockName, const std::string& specificPath);
    /// Hands the truck to the camera and puts it on the road.
    void OnCarInstantiated(WheelJointCarMovement* carScript);
    /// One pass of keeping the city's loop around the truck.
    void UpdateBlocks(bool isGoingForward);

private:
    void OnStart() override { Start(AssembleCR()); }
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Routine AssembleCR();
    engine::AssetRef<MapType> ChooseRecipe();
    engine::AssetRef<MapType> ChooseAnyCraneRecipe() const;
    void AdoptDestination();
    void OnDataInitParallaxCallback();
    std::string ChooseMinigame() const;
    std::vector<std::string> PlanTrip() const;
    std::vector<std::string> PlanCity() const;
    engine::Routine LoadBlockCR(std::string address);
    void OnBlockAssetRetrieved(engine::SceneObject& blockTemplate);

    engine::Routine OnCarInstantiatedCR(engine::Ref<WheelJointCarMovement> carScript);
    void PlaceCar(WheelJointCarMovement& carScript);

    engine::AssetRef<MapType> m_selectedMap;
    engine::AssetRef<Destination> m_destination;
    BlockRow m_blocks;
    float m_timer = 0.0f;
    float m_lastTickPos = 0.0f;
};

}  // namespace SL
