/*
 * Moves the user's answers and flags between memory and the device's preferences, one key per
 * value. Changes made through the setters stay in memory until SaveToPreferences, or SetData with
 * a whole profile, writes them. The rating count and the application version have save functions
 * of their own and are not part of SaveToPreferences.
 */
#include "framework/data/UserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

using namespace engine;

namespace {

constexpr char kAnsweredKey[] = "user_init";
constexpr char kAgeKey[] = "user_age";
constexpr char kGenderKey[] = "user_gender";
constexpr char kFinishedPuzzleKey[] = "has_already_finished_puzzle";
constexpr char kOnBoardingKey[] = "display_on_boarding";
constexpr char kAskedRateKey[] = "user_askrate";
constexpr char kVersionKey[] = "current_version";

// Indexed by the value of Genre, so the order must match the enum. These names are also what is
// stored, so renaming one makes saved answers read back as none.
constexpr std::string_view kGenreNames[] = {"female", "male", "other", "none"};

}  // namespace

UserData::Genre UserData::GetGenreFromString(std::string_view name) {
    const auto* found = std::ranges::find(kGenreNames, name);
    // The position in the table is the enum value: "other" is found at 2, which is Genre::other.
    // An unknown or empty name gives none.
    return found == std::end(kGenreNames) ? Genre::none : static_cast<Genre>(found - kGenreNames);
}

std::string_view UserData::GenreName(Genre gender) {
    return kGenreNames[static_cast<int>(gender)];
}

UserData UserData::FromPreferences() {
    UserData stored, answers;
    stored.AssignFromPreferences();
    // Unanswered questions give a default profile, even if an age is stored. The onboarding flag,
    // rating count and version are left at their defaults in either case.
    if (stored.m_answered) answers.SetData(stored.m_age, stored.m_gender, true, stored.m_hasAlreadyFinishedPuzzle);
    return answers;
}

void UserData::SetData(int age, Genre gender, bool answered) {
    m_age = age;
    m_gender = gender;
    m_answered = answered;
}

void UserData::SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedPuzzle) {
    SetData(age, gender, answered);
    m_hasAlreadyFinishedPuzzle = hasAlreadyFinishedPuzzle;
}

void UserData::SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedPuzzle, bool displayOnBoarding) {
    SetData(age, gender, answered, hasAlreadyFinishedPuzzle);
    hasDisplayedOnBoarding = displayOnBoarding;
}

void UserData::SetData(const UserData& data) {
    SetData(data.m_age, data.m_gender, data.m_answered, data.m_hasAlreadyFinishedPuzzle, data.hasDisplayedOnBoarding);
    // The version is that of the running application, not the one in `data`. The rating count of
    // `data` is not taken over either.
    currentVersion = Device::AppVersion();
    SaveToPreferences();
}

void UserData::ClearData() {
    Log::Info("Player", "clearing user data");
    // Clears memory alone: the stored values remain until SaveToPreferences is called, and the
    // stored rating count remains even then.
    SetData(-1, Genre::none, false, false, false);
    m_askedRate = -1;
}

// A missing age or rating count reads as -1. The result is true whatever was found, so it does not
// tell whether a profile was stored.
bool UserData::AssignFromPreferences() {
    currentVersion = Device::AppVersion();
    m_age = Preferences::GetInt(kAgeKey, -1);
    m_gender = GetGenreFromString(Preferences::GetString(kGenderKey));
    m_answered = Preferences::GetInt(kAnsweredKey) != 0;
    m_askedRate = Preferences::GetInt(kAskedRateKey, -1);
    m_hasAlreadyFinishedPuzzle = Preferences::GetInt(kFinishedPuzzleKey) == 1;
    hasDisplayedOnBoarding = Preferences::GetInt(kOnBoardingKey) == 1;
    return true;
}

void UserData::SaveToPreferences() const {
    Preferences::SetInt(kAgeKey, m_age);
    Preferences::SetString(kGenderKey, std::string(GenreName(m_gender)));
    Preferences::SetInt(kAnsweredKey, m_answered);
    Preferences::SetInt(kFinishedPuzzleKey, m_hasAlreadyFinishedPuzzle);
    Preferences::SetInt(kOnBoardingKey, hasDisplayedOnBoarding);
}

void UserData::IncrementAskedRate() {
    // Counting starts at -1, so the first request stores 0 and the second 1.
    Preferences::SetInt(kAskedRateKey, ++m_askedRate);
}

std::string UserData::GetVersion() const {
    // Reads the stored version, while currentVersion holds the running one. The two can differ
    // after an update, until SaveVersionToPreferences makes them equal.
    return Preferences::GetString(kVersionKey);
}

void UserData::SaveVersionToPreferences() {
    currentVersion = Device::AppVersion();
    Preferences::SetString(kVersionKey, currentVersion);
}

bool PW::Functions::PreferencesUtility::CompareIntAnyKey(std::span<const std::string> keys, int value,
                                                         int defaultValue) {
    // An empty list gives false. If `value` equals `defaultValue`, one absent key is enough for
    // true.
    return std::ranges::any_of(keys, [=](const auto& key) { return Preferences::GetInt(key, defaultValue) == value; });
}
