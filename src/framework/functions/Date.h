#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace PW {

/// A moment by the device's calendar and clock. The default is the earliest there is.
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static constexpr DateTime Max() { return {9999, 12, 31, 23, 59, 59}; }

    int DaysSince(const DateTime& earlier) const;
    bool IsValid() const;
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace PW

/// In a pattern yyyy, yy, MM, dd, HH, hh (12-hour), mm and ss stand for digits, and the rest for itself.
namespace PW::Functions::Date {

DateTime Now();
inline bool DateIsBetweenRange(DateTime date, DateTime start, DateTime end) {
    return start <= date && date <= end;
}
/// DateTime::Max() unless the text fits the pattern exactly and names a real date.
DateTime ToDateTime(std::string_view date, std::string_view pattern = "dd-MM-yyyy");
std::string Format(DateTime date, std::string_view pattern);

}  // namespace PW::Functions::Date

/// Picks an index that stays the same from one Thursday to the next.
class ProceduralWeekSelector {
public:
    explicit ProceduralWeekSelector(int count = 0) : numberOfElements(count) {}

    int Calculate() const;
    int Calculate(int count) {
        numberOfElements = count;
        return Calculate();
    }

    int numberOfElements;
};
