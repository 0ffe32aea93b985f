/*
 * Shows one news item as a card: texts, up to two buttons and a picture. Init stores the item and
 * starts the picture request, which ends in AssignTexture with either the downloaded picture or
 * the default one, while waitingWickle pulses until then. The picture is kept in
 * m_downloadedTexture until the parents' area closes. After that DownloadAndAssignTexture has to
 * be called again to bring it back.
 */
#include "menus/parents/NewsUIElement.h"

#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "menus/online/NewsManager.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(NewsUIElement);
ENGINE_TYPE(NewsUITwoElementsContainer);

namespace {

constexpr char kFalloutThumbnailTexture[] = "news_default_thumbnail";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.33f;

/// A key that no table holds would show as it is, so its label is hidden as that of an empty key is.
void ShowText(Label* label, const std::string& key) {
    SetActive(label, !key.empty() && Localization::Has(key));
    // The key is set even when the label is hidden. Visibility is decided only at this moment, so
    // a text that arrives later needs another Localize call to appear.
    UiTools::SetKey(label, key);
}

}  // namespace

void NewsUIElement::Describe(Schema<NewsUIElement>& schema) {
    schema.Field("panelType", &NewsUIElement::panelType)
        .Field("titleText", &NewsUIElement::titleText)
        .Field("subtitleText", &NewsUIElement::subtitleText)
        .Field("rawImage", &NewsUIElement::rawImage)
        .Field("waitingWickle", &NewsUIElement::waitingWickle)
        .Field("buttonGroup", &NewsUIElement::buttonGroup)
        .Field("bigButton", &NewsUIElement::bigButton)
        .Field("bigButtonText", &NewsUIElement::bigButtonText)
        .Field("smallButton", &NewsUIElement::smallButton)
        .Field("smallButtonText", &NewsUIElement::smallButtonText)
        .Field("videoButton", &NewsUIElement::videoButton)
        .Field("playImage", &NewsUIElement::playImage);
}

void NewsUIElement::Init(const NewsElement& item) {
    // The card keeps its own copy, since OnLocalize and later picture requests need the item after
    // Init has returned. The buttons are set up on this copy too, so that OnLocalize reaches the
    // same button objects.
    data = item;
    Localize(item);
    data->mainButton.SetupButton(bigButton, bigButtonText);
    if (smallButton) data->secondaryButton.SetupButton(smallButton, smallButtonText);
    if (videoButton) videoButton->SetEnabled(false);
    DownloadAndAssignTexture();
}

void NewsUIElement::Localize(const NewsElement& item) {
    ShowText(titleText, item.info.titleKey);
    ShowText(subtitleText, item.info.subtitleKey);
}

void NewsUIElement::OnLocalize() {
    if (!data) return;
    Localize(*data);
    data->mainButton.OnLocalize();
    data->secondaryButton.OnLocalize();
}

void NewsUIElement::DownloadAndAssignTexture() {
    // A picture already held is assigned at once, without a wait or a request.
    if (m_downloadedTexture) return AssignTexture(m_downloadedTexture);
    ShowWickle(true);
    SetActive(playImage, false);

    PW::NewsManager* news = PW::NewsManager::Instance();
    // The picture's name is itself a localized text, so nothing can be requested until the tables
    // hold its key. On this return the pulse goes on, and a later call, such as the one from
    // OnTextsImported, tries again.
    if (!news || !rawImage || !data || !Localization::Has(data->info.thumbnailKey)) return;
    news->DownloadThumbnail(*data, {this, &NewsUIElement::OnThumbnailDownloaded},
                            {this, &NewsUIElement::OnThumbnailFailed});
}

void NewsUIElement::AssignTexture(AssetRef<Picture> texture) {
    // Comes before the null check, so the wait ends even when there is no picture to show.
    ShowWickle(false);
    if (!texture || !rawImage) return;
    // Stored before the move below, which empties the parameter.
    m_downloadedTexture = texture;
    rawImage->SetTexture(std::move(texture));
    // Undoes an earlier RotateRawImageTo180.
    rawImage->GetTransform().SetLocalAngle(0.0f);
    SetActive(rawImage, true);
}

// Both the member and the image hold the picture, so both references are dropped. The empty member
// is also what makes the next DownloadAndAssignTexture send a new request.
void NewsUIElement::UnloadDataOnClosingPanel() {
    m_downloadedTexture = nullptr;
    if (rawImage) rawImage->SetTexture(nullptr);
    SetActive(rawImage, false);
}

void NewsUIElement::RotateRawImageTo180() {
    if (rawImage) rawImage->GetTransform().SetLocalAngle(180.0f);
}

void NewsUIElement::OnStart() {
    if (auto* area = PW::UIManager::ForParentsTools()) {
        area->onPanelClosedCallback.Add(this, &NewsUIElement::UnloadDataOnClosingPanel);
    }
}

void NewsUIElement::OnThumbnailDownloaded(const std::string&, const WebRequest& request) {
    // A reply that yields no picture is treated like a failed download and leads to the default
    // picture.
    request.GetPicture() ? AssignTexture(request.GetPicture()) : OnThumbnailFailed();
}

void NewsUIElement::OnThumbnailFailed() {
    AssetRef<Picture> fallback = Assets::Load<Picture>(kFalloutThumbnailTexture);
    if (!fallback) Log::Error("Fallout texture could not be assigned!");
    // Called even if the default could not be loaded: the null picture leaves the image as it was
    // but still stops the pulse.
    AssignTexture(std::move(fallback));
}

void NewsUIElement::ShowWickle(bool isShown) {
    Tweens::KillOf(waitingWickle);
    // A killed pulse can stop anywhere between 1 and 1.2, and the new one has no start value of
    // its own, so the scale is reset first.
    UiTools::SetScale(waitingWickle, 1.0f);
    SetActive(waitingWickle, isShown);
    if (isShown) Tweens::Scale(waitingWickle, kPulseScale, kPulseTime).SetEase(Ease::InOutSine).SetPingPong();
}

void NewsUITwoElementsContainer::Describe(Schema<NewsUITwoElementsContainer>& schema) {
    schema.Field("firstElement", &NewsUITwoElementsContainer::firstElement)
        .Field("secondElement", &NewsUITwoElementsContainer::secondElement);
}
