/*
 * Offers one setter for each kind of sub-panel, with an enum that picks which of its parts appear.
 * The widgets are references described in the schema, while texts, sprites and actions come from
 * the caller at each call. Arguments that only some layouts use come last and default to empty.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Singleton.h"

namespace engine {
class Button;
class Image;
class Label;
class Picture;
}  // namespace engine

namespace SL {

/// The old popup builder, which works only where a scene holds it. Each setter fills and shows one sub-panel of its
/// canvas; texts are shown as they are given. New popups belong in PopupPanelTools.
class PanelsManagerSL : public Singleton<PanelsManagerSL> {
public:
    using Action = engine::Callback<>;
    using Sprite = engine::AssetRef<engine::Picture>;

    // Stars shows titleStars in place of the text; the other two show the text.
    enum class TitleType { TextOnly, TextAndIcon, Stars };
    enum class GrumoType { Happy, Sad };
    enum class ImagePlusTextType { TextOnly, ImageOnly, TextAndImage };
    enum class ImageButtonsType { OneButton, TwoButtons };
    enum class TextButtonsType { OneOption, AcceptOrCancel, AcceptCancelOrLater };

    /// The parts of one sub-panel; each kind uses those it needs.
    struct SubPanel {
        // Switched on once the parts are filled.
        engine::Ref<engine::SceneObject> panel;
        engine::Ref<engine::Label> text;
        // Filled only for the two complex buttons, which have a title and a body.
        engine::Ref<engine::Label> body;
        engine::Ref<engine::Image> image;
        // Read for titleInfo and imageButtonsPanel alone, when the caller gives no icon or no
        // cancel sprite.
        Sprite defaultSprite;
        engine::Ref<engine::Button> acceptButton;
        engine::Ref<engine::Button> cancelButton;
        // Used by textButtonsPanel alone.
        engine::Ref<engine::Button> laterButton;

        static void Describe(engine::Schema<SubPanel>& schema);
    };

    engine::Ref<engine::SceneObject> parentCanvas;
    std::vector<engine::Ref<engine::Button>> cancelButtons;
    SubPanel titleInfo, grumoPlusTextPanel, imagePlusTextPanel, complexButton1, complexButton2, imageButtonsPanel,
        textButtonsPanel;
    engine::Ref<engine::SceneObject> titleStars;
    // The pictures for the two GrumoType values; if the chosen one is not assigned, the panel
    // shows its text without an image.
    Sprite happyGrumo, sadGrumo;
    engine::Ref<engine::Transform> backCoolStuff;
    engine::Ref<engine::Transform> frontCoolStuff;

    static void Describe(engine::Schema<PanelsManagerSL>& schema);

    void SetTitleInfo(TitleType titleType, const std::string& textID, const Sprite& sprite = {});
    void SetGrumoPlusTextPanel(GrumoType panelType, const std::string& textID);
    void SetImagePlusTextPanel(ImagePlusTextType panelType, const std::string& textID, const Sprite& sprite = {});
    // The flag picks complexButton1 if true and complexButton2 if false, so showing both takes two
    // calls.
    void SetComplexButtonPanel(bool first, const std::string& titleId, const std::string& bodyTextId,
                               Action onButtonPressed, const Sprite& sprite = {});
    void SetImageButtonsPanel(ImageButtonsType panelType, const Sprite& acceptSprite, const Sprite& cancelSprite,
                              Action acceptAction, Action cancelAction = {});
    // The flag withButtonImage switches the drop shadows under the panel, not the buttons' images.
    void SetTextButtonsPanel(TextButtonsType panelType, const std::string& acceptTextID, Action acceptAction,
                             bool withButtonImage, const std::string& cancelTextID = {}, Action cancelAction = {},
                             const std::string& laterTextID = {}, Action laterAction = {});
    void ShowCoolStuff(bool show);
    // Titles, bodies and captions all pass through here, so a change to this method reaches every
    // text the setters show.
    static std::string GetLocTextByID(const std::string& id) { return id; }

private:
    void OnStart() override;

    // The last title burst, kept so that ShowCoolStuff can complete it before it measures the
    // pieces again.
    engine::TweenHandle m_burst;
};

}  // namespace SL
