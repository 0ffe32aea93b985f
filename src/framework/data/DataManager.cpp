/*
 * Keeps the profile, the device's locale and the random stream in one manager, and answers static
 * questions about them. On waking it seeds the random numbers and reads the stored profile; the
 * locale stays empty until ReloadSystemInfo is called. Most static functions check for the
 * instance first and fall back to a default, so they can be called before the manager exists. Two
 * notions of language live side by side: the device's, and the one selected in the text table.
 */
#include "framework/data/DataManager.h"

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/platform/DeviceLocale.h"
#include "framework/functions/TextUtility.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

// Takes a snapshot, so the date stays that of the last call. Its parts are not padded: 5 March
// 2024 becomes "5/3/2024".
void DeviceSystemInfo::GetLocalInfo() {
    const DeviceLocale locale = DeviceLocale::Current();
    localLanguage = locale.language;
    localRegion = locale.region;
    localCurrencySymbol = locale.currencySymbol;
    localDateTime = PW::Functions::Date::Now();
    localDateString = fmt::format("{0}/{1}/{2}", localDateTime.day, localDateTime.month, localDateTime.year);
}

namespace PW {
namespace {

constexpr float kRandomStepsPerUnit = 1000.0f;
/// The last five digits of the clock's microseconds make the seed.
constexpr int kClockSeeds = 100'000;

/// The languages whose code is not the start of their name.
constexpr std::pair<std::string_view, const char*> kLanguageCodes[] = {
    {"FRENCH", "FRA"},   {"SPANISH", "ESP"}, {"SIMPLIFIED_CHINESE", "CHI"}, {"TRADITIONAL_CHINESE", "CHI"},
    {"ROMANIAN", "ROU"},
};

// Held as a service and not in the manager, so the last probe result can be set and read without
// an instance.
struct Connectivity {
    bool isOnline = false;
};

}  // namespace

void DataManager::Describe(Schema<DataManager>& schema) {
    schema.Field("useCustomSeed", &DataManager::useCustomSeed)
        .Field("customSeed", &DataManager::customSeed)
        .Field("OfflineMode", &DataManager::OfflineMode)
        .Field("welcomeSurveyResourcesPath", &DataManager::welcomeSurveyResourcesPath)
        .Action("StartUserSurvey", &DataManager::StartUserSurvey);
}

void DataManager::OnAwake() {
    RestartRandomSeed(useCustomSeed, customSeed);
    userInfo.AssignFromPreferences();
}

// Replaces the profile in memory and saves nothing. Without a manager the call has no effect.
void DataManager::SetUserInfo(const UserData& profile) {
    if (UserData* current = UserInfo()) *current = profile;
}

bool DataManager::IsOnline() {
    return Service<Connectivity>().isOnline;
}
void DataManager::SetIsOnline(bool isOnline) {
    Service<Connectivity>().isOnline = isOnline;
}

int DataManager::GetRandomRange(int minInclusive, int maxExclusive) {
    // Without a manager the draw comes from the engine's own stream, which the level seed does not
    // control until RestartRandomSeed has run.
    return (Instance() ? Instance()->m_globalRandom : Random::Stream()).Range(minInclusive, maxExclusive);
}

float DataManager::GetRandomRange(float minInclusive, float maxExclusive) {
    if (!Instance()) return Random::Range(minInclusive, maxExclusive);
    // Draws a whole number of thousandths: 0.5 to 1.25 becomes a draw from 500 to 1250, the upper
    // end excluded, so 1.249 is the largest result. Finer differences between the bounds are
    // rounded away.
    const int steps =
        GetRandomRange(RoundToInt(minInclusive * kRandomStepsPerUnit), RoundToInt(maxExclusive * kRandomStepsPerUnit));
    return static_cast<float>(steps) / kRandomStepsPerUnit;
}

void DataManager::RestartRandomSeed(bool useSeed, int seed) {
    m_globalRandom = RandomStream(useSeed ? seed : Time::WallClock() % kClockSeeds);
    // The engine's stream is seeded with the first draw of the new one, so a single custom seed
    // fixes both. That draw is used up: moving it or adding another before it changes what a given
    // seed produces.
    Random::Stream() = RandomStream(m_globalRandom.Next());
}

std::string DataManager::Language() {
    return Instance() && Instance()->m_localInfoInit ? SystemLanguage() : DefaultLanguage;
}

std::string DataManager::SystemLanguage() {
    return Instance() ? Instance()->systemInfo.localLanguage : DefaultLanguage;
}

std::string DataManager::CompleteLanguage() {
    return Functions::StringUtility::ToUpper(LanguageName(Localization::Selected()));
}

// The plain start of the name: "FRENCH" gives "FR". The table of exceptions below is not
// consulted.
std::string DataManager::TwoCharLanguage() {
    return CompleteLanguage().substr(0, 2);
}

std::string DataManager::ThreeCharLanguage() {
    const std::string language = CompleteLanguage();
    for (const auto& [name, code] : kLanguageCodes) {
        if (language == name) return code;
    }
    // Names outside the table are cut: "ENGLISH" gives "ENG", the same form as DefaultLanguage. A
    // name shorter than three letters comes back whole.
    return language.substr(0, 3);
}

void DataManager::ReloadSystemInfo() {
    systemInfo.GetLocalInfo();
    // Set before the callback, so that a listener which asks for Language() already gets the
    // device's language.
    m_localInfoInit = true;
    OnSystemInfoLoadedCallback();
}

void DataManager::AddActiveRoutine(RoutineHandle routine) {
    // Finished routines are dropped at each addition, which keeps the list from growing over a
    // long session.
    std::erase_if(m_currentRoutines, [](RoutineHandle listed) { return !listed.IsRunning(); });
    m_currentRoutines.push_back(routine);
}

void DataManager::StopActiveRoutines() {
    for (const RoutineHandle routine : m_currentRoutines) routine.Stop();
}

void DataManager::StartUserSurvey() {
    const AssetRef<Template> survey = Assets::Load<Template>(welcomeSurveyResourcesPath);
    if (!survey) return Log::Error("There is no welcome survey at {}", welcomeSurveyResourcesPath);
    Instantiate(&survey->Root())->GetTransform().SetAsLastSibling();
}

void DataManager::StartSurveyAfterSceneLoaded(const std::string&) {
    StartUserSurvey();
    // Taken off even if the survey could not be loaded, so one registration leads to one attempt.
    ScenesManager::OnSceneLoaded().Remove(this, &DataManager::StartSurveyAfterSceneLoaded);
}

}  // namespace PW

ENGINE_TYPE(PW::DataManager);
