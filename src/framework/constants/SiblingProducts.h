#pragma once

#include "framework/constants/Apps.h"
#include "framework/constants/SortingLayers.h"

// What the framework carries for the maker's other apps.

namespace BVL::Constants {

namespace SortingLayers = PW::Constants::SortingLayers;

/// Both folders are made when missing.
namespace LocalUrls {
std::string PersistentDataPath();
std::string PersistentErasableDataPath();
}  // namespace LocalUrls

}  // namespace BVL::Constants

/// The app table as it was with nine apps.
namespace PellwickData::App {

using PW::Constants::Apps::AppBundlesCode;
using PW::Constants::Apps::CurrentAppName;
using PW::Constants::Apps::IsBlorvikland;
using PW::Constants::Blorvikland::IsBVL;

/// Empty for a later app.
std::string GetAppCodeAsString(CurrentAppName app);
/// Empty until the game's manager is loaded.
std::string MainMenuSceneName();

}  // namespace PellwickData::App
