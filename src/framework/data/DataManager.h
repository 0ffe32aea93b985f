#pragma once

#include "engine/math/RandomStream.h"
#include "framework/Singleton.h"
#include "framework/data/UserData.h"
#include "framework/functions/Date.h"

struct DeviceSystemInfo {
    std::string localLanguage;
    std::string localRegion;
    std::string localCurrencySymbol;
    std::string localDateString;
    PW::DateTime localDateTime;

    void GetLocalInfo();
};

namespace PW {

/// Owns the user's profile, what is known about the device, and the random numbers that shape the levels.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr char DefaultLanguage[] = "ENG";

    bool useCustomSeed = false;
    int customSeed = 0;
    /// Makes the online probe report success without a request.
    bool OfflineMode = false;
    std::string welcomeSurveyResourcesPath = "StartQuestionsCanvas.template";

    UserData userInfo;
    DeviceSystemInfo systemInfo;
    engine::Callback<> OnSystemInfoLoadedCallback;

    static void Describe(engine::Schema<DataManager>& schema);

    /// Null without a manager.
    static UserData* UserInfo() { return Instance() ? &Instance()->userInfo : nullptr; }
    static void SetUserInfo(const UserData& profile);

    /// The result of the last online probe.
    static bool IsOnline();
    static void SetIsOnline(bool isOnline);

    static int GetRandomRange(int minInclusive, int maxExclusive);
    /// In steps of 0.001.
    static float GetRandomRange(float minInclusive, float maxExclusive);
    /// Seeds this generator and the engine's, with `seed` or else from the clock.
    void RestartRandomSeed(bool useSeed, int seed);

    /// The device's language once ReloadSystemInfo has read it, and the default before.
    static std::string Language();
    static std::string SystemLanguage();
    // The language selected in the text table, in upper case.
    static std::string CompleteLanguage();
    static std::string TwoCharLanguage();
    static std::string ThreeCharLanguage();

    bool IsSystemInfoInitalized() const { return m_localInfoInit; }
    void ReloadSystemInfo();

    void AddActiveRoutine(engine::RoutineHandle routine);
    void StopActiveRoutines();

    /// Shows the first-run questions.
    void StartUserSurvey();
    /// A listener for ScenesManager::OnSceneLoaded that takes itself off again.
    void StartSurveyAfterSceneLoaded(const std::string& sceneName);

private:
    void OnAwake() override;

    engine::RandomStream m_globalRandom;
    std::vector<engine::RoutineHandle> m_currentRoutines;
    bool m_localInfoInit = false;
};

}  // namespace PW
