/*
 * Keeps the texts by key in one Table, which the functions here share through Service<Table>. Its
 * constructor loads the content's files and notes their problems; Import later lays further rows
 * over them. Get reads the language that Select stored, and Select raises the signal that tells
 * listeners to fetch their texts anew.
 */
#include "engine/locale/Localization.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/locale/TextTable.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/Files.h"

namespace engine::Localization {
namespace {

namespace fs = std::filesystem;

// Select admits no language outside this list, and SelectedIndex is a place in it. English must
// stay, being the initial choice and the fallback.
constexpr Language kSupported[] = {Language::English, Language::French, Language::German, Language::Spanish};

// The set sorts the paths, so the files load in the same order whatever order the folder lists
// them in. That decides which of two equal keys is kept.
std::set<fs::path> TableFiles() {
    std::set<fs::path> files;
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(Device::ContentFolder() / "Localization", noFolder)) {
        if (entry.path().extension() == ".tsv") files.insert(entry.path());
    }
    return files;
}

struct Table {
    std::map<std::string, std::map<Language, std::string>, std::less<>> texts;
    std::vector<std::string> problems;
    /// The keys that the imports brought.
    std::set<std::string, std::less<>> imported;
    Language selected = Language::English;
    Signal<> changed;

    Table() {
        for (const fs::path& file : TableFiles()) Load(file);
    }

    void Load(const fs::path& file) {
        const auto report = [&](int line, std::string_view what) {
            problems.push_back(fmt::format("Localization/{}:{}: {}", file.filename().string(), line, what));
        };

        // A file that cannot be read counts as an empty one and is reported below.
        std::vector<TextRow> rows = ParseTextTable(Files::Read(file).value_or(""));
        if (rows.empty()) report(1, "no rows under a line of column titles that starts with \"Key\"");
        for (TextRow& row : rows) {
            for (const Language language : kSupported) {
                // The parser leaves out empty cells, so a blank translation is reported as missing
                // too.
                if (row.texts.contains(language)) continue;
                report(row.line, fmt::format("{} has no {} text", row.key, LanguageName(language)));
            }
            // Here emplace keeps the first definition of a key, whereas Import lets the last one
            // win.
            if (!texts.emplace(row.key, std::move(row.texts)).second) report(row.line, row.key + " is defined twice");
        }
    }
};

}  // namespace

bool Has(std::string_view key) {
    return Service<Table>().texts.contains(key);
}

bool IsKey(const Object&, std::string_view key) {
    return Has(key);
}

std::string Get(std::string_view key) {
    const Table& table = Service<Table>();
    if (const auto row = table.texts.find(key); row != table.texts.end()) {
        for (const Language language : {table.selected, Language::English}) {
            if (const auto text = row->second.find(language); text != row->second.end()) return text->second;
        }
        // A known key without a text in either language gives an empty string, not the key.
        return {};
    }
    return std::string(key);
}

std::span<const Language> SupportedLanguages() {
    return kSupported;
}

Language Selected() {
    return Service<Table>().selected;
}

int SelectedIndex() {
    return static_cast<int>(std::ranges::find(kSupported, Selected()) - kSupported);
}

void Select(Language language) {
    if (std::ranges::count(kSupported, language) == 0) language = Language::English;
    // Selecting the current language again raises no signal.
    if (language == Selected()) return;
    Service<Table>().selected = language;
    Changed().Invoke();
}

Signal<>& Changed() {
    return Service<Table>().changed;
}

std::optional<Language> DeviceLanguage() {
    const DeviceLocale locale = DeviceLocale::Current();
    return LanguageFromCode(locale.language, locale.region);
}

void Import(std::string_view tsv) {
    Table& table = Service<Table>();
    std::set<std::string, std::less<>> keys;
    for (TextRow& row : ParseTextTable(tsv)) {
        // A table imported again, as the news are at each change of language, replaces what it brought before.
        const bool isAgain = table.imported.contains(row.key) && !keys.contains(row.key);
        // The second test catches repeats within one table: a key from an earlier import passes
        // silently the first time, but warns if this table holds it twice.
        if (Has(row.key) && !isAgain) Log::Warning("The key '{}' already exist, but is now overwritten", row.key);
        keys.insert(row.key);
        // Replaces the whole row, so a language that only the old row had is gone.
        table.texts[row.key] = std::move(row.texts);
    }
    // Merged only after the loop; doing it per row would make `isAgain` depend on this table's own
    // keys.
    table.imported.merge(keys);
}

std::vector<std::string> Problems() {
    return Service<Table>().problems;
}

}  // namespace engine::Localization
