/*
 * Checks when the sound components speak, by counting lines in the log. The counts are totals
 * since the test began, so an expected number that stays the same means that the last step made no
 * new sound. Run moves the time on between the steps, since the sounds depend on pauses.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/constants/Layers.h"
#include "sound/SoundFixture.h"
#include "sound/components/PlaySoundOnContactWithCar.h"
#include "world/companion/PNJManagerStonelay.h"

using namespace engine;

namespace {

class SoundTriggersTest : public SoundFixture {
protected:
    void ChooseCompanion() {
        auto& companion = SL::PNJManagerStonelay::Init().pnjInfo.emplace();
        companion.onEnterScreenSound = "PibboHello";
        companion.onEventActionSound = "PibboWow";
    }

    Collider& SpawnCollider(int layer) {
        auto& collider = Spawn<Collider>("components: [BoxCollider]");
        collider.GetObject().SetLayer(layer);
        return collider;
    }
};

TEST_F(SoundTriggersTest, ACompanionCallsOnceASecondAfterComingIntoView) {
    ChooseCompanion();
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 9}]}");
    SceneObject& companion = Spawn("{position: [100, 0], components: [BoxCollider, SL.PNJSoundController]}");
    // The object first spends two seconds 100 units to the side, outside the camera's view, so
    // that time out of view is shown not to count towards the call.
    Run(2.0f);
    companion.GetTransform().SetPosition({5, 0, 0});
    Run(0.9f);
    EXPECT_EQ(log.Count("Playing PibboHello"), 0);
    Run(3.0f);
    EXPECT_EQ(log.Count("Playing PibboHello"), 1);
}

TEST_F(SoundTriggersTest, ContactsSoundOnlyForTheTruckAndAfterAPause) {
    auto& wall = Spawn<SL::PlaySoundOnContactWithCar>(R"(
components:
  - SL.PlaySoundOnContactWithCar: {soundNames: [Beep], contactWithTool: true, onlyFirstTouch: false, playEventPNJSound: true}
)");
    Collider& tool = SpawnCollider(SL::Constants::Layers::MainCar);
    Collider& stone = SpawnCollider(0);
    // Calls the handler directly, so no bodies have to meet. With these pauses the truck's first
    // four bumps fall at 0.5, 1.0, 1.5 and 2.3 seconds: the first sounds, the next two are
    // swallowed and the fourth sounds again.
    const auto soundsAfterBump = [&](Collider& other, float pause) {
        wall.OnCollisionEnter({other, stone, {}, {}});
        Run(pause);
        return log.Count("Playing Beep");
    };
    EXPECT_EQ(soundsAfterBump(stone, 0.5f), 0);
    EXPECT_EQ(soundsAfterBump(tool, 0.5f), 1);
    EXPECT_EQ(soundsAfterBump(tool, 0.5f), 1);
    EXPECT_EQ(soundsAfterBump(tool, 0.8f), 1);

    ChooseCompanion();
    EXPECT_EQ(soundsAfterBump(tool, 1.0f), 2);
    EXPECT_EQ(log.Count("Playing PibboWow"), 1);
    wall.onlyFirstTouch = true;
    EXPECT_EQ(soundsAfterBump(tool, 1.0f), 2);
}

}  // namespace
