/*
 * Spawns buttons, a panel builder and small visual effects from inline component descriptions,
 * lets simulated time pass and compares what they show with exact or nearly exact values. The time
 * given to Run is part of each check: it stops halfway through an effect, or just past the end of
 * a delay, so changing a duration in a component moves the moment these tests look at.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/EngineFixture.h"
#include "support/Fingers.h"
#include "ui/buttons/ButtonTwoStates.h"
#include "ui/buttons/UiEffects.h"
#include "ui/popup/PanelsManagerSL.h"

using namespace engine;

namespace {

class Buttons : public Fingers<EngineFixture> {};

TEST_F(Buttons, ASecondClickNeitherRestartsTheSquashNorChangesTheSize) {
    auto& button = Spawn<Button>("{scale: 2, components: [Button, ButtonJumpAnimation]}");
    Step();
    button.Click();
    Run(0.2f);
    // Resting at 2, the button is below 80 percent of its height here, which proves that the
    // second click arrives in the middle of the squash. Had that click taken the squashed size for
    // the resting one, the final comparison with 2 would fail.
    EXPECT_LT(button.GetTransform().LocalScale().y, 1.6f);
    button.Click();
    Run(1);
    EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(2));
}

TEST_F(Buttons, AToggleReportsTheStateItShowedAndALockRunsOut) {
    auto& button = Spawn<Button>(R"(components:
      - Image
      - Button
      - SetButtonInteractableFalseForXTime
      - ButtonTwoStates: {frontImage: ., frontImageActive: ui_icon_sound, frontImageInactive: ui_icon_sound_off,
                          OnInactiveClicked: [{target: ., call: SetNotInteractableForXTime, with: 1}]})");
    const auto shown = [&] { return button.Get<Image>()->Graphic()->Name(); };
    Step();
    button.Click();
    button.Click();
    // The lock belongs to the inactive state that a click finds, not to the one it leads to. In
    // the latter case the off icon would show here.
    EXPECT_EQ(shown(), "ui_icon_sound");
    Run(1.1f);
    button.Click();
    EXPECT_EQ(shown(), "ui_icon_sound_off");
    // The last click found the active icon, so OnInactiveClicked did not run and no new lock
    // began.
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(Buttons, TheOldBuilderShowsTheButtonsOfItsKind) {
    auto& builder = Spawn<SL::PanelsManagerSL>(R"({
      components: [SL.PanelsManagerSL: {textButtonsPanel: {panel: Row, acceptButton: A, cancelButton: B, laterButton: C}}],
      children: [{name: Row, active: false, children: [{name: A, template: TextButton.template},
                  {name: B, template: TextButton.template}, {name: C, template: TextButton.template}]}]})");
    bool isCancelled = false;
    builder.SetTextButtonsPanel(SL::PanelsManagerSL::TextButtonsType::AcceptOrCancel, "Yes", {}, true, "No",
                                {kNoOwner, [&] { isCancelled = true; }});
    builder.textButtonsPanel.cancelButton->Click();
    // Row starts inactive, so finding A proves that the builder switched it on, while C has no
    // place in AcceptOrCancel.
    EXPECT_TRUE(isCancelled && FindObject("A") && !FindObject("C"));
}

TEST_F(Buttons, APulseEndsAtItsOwnSizeHoweverOftenItWasStarted) {
    auto& bump = Spawn<SL::UIBump>("components: [SL.UIBump: {targetScale: 2, bumpTime: 0.5, startTween: true}]");
    Run(0.3f);
    // Restarted at 0.3 of its 0.5 seconds. If the half-grown size became the new resting size, the
    // pulse could not end at exactly 1.
    bump.startTween = true;
    Run(0.55f);
    EXPECT_NEAR(bump.GetTransform().LocalScale().x, 2, 0.05f);
    bump.stopTween = true;
    Run(0.3f);
    EXPECT_EQ(bump.GetTransform().LocalScale(), Vec3(1));
}

TEST_F(Buttons, APanelWaitsSlidesUpAndOnlyThenRocks) {
    // Spawned at its goal, y 50, the panel is at -285 while it waits. At 3.4 seconds it is still
    // upright, and at 4.3 it is back at 50 and tilted.
    const auto& panel = Spawn<Transform>("{position: [7, 50], components: [UiRect, SL.MoveWendelPanelToPosition]}");
    Run(1.9f);
    EXPECT_EQ(panel.Position2D(), Vec2(7, -285));
    Run(1.5f);
    EXPECT_EQ(panel.Angle(), 0);
    Run(0.9f);
    EXPECT_EQ(panel.Position2D(), Vec2(7, 50));
    EXPECT_NEAR(panel.Angle(), 4, 0.1f);
}

TEST_F(Buttons, AScrollingTextureKeepsItsSize) {
    const auto& image =
        Spawn<RawImage>("components: [RawImage: {uv: [0, 0, 3, 2]}, SL.MoveUIImage: {speed: [0.25, 0]}]");
    Run(1);
    EXPECT_NEAR(image.uv.min.x, 0.25f, 0.01f);
    // Both corners of the uv rectangle must move together, or the texture would stretch while it
    // scrolls.
    EXPECT_LT(glm::distance(image.uv.Size(), Vec2(3, 2)), 1e-4f);
}

TEST_F(Buttons, ALandingFingerRunsItsCallsBeforeAnyClick) {
    auto& button = Spawn<Button>(R"(
components: [Canvas]
children:
  - components:
      - UiRect: {anchor: Fill}
      - Image
      - Button: {colors: {fadeTime: 0.5}}
      - ButtonTools
      - SetDefaultUIButtonColors: {normal: [1, 0, 0]}
      - ButtonEventOnPointerDown:
          eventToLaunch: [{target: ., call: SetColors}, {target: ., call: SetNOTInteractableAfterTime, with: 1}])");
    // The finger stays down, so no click happens, and the two listed calls can only come from the
    // landing.
    Hold({{10, 10}});
    EXPECT_EQ(button.colors.selected, Color({1, 0, 0, 1}));
    EXPECT_EQ(button.colors.fadeTime, 0.5f);
    EXPECT_TRUE(button.IsInteractable());
    Run(1.1f);
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
