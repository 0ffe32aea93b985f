#pragma once

#include <string>
#include <vector>

namespace engine {
class Json;
}
namespace PW {
struct DateTime;
namespace ContentServer {
class RecordCheck;
}
}  // namespace PW

/// When, in which languages and in which of the maker's apps a news item or a message may show.
struct ConditionsElementChecker {
    /// The pattern of a date, which also stands for "no date".
    static constexpr char kExample[] = "dd-MM-yyyy";

    bool inEditorOnly = false;  ///< Such an item never shows in the game.
    bool checkDates = false;
    std::string startDate = kExample;
    std::string endDate = kExample;  ///< The range ends as this day begins.
    bool checkLanguages = false;
    std::vector<int> languages;
    bool checkAppCode = false;
    bool dontIncludeInTheseApps = false;
    std::vector<int> appCodes;
    std::vector<std::string> appCodesString;  ///< Only counts when there are `appCodes` too.

    static ConditionsElementChecker FromJson(const engine::Json& json);
    /// The kinds of the fields that `FromJson` reads. Numbers of languages and apps that this game does not know are
    /// no fault: the maker's other apps share the description and may know more.
    static void CheckFields(PW::ContentServer::RecordCheck& record);

    bool IsInRange() const;
    bool IsInRange(const PW::DateTime& now) const;

private:
    bool AllowsDate(const PW::DateTime& now) const;
    bool AllowsLanguage() const;
    bool AllowsApp() const;
};
