/*
 * Checks the sound manager from outside: it plays through the static calls, lets frames pass and
 * measures the recorded mix. Sounds that must be told apart get different pitches, so one
 * recording gives the volume of each. Handles, loop lists and child counts show when the manager
 * lets go of a sound, which is not always when it falls silent. Many checks depend on timing:
 * Listen itself advances ten steps, a sixth of a second, and that counts towards fades and sound
 * lengths.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/platform/Preferences.h"
#include "framework/scenes/ScenesManager.h"
#include "sound/SoundAddress.h"
#include "sound/SoundFixture.h"

using namespace engine;
using namespace SoundProbe;
using PW::SoundManager;

namespace {

using SoundManagerTest = SoundFixture;

TEST(SoundNames, EachKindOfSoundHasItsOwnRuleForExtensions) {
    using namespace PW::SoundAddress;
    for (const char* name : {"Horn", "Horn.wav", "Horn.mp3", "Horn.ogg"}) EXPECT_EQ(WithOgg(name), "Horn.ogg");
    EXPECT_EQ(WithDefaultOgg("Theme"), "Theme.ogg");
    EXPECT_EQ(WithDefaultOgg("Theme.wav"), "Theme.wav");
    // A name without an extension is tried as mp3 before wav, while a given extension leaves a
    // single candidate.
    EXPECT_THAT(Candidates("Wind"), testing::ElementsAre("Wind.mp3", "Wind.wav"));
    EXPECT_THAT(Candidates("Wind.ogg"), testing::ElementsAre("Wind.ogg"));
    // The name is cut at its first dot, so "v2" goes along with the extension.
    EXPECT_EQ(SoundManager::GetSoundInternalNameWithoutPath("Truck/Horn.v2.wav"), "Horn");
    EXPECT_EQ(SoundManager::GetSoundInternalNameWithoutPath("Truck/"), "");
}

TEST_F(SoundManagerTest, AOneShotHasItsOwnVolumeAndPitchAndIsSweptWhenOver) {
    const SMSoundPtr sound = SoundManager::PlaySound("Hum");
    sound->SetVolume(0.5f).SetPitch(2.0f);
    EXPECT_NEAR(Heard(2 * kTonePitch), 0.5f, kTolerance);
    // At double pitch the four seconds of Hum are over in two, so by now it has ended and been
    // swept.
    Run(2.5f);
    EXPECT_FALSE(sound->IsValid());
    EXPECT_EQ(Manager().GetTransform().ChildCount(), 0);
    // A handle may outlive its sound: the setters still chain and do nothing harmful.
    sound->SetVolume(1.0f).SetPitch(1.0f).Set3D(true).Stop(true);
}

// The loop plays at double pitch and half volume, so a single mix shows both sounds. At a player's
// volume of 0.4 the one-shot is heard at 0.4 and the loop at 0.2.
TEST_F(SoundManagerTest, ThePlayersVolumeAndMuteReachOneShotsAndSettledLoops) {
    SoundManager::PlaySound("Hum");
    SoundManager::PlayLoopSound("Beep", 0.5f, 2.0f);
    const auto expectVolume = [this](float volume) {
        const Audio::Recording mix = Listen();
        EXPECT_NEAR(VolumeIn(mix, kTonePitch), volume, kTolerance);
        EXPECT_NEAR(VolumeIn(mix, 2 * kTonePitch), volume / 2, kTolerance);
    };
    Run(0.5f);
    expectVolume(1.0f);
    SoundManager::SetSoundVolume(0.4f);
    expectVolume(0.4f);
    SoundManager::SetSoundMuted(true);
    expectVolume(0.0f);
    SoundManager::SetSoundMuted(false);
    expectVolume(0.4f);
}

TEST_F(SoundManagerTest, SettingsSurviveARestartAndCorrectionsComeFromTheFirstRun) {
    EXPECT_EQ(Preferences::GetFloat("SM_MusicCorrection"), SoundManager::Settings()->MusicVolumeCorrection);
    SoundManager::SetMusicVolume(0.3f);
    SoundManager::SetSoundVolume(0.7f);
    SoundManager::SetMusicMuted(true);
    // Overwrites the stored correction before the restart. The corrected volume of 0.7 * 0.5 =
    // 0.35 then shows that the stored value is used rather than the one in the settings.
    Preferences::SetFloat("SM_SoundCorrection", 0.5f);
    Restart();
    StartManagers();
    EXPECT_FLOAT_EQ(SoundManager::GetMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundManagerSettings::GetSoundVolumeCorrected(), 0.35f);
    EXPECT_TRUE(SoundManager::GetMusicMuted());
    EXPECT_FALSE(SoundManager::GetSoundMuted());
}

TEST_F(SoundManagerTest, LimitsRefuseSoundsUntilTheSweepMakesRoom) {
    // The handles are dropped at once, which does not end the sounds: the manager keeps them
    // going.
    const auto accepted = [](int tries, auto play) {
        int count = 0;
        while (tries-- > 0) count += play()->IsValid();
        return count;
    };
    EXPECT_FALSE(SoundManager::PlaySound("")->IsValid());
    EXPECT_FALSE(SoundManager::PlaySound("name")->IsValid());
    EXPECT_FALSE(SoundManager::PlaySound(SoundManager::Clip())->IsValid());
    EXPECT_EQ(accepted(9, [] { return SoundManager::PlaySound("Beep"); }), 6);
    // The two spellings are counted apart, or none would pass after the six. The overall limit
    // then stops this batch at two, as 6 + 2 = 8.
    EXPECT_EQ(accepted(9, [] { return SoundManager::PlaySound("Beep.ogg"); }), 2);
    // Eight equal tones started together add up, and so do their errors, hence the wider
    // tolerance.
    EXPECT_NEAR(Heard(), 8.0f, 8 * kTolerance);
    Run(0.3f);
    EXPECT_EQ(accepted(9, [] { return SoundManager::PlaySound("Hum"); }), 1);

    EXPECT_EQ(accepted(9, [] { return SoundManager::PlayLoopSound("Hum"); }), 7);
    Step(5);
    // One one-shot and seven loops are already held, so nine more bring the total to 17. Loops
    // count too, which is why the next one is refused.
    EXPECT_EQ(accepted(20, [] { return SoundManager::PlaySound(Assets::Load<SoundClip>("Hum")); }), 17 - 8);
    EXPECT_FALSE(SoundManager::PlayLoopSound("Beep")->IsValid());
}

TEST_F(SoundManagerTest, ALoopStartsWithoutAClickGlidesAndFadesOut) {
    const SMLoopSoundPtr loop = SoundManager::PlayLoopSound("Beep");
    loop->SetTargetValues(1.0f, 1.0f, 0.2f);
    Run(1.0f);
    // Takes everything recorded since the start, so a jump at the loop's first sample or at a
    // repeat would show up here.
    const float rising = LargestStep(Audio::TakeRecording());
    const Audio::Recording steady = Listen();
    EXPECT_NEAR(VolumeIn(steady, kTonePitch), 1.0f, kTolerance);
    EXPECT_LT(rising, steady.Peak() * 0.07f);  // The tone itself moves by 5 % of its peak from sample to sample.

    loop->Stop(true, 0.8f);
    // Nine steps here, four in Listen and half of its six recorded ones put the middle of the
    // recording at step 16. That is 0.267 of the 0.8 seconds; a straight fade would still be at
    // 0.67, so 0.5 shows a curved one.
    Step(16 - 7);
    EXPECT_NEAR(Heard(), 0.5f, 0.06f);  // A third of the time.
    // A second stop must not stretch the fade already running: with a fresh two seconds the loop
    // would still be listed 0.6 seconds later.
    SoundManager::StopLoopSound(loop, true, 2.0f);
    Run(0.6f);
    EXPECT_TRUE(Manager().LoopSounds().empty());
    Run(2.0f);
    EXPECT_EQ(Manager().GetTransform().ChildCount(), 0);
}

TEST_F(SoundManagerTest, ALoopGlidesByCriticallyDampedSteps) {
    const SMLoopSoundPtr loop = SoundManager::PlayLoopSound("Beep");
    loop->SetTargetVolume(1.0f);
    Step();
    // With x = 2 * (1/60) / 0.5 = 1/15, the usual smooth-damp approximation 1 - (1 + x) / (1 + x +
    // 0.48x² + 0.235x³) gives 0.0020610. The exact exponential gives about 0.002126, so the tight
    // tolerance tells the two apart.
    EXPECT_NEAR(loop->GetVolume(), 0.0020610f, 1e-6f);
}

TEST_F(SoundManagerTest, LeavingASceneEndsAllButPersistentLoops) {
    SoundManager::PlayLoopSound("Hum", 1.0f);
    SoundManager::SetLoopSoundPersistenBetweenScenes(SoundManager::PlayLoopSound("Beep", 1.0f, 2.0f));
    Step(10);
    PW::ScenesManager::OnBeforeSceneUnloaded().Invoke("Road");
    Run(1.0f);
    EXPECT_NEAR(Heard(), 0.0f, kTolerance);
    Manager().UnloadSoundsAndLoopSounds();
    // The explicit unload spares the persistent loop as well, not just the scene change.
    EXPECT_NEAR(Heard(2 * kTonePitch), 1.0f, kTolerance);
}

TEST_F(SoundManagerTest, StoppedTimeHoldsOnlyPausableSoundsAndDelays) {
    const SMSoundPtr pausable = SoundManager::PlaySound("Hum");
    SoundManager::PlaySoundUI("Low");
    // High and Wind differ only in the first flag. With it false the delay runs out while time
    // stands still; with it true the delay waits for time to move again.
    SoundManager::PlaySoundWithDelay("High", 0.3f, false, true);
    SoundManager::PlaySoundWithDelay("Wind", 0.3f, true, true);
    Time::SetScale(0.0f);
    Run(0.4f);
    const Audio::Recording paused = Listen();
    EXPECT_NEAR(VolumeIn(paused, kLowPitch), 1.0f, kTolerance);
    EXPECT_NEAR(VolumeIn(paused, kHighPitch), 1.0f, kTolerance);
    // Amplitudes are not negative, so a sum near zero means that both tones are silent.
    EXPECT_NEAR(VolumeIn(paused, kTonePitch) + VolumeIn(paused, kWindPitch), 0.0f, kTolerance);

    Time::SetScale(1.0f);
    Run(0.4f);
    // The held Hum carries on at full volume once time runs again.
    EXPECT_NEAR(Heard(), 1.0f, kTolerance);
    EXPECT_NEAR(Heard(kWindPitch), 1.0f, kTolerance);
    SoundManager::StopAllPausableSounds();
    EXPECT_NEAR(Heard(), 0.0f, kTolerance);
}

TEST_F(SoundManagerTest, LoadsTakeTurnsAndSurviveStopsAndSweeps) {
    const SMLoopSoundPtr stopped = SoundManager::PlayLoopSound("Beep", 1.0f, 2.0f);
    const SMSoundPtr swept = SoundManager::PlaySound("Hum");
    swept->SetVolume(0.5f);
    EXPECT_TRUE(stopped->IsLoading());
    // The loop leaves the list at once, although its clip is still loading.
    stopped->Stop();
    EXPECT_TRUE(Manager().LoopSounds().empty());
    for (int i = 0; i < 8; ++i) SoundManager::PlayLoopSound("Beep")->Stop();
    EXPECT_TRUE(Manager().LoopSounds().empty()) << "loops stopped before they sound leave nothing behind";

    // Brings the next sweep forward to the following step, while Hum is still loading.
    Manager().tickTime = 0.0f;
    Step();
    EXPECT_FALSE(swept->IsValid());
    // The handle has become invalid, yet the load completes and the sound plays with the volume
    // set earlier. StopSound can still reach it by name.
    EXPECT_NEAR(Heard(), 0.5f, kTolerance);
    EXPECT_EQ(swept->Source()->Name(), "Sound: Hum.ogg");
    SoundManager::StopSound("Hum.ogg");
    EXPECT_LT(Listen().Peak(), 1e-4f);
}

TEST_F(SoundManagerTest, AMissingOrDamagedFileIsALogLineAndSilence) {
    // This file is found but cannot be decoded, whereas "Nowhere" has no file; both must end in
    // the same log line.
    AddContent("Stonelay/Sounds/Torn.ogg", "not a sound");
    for (const std::string name : {"Nowhere", "Torn"}) {
        SoundManager::PlaySound(name);
        EXPECT_LT(Listen().Peak(), 1e-4f);
        EXPECT_TRUE(log.Contains("Sound not loaded: " + name + ".ogg"));
        EXPECT_TRUE(log.TakeError(name));
    }
    // A failed load must not block the ones that come after it.
    SoundManager::PlaySound("Hum");
    EXPECT_NEAR(Heard(), 1.0f, kTolerance);
}

TEST_F(SoundManagerTest, PreloadedClipsPlayAtOnceUntilUnloaded) {
    EXPECT_FALSE(SoundManager::PlaySound("UiTap")->IsLoading());
    SoundManager::LoadSound("Hum.ogg");
    Step(5);
    EXPECT_TRUE(SoundManager::PlaySound("Hum")->Source()->IsPlaying());
    Manager().UnloadSoundsAndLoopSounds();
    // Unloading drops the clip loaded on request, so Hum has to load again, while UiTap stays
    // ready.
    EXPECT_TRUE(SoundManager::PlaySound("Hum")->IsLoading());
    EXPECT_FALSE(SoundManager::PlaySound("UiTap")->IsLoading());
}

TEST_F(SoundManagerTest, MusicCrossFadesInRealTimeAndTheSameTrackPlaysOn) {
    const float full = SoundManagerSettings::GetMusicVolumeCorrected();
    Spawn("components: [SetMusicAndAmbianceSounds: {musicClipName: Low}]");
    Run(2.2f);
    Spawn("components: [SetMusicAndAmbianceSounds: {musicClipName: Low.ogg}]");
    Run(0.5f);
    // The second component names the same track with its extension. A single child shows that no
    // second source was started to fade against the first.
    EXPECT_EQ(Manager().GetTransform().ChildCount(), 1);
    EXPECT_NEAR(Heard(kLowPitch), full, kTolerance);

    Time::SetScale(0.0f);
    SoundManager::PlayMusic("High");
    Run(0.4f);
    // The middle of this recording lies about 0.52 seconds into a fade of roughly two, hence the
    // quarter. The game's time is stopped, so the fade must follow real time.
    const Audio::Recording quarterWay = Listen();
    EXPECT_NEAR(VolumeIn(quarterWay, kLowPitch), 0.75f * full, kTolerance);
    EXPECT_NEAR(VolumeIn(quarterWay, kHighPitch), 0.25f * full, kTolerance);

    SoundManager::SetMusicVolume(0.5f);
    // Setting the volume takes the incoming track straight to its new level. Had the fade gone on,
    // High would be at only about a third of it.
    EXPECT_NEAR(Heard(kHighPitch), 0.5f * full, kTolerance);
    Spawn("components: [SetMusicAndAmbianceSounds: {stopLastMusics: true}]");
    Run(2.2f);
    EXPECT_EQ(Manager().GetTransform().ChildCount(), 0);
}

TEST_F(SoundManagerTest, TheAmbianceIsAChannelOfItsOwn) {
    SoundManager::PlayMusic("Low");
    SoundManager::PlayAmbiance("Wind");
    Run(2.2f);
    // The mp3 candidate is missing and logs an error before the wav is found, so that error is
    // expected.
    EXPECT_TRUE(log.TakeError("Wind.mp3"));
    SoundManager::PlayMusic("Nowhere");
    SoundManager::SetMusicMuted(true);
    EXPECT_NEAR(Heard(kLowPitch), 0.0f, kTolerance);
    EXPECT_NEAR(Heard(kWindPitch), 1.0f, kTolerance);
    EXPECT_TRUE(log.TakeError("Nowhere"));
    // A track that fails to load does not replace the current one.
    EXPECT_EQ(Manager().CurrentMusicName(), "Low");
    SoundManager::SetAmbianceMuted(true);
    EXPECT_LT(Listen().Peak(), 1e-4f);
}

TEST_F(SoundManagerTest, ClosingAMenuIsSilentJustAfterASceneLoad) {
    // Moves past the quiet time after start-up; otherwise the first check could fail for the
    // reason tested below.
    Run(3.0f);
    EXPECT_TRUE(SoundManager::Settings()->PlayCloseMenuButtonSound()->IsValid());
    PW::ScenesManager::OnSceneLoaded().Invoke("Road");
    Run(1.0f);
    // One second after the load the sound is still held back, and the caller gets an invalid
    // handle.
    EXPECT_FALSE(SoundManager::Settings()->PlayCloseMenuButtonSound()->IsValid());
}

}  // namespace
