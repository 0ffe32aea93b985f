/*
 * Builds the title burst as one sequence: a wait of 0.2 s, then four eased scalings, 1.62 s in
 * all.
 */
#include "ui/popup/TitleBurst.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TweenHandle SwellTitleBurst(Transform& burst) {
    constexpr std::pair<float, float> kScalesAndSeconds[] = {
        {1.15f, 0.75f}, {0.85f, 0.25f}, {1.15f, 0.25f}, {1.0f, 0.17f}};
    // Applied at once, not by the sequence, so the burst is already small during the wait.
    burst.SetLocalScale(Vec3(0.1f));
    const TweenHandle sequence = Tweens::Sequence(burst).AppendInterval(0.2f);
    for (const auto& [scale, seconds] : kScalesAndSeconds) {
        sequence.Append(Tweens::Scale(burst, scale, seconds).SetEase(Ease::InOutSine));
    }
    return sequence;
}
