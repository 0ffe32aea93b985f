/*
 * Fills and shows sub-panels that are laid out in the scene. Each public setter turns its type
 * argument into flags for text, image and buttons, and passes them to Show and SetUpButton, which
 * do the work on the widgets. No setter hides another sub-panel, so one that was shown earlier
 * stays up beside the new one. ShowCoolStuff is separate: it runs the burst behind and around the
 * title, and keeps it in m_burst so that the next call can finish it.
 */
#include "ui/popup/PanelsManagerSL.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UiTools.h"
#include "ui/popup/PopupPanelTools.h"
#include "ui/popup/TitleBurst.h"

using namespace engine;

ENGINE_TYPE(SL::PanelsManagerSL);

namespace SL {
namespace {

/// Shows a sub-panel with its text, and with its image only if there is a sprite.
void Show(const PanelsManagerSL::SubPanel& parts, const std::string& text, bool withText,
          const PanelsManagerSL::Sprite& sprite) {
    UiTools::SetText(parts.text, PanelsManagerSL::GetLocTextByID(text));
    SetActive(parts.text, withText);
    // A null sprite is set too, so the hidden image does not hold on to the picture of an earlier
    // popup.
    if (parts.image) parts.image->SetGraphic(sprite);
    SetActive(parts.image, sprite != nullptr);
    SetActive(parts.panel, true);
}

void SetUpButton(Button* button, bool isShown, Callback<> action) {
    // The action is bound even if the button is about to be hidden, so callers pass it in either
    // case.
    UiTools::Rebind(button, std::move(action));
    SetActive(button, isShown);
}

void SetUpButton(Button* button, bool isShown, Callback<> action, const std::string& caption) {
    SetUpButton(button, isShown, std::move(action));
    UiTools::SetText(UiTools::CaptionOf(button), PanelsManagerSL::GetLocTextByID(caption));
}

void SetUpButton(Button* button, bool isShown, Callback<> action, const PanelsManagerSL::Sprite& sprite) {
    SetUpButton(button, isShown, std::move(action));
    // Without a sprite the button keeps the picture it has, unlike the image in Show, which is
    // hidden. A null button ends up here as a null image and is skipped.
    if (auto* image = button ? button->Get<Image>() : nullptr; image && sprite) image->SetGraphic(sprite);
}

}  // namespace

void PanelsManagerSL::SubPanel::Describe(Schema<SubPanel>& schema) {
    schema.Field("panel", &SubPanel::panel)
        .Field("text", &SubPanel::text)
        .Field("body", &SubPanel::body)
        .Field("image", &SubPanel::image)
        .Field("defaultSprite", &SubPanel::defaultSprite)
        .Field("acceptButton", &SubPanel::acceptButton)
        .Field("cancelButton", &SubPanel::cancelButton)
        .Field("laterButton", &SubPanel::laterButton);
}

void PanelsManagerSL::Describe(Schema<PanelsManagerSL>& schema) {
    schema.Field("parentCanvas", &PanelsManagerSL::parentCanvas)
        .Field("cancelButtons", &PanelsManagerSL::cancelButtons)
        .Field("titleInfo", &PanelsManagerSL::titleInfo)
        .Field("titleStars", &PanelsManagerSL::titleStars)
        .Field("grumoPlusTextPanel", &PanelsManagerSL::grumoPlusTextPanel)
        .Field("happyGrumo", &PanelsManagerSL::happyGrumo)
        .Field("sadGrumo", &PanelsManagerSL::sadGrumo)
        .Field("imagePlusTextPanel", &PanelsManagerSL::imagePlusTextPanel)
        .Field("complexButton1", &PanelsManagerSL::complexButton1)
        .Field("complexButton2", &PanelsManagerSL::complexButton2)
        .Field("imageButtonsPanel", &PanelsManagerSL::imageButtonsPanel)
        .Field("textButtonsPanel", &PanelsManagerSL::textButtonsPanel)
        .Field("backCoolStuff", &PanelsManagerSL::backCoolStuff)
        .Field("frontCoolStuff", &PanelsManagerSL::frontCoolStuff)
        .Action("ShowCoolStuff", &PanelsManagerSL::ShowCoolStuff);
}

void PanelsManagerSL::SetTitleInfo(TitleType titleType, const std::string& textID, const Sprite& sprite) {
    const Sprite& icon = sprite ? sprite : titleInfo.defaultSprite;
    // Only TextAndIcon passes the icon on, so a sprite given with TextOnly or Stars is ignored.
    // With Stars the label is hidden as well, and titleStars takes its place.
    Show(titleInfo, textID, titleType != TitleType::Stars, titleType == TitleType::TextAndIcon ? icon : nullptr);
    SetActive(titleStars, titleType == TitleType::Stars);
}

void PanelsManagerSL::SetGrumoPlusTextPanel(GrumoType panelType, const std::string& textID) {
    Show(grumoPlusTextPanel, textID, true, panelType == GrumoType::Happy ? happyGrumo : sadGrumo);
}

void PanelsManagerSL::SetImagePlusTextPanel(ImagePlusTextType panelType, const std::string& textID,
                                            const Sprite& sprite) {
    // TextOnly drops a sprite that was given. ImageOnly without a sprite shows the panel with
    // neither text nor image.
    Show(imagePlusTextPanel, textID, panelType != ImagePlusTextType::ImageOnly,
         panelType == ImagePlusTextType::TextOnly ? nullptr : sprite);
}

void PanelsManagerSL::SetComplexButtonPanel(bool first, const std::string& titleId, const std::string& bodyTextId,
                                            Action onButtonPressed, const Sprite& sprite) {
    const SubPanel& parts = first ? complexButton1 : complexButton2;
    Show(parts, titleId, true, sprite);
    // Show fills only the title label and the image, so the body text is set here.
    UiTools::SetText(parts.body, GetLocTextByID(bodyTextId));
    SetUpButton(parts.acceptButton, true, std::move(onButtonPressed));
}

void PanelsManagerSL::SetImageButtonsPanel(ImageButtonsType panelType, const Sprite& acceptSprite,
                                           const Sprite& cancelSprite, Action acceptAction, Action cancelAction) {
    const SubPanel& parts = imageButtonsPanel;
    SetUpButton(parts.acceptButton, true, std::move(acceptAction), acceptSprite);
    // Only the cancel button falls back to the default sprite; the accept button without a sprite
    // keeps its own picture. With OneButton the cancel button is still set up, but hidden.
    SetUpButton(parts.cancelButton, panelType == ImageButtonsType::TwoButtons, std::move(cancelAction),
                cancelSprite ? cancelSprite : parts.defaultSprite);
    SetActive(parts.panel, true);
}

void PanelsManagerSL::SetTextButtonsPanel(TextButtonsType panelType, const std::string& acceptTextID,
                                          Action acceptAction, bool withButtonImage, const std::string& cancelTextID,
                                          Action cancelAction, const std::string& laterTextID, Action laterAction) {
    const SubPanel& parts = textButtonsPanel;
    SetUpButton(parts.acceptButton, true, std::move(acceptAction), acceptTextID);
    // Each type adds one button: OneOption shows accept, AcceptOrCancel adds cancel, and
    // AcceptCancelOrLater adds later. The test against OneOption therefore covers both types that
    // have a cancel button.
    SetUpButton(parts.cancelButton, panelType != TextButtonsType::OneOption, std::move(cancelAction), cancelTextID);
    SetUpButton(parts.laterButton, panelType == TextButtonsType::AcceptCancelOrLater, std::move(laterAction),
                laterTextID);
    if (!parts.panel) return;
    // Covers inactive children too, so the outlines of buttons hidden just above also follow this
    // call and do not turn up with an old setting when a later call shows them.
    for (DropShadow* outline : parts.panel->GetAllInChildren<DropShadow>(Inactive::Include))
        outline->SetEnabled(withButtonImage);
    parts.panel->SetActive(true);
}

void PanelsManagerSL::ShowCoolStuff(bool show) {
    // Finishes a running burst before the pieces' scales are read below. Otherwise a second call
    // in mid-growth would take a half-grown scale for the piece's own, and the piece would stay
    // small from then on.
    m_burst.Complete();
    SetActive(backCoolStuff, show);
    SetActive(frontCoolStuff, show);
    if (!show || !backCoolStuff || !frontCoolStuff) return;
    m_burst = SwellTitleBurst(*backCoolStuff);
    for (Transform* piece : frontCoolStuff->Children()) {
        // The delay depends on the piece's place among its siblings, so their order in the scene
        // sets the order in which they pop out.
        const float at = TitleStarDelay(piece->SiblingIndex());
        const Vec3 ownScale = piece->LocalScale();
        // The scale is read first, then cut to 0.05, and the last tween grows the piece back to
        // what was read.
        piece->SetLocalScale(Vec3(0.05f));
        m_burst.Insert(at, Tweens::LocalMove(piece, {-10.0f, 15.0f, 0.0f}, 0.37f).SetRelative().SetPingPong(1))
            .Insert(at, Tweens::RotateBy(piece, 120.0f, 0.75f))
            .Insert(at, Tweens::Scale(piece, ownScale, 2.0f));
    }
}

void PanelsManagerSL::OnStart() {
    Log::Info("NotImplemented", "OLD POPUP SYSTEM - DELETE WHEN FINISHED");
    // The cancel buttons close through PopupPanelTools, whichever sub-panel they sit on.
    UiTools::Listen(cancelButtons, {this, [] { PopupPanelTools::ClosePanelStatic(); }});
    SetActive(parentCanvas, false);
}

}  // namespace SL
