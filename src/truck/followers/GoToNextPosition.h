#pragma once

#include "engine/core/Component.h"
#include "sound/SoundString.h"

/// Makes an object hop from waypoint to waypoint, one hop for each GoNext.
class GoToNextPosition final : public engine::Component {
public:
    engine::Ref<engine::Transform> movingTransform;
    engine::Ref<engine::Transform> positionsParent;  ///< Its children are the waypoints.
    SoundString soundToPlay;                         ///< A loop that rises during the hop.
    int startIndex = 0;
    float tweenTime = 1.0f;

    static void Describe(engine::Schema<GoToNextPosition>& schema);
    /// Ignored during a hop.
    void GoNext();
    void AllowTrue() { m_allow = true; }

private:
    void OnStart() override;
    engine::Routine PlayHopSoundCR();

    int m_currentIndex = 0;
    bool m_allow = false;
};
