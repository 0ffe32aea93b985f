#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Picture;
}  // namespace engine

/// A popup message from the content server.
struct MessageNotificationElement {
    struct Page {
        enum class PageType {
            CloseButton = 0,
            CheckLinkButtonAndCloseButton = 1,
            LoadSceneButtonAndCloseButton = 3,
            CheckPlanetButtonAndCloseButtonBVL = 4,
        };

        PageType pageType = PageType::CloseButton;
        std::string outsideLink;
        std::string sceneToLoadName;
        std::string topButtonLocKey = "CAT-PLAY";
        std::string closeButtonLocKey = "CAT-LATER";
        std::string checkButtonLocKey = "CAT-CHECK-IT";
        engine::AssetRef<engine::Picture> imageTexture;
    };

    std::vector<Page> pages;
};
