#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "menus/online/ConditionsElementChecker.h"

namespace engine {
class Picture;
}  // namespace engine
namespace PW::ContentServer {
class RecordCheck;
}  // namespace PW::ContentServer

/// A popup message from the content server.
struct MessageNotificationElement {
    struct Page {
        enum class PageType {
            CloseButton = 0,
            CheckLinkButtonAndCloseButton = 1,
            LoadSceneButtonAndCloseButton = 3,
            CheckPlanetButtonAndCloseButtonBVL = 4,
        };

        struct LanguagePlusLocalizedThumbnail {
            int language = 0;
            std::string localizedThumbnail;
        };

        std::string imageUrl;  ///< A file name on the server.
        std::vector<LanguagePlusLocalizedThumbnail> localizedImageUrls;
        PageType pageType = PageType::CloseButton;
        std::string outsideLink;
        std::string sceneToLoadName;
        std::string topButtonLocKey = "CAT-PLAY";
        std::string closeButtonLocKey = "CAT-LATER";
        std::string checkButtonLocKey = "CAT-CHECK-IT";
        engine::AssetRef<engine::Picture> imageTexture;

        /// The file name for the selected language.
        const std::string& PictureName() const;
    };

    std::string code;
    int uniqueId = 0;
    bool isTest = false;  ///< Such a message never shows in the game.
    std::vector<Page> pages;
    ConditionsElementChecker checker;

    static MessageNotificationElement FromJson(const engine::Json& json);
    /// The kinds and values of the fields that `FromJson` reads.
    static void CheckFields(PW::ContentServer::RecordCheck& record);
    bool IsInRange() const { return !isTest && checker.IsInRange(); }
    /// The key of a caption that its popup would show and that no table holds; empty when every caption has a text.
    std::string MissingCaption() const;
};
