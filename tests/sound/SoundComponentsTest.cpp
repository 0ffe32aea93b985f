/*
 * Checks the components, tools and settings widgets that play sounds, by spawning them from small
 * content snippets and observing the result. Most tests run on SoundFixture, which records the
 * mix, and judge by heard volume, by the number of live sounds or by log lines. The first two use
 * the plain engine fixture, so no sound manager is running. Frames have to pass between an action
 * and its check, because loads, fades and sweeps take effect over several steps.
 */
#include "engine/content/ContentCheck.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "sound/SoundFixture.h"
#include "sound/components/BasicSoundPlayer.h"
#include "sound/components/SkeletonAnimationSounds.h"
#include "sound/components/SoundLauncher.h"
#include "sound/tools/SoundsDebugCanvas.h"

using namespace engine;
using PW::SoundManager;

namespace {

using SoundComponentsTest = SoundFixture;
using SoundWithoutManagerTest = EngineFixture;

// Without a manager a play still gives a handle that can be dereferenced but reports itself
// invalid. Callers such as FadeStopSound can therefore use a loop that never started without
// testing for null.
TEST_F(SoundWithoutManagerTest, PlayingGivesInertHandles) {
    Spawn<SoundLauncher>("components: [SoundLauncher: {sound: UiTap, pitch: 2}]").PlayOnce();
    auto& player = Spawn<BasicSoundPlayer>("components: [BasicSoundPlayer: {source: UiTap}]");
    player.PlaySound();
    player.PlayLoopSound(0.5f);
    EXPECT_FALSE(player.loopSound->IsValid());
    player.FadeStopSound(1.0f);
    EXPECT_FALSE(player.source.Play()->IsValid());
    EXPECT_EQ(SoundManager::Settings(), nullptr);
}

// Covers the places where content can name a sound: a bare string, a ConstantValue map, the music
// and ambiance fields, and a list. UiTap is the one name not among the expected errors.
TEST_F(SoundWithoutManagerTest, TheContentCheckFindsUnknownSounds) {
    AddContent("Noisy.template", R"(
components:
  - SoundLauncher: {sound: NoShort}
  - SoundLauncher: {sound: {ConstantValue: NoLong, Volume: 0.5}}
  - SoundLauncher: {sound: ThemeMenu}
  - SetMusicAndAmbianceSounds: {musicClipName: NoTune, ambianceClipName: AmbianceMeadow}
  - PW.SoundManager: {soundsAlwaysLoaded: [UiTap, NoListed]}
)");
    ContentCheck::Run(*Assets::Find("Noisy"));
    for (const char* name : {"NoShort", "NoLong", "ThemeMenu", "NoTune", "AmbianceMeadow", "NoListed"}) {
        EXPECT_TRUE(log.TakeError(name)) << name;
    }
}

// The string holds the variable, not its text, so setting "Low" after the first play changes what
// the second one plays. The volume of 0.25 shapes the first play, while the delayed one is heard
// at 1.
TEST_F(SoundComponentsTest, ASoundStringReadsItsVariableAtEachPlayAndOnlyImmediatePlaysTakeItsVolume) {
    const auto variable = std::make_shared<PW::Modular::StringVariable>();
    SoundString sound(variable);
    sound.Volume = 0.25f;
    EXPECT_FALSE(sound.IsValid());
    variable->Set("Hum.ogg");
    sound.Play(0.0f);
    EXPECT_NEAR(Heard(), 0.25f, kTolerance);

    variable->Set("Low");
    sound.IsGlobalSound = true;
    sound.Play(0.1f);
    Run(0.1f);
    EXPECT_NEAR(Heard(kLowPitch), 1.0f, kTolerance);
}

TEST_F(SoundComponentsTest, ABackgroundLoopLastsAsLongAsItsObject) {
    auto& brook = Spawn("components: [PlayLoopSoundInBackground: {loopSound: Beep, volume: 0.6, smoothTime: 0.2}]");
    // Beep lasts 0.2 seconds, so hearing it after 1.5 shows that it repeats and that the volume
    // has finished gliding to 0.6.
    Run(1.5f);
    EXPECT_NEAR(Heard(), 0.6f, kTolerance);
    brook.Destroy();
    Run(0.3f);
    EXPECT_TRUE(Manager().LoopSounds().empty());
}

TEST_F(SoundComponentsTest, AnimationSoundsRepeatWithLoopsAndFallOffWithDistance) {
    AddContent("bobber.skeleton", R"(
bones: {body: {at: [0, 0]}}
animations: {bob: {length: 1, body: {rotate: [0, 10]}}}
)");
    auto& sounds = Spawn<SkeletonAnimationSounds>(R"(
components:
  - SkeletonAnimation: {skeleton: bobber}
  - SkeletonAnimationSounds: {setVolumeDependingOnDistance: true, animationSounds: [{animationName: bob, sound: Hum}]}
)");
    auto& skeleton = *sounds.Get<SkeletonAnimation>();
    SceneObject& listener = SceneObject::Create("Listener");
    sounds.transformVariable = std::make_shared<PW::Modular::TransformRefVariable>();
    sounds.transformVariable->Assign(&listener.GetTransform());

    listener.GetTransform().SetPosition({34, 0, 0});
    skeleton.Play("bob");
    // At a distance of 34 no sound is started at all, rather than one at zero volume.
    EXPECT_EQ(Manager().Sounds().size(), 0u);

    listener.GetTransform().SetPosition({10, 0, 0});
    skeleton.Play("bob");
    EXPECT_NEAR(Heard(), 2.0f / 3.0f, kTolerance);
    Run(1.0f);
    // Hum lasts four seconds, longer than the animation, so sounds pile up and their number tells
    // how often one was started.
    EXPECT_EQ(Manager().Sounds().size(), 1u);

    skeleton.PlayLoop("bob");
    Run(1.1f);
    // One is left from the single play, one comes from the loop's start and one from its second
    // round after a second.
    EXPECT_EQ(Manager().Sounds().size(), 3u);
    listener.Destroy();
    Run(1.1f);
    // Roughly 3.4 seconds after the first Hum began, none has ended yet. A further round has
    // passed, so an unchanged count means that nothing starts once the listener is gone.
    EXPECT_EQ(Manager().Sounds().size(), 3u);
}

TEST_F(SoundComponentsTest, TheCrossShowsWhileMutedOrTurnedRightDown) {
    SceneObject& panel = Spawn(R"(
components:
  - Button
  - SL.SoundUIButton: {soundType: sound}
children:
  - {name: Cross, components: [Image]}
  - {name: Volume, components: [Slider, SoundUISlider: {soundType: sound, mutedImage: Cross}]}
)");
    Step();
    const SceneObject& cross = panel.GetTransform().Find("Cross")->GetObject();
    auto& button = *panel.Get<Button>();
    auto& slider = *panel.GetInChildren<Slider>();
    EXPECT_EQ(slider.Value(), 1.0f);
    EXPECT_FALSE(cross.IsActive());

    button.Click();
    slider.SetValue(0.5f);
    // Moving the slider while muted neither unmutes nor hides the cross.
    EXPECT_TRUE(SoundManager::GetSoundMuted() && cross.IsActive());
    slider.SetValue(0.0f);
    button.Click();
    // Unmuting is not enough to hide the cross while the volume is zero; it takes both sound on
    // and a volume above zero.
    EXPECT_TRUE(!SoundManager::GetSoundMuted() && cross.IsActive());
    slider.SetValue(0.3f);
    EXPECT_FALSE(cross.IsActive());
    EXPECT_FLOAT_EQ(SoundManager::GetSoundVolume(), 0.3f);
    // Both widgets have the sound type, so the music volume must stay as it was.
    EXPECT_FLOAT_EQ(SoundManager::GetMusicVolume(), 1.0f);
}

TEST_F(SoundComponentsTest, TheBrowserPlaysEachAnimationOncePerRound) {
    AddContent("bobber.skeleton", R"(
bones: {body: {at: [0, 0]}}
animations:
  bob: {length: 0.5, body: {rotate: [0, 10]}}
  nod: {length: 0.5, body: {rotate: [0, 20]}}
)");
    auto& skeleton = Spawn<SkeletonAnimation>(R"(
components: [SoundAnimationsDatabase: {animationsParent: Cast, autoPlay: true}]
children: [{name: Cast, components: [SkeletonAnimation: {skeleton: bobber}]}]
)");
    std::string played;
    skeleton.onAnimationStart.Add(kNoOwner, [&](const std::string& name) { played += name + " "; });
    // Six animations fit, about 2.2 seconds apiece although each lasts only 0.5. The time must end
    // after the sixth has finished and before a seventh starts, or the exact string and count
    // below fail.
    Run(13.2f);
    EXPECT_EQ(played, "bob nod bob nod bob nod ");
    EXPECT_EQ(log.Count("Animation Ended!"), 6);
}

// The overlay and the database are spawned without sounds or skeletons. Each button must then end
// in silence, with a log line at most.
TEST_F(SoundComponentsTest, ToolsWithNothingToPlayOnlySaySo) {
    auto& overlay = Spawn<SoundsDebugCanvas>("components: [SoundsDebugCanvas, SoundAnimationsDatabase]");
    Step();
    overlay.OnPlaySoundClicked();
    overlay.OnPlaySoundOtherClicked();
    overlay.OnPlayAsObjectClicked();
    overlay.OnRegularSoundClicked();
    overlay.OnSourceButtonClicked();
    EXPECT_LT(Listen().Peak(), 1e-4f);
    EXPECT_EQ(log.Count("has no random sound"), 2);
    EXPECT_TRUE(log.Contains("has no skeletons"));
}

}  // namespace
