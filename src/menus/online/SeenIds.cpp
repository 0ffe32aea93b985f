/*
 * Holds whole-number ids as text and moves them between memory and one comma-separated file. Load
 * replaces the list with what the file holds, Add changes memory alone, and Save writes the whole
 * list back, so an added id outlasts the run only once Save has succeeded.
 */
#include "menus/online/SeenIds.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/WriteNotices.h"
#include "framework/constants/Urls.h"

using namespace engine;

namespace PW {
namespace {

/// As the ids are written: a whole number in decimal.
bool IsId(std::string_view text) {
    // from_chars skips no leading space, takes no plus sign and reports overflow, and the end
    // check catches leftovers: "12" passes, while "12a", " 12" and an empty piece fail.
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size();
}

/// Nothing when anything between the commas is no id.
std::optional<std::vector<std::string>> ReadIds(const std::string& text) {
    // "3,7" gives two ids, "3,,7" is refused for its empty piece, and an empty text gives an empty
    // list, which does not count as damage.
    std::vector<std::string> ids;
    std::istringstream list(text);
    for (std::string id; std::getline(list, id, ',');) {
        if (!IsId(id)) return std::nullopt;
        ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace

bool SeenIds::Load() {
    m_isKeptAsItIs = false;
    const std::optional<std::string> text = Files::Read(Path());
    if (!text) return false;
    std::optional<std::vector<std::string>> ids = ReadIds(*text);
    // One bad piece drops the whole list, yet Load still returns true, because a file was there.
    if (!ids) m_isKeptAsItIs = !Files::KeepDamaged(Path(), "it holds what is no id");
    m_ids = std::move(ids).value_or(std::vector<std::string>());
    return true;
}

void SeenIds::Save() const {
    if (IsEmpty() || m_isKeptAsItIs) return;
    Files::WriteError error;
    if (Files::Write(Path(), fmt::format("{}", fmt::join(m_ids, ",")), &error)) return;
    if (error.IsShared()) return Files::TellShared(error, "the news and messages already seen are not remembered");
    Log::Warning("Could not save {}: {}", Path(), error.reason);
}

bool SeenIds::Contains(int id) const {
    return std::ranges::count(m_ids, std::to_string(id)) > 0;
}

void SeenIds::Add(int id) {
    if (!Contains(id)) m_ids.push_back(std::to_string(id));
}

std::string SeenIds::Path() const {
    return Constants::LocalUrls::PersistentDataPath() + m_fileName;
}

}  // namespace PW
