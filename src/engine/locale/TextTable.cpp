/*
 * Parses tab-separated texts in one pass over the lines. Lines are skipped until a start line
 * fixes which column holds which language; from then on each line is a row, the end marker or
 * something to ignore. The cells are views into the caller's text until ParseRow copies them into
 * a row.
 */
#include "engine/locale/TextTable.h"

#include <optional>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTitleMarker = "Key\t";
constexpr std::string_view kBeginMarker = "BEGIN";
constexpr std::string_view kEndMarker = "END";
// Columns 0 and 1 are the key and the comment, so language 0 is in column 2.
constexpr int kFirstNumberedColumn = 2;

/// The language of each column, or nothing for a column that is not imported.
using Columns = std::vector<std::optional<Language>>;

// Always gives one piece more than there are separators: "a,,b" split at commas gives "a", "" and
// "b", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

// A title that names no language leaves a gap, which keeps the later columns at their places.
Columns TitledColumns(std::string_view titles) {
    Columns columns;
    for (const std::string_view title : Split(titles, '\t')) columns.push_back(LanguageFromName(title));
    return columns;
}

Columns NumberedColumns() {
    Columns columns(kFirstNumberedColumn);
    for (int number = 0; number < kLanguageCount; ++number) columns.push_back(LanguageFromNumber(number));
    return columns;
}

// A cell cannot hold a real line break, so the texts spell it as a backslash and an n.
std::string WithLineBreaks(std::string_view cell) {
    std::string text;
    for (size_t escape; (escape = cell.find("\\n")) != std::string_view::npos; cell.remove_prefix(escape + 2)) {
        text.append(cell.substr(0, escape)) += '\n';
    }
    return text.append(cell);
}

std::optional<TextRow> ParseRow(std::string_view line, int lineNumber, const Columns& columns) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    // Drops comments, blank lines and lines without a tab.
    if (cells.size() < 2 || cells[0].empty() || line.starts_with('#')) return std::nullopt;

    TextRow row{std::string(cells[0]), {}, lineNumber};
    // Rows may be shorter or longer than the start line; cells without a counterpart are ignored.
    for (size_t i = 1; i < cells.size() && i < columns.size(); ++i) {
        const auto& column = columns[i];
        if (column && !cells[i].empty()) row.texts[*column] = WithLineBreaks(cells[i]);
    }
    return row;
}

struct Table {
    std::vector<TextRow> rows;
    bool awaitsEndMarker = false;  ///< Still, after the last line.
};

Table ReadTable(std::string_view tsv) {
    if (tsv.starts_with(kByteOrderMark)) tsv.remove_prefix(kByteOrderMark.size());

    Table table;
    Columns columns;
    int lineNumber = 0;
    for (std::string_view line : Split(tsv, '\n')) {
        // Skipped lines count too, so the number matches the line in the file.
        ++lineNumber;
        // Otherwise the carriage return of a Windows line end would stick to the last cell or
        // title.
        if (line.ends_with('\r')) line.remove_suffix(1);

        // Either kind of start line gives at least two columns, so an empty list means that none
        // has been found yet.
        if (columns.empty()) {
            table.awaitsEndMarker = line.starts_with(kBeginMarker);
            if (table.awaitsEndMarker) columns = NumberedColumns();
            if (line.starts_with(kTitleMarker)) columns = TitledColumns(line);
        } else if (table.awaitsEndMarker && line.starts_with(kEndMarker)) {
            table.awaitsEndMarker = false;
            break;
        } else if (std::optional<TextRow> row = ParseRow(line, lineNumber, columns)) {
            table.rows.push_back(std::move(*row));
        }
    }
    return table;
}

}  // namespace

std::vector<TextRow> ParseTextTable(std::string_view tsv, bool* isCutShort) {
    Table table = ReadTable(tsv);
    if (isCutShort) *isCutShort = table.awaitsEndMarker;
    return std::move(table.rows);
}

}  // namespace engine
