#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "menus/online/TaskBoard.h"

namespace engine {
class RawImage;
}

namespace PW {

class OtherGameContainerBasic;

/// Walks the task board, where a list is one of the maker's apps and its cards are that app's properties, and makes a
/// tile of every app that suits this device and language.
class OtherGameManagerBasic : public Singleton<OtherGameManagerBasic> {
public:
    using TileAction = engine::Callback<engine::SceneObject&>;

    /// The board takes only web addresses, so a store link is attached as "http://", this text, and the link.
    std::string ApplicationPrefix;

    // The names of the cards.
    std::string LabelForName = "name";
    std::string LabelForTitle = "titleImage";
    std::string LabelForThumbnail = "thumbnail";
    std::string LabelForNew = "new";
    std::string LabelForPackage = "package";
    std::string LabelForLanguages = "languages";
    std::string LabelForIcon = "rectIcon";
    std::string LabelForTitleDescription = "featuredAppTitle";
    std::string LabelForTextDescription = "featuredAppDescription";

    /// Its first child is the picture, with a button; that child's first child is the title picture.
    engine::Ref<engine::SceneObject> OtherGameTemplate;
    /// Its first child holds the labels "Title" and "Description".
    engine::Ref<engine::SceneObject> OtherGameTextTemplate;

    /// Gets each new tile. Tiles wait while nobody listens.
    engine::Signal<engine::SceneObject&> OnOtherGameInstancied;

    static void Describe(engine::Schema<OtherGameManagerBasic>& schema);

    /// Without `forceDownload`, only the first call walks the board.
    void InitializeOtherGames(OtherGameContainerBasic& container, bool forceDownload);
    /// Makes it the only listener, and hands it the tiles that wait.
    void SetOnOtherGameInstancied(TileAction callback);
    engine::Routine Download();
    /// Only from the web. A failure leaves the image as it is.
    engine::Routine DownloadTextureAndSet(std::string url, engine::Ref<engine::RawImage> image);
    bool IsDownloading() const { return m_download.IsRunning(); }

    static void OpenStoreForItem(const std::string& storeLink, const std::string& productIdentifier);

private:
    /// What the cards of one list have said so far.
    struct App {
        std::string storeLink;
        std::string package;
        std::string thumbnail;
        std::string titleImage;
        std::string icon;
        std::string featuredTitle;
        std::string featuredText;
        bool isIncomplete = false;  ///< A card lacks its attachment.
        /// It is this game, names no package, or does not speak the language: its other cards are not read.
        bool isUnsuitable = false;
        bool tookIcon = false;  ///< Its icon card came while the icon was still free.
    };

    /// Nothing when a reply was unusable.
    engine::Task<std::optional<App>> ReadApp(TaskBoard::Item list);
    void ReadAttachments(App& app, const std::string& label, const std::vector<TaskBoard::Item>& attachments);
    std::string FindStoreLink(const std::vector<TaskBoard::Item>& attachments) const;
    /// Null unless the card holds a featured text that is still wanted.
    std::string* FeaturedTextOf(App& app, const std::string& label) const;
    bool IsDescriptionSet() const { return !m_titleDescription.empty() && !m_textDescription.empty(); }

    engine::Routine GeneratePanel(App app);
    void HandOverTiles();
    engine::SceneObject* MakeTextTile() const;

    engine::Ref<OtherGameContainerBasic> m_container;
    std::vector<engine::Ref<engine::SceneObject>> m_otherGameList;

    engine::RoutineHandle m_download;
    bool m_isFirstIteration = true;
    /// The first list of this walk with an icon card takes the icon for the opening button.
    bool m_isIconTaken = false;
    std::string m_titleDescription;
    std::string m_textDescription;
};

}  // namespace PW
