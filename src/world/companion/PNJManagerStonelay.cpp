#include "world/companion/PNJManagerStonelay.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(SL::PNJManagerStonelay);

namespace SL {

void PNJ_Stonelay::Describe(Schema<PNJ_Stonelay>& schema) {
    schema.Field("carName", &PNJ_Stonelay::carName)
        .Field("carSize", &PNJ_Stonelay::carSize)
        .Field("hasCache", &PNJ_Stonelay::hasCache)
        .Field("carWithRemorque", &PNJ_Stonelay::carWithRemorque)
        .Field("onEnterScreenSound", &PNJ_Stonelay::onEnterScreenSound)
        .Field("onEventActionSound", &PNJ_Stonelay::onEventActionSound)
        .Field("onFinishEventSound", &PNJ_Stonelay::onFinishEventSound)
        .Field("onEndingEnterSound", &PNJ_Stonelay::onEndingEnterSound)
        .Field("onEndingFinishSound", &PNJ_Stonelay::onEndingFinishSound);
}

void PNJManagerStonelay::Describe(Schema<PNJManagerStonelay>& schema) {
    schema.Field("pnjs", &PNJManagerStonelay::pnjs)
        .Field("onEndingJumpSound", &PNJManagerStonelay::onEndingJumpSound)
        .Field("onEndingTouchGroundSound", &PNJManagerStonelay::onEndingTouchGroundSound);
}

const PNJ_Stonelay* PNJManagerStonelay::CurrentInfo() {
    return Instance() && Instance()->pnjInfo ? &*Instance()->pnjInfo : nullptr;
}

}  // namespace SL
