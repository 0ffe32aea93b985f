#pragma once

#include <optional>

#include "framework/Singleton.h"
#include "sound/SoundName.h"

namespace SL {

/// Describes one companion vehicle.
struct PNJ_Stonelay {
    std::string carName;  ///< Of its template.
    float carSize = 1.3f;
    bool hasCache = false;         ///< It has a load bed for dirt.
    bool carWithRemorque = false;  ///< That load bed is a trailer.
    SoundName onEnterScreenSound;
    SoundName onEventActionSound;
    SoundName onFinishEventSound;
    SoundName onEndingEnterSound;
    SoundName onEndingFinishSound;

    static void Describe(engine::Schema<PNJ_Stonelay>& schema);
};

/// Knows the companions, and which of them comes along on this trip.
class PNJManagerStonelay : public Singleton<PNJManagerStonelay> {
public:
    std::vector<PNJ_Stonelay> pnjs;
    SoundName onEndingJumpSound;
    SoundName onEndingTouchGroundSound;
    std::optional<PNJ_Stonelay> pnjInfo;  ///< The chosen one.

    static void Describe(engine::Schema<PNJManagerStonelay>& schema);

    /// Null without a manager, and until a companion is chosen.
    static const PNJ_Stonelay* CurrentInfo();
};

}  // namespace SL
