/*
 * Looks for DataStonelay once a frame and gives up after a fixed number of frames; callers must
 * end their own set-up on false.
 */
#include "minigames/paintshop/RunData.h"

#include "engine/core/Log.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

namespace SL {

Task<bool> WaitForRunData() {
    constexpr int kMostFrames = 2384;
    // Frames are counted, not seconds: about 40 s at 60 frames a second, 79 s at 30. If the data
    // is already there, no frame is lost.
    for (int frame = 0; frame < kMostFrames && !Managers::DataStonelay::Instance(); ++frame) co_await NextFrame();
    if (Managers::DataStonelay::Instance()) co_return true;

    Log::Error("Could not initialize scene!");
    if (auto* scenes = PW::ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(Constants::Scenes::TitleScreen, false, false, true, true);
    }
    co_return false;
}

}  // namespace SL
