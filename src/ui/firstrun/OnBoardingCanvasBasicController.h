#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Picture;
}  // namespace engine

namespace PW {

/// A carousel of pictures that explain the game, with a tab for each.
class OnBoardingCanvasBasicController : public engine::Component {
public:
    struct OnBoardingPage {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Label> buttonText;
        engine::Color unselectedColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::AssetRef<engine::Picture> thumbnailSprite;
        /// Shown with the page.
        std::vector<engine::Ref<engine::CanvasGroup>> selectedGroups;

        static void Describe(engine::Schema<OnBoardingPage>& schema);
    };

    engine::Ref<engine::Image> thumbnailImage;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    bool autoPlay = true;
    float timeToChangeScreen = 4.5f;
    /// How much longer the first page stays.
    float startExtraTime = 3.0f;
    std::vector<OnBoardingPage> pages;

    static void Describe(engine::Schema<OnBoardingCanvasBasicController>& schema);

    /// -1 before it has started.
    int SelectedPage() const { return m_selectedPage; }
    void SelectOnBoardingPage(int index);
    void SelectNextPage();
    /// Notes that the onboarding has been seen.
    void Close();
    void ResetOnBoarding();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void FadeInSelectedPage();

    int m_selectedPage = -1;
    float m_time = 0.0f;
};

}  // namespace PW
