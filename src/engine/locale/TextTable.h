#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/Language.h"

namespace engine {

/// One key of a tab-separated text table.
struct TextRow {
    std::string key;
    std::map<Language, std::string> texts;  ///< Empty cells are left out.
    int line = 0;
};

/// Reads the rows after a start line, of which there are two kinds. "Key" followed by column titles says which column
/// holds which language. "BEGIN" means key, comment, then the languages by number, up to a line starting with "END".
/// `isCutShort` tells whether a table that began with "BEGIN" has no "END" line, as one that was cut short has not; a
/// table of the other kind has no last line to miss.
std::vector<TextRow> ParseTextTable(std::string_view tsv, bool* isCutShort = nullptr);

}  // namespace engine
