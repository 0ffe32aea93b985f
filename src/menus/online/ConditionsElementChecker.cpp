/*
 * Decides whether an item may show, by its dates, languages and apps, and reads these conditions
 * from JSON. CheckFields names the same keys as FromJson, so a field added to one belongs in the
 * other. IsInRange needs every condition to agree, and a condition whose flag is off or whose list
 * is empty agrees by itself.
 */
#include "menus/online/ConditionsElementChecker.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/net/Json.h"
#include "framework/constants/Apps.h"
#include "framework/functions/Date.h"
#include "menus/online/ContentServer.h"

using namespace engine;
namespace Apps = PW::Constants::Apps;
namespace Date = PW::Functions::Date;

namespace {

std::vector<int> Numbers(const Json& list) {
    std::vector<int> numbers;
    // An item that is no number becomes -1 instead of being dropped. A list holding only such
    // items is therefore not empty, and its condition still applies.
    for (const Json& item : list.Items()) numbers.push_back(item.AsInt(-1));
    return numbers;
}

// An empty date and the bare pattern both count as no date.
bool IsGiven(const std::string& date) {
    return !date.empty() && date != ConditionsElementChecker::kExample;
}

bool IsThisApp(int number) {
    return Apps::GetAppCodeAsString(static_cast<Apps::CurrentAppName>(number)) == Apps::Stonelay;
}

bool Refuse(std::string_view reason) {
    Log::Info("Network", "{}", reason);
    return false;
}

}  // namespace

ConditionsElementChecker ConditionsElementChecker::FromJson(const Json& json) {
    std::vector<std::string> appNames;
    for (const Json& name : json["appCodesString"].Items()) appNames.push_back(name.AsString());
    return {
        .inEditorOnly = json["inEditorOnly"].AsBool(),
        .checkDates = json["checkDates"].AsBool(),
        .startDate = json["startDate"].AsString(kExample),
        .endDate = json["endDate"].AsString(kExample),
        .checkLanguages = json["checkLanguages"].AsBool(),
        .languages = Numbers(json["languages"]),
        .checkAppCode = json["checkAppCode"].AsBool(),
        .dontIncludeInTheseApps = json["dontIncludeInTheseApps"].AsBool(),
        .appCodes = Numbers(json["appCodes"]),
        .appCodesString = std::move(appNames),
    };
}

// No field is marked as required, so a record without any of them passes and FromJson fills in the
// defaults.
void ConditionsElementChecker::CheckFields(PW::ContentServer::RecordCheck& record) {
    record.Flag("inEditorOnly")
        .Flag("checkDates")
        .Text("startDate")
        .Text("endDate")
        .Flag("checkLanguages")
        .Numbers("languages")
        .Flag("checkAppCode")
        .Flag("dontIncludeInTheseApps")
        .Numbers("appCodes")
        .Texts("appCodesString");
}

bool ConditionsElementChecker::IsInRange() const {
    return IsInRange(Date::Now());
}

bool ConditionsElementChecker::IsInRange(const PW::DateTime& now) const {
    // Comes before all other conditions, so none of them can let such an item show.
    if (inEditorOnly) return false;
    if (!AllowsDate(now)) return Refuse("Failed date in range");
    if (!AllowsLanguage()) return Refuse("Failed language in range");
    return AllowsApp();
}

bool ConditionsElementChecker::AllowsDate(const PW::DateTime& now) const {
    // Both ends are needed: a start date without an end date sets no limit, and the item shows
    // before that start as well.
    if (!checkDates || !IsGiven(startDate) || !IsGiven(endDate)) return true;
    return Date::DateIsBetweenRange(now, Date::ToDateTime(startDate, kExample), Date::ToDateTime(endDate, kExample));
}

bool ConditionsElementChecker::AllowsLanguage() const {
    if (!checkLanguages || languages.empty()) return true;
    return std::ranges::count(languages, static_cast<int>(Localization::Selected())) > 0;
}

bool ConditionsElementChecker::AllowsApp() const {
    if (!checkAppCode || appCodes.empty()) return true;
    const bool isListed =
        std::ranges::any_of(appCodes, IsThisApp) || std::ranges::count(appCodesString, Apps::Stonelay) > 0;
    // The flag turns the list round. A listed app gives true when the flag is off and false when
    // it is on; an unlisted app gives the opposite.
    return isListed != dontIncludeInTheseApps;
}
