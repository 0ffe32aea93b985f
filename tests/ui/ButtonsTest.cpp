#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/buttons/ButtonTwoStates.h"
#include "ui/popup/PanelsManagerSL.h"

using namespace engine;

namespace {

class Buttons : public EngineFixture {};

TEST_F(Buttons, ASecondClickNeitherRestartsTheSquashNorChangesTheSize) {
    auto& button = Spawn<Button>("{scale: 2, components: [Button, ButtonJumpAnimation]}");
    Step();
    button.Click();
    Run(0.2f);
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
    EXPECT_EQ(shown(), "ui_icon_sound");
    Run(1.1f);
    button.Click();
    EXPECT_EQ(shown(), "ui_icon_sound_off");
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
    EXPECT_TRUE(isCancelled && FindObject("A") && !FindObject("C"));
}

}  // namespace
