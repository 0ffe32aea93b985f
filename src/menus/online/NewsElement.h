#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/net/Json.h"
#include "menus/online/ConditionsElementChecker.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
namespace PW::ContentServer {
class RecordCheck;
}  // namespace PW::ContentServer

/// One item of the maker's news.
struct NewsElement {
    enum class NewsPanelType { longPanel, shortPanel };
    enum class ButtonAction { OpenLink, OpenLocalizedLink, OpenRateUsPopup };

    /// The keys are those of the news' own text table.
    struct NewsInfo {
        NewsPanelType panelType = NewsPanelType::longPanel;
        std::string titleKey;
        std::string subtitleKey;
        std::string thumbnailKey;  ///< Its text is the picture's name on the server.
        std::string videoTrailerKey;
        std::string iconNameWithoutExtension;

        bool IsVideo() const { return !videoTrailerKey.empty(); }
    };

    struct NewsButton {
        bool hasButton = true;
        std::string localizationKey;
        ButtonAction buttonAction = ButtonAction::OpenLink;
        std::string androidLink;
        std::string amazonLink;
        bool useUtmLink = true;
        engine::Ref<engine::Label> label = {};  ///< Of the button that it was set up on.

        /// The button keeps a copy of this, so it outlives any later list. It stays hidden when its caption has no
        /// text, which would show the key.
        void SetupButton(engine::Button* button, engine::Label* text);
        void Localize(engine::Label* text) const;
        void OnLocalize() const;

        // All three end behind the parents' gate.
        void OpenLink() const;
        void OpenLocalizedLink() const;
        static void OpenRateUsPopup();

    private:
        void OnClicked() const;
        std::string CaptionKey() const;
        const std::string& LinkForThisStore() const;
        void OpenBehindGate(std::string link) const;
    };

    std::string code;
    int uniqueId = 0;
    bool isTest = false;  ///< Such an item never shows in the game.
    NewsInfo info;
    NewsButton mainButton;
    NewsButton secondaryButton;
    ConditionsElementChecker checker;
    /// As the server wrote it, for the cache.
    engine::Json source;

    static NewsElement FromJson(const engine::Json& json);
    /// The kinds and values of the fields that `FromJson` reads, and that the item has an id and something for its card
    /// to show.
    static void CheckFields(PW::ContentServer::RecordCheck& record);
    bool IsInRange() const;
    /// False, with a line in the log, when its title names a key that no table holds, since its card would show the
    /// key in place of the title.
    bool HasTitleText() const;
};
