/*
 * Plays one demo scene and judges by the level of the recorded mix whether music and sounds can be
 * heard. Recording starts before the first measurement, and the music is muted before the single
 * sounds are tried, since it would otherwise pass for any of them.
 */
#include "engine/audio/Audio.h"
#include "play/Player.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace play {
namespace {

constexpr float kAudibleLevel = 0.003f;

// Takes and drops the recording made so far, so that the level covers just the given seconds and
// not what sounded earlier.
bool Hears(Player& player, float seconds) {
    player.Wait(0.1f);
    Audio::TakeRecording();
    player.Wait(seconds);
    return Audio::TakeRecording().Level() > kAudibleLevel;
}

void PlaySoundTools(Player& player) {
    player.Launch("Demo_Sound");
    Audio::StartRecording();
    player.Tap(player.Find("AutoPlay"));
    player.Wait(5.0f);
    player.Expect(PW::SoundManager::Instance()->CurrentMusicName() == "ThemeCity", "the scene's music");
    player.Expect(Hears(player, 0.5f), "music in the mix");
    player.Reach("the sound tools");

    player.Tap(player.Find("MuteMusic"));
    player.Expect(!Hears(player, 0.5f), "silence after muting the music");
    for (const std::string button : {"ByName", "AsClip", "AsAsset", "NewSource", "OwnSource"}) {
        player.Tap(player.Find(button));
        player.Expect(Hears(player, 0.3f), "a sound from " + button);
        // Lets the sound fade, or its tail could pass for the next button's.
        player.Wait(1.5f);
    }

    player.Tap(player.Find("SoundVolume"));
    player.Expect(std::abs(PW::SoundManager::GetSoundVolume() - 0.5f) < 0.05f, "half the effects' volume");
    player.Tap(player.Find("NextCharacter"));
    player.Tap(player.Find("AutoPlay"));
    player.WaitFor(
        "Trondo's cheer", [&] { return player.log.Contains("TrondoHooray - SOUND FOUND"); }, 60.0f);
    player.Wait(0.3f);
    player.Reach("a companion's cheer");
}

const Scenario kSound("sound", "the sound tools: mute, volume, each way to play, the animation browser",
                      &PlaySoundTools);

}  // namespace
}  // namespace play
