/*
 * Translates apps into codes through one table, by index from the enum or by search from the full
 * code, and names a folder after today's date. A lookup that finds nothing ends at the first row,
 * so callers still get a code.
 */
#include "framework/constants/Apps.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/functions/Date.h"

namespace PW::Constants {
namespace Apps {
namespace {

struct Row {
    const char* code;
    const char* shortCode;
};

/// In the order of CurrentAppName.
constexpr Row kRows[] = {
    {Blorvikland, "bvl"},   {Skyvale, "bvsv"},      {Deepmere, "bvdm"},      {"Wendel", "bvwe"},   {Stonelay, "bvsl"},
    {Tinsora, "bvti"},      {"Blorvikcast", "bvc"}, {"Fernwhistle", "bvfw"}, {"Oddmoor", "bvom"},  {"Plumtide", "bvpt"},
    {"Quillbrook", "bvqb"}, {"Mossgarth", "bvmg"},  {"Larkspindle", "bvls"}, {"Dunwhirl", "bvdw"},
};
constexpr const Row& kFallback = kRows[0];

const Row& RowOf(CurrentAppName app) {
    return HasRow(app) ? kRows[static_cast<int>(app)] : kFallback;
}

}  // namespace

bool HasRow(CurrentAppName app) {
    // The unsigned cast turns a negative value into a huge one, so one comparison guards both
    // ends: with 14 rows, 0 to 13 pass.
    return static_cast<std::size_t>(app) < std::size(kRows);
}

std::string GetAppCodeAsString(CurrentAppName app) {
    return RowOf(app).code;
}

std::string GetShortAppCode(CurrentAppName app) {
    return RowOf(app).shortCode;
}

std::string GetShortAppCode(std::string_view code) {
    // Compares text exactly, case included: "Stonelay" gives "bvsl", while "stonelay" is logged
    // and gives "bvl".
    const Row* row = std::ranges::find(kRows, code, &Row::code);
    if (row != std::end(kRows)) return row->shortCode;
    engine::Log::Error("no match found for app code, returning bvl");
    return kFallback.shortCode;
}

}  // namespace Apps

std::string AssetAddresses::DateFolder() {
    return Functions::Date::Format(Functions::Date::Now(), "dd-MM-yy");
}

}  // namespace PW::Constants
