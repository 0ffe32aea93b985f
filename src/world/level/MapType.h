#pragma once

#include "engine/content/Asset.h"

namespace SL {

/// The recipe of a level: which kinds of block lie between its start and its end, and its work sites.
class MapType : public engine::Asset {
public:
    enum class MapBlock { Road, Minigame, Event, Paintshop };

    int carID = 0;
    int mapID = 0;                                    ///< -1 is the looping city.
    std::string assetSpecificPath = "Events/[CAR]/";  ///< The folder of its event blocks.
    std::vector<MapBlock> mapBlocks;
    bool needsPNJWithCache = true;  ///< The companion must have a load bed.
    /// Begins with the event at the start block's index instead of with the first.
    bool randomEventOrder = true;
    std::vector<std::string> eventBlocksPath;  ///< For the city, all of its blocks.

    static void Describe(engine::Schema<MapType>& schema);
    void OnVerify() const override;
};

/// A block with a sign that leads to a minigame.
struct MinigamePossibilities {
    int mapPosition = 1;
    std::string blockPath;

    static void Describe(engine::Schema<MinigamePossibilities>& schema);
};

}  // namespace SL
