/*
 * Follows the game from launch to its saved profile, including singletons, the first scenes, the
 * back key, settings and random numbers. The Singletons and Startup suites begin with a bare
 * engine and create the managers they need, while StartedGame finds them already there. After a
 * restart the tests fetch managers again through Init and do not reuse earlier references.
 */
#include "app/Launch.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/constants/Layers.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/QuitApplicationController.h"
#include "support/GameFixture.h"
#include "support/LoadingScreen.h"
#include "ui/UIManager.h"
#include "ui/firstrun/SplashscreenAnim.h"

using namespace engine;
using PW::DataManager;

namespace {

struct Counter : Singleton<Counter> {
    int awakes = 0;
    void OnAwake() override { ++awakes; }
};

using Singletons = EngineFixture;
using Startup = EngineFixture;
using StartedGame = GameFixture;

TEST_F(Singletons, TheFirstInstanceWakesOnceAndASecondOneGoes) {
    int calls = 0;
    // The sum reaches 1 only if the event is raised once and after the instance has woken. An
    // earlier event would add 0, and a second one would add more.
    Counter::OnInitializedSingleton().Add(kNoOwner, [&] { calls += Counter::Instance()->awakes; });
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Counter& first = Counter::Init(&parent);
    EXPECT_EQ(first.GetObject().Path(), "Parent/Counter");

    const Ref second = &Spawn<Counter>();
    // The surplus instance never wakes. It still exists at this point and is removed during the
    // next step.
    EXPECT_EQ(second->awakes, 0);
    Step();
    EXPECT_FALSE(second);
    // Once an instance exists, Init returns it and creates nothing.
    EXPECT_EQ(&Counter::Init(), &first);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("Already an Instance of Singleton: Counter"));
}

TEST_F(Startup, TheMainMenuLoadsBehindTheSplashAndStopsTheOverlay) {
    ASSERT_TRUE(app::Launch({}));
    Run(2.0f);
    PW::ScenesManager& scenes = *PW::ScenesManager::Instance();
    EXPECT_TRUE(scenes.IsFading());
    EXPECT_EQ(scenes.CurrentSceneName(), "ScenesManager");
    EXPECT_EQ(scenes.GetTransform().Parent(), &PW::GameManager::Instance()->GetTransform());

    // The two runs enclose the change of scene: at 2.0 seconds the manager's own scene is still
    // current, and by 2.4 seconds the title screen is active.
    Run(0.4f);
    EXPECT_EQ(Scenes::Active().Name(), SL::Constants::Scenes::TitleScreen);
    ASSERT_TRUE(FindFirst<SplashscreenAnim>());
    bool isCalled = false;
    scenes.AddOnSplashScreenFinishedListener({kNoOwner, [&] { isCalled = true; }});
    EXPECT_TRUE(isCalled) << "a late listener must not wait for an event that is over";
    EXPECT_TRUE(RunUntil([] { return !IsBehindOverlay(); }, 2.0f));
}

TEST_F(Startup, AFirstSceneThatFailsRaisesNothingAndLeavesNoLoadUnderWay) {
    PW::ScenesManager& scenes = PW::ScenesManager::Init();
    // Created on its own, the manager has no splash screen assigned and reports that at once.
    EXPECT_TRUE(log.TakeError("Please assign a splash screen"));
    // The handler fails the test if it is ever called, because a load that found no scene must not
    // announce one.
    PW::ScenesManager::OnSceneLoaded().Add(kNoOwner, [](const std::string&) { ADD_FAILURE(); });
    scenes.ForceStartLoadingAnimationWithoutFadeIn();
    scenes.LoadSceneAdditive("Nowhere", false, true);
    Step(5);
    EXPECT_TRUE(log.TakeError("Nowhere"));
    // The failure has to clear the loading state as well, or no later scene could be loaded.
    EXPECT_TRUE(scenes.LoadSceneIsAllowed());
    EXPECT_EQ(scenes.CurrentSceneName(), "ScenesManager");
}

TEST_F(Startup, TheBackKeyDoesNothingWithoutAPopupPanel) {
    PW::ScenesManager::Init();
    EXPECT_TRUE(log.TakeError("Please assign a splash screen"));
    PW::UIManager::Init();
    Spawn<QuitApplicationController>();
    // The key stays down for several frames, so the controller certainly sees it while there is no
    // popup to open.
    Input::SetBackKey(true);
    Step(3);
    EXPECT_FALSE(PW::UIManager::Instance()->IsAnyMenuOpened());
}

TEST_F(Startup, ALanguageCodeIsTheStartOfItsNameUnlessListed) {
    // Both codes are the first three letters of the language's name in capitals.
    for (const auto& [language, code] : {std::pair(Language::English, "ENG"), {Language::French, "FRA"}}) {
        Localization::Select(language);
        EXPECT_EQ(DataManager::ThreeCharLanguage(), code);
    }
}

TEST_F(StartedGame, KeepsTheScreenAwakeAtSixtyFramesASecond) {
    EXPECT_FALSE(Device::ScreenMaySleep());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(StartedGame, HasItsSettingsAndASymmetricCollisionMatrix) {
    namespace Game = SL::Constants::Layers;
    EXPECT_TRUE(SL::Managers::DataStonelay::Instance()->gameData);
    // The layer's name in the engine and the constant in the code must lead to the same number.
    EXPECT_EQ(Layers::Find("MudNoColNoBlur"), Game::MudNoColNoBlur);
    EXPECT_TRUE(Physics::LayerCollisionMask(Game::CarBody).Contains(Game::Ramp));
    EXPECT_FALSE(Physics::LayerCollisionMask(Game::CarBody).Contains(Game::GroundForWheels));
    // Comparing each pair once is enough, with b below a. If layer 5 accepted 3 but 3 did not
    // accept 5, the outcome of a contact would depend on which side is asked.
    for (int a = 0; a < kLayerCount; ++a) {
        for (int b = 0; b < a; ++b) {
            EXPECT_EQ(Game::LayerCollisionMasks[a].Contains(b), Game::LayerCollisionMasks[b].Contains(a))
                << a << " " << b;
        }
    }
}

TEST_F(StartedGame, TheProfileSurvivesARestartAndADamagedFileGivesTheDefaults) {
    UserData answers;
    answers.SetData(4, UserData::Genre::other, true);
    DataManager::UserInfo()->SetData(answers);
    // The counter starts at -1, so one increment stores 0, the value expected after the restart.
    DataManager::UserInfo()->IncrementAskedRate();
    // The path is noted now because the damaged file is written to it later, after another
    // restart.
    const std::string file = Preferences::FilePath();

    Restart();
    const UserData& saved = DataManager::Init().userInfo;
    EXPECT_EQ(std::tuple(saved.Age(), saved.Gender(), saved.Answered(), saved.AskedRate()),
              std::tuple(4, UserData::Genre::other, true, 0));

    Restart();
    // The text breaks off inside a key. The age of 4 before the break could still be read, but a
    // damaged file must give the defaults as a whole, so -1 is expected. The file is written
    // before Init, which is where the profile is loaded.
    Files::Write(file, "{\"user_age\": 4, \"user_in");
    const UserData& fresh = DataManager::Init().userInfo;
    EXPECT_EQ(std::tuple(fresh.Age(), fresh.Gender(), fresh.Answered(), fresh.AskedRate()),
              std::tuple(-1, UserData::Genre::none, false, -1));
}

TEST_F(Startup, RandomNumbersRepeatWithASeedAndVaryWithTheClock) {
    // Draws from the data manager and then from the engine's generator, so both have to follow the
    // seed. The order of the draws is part of what must repeat.
    const auto draw = [](bool useSeed) {
        DataManager::Init().RestartRandomSeed(useSeed, 7);
        return std::tuple(DataManager::GetRandomRange(0, 1'000'000), Random::Value());
    };
    const auto seeded = draw(true), byClock = draw(false);
    Restart(2);
    EXPECT_EQ(draw(true), seeded);
    EXPECT_NE(draw(false), byClock);

    for (int i = 0; i < 100; ++i) {
        // Results come in steps of a thousandth and the upper limit is left out, so only 0.5 and
        // 0.501 can occur.
        EXPECT_THAT(DataManager::GetRandomRange(0.5f, 0.502f), testing::AnyOf(0.5f, 0.501f));
    }
}

}  // namespace
