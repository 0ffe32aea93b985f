#pragma once

#include <string>

/// Links kept in the text table, for the store the game was installed from. A missing one is logged and empty.
namespace PW::Functions::Store {

std::string GetCurrentAppStoreLink();
/// Campaign suffixes, to append to a link.
std::string GetNewsUTM();
std::string GetRatingsUTM();

/// Where the rating prompt leads: the store page with its suffix, or the maker's site when there is no store page.
std::string GetRatingLink();

}  // namespace PW::Functions::Store
