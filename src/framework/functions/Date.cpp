/*
 * Reads and writes dates by pattern and derives a weekly index from the calendar. Parsing and
 * formatting both walk the pattern from left to right with the same token table, taking other
 * characters as literals.
 */
#include "framework/functions/Date.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/Time.h"
#include "engine/math/RandomStream.h"

namespace PW {
namespace {

struct Token {
    std::string_view text;
    int DateTime::*field;
    int base = 0;  ///< What the digits are counted from.
};

// The first match wins, so yyyy must stand before yy.
constexpr Token kTokens[] = {
    {"yyyy", &DateTime::year}, {"yy", &DateTime::year, 2000}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
    {"HH", &DateTime::hour},   {"hh", &DateTime::hour},       {"mm", &DateTime::minute}, {"ss", &DateTime::second},
};

const Token* LeadingToken(std::string_view pattern) {
    for (const Token& token : kTokens) {
        if (pattern.starts_with(token.text)) return &token;
    }
    return nullptr;
}

bool ReadField(std::string_view digits, const Token& token, DateTime& date) {
    int value = 0;
    // Refuses signs and spaces. A token has at most four digits, so the number cannot overflow.
    if (digits.find_first_not_of("0123456789") != digits.npos) return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    date.*token.field = token.base + value;
    return true;
}

std::chrono::year_month_day CalendarDay(const DateTime& date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

}  // namespace

int DateTime::DaysSince(const DateTime& earlier) const {
    using std::chrono::sys_days;
    // Whole calendar days, whatever the clock: from 23:59 to 00:01 the next day is 1.
    return static_cast<int>((sys_days(CalendarDay(*this)) - sys_days(CalendarDay(earlier))).count());
}

bool DateTime::IsValid() const {
    return year > 0 && CalendarDay(*this).ok() && hour < 24 && minute < 60 && second < 60;
}

namespace Functions::Date {

DateTime Now() {
    const std::time_t seconds = engine::Time::WallClock() / 1'000'000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // localtime_r counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime ToDateTime(std::string_view date, std::string_view pattern) {
    // Every token is as wide as its digits, so with equal lengths one index serves both strings.
    if (date.size() != pattern.size()) return DateTime::Max();
    DateTime parsed;
    for (std::size_t at = 0; at < pattern.size();) {
        const Token* token = LeadingToken(pattern.substr(at));
        const std::size_t width = token ? token->text.size() : 1;
        const bool fits = token ? ReadField(date.substr(at, width), *token, parsed) : date[at] == pattern[at];
        if (!fits) return DateTime::Max();
        at += width;
    }
    return parsed.IsValid() ? parsed : DateTime::Max();
}

std::string Format(DateTime date, std::string_view pattern) {
    std::string text;
    // Each token writes as many characters as it takes up, so the length of `text` is also the
    // position in the pattern.
    while (text.size() < pattern.size()) {
        if (const Token* token = LeadingToken(pattern.substr(text.size()))) {
            // On the 12-hour clock 0 gives 12 and 13 gives 1.
            const int value = token->text == "hh" ? (date.hour + 11) % 12 + 1 : date.*token->field;
            // Padded to four digits and cut from the left: 2024 becomes 24 for yy, and 3 becomes
            // 03 for MM.
            text += fmt::format("{:04}", value).substr(4 - token->text.size());
        } else {
            text += pattern[text.size()];
        }
    }
    return text;
}

}  // namespace Functions::Date
}  // namespace PW

int ProceduralWeekSelector::Calculate() const {
    constexpr PW::DateTime kFirstThursday{2019, 1, 3};
    constexpr int kSeedPerWeek = 83;
    // 10 January 2019 is 7 days on, hence week 1 and seed 83; 9 January is still week 0.
    const int weeks = PW::Functions::Date::Now().DaysSince(kFirstThursday) / 7;
    return engine::RandomStream(weeks * kSeedPerWeek).Range(0, std::max(numberOfElements, 0));
}
