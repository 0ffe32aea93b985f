/*
 * Answers the older names for data folders, app codes and the menu scene by building on the
 * framework's own. The folder getters nest, each making its level before returning it.
 */
#include "framework/constants/SiblingProducts.h"

#include "engine/platform/Files.h"
#include "engine/platform/WrittenFolders.h"
#include "framework/constants/Urls.h"
#include "framework/startup/GameManager.h"

namespace {

// A limit on the enum's value: Oddmoor, 8, still gets its code, while Plumtide, 9, gets an empty
// string.
constexpr unsigned kOlderAppCount = 9;
constexpr char kFolder[] = "BVL";
constexpr char kErasableFolder[] = "Client";

// These two paths repeat the nesting of the getters below, so a renamed folder has to change in
// both.
const engine::Files::WrittenFolder kData(std::filesystem::path(PW::Constants::LocalUrls::kFolder) / kFolder);
const engine::Files::WrittenFolder kErasableData(std::filesystem::path(PW::Constants::LocalUrls::kFolder) / kFolder /
                                                 kErasableFolder);

std::string Made(std::string folder) {
    engine::Files::MakeFolder(folder);
    return folder;
}

}  // namespace

std::string BVL::Constants::LocalUrls::PersistentDataPath() {
    return Made(PW::Constants::LocalUrls::PersistentDataPath() + kFolder + "/");
}

std::string BVL::Constants::LocalUrls::PersistentErasableDataPath() {
    // Ends without a slash, unlike PersistentDataPath, so a caller adds one before a file name.
    return Made(PersistentDataPath() + kErasableFolder);
}

std::string PellwickData::App::GetAppCodeAsString(CurrentAppName app) {
    return static_cast<unsigned>(app) < kOlderAppCount ? PW::Constants::Apps::GetAppCodeAsString(app) : "";
}

std::string PellwickData::App::MainMenuSceneName() {
    const PW::GameManager* root = PW::GameManager::Instance();
    return root && root->MainGameManager ? root->MainGameManager->GetMainMenuSceneName() : "";
}
