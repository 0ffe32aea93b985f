/*
 * Moves an object round a ring of waypoints, one tween per GoNext. A flag bars further calls from
 * the start of a hop until its tween completes, and it is first raised by a successful OnStart, so
 * a badly set up object never hops.
 */
#include "truck/followers/GoToNextPosition.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(GoToNextPosition);

void GoToNextPosition::Describe(Schema<GoToNextPosition>& schema) {
    schema.Field("movingTransform", &GoToNextPosition::movingTransform)
        .Field("positionsParent", &GoToNextPosition::positionsParent)
        .Field("soundToPlay", &GoToNextPosition::soundToPlay)
        .Field("startIndex", &GoToNextPosition::startIndex)
        .Field("tweenTime", &GoToNextPosition::tweenTime)
        .Action("GoNext", &GoToNextPosition::GoNext);
}

void GoToNextPosition::OnStart() {
    const Transform* start = positionsParent ? positionsParent->Child(startIndex) : nullptr;
    if (!start || !movingTransform) {
        return Log::Error("{} has nothing to move, or no waypoint {}", GetObject().Path(), startIndex);
    }
    // Must come before the start position is read, as the waypoints move with their parent. GoNext
    // uses their local positions as the object's own, which fits if both share a parent and the
    // waypoints' parent is neither turned nor scaled.
    positionsParent->SetLocalPosition(Vec3(0.0f));
    movingTransform->SetPosition(start->Position());
    m_currentIndex = startIndex;
    AllowTrue();
}

void GoToNextPosition::GoNext() {
    if (!m_allow || !positionsParent || positionsParent->ChildCount() == 0) return;
    m_allow = false;
    // With four waypoints, 3 is followed by 0.
    m_currentIndex = (m_currentIndex + 1) % positionsParent->ChildCount();
    Tweens::LocalMove(movingTransform, positionsParent->Child(m_currentIndex)->LocalPosition(), tweenTime)
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, &GoToNextPosition::AllowTrue});
    if (soundToPlay.IsValid()) StartTask(PlayHopSoundCR());
}

Routine GoToNextPosition::PlayHopSoundCR() {
    constexpr float kStartPitch = 0.8f, kShareOfHop = 0.8f, kFadeOutTime = 0.3f;
    const SMLoopSoundPtr loop = soundToPlay.PlayAsLoopSound(1.0f, kStartPitch);
    loop->SetTargetPitch(1.0f);
    // For a hop of 1 second the fade begins at 0.8 and ends at 1.1, just after landing.
    co_await Seconds(kShareOfHop * tweenTime);
    loop->Stop(true, kFadeOutTime);
}
