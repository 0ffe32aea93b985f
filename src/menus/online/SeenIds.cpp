#include "menus/online/SeenIds.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "framework/constants/Urls.h"

using namespace engine;

namespace PW {

bool SeenIds::Load() {
    const std::optional<std::string> text = Files::Read(Path());
    if (!text) return false;
    m_ids.clear();
    std::istringstream ids(*text);
    for (std::string id; std::getline(ids, id, ',');) m_ids.push_back(id);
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
