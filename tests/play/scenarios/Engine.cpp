/*
 * Runs the engine's demo scene twice, compares the two runs, then listens for the horn. The second
 * launch starts the scene afresh, and the horn is tapped in that second run.
 */
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "play/Player.h"

using namespace engine;

namespace play {
namespace {

/// Returns where Grumo is at the end.
Vec3 WatchGrumoRoll(Player& player) {
    player.Launch("Demo_Engine");
    const Ref<SceneObject> grumo = player.Find("Grumo");
    const Ref<SceneObject> sun = player.Find("Sun");
    const auto x = [&] { return grumo->GetTransform().Position().x; };

    player.WaitFor("Grumo to roll up the far side", [&] { return x() > 8.0f; });
    player.WaitFor("Grumo to roll back", [&] { return x() < 0.0f; });
    player.Expect(grumo->GetInChildren<TrailRenderer>()->PointCount() > 1, "a trail");
    player.Expect(grumo->GetInChildren<ParticleEmitter>()->ParticleCount() > 0, "dust");
    player.WaitFor("the sun to swell", [&] { return sun->GetTransform().LocalScale().x > 1.1f; });
    player.Reach("rolling");
    // This is the dust emitter's position, taken at the step when the last wait ended.
    return grumo->GetInChildren<ParticleEmitter>()->GetTransform().Position();
}

void PlayEngine(Player& player) {
    const Vec3 firstRun = WatchGrumoRoll(player);
    // Compared exactly, without tolerance, so the slightest drift between the runs fails.
    player.Expect(WatchGrumoRoll(player) == firstRun, "a second run with the same seed to equal the first");

    Audio::StartRecording();
    player.Wait(0.3f);
    // The level before the tap is the baseline, so background sound alone cannot pass for the
    // horn.
    const float quiet = Audio::TakeRecording().Level();
    player.Tap(player.Find("Horn"));
    player.Wait(0.3f);
    player.Expect(Audio::TakeRecording().Level() > quiet + 0.01f, "the horn to sound");
    player.Reach("the horn");
}

const Scenario kEngine("engine", "the engine's demo: physics, skeleton, trail, particles, tween, text and sound",
                       &PlayEngine);

}  // namespace
}  // namespace play
