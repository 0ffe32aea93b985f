#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Scrollbar;
class ScrollView;
}  // namespace engine

class NewsUIElement;

/// The news tab: the list of cards, a mascot while they load, or a panel that says there are none.
class NewsUIController : public engine::Component {
public:
    engine::Ref<engine::Transform> newsParent;
    engine::Ref<engine::ScrollView> scroller;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::SceneObject> noNewsParent;
    engine::Ref<engine::Image> waitingWickle;
    // Optional: a backdrop for videos, which this game only ever hides.
    engine::Ref<engine::RawImage> blackVideoBackground;
    engine::Ref<engine::Button> fullScreenMediaPlayerGoBackButton;

    static void Describe(engine::Schema<NewsUIController>& schema);

    /// Builds the cards if there are news to build them from; after a failed download it asks for another.
    void InitNewsUIPanel();
    void AddNewsUIElement(NewsUIElement& card);
    const std::vector<engine::Ref<NewsUIElement>>& Cards() const { return m_newsUIElements; }

    void TweenWaitingWickle();
    void StopTweenWaitingWickle();
    void ShowNoNewsFoundPanel();
    void StopFullscreenVideo();

    /// The texts and picture names can arrive after the cards were built.
    void OnTextsImported();
    /// Fetches the news again, because another language may have other items.
    void OnLanguageChanged();
    void OnWebsiteButtonClicked();

private:
    void OnStart() override;
    void OnEnable() override { InitNewsUIPanel(); }
    void OnDisable() override { StopFullscreenVideo(); }

    void ShowList(bool isShown);
    void ShowCardsAgain();
    void RemoveCards();

    std::vector<engine::Ref<NewsUIElement>> m_newsUIElements;
    bool m_newsInit = false;
    int m_triedTimes = 0;
};
