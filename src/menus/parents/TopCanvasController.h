#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class RawImage;
class UiRect;
class WebRequest;
}  // namespace engine

/// The main menu's top bar: the ways into the parents' area, and a badge that pulses while there are unseen news.
class TopCanvasController : public engine::Component {
public:
    engine::Ref<engine::Button> aboutGameButton;
    /// The raw image on or below it shows the icon of the latest news.
    engine::Ref<engine::Button> newsButton;
    engine::Ref<engine::Button> likeButton;
    /// The badge.
    engine::Ref<engine::UiRect> notificationsParent;

    static void Describe(engine::Schema<TopCanvasController>& schema);

    void OpenAboutMenu();
    void OpenNewsMenu();
    void SetNewsRead();
    void SetNewNewsActiveOrNot();
    void DownloadAndAssignNewsButton();
    /// Also removes the cached icon that this one replaces.
    void OnNewsButtonDownloadedSucceeded(const std::string& iconName, const engine::WebRequest& request);
    void OnNewsButtonDownloadedFailed();

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetUpBadge();
    void SetUpIcon();

    float m_timeToBump = 4.0f;
    float m_bumpTime = 0.15f;
    float m_targetBumpScale = 1.33f;
    bool m_useRemoteNewsIcon = true;

    bool m_bumpNotifs = false;
    float m_time = 0.0f;
    engine::Ref<engine::RawImage> m_newsRawImage;
};
