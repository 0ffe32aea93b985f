/*
 * Builds small assets from text, spawns components that refer to them by name, and checks what
 * passes between the two. Values go from setters and tap actions into variables, and binders carry
 * them on to cameras, sprites and buttons. Events go from a raise to the responses of the
 * listeners in the scene. The tests create an asset before they spawn text that names it, and they
 * keep a reference to it as long as its value matters.
 */
#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "framework/modular/EventTriggers.h"
#include "framework/modular/GameEventListeners.h"
#include "framework/modular/binders/Setters.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace PW::Modular;

namespace {

constexpr Color kRed{1, 0, 0, 1};

class Modular : public EngineFixture {
protected:
    // Writes the asset as text and loads it by its bare name. Without an initial value that entry
    // is left out, so the type's own default applies.
    template <class T>
    AssetRef<T> Make(const std::string& name, const std::string& type, const std::string& initial = {}) {
        AddContent(name + ".asset", "type: PW.Modular." + type + (initial.empty() ? "" : "\nInitialValue: " + initial));
        return Assets::Load<T>(name);
    }

    GameEventListener& Listen(char name) {
        auto& listener = Spawn<GameEventListener>("components: [PW.Modular.GameEventListener: {Event: Bell}]");
        // The response adds the listener's letter to a shared string, so the string shows both who
        // was called and in which order.
        listener.Response.Add(&listener, [this, name] { heard += name; });
        return listener;
    }

    std::string Ring() {
        bell->Raise();
        // Hands over the letters and empties the string in one step, so each ring is judged alone.
        return std::exchange(heard, {});
    }

    AssetRef<GameEvent> bell = Make<GameEvent>("Bell", "GameEvent");
    std::string heard;
};

TEST_F(Modular, AVariableKeepsItsValueOnlyWhileSomethingHoldsIt) {
    auto flag = Make<BoolVariable>("Flag", "BoolVariable", "true");
    flag->SetRuntimeValue(false);
    // While the reference is held, loading again finds the value set at run time, false. Once it
    // is dropped, the release unloads the asset and a fresh load starts from true. The held pass
    // must come first because the second pass gives up the reference.
    for (const bool isHeld : {true, false}) {
        if (!isHeld) flag = nullptr;
        Assets::ReleaseUnused();
        Step();
        EXPECT_EQ(Assets::Load<BoolVariable>("Flag")->value(), !isHeld);
    }
}

TEST_F(Modular, AListIsItsInitialListUntilClearedAndSurvivesBadIndices) {
    const auto flags = Make<BoolListVariable>("Flags", "BoolListVariable", "[true, false]");
    flags->Add(true);
    // The list has three entries, so neither 3 nor -1 exists and both calls must change nothing.
    flags->SetFalse(3);
    flags->SetFalse(-1);
    EXPECT_TRUE(flags->GetValue(7));
    flags->Clear(false);
    EXPECT_FALSE(flags->GetValue(0));
    // The added entry comes back along with the two from the asset, so Add extends the initial
    // list as well, and Clear(false) leaves that list alone.
    flags->Reset();
    EXPECT_THAT(flags->List(), testing::ElementsAre(true, false, true));

    const auto places = Make<TransformListVariable>("Places", "TransformListVariable");
    EXPECT_EQ(places->GetWorldPosition(0), Vec3(0));
    places->Add(&Spawn("position: [1, 2]").GetTransform());
    // Index 5 is past the end of a list of one, yet it yields the entry that is there. Only an
    // empty list gives the zero vector.
    EXPECT_EQ(places->GetWorldPosition(5), Vec3(1, 2, 0));
    // The list still has its entry after the transform is gone, so reading a position must cope
    // with a destroyed target.
    DestroyObject(places->GetValue(0));
    Step();
    EXPECT_EQ(places->GetWorldPosition(0), Vec3(0));

    EXPECT_EQ(Make<StringListVariable>("Words", "StringListVariable", "[a]")->GetStringAt(1), "");
    EXPECT_TRUE(log.TakeError("string out of range or null"));
}

TEST_F(Modular, ListenersMayComeAndGoDuringARaise) {
    GameEventListener &a = Listen('A'), &b = Listen('B'), &c = Listen('C'), &d = Listen('D');
    b.unregisterAfterPlaying = true;
    d.SetEnabled(false);
    a.Response.Add(&a, [&] { d.SetEnabled(true); });
    // A switches D on in the middle of this ring, but D is not called until the next one. B plays
    // once and then leaves, which is why the second ring lacks it.
    EXPECT_EQ(Ring(), "ABC");
    EXPECT_EQ(Ring(), "DAC");

    // D now runs first and switches off A, C and itself. A and C were due later in the same ring
    // and must be passed over, so only D is heard, and after that nobody is left.
    d.Response.Add(&d, [&] { a.SetEnabled(false), c.SetEnabled(false), d.SetEnabled(false); });
    EXPECT_EQ(Ring(), "D");
    EXPECT_EQ(Ring(), "");

    Spawn<GameEventListener>();
    EXPECT_TRUE(log.TakeError("has no event"));
}

TEST_F(Modular, ATriggererReachesOnlyTheListenerItTouches) {
    const auto bump = Make<GameEventWithCollider2D>("Bump", "GameEventWithCollider2D");
    // Both objects listen to the same event and switch themselves off in response. A plain
    // broadcast would reach both, so the distant one staying active proves that the touch selects
    // the listener.
    const auto listenAt = [&](const std::string& x) -> SceneObject& {
        return Spawn("{position: [" + x +
                     ", 0], components: [BoxCollider, PW.Modular.GameEventListenerWithCollider2D: "
                     "{Event: Bump, Response: [{target: ., call: SetActive, with: false}]}]}");
    };
    const SceneObject &touched = listenAt("0.5"), &distant = listenAt("9");
    Spawn("components: [PW.Modular.GameEventWithCollider2DTriggerer: {OnTriggerEnterEvent: Bump}]");
    Step(3);
    EXPECT_FALSE(touched.IsActive());
    EXPECT_TRUE(distant.IsActive());
}

TEST_F(Modular, TheLoopSoundListenerChecksItsArguments) {
    const auto event = Make<GameEventParameterizable>("Loop", "GameEventParameterizable");
    auto& listener =
        Spawn<PlayLoopSoundEventListener>("components: [PW.Modular.PlayLoopSoundEventListener: {Event: Loop}]");
    listener.Response.Add(&listener, [this](PlayLoopSoundEvent request) { heard += request.sound; });
    using Arguments = std::vector<EventArgument>;
    // Nothing at all, a missing flag, and a whole number where a float belongs: each list is
    // refused with an error, and none may reach the response.
    for (const Arguments& bad : {Arguments{}, Arguments{"Hum", 1.0f}, Arguments{"Hum", 1, true}}) {
        event->Raise(bad);
        EXPECT_TRUE(log.TakeError("expects a text"));
    }
    event->Raise(Arguments{"Hum", 1.0f, true});
    EXPECT_EQ(heard, "Hum");
}

TEST_F(Modular, SettersWriteAtStartOnClickAndByTween) {
    const auto count = Make<IntVariable>("Count", "IntVariable", "1");
    const auto level = Make<FloatVariable>("Level", "FloatVariable", "0");
    const auto paint = Make<ColorVariable>("TestPaint", "ColorVariable", "[1, 0, 0, 1]");
    SceneObject& object = Spawn(R"(
components:
  - Button
  - SetModularInt: {intVar: Count, value: 5}
  - SetModularFloat: {floatVar: Level, value: 8, tweenValue: true, setAtStart: false, setOnButtonClicked: .}
  - SetModularColor: {colorVar: TestPaint, setAtStart: false})");
    Step();
    // The step before this lets the setter write 5 at its start. Adding -2 gives 3, while the
    // initial value stays at 1.
    object.Get<SetModularInt>()->SumValue(-2);
    EXPECT_EQ(std::pair(count->value(), count->InitialValue), std::pair(3, 1));

    object.Get<Button>()->Click();
    object.Get<SetModularColor>()->TweenColorAndComeBack(1.0f);
    Run(0.25f);
    // A quarter of a second in, the level is near 6 of 8, so the variable receives values on the
    // way and not just the last one.
    EXPECT_NEAR(level->value(), 6.0f, 0.3f);
    Run(0.75f);
    EXPECT_EQ(level->value(), 8.0f);
    // The colour takes one second to go out and another to return. Green is full at the turning
    // point, and after 2.1 seconds the colour is exactly red again.
    EXPECT_NEAR(paint->color().g, 1.0f, 0.01f);
    Run(1.1f);
    EXPECT_EQ(paint->color(), kRed);
}

TEST_F(Modular, ATapRunsActionsOnSettersAndOnTheVariablesThemselves) {
    const auto flag = Make<BoolVariable>("Flag", "BoolVariable", "false");
    const auto flags = Make<BoolListVariable>("Flags", "BoolListVariable", "[false, false]");
    const auto place = Make<Vector3Variable>("Place", "Vector3Variable", "[9, 9, 9]");
    const auto holder = Make<TransformRefVariable>("Holder", "TransformRefVariable");
    EXPECT_EQ(place->z(), 9.0f);
    auto& launcher = Spawn<LaunchEventOnTapped>(R"(
position: [1, 2]
components:
  - SetModularBool: {boolean: Flag, setAtStart: false}
  - LaunchEventOnTapped:
      allowLongTouchPass: false
      Event:
        - {target: ., call: SetValueTo, with: true}
        - {target: Flags.asset, call: SetTrue, with: 1}
        - {target: Place.asset, call: Set, with: .}
        - {target: Holder.asset, call: Assign, with: .})");
    // The actions run inside this call, so their results can be read without a step. A dot as
    // argument stands for the launcher's own object: Place receives its position and Holder its
    // transform.
    EXPECT_FALSE(launcher.OnTapOnObject({}));
    // Unlike the integer setter above, this one changes the initial value as well, which the asset
    // gave as false.
    EXPECT_TRUE(flag->IsTrue() && flag->InitialValue);
    EXPECT_THAT(flags->List(), testing::ElementsAre(false, true));
    EXPECT_EQ(place->value(), Vec3(1, 2, 0));
    EXPECT_EQ(holder->Transform(), &launcher.GetTransform());
}

TEST_F(Modular, AColourReachesAVariableByAddressAndAButtonOnAnotherObject) {
    const auto paint = Make<ColorVariable>("TestPaint", "ColorVariable", "[1, 1, 1, 1]");
    Spawn("components: [SetModularColorReference: {color: TestPaint, value: [1, 0, 0, 1]}]");
    Step();
    // The step above has already turned the variable red. No step follows here, so the binder must
    // find its button on the child and colour it while being spawned.
    const auto& button = Spawn<Button>(R"(
components: [ButtonModularColor: {button: Key, normal: TestPaint}]
children: [{name: Key, components: [Button]}])");
    EXPECT_EQ(paint->InitialValue, kWhite);
    EXPECT_EQ(button.colors.selected, kRed);
    EXPECT_NE(button.colors.pressed, kRed);
}

TEST_F(Modular, BindersFollowTheirColour) {
    const auto paint = Make<ColorVariable>("TestPaint", "ColorVariable", "[1, 1, 1, 1]");
    SceneObject& object = Spawn(R"(
components:
  - Camera
  - SpriteRenderer: {color: [1, 0, 0, 1]}
  - CameraColorModular: {Color: TestPaint}
  - SpriteModularColor: {color: TestPaint})");
    const Renderer& sprite = *object.Get<Renderer>();
    Step();
    EXPECT_EQ(object.Get<Camera>()->background, kWhite);
    // The camera takes the variable's colour at its start, but the sprite keeps its own red until
    // the variable changes.
    EXPECT_EQ(sprite.GetColor(), kRed);

    paint->Set(kBlack);
    Step();
    EXPECT_EQ(object.Get<Camera>()->background, kBlack);
    EXPECT_EQ(sprite.GetColor(), kBlack);
}

TEST_F(Modular, ComponentsThatLackTheirPartsRestWithoutAnError) {
    const auto paint = Make<ColorVariable>("TestPaint", "ColorVariable", "[1, 0, 0, 1]");
    // None of these components has what it works on: the setters name no variable, and the object
    // carries no camera, button or image for the binders.
    SceneObject& object = Spawn(R"(
components:
  - SetModularInt: {setAtStart: false}
  - SetModularFloat: {setAtStart: false}
  - SetModularBoolValueOnClick
  - LogModularValueOnClick
  - LogModularBoolValue
  - RawImageModularColor: {Color: TestPaint}
  - CameraColorModular: {Color: TestPaint}
  - ButtonModularColor: {normal: TestPaint})");
    // With no variable to write to, both calls must return quietly.
    object.Get<SetModularInt>()->SumValue(1);
    object.Get<SetModularFloat>()->ResetToInitial();
    Step(2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
