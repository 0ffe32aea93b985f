/*
 * Plays short generated tones through sound sources and judges the mix from a recording of the
 * output, without any audio device being listened to. StartRecording provides the output, Listen
 * returns a fresh stretch of it, and loudness is mostly compared as a ratio, so that the absolute
 * level of the mixer does not matter.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "support/EngineFixture.h"
#include "support/SoundProbe.h"

using namespace engine;
using namespace SoundProbe;

namespace {

class AudioTest : public EngineFixture {
protected:
    AudioTest() { AddContent("Beep.wav", Tone(0.5f)); }

    /// A tenth of a second, once changes have taken hold.
    Audio::Recording Listen() {
        Step(2);
        // Throws away what was recorded up to here, so that the result holds only the six frames
        // that follow.
        Audio::TakeRecording();
        Step(6);
        return Audio::TakeRecording();
    }
};

TEST_F(AudioTest, TheMixFollowsVolumeGroupPitchAndMute) {
    Audio::StartRecording();
    auto& source = Spawn<SoundSource>("components: [SoundSource: {clip: Beep, loop: true, playOnEnable: true}]");
    const float full = Amplitude(Listen());
    ASSERT_GT(full, 0.1f);

    source.volume = 2.0f;
    EXPECT_NEAR(Amplitude(Listen()) / full, 2.0f, 0.02f);
    Audio::SetGroupVolume(Audio::Group::Effects, 0.25f);
    Audio::SetGroupVolume(Audio::Group::Music, 0.0f);
    // The source's 2.0 times the group's 0.25 gives 0.5. Silencing the music group must not touch
    // an effect.
    EXPECT_NEAR(Amplitude(Listen()) / full, 0.5f, 0.02f);
    source.pitch = 1.5f;
    // The amplitude is measured at the raised frequency, since a tone played 1.5 times as fast has
    // moved there.
    EXPECT_NEAR(Amplitude(Listen(), 1.5f * kTonePitch) / full, 0.5f, 0.02f);
    source.isMuted = true;
    EXPECT_LT(Listen().Peak(), 1e-4f);
}

TEST_F(AudioTest, ASourceTurnedDownAfterPlayIsNeverHeard) {
    Audio::StartRecording();
    auto& source = Spawn<SoundSource>("components: [SoundSource: {clip: Beep}]");
    source.Play();
    // No frame passes between Play and this line, so not even the first samples may come out at
    // the old volume.
    source.volume = 0.0f;
    Step(5);
    EXPECT_LT(Audio::TakeRecording().Peak(), 1e-4f);
}

TEST_F(AudioTest, TimePassesAlikeWithAndWithoutAnOutput) {
    // The round without an output has to come first, because StartRecording provides one.
    for (const bool hasOutput : {false, true}) {
        SCOPED_TRACE(hasOutput);
        if (hasOutput) Audio::StartRecording();
        auto& held = Spawn<SoundSource>("components: [SoundSource: {clip: Beep, playOnEnable: true}]");
        auto& free =
            Spawn<SoundSource>("components: [SoundSource: {clip: Beep, playOnEnable: true, ignoresPause: true}]");
        Run(0.25f);
        Audio::SetPaused(true);
        // The tone lasts 0.5 s. The source that ignores the pause runs out during this time, while
        // the held one stays at 0.25 s. After the pause it reaches 0.45 s, still playing, and
        // would be at 0.55 s when it is found stopped.
        Run(0.5f);
        EXPECT_TRUE(free.IsStopped());
        EXPECT_FALSE(held.IsPlaying());
        EXPECT_NEAR(held.PlaybackTime(), 0.25f, 0.02f);
        EXPECT_LT(Listen().Peak(), 1e-4f);

        Audio::SetPaused(false);
        Run(0.2f);
        EXPECT_TRUE(held.IsPlaying());
        Run(0.1f);
        EXPECT_TRUE(held.IsStopped());
    }
}

TEST_F(AudioTest, ADestroyedSourceFallsSilentAndItsClipCanBeReleased) {
    Audio::StartRecording();
    auto& source = Spawn<SoundSource>("components: [SoundSource: {clip: ThemeMenu, playOnEnable: true}]");
    // A weak pointer watches the clip without keeping it loaded, as a shared one would.
    const std::weak_ptr<SoundClip> clip = source.clip;
    EXPECT_GT(Listen().Level(), 0.01f);
    DestroyObject(&source);
    Assets::ReleaseUnused();
    Step(2);
    EXPECT_LT(Listen().Peak(), 1e-3f);
    EXPECT_TRUE(clip.expired());
}

TEST_F(AudioTest, DamagedSilentAndClippedFilesAreReported) {
    // The text starts with the Ogg signature but has no stream behind it, so it is the decoding
    // that must fail and be reported.
    AddContent("Broken.ogg", "OggS and then nothing of the kind");
    EXPECT_FALSE(Assets::Load<SoundClip>("Broken"));
    EXPECT_TRUE(log.TakeError("Broken.ogg"));

    AddContent("Hush.wav", Tone(0.1f, 0.001f));
    AddContent("Blare.wav", Tone(0.1f, 1.0f));
    for (const char* name : {"Hush", "Blare", "Beep"}) Assets::LoadAny(name)->OnVerify();
    EXPECT_TRUE(log.TakeError("Hush.wav: the sound is silent"));
    EXPECT_TRUE(log.TakeError("Blare.wav: the sound clips"));
}

}  // namespace
