#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "stonelay-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path file = m_path / name;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
