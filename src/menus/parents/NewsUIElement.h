#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "menus/online/NewsElement.h"

namespace engine {
class Image;
class Picture;
class RawImage;
class WebRequest;
}  // namespace engine

/// The card of one news item. It holds its picture only while the parents' area is open. A video item shows a still.
class NewsUIElement : public engine::Component {
public:
    NewsElement::NewsPanelType panelType = NewsElement::NewsPanelType::longPanel;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> subtitleText;
    engine::Ref<engine::RawImage> rawImage;
    /// Pulses in place of the picture.
    engine::Ref<engine::Transform> waitingWickle;
    engine::Ref<engine::SceneObject> buttonGroup;
    engine::Ref<engine::Button> bigButton;
    engine::Ref<engine::Label> bigButtonText;
    engine::Ref<engine::Button> smallButton;
    engine::Ref<engine::Label> smallButtonText;
    // Optional, and switched off when present.
    engine::Ref<engine::Button> videoButton;
    engine::Ref<engine::Image> playImage;

    /// It is the first video item of the list.
    bool isFirstElement = false;
    std::optional<NewsElement> data;

    static void Describe(engine::Schema<NewsUIElement>& schema);

    void Init(const NewsElement& item);
    void Localize(const NewsElement& item);
    /// The labels follow the language by themselves; this is for when the texts have changed.
    void OnLocalize();
    void DownloadAndAssignTexture();
    void AssignTexture(engine::AssetRef<engine::Picture> texture);
    void OnThumbnailDownloaded(const std::string& path, const engine::WebRequest& request);
    void OnThumbnailFailed();
    void UnloadDataOnClosingPanel();
    void RotateRawImageTo180();

    // The game has no video player, so asking for a video at most ends the wait for a picture.
    bool HasVideo() const { return false; }
    bool AssignVideo() { return false; }
    void AssignVideoAndSetPaused() {}
    void AssignAndPlayVideoOnThumbnailWhenReady() {}
    void PlayFullScreenVideo() {}
    void UnLoadVideo() {}
    void PlayVideoInThumbnail() { ShowWickle(false); }
    void OnVideoReadyButPaused() { ShowWickle(false); }

private:
    void OnStart() override;

    void ShowWickle(bool isShown);

    engine::AssetRef<engine::Picture> m_downloadedTexture;
};

/// A row of two short cards.
class NewsUITwoElementsContainer : public engine::Component {
public:
    engine::Ref<NewsUIElement> firstElement;
    engine::Ref<NewsUIElement> secondElement;

    static void Describe(engine::Schema<NewsUITwoElementsContainer>& schema);
};
