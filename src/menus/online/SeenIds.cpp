#include "menus/online/SeenIds.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "framework/constants/Urls.h"

using namespace engine;

namespace PW {
namespace {

/// As the ids are written: a whole number in decimal.
bool IsId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool SeenIds::Load() {
    const std::optional<std::string> text = Files::Read(Path());
    if (!text) return false;
    m_ids.clear();
    std::istringstream ids(*text);
    bool isDamaged = false;
    for (std::string id; std::getline(ids, id, ',');) {
        if (IsId(id)) {
            m_ids.push_back(id);
        } else {
            isDamaged = true;
        }
    }
    if (isDamaged) Log::Warning("{} is damaged: what is no id in it is left out", Path());
    return true;
}

void SeenIds::Save() const {
    std::string error;
    if (IsEmpty() || Files::Write(Path(), fmt::format("{}", fmt::join(m_ids, ",")), &error)) return;
    Log::Warning("Could not save {}: {}", Path(), error);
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
