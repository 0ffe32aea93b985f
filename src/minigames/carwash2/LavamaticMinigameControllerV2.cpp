/*
 * Steps through one wash after another as a state machine polled each frame. An object is chosen,
 * loaded and driven in; the roller soaks it, the shower rinses it, and it drives out, after which
 * the object itself sets the state back to instantiate. States that start something move on in the
 * same call so that they act only once, and waiting covers the time until a callback arrives. This
 * class doesn't leave soaking by itself: currentState has to be set to placeShower from outside.
 */
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"

#include "assets/AssetAddressManager.h"
#include "assets/analytics/AppAnalyticsManager.h"
#include "engine/core/Core.h"
#include "framework/functions/ScreenInfo.h"
#include "minigames/carwash2/LavamaticObjectToCleanV2.h"
#include "minigames/carwash2/LavamaticRollcleanerV2.h"
#include "minigames/carwash2/LavamaticShowerControllerV2.h"
#include "minigames/shared/Lookup.h"
#include "minigames/shared/Minigame.h"

using namespace engine;
using PW::AppAnalyticsManager;
using PW::Constants::AssetAddresses::kTemplateExtension;

ENGINE_TYPE(LavamaticMinigameControllerV2);

namespace {

// Bounds the redrawing when no other name is left to draw.
constexpr int kMostDraws = 100;
constexpr int kFramesPerBubbleTest = 3;

std::string ValueOf(const LavamaticMinigameControllerV2::NameVariable& name) {
    return name ? name->value() : std::string();
}

void TimeNextAction(const std::string& action) {
    // Closes the running action before opening the next, so the timed actions follow each other
    // without overlap. The last one is closed by the object as it leaves.
    AppAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
    AppAnalyticsManager::StartActionWithTime(action);
}

}  // namespace

void LavamaticMinigameControllerV2::Describe(Schema<LavamaticMinigameControllerV2>& schema) {
    using Self = LavamaticMinigameControllerV2;
    schema.Field("addressedTemplatesSharedPath", &Self::addressedTemplatesSharedPath)
        .Field("useCurrentPlayerObjectToClean", &Self::useCurrentPlayerObjectToClean)
        .Field("currentPlayerObjectToClean", &Self::currentPlayerObjectToClean)
        .Field("objectsToClean", &Self::objectsToClean)
        .Field("showerController", &Self::showerController)
        .Field("rollCleanerController", &Self::rollCleanerController)
        .Field("objectToCleanTargetPosition", &Self::objectToCleanTargetPosition)
        .Field("objectToCleanStartOutsidePosition", &Self::objectToCleanStartOutsidePosition)
        .Field("objectToCleanEndOutsidePosition", &Self::objectToCleanEndOutsidePosition)
        .Field("showerSound", &Self::showerSound)
        .Field("analyticsLevelName", &Self::analyticsLevelName);
}

void LavamaticMinigameControllerV2::OnWake() {
    PW::Functions::ScreenInfo::Calculate();
    AssignComponents();
    m_startTime = Time::Now();
}

void LavamaticMinigameControllerV2::AssignComponents() {
    // A reference that is already assigned is kept; the search only fills gaps.
    if (!showerController) showerController = SL::Lookup::Around<LavamaticShowerControllerV2>(*this);
    if (!rollCleanerController) rollCleanerController = SL::Lookup::Around<LavamaticRollcleanerV2>(*this);
}

void LavamaticMinigameControllerV2::OnDestroy() {
    SL::Minigame::ReportRoundsPlayed(LevelName(), m_roundsPlayed, m_startTime);
}

std::string LavamaticMinigameControllerV2::LevelName() const {
    return analyticsLevelName ? analyticsLevelName->value() : "lavamatic";
}

void LavamaticMinigameControllerV2::OnUpdate() {
    switch (currentState) {
        case State::instantiate:
            return LoadNextObject();
        case State::placeShower:
            return BringShower();
        case State::showering:
            return WatchBubbles();
        case State::playEnding:
            // Set before the call, or the next frame would start the ending again.
            currentState = State::waiting;
            currentCleaningObject->PlayEndingAnimation(*this, objectToCleanEndOutsidePosition->Position());
            return;
        case State::soaking:
        case State::waiting:
            return;
    }
}

std::string LavamaticMinigameControllerV2::ChooseName() {
    // The flag is cleared even when no player object is set, so this branch is tried once only.
    // The player's object isn't moved between the lists, so if it is also among them it still has
    // its turn there.
    if (std::exchange(useCurrentPlayerObjectToClean, false) && currentPlayerObjectToClean) {
        return currentPlayerObjectToClean->value();
    }
    // Once every name has been used, the used ones become the new supply. Both lists are empty
    // only if there were no names at all.
    if (objectsToClean.empty()) objectsToClean.swap(objectsAlreadyCleaned);
    if (objectsToClean.empty()) return {};

    const auto draw = [this] {
        return objectsToClean.begin() + Random::Range(0, static_cast<int>(objectsToClean.size()));
    };
    auto drawn = draw();
    // Avoids the same object twice in a row, which could happen just after the lists are swapped.
    // With A washed last and A and B to draw from, it draws until B comes up; with only A left, it
    // gives up after 100 draws and takes A.
    for (int draws = 1; draws < kMostDraws && ValueOf(*drawn) == m_lastObjectAddress; ++draws) drawn = draw();
    // Copied before the erase, which invalidates the iterator; the name is then read from the
    // copy.
    objectsAlreadyCleaned.push_back(*drawn);
    objectsToClean.erase(drawn);
    return ValueOf(objectsAlreadyCleaned.back());
}

void LavamaticMinigameControllerV2::LoadNextObject() {
    // Both tools are reset before anything new is loaded, so no state of the last round meets the
    // next object.
    rollCleanerController->ResetToInitialState();
    showerController->ResetToInitialState();

    std::string name = ChooseName();
    if (name.empty()) return Log::Error("Could not find an object to clean!");
    // Stored before the extension is added, because ChooseName compares it with the bare value.
    m_lastObjectAddress = name;
    if (!name.ends_with(kTemplateExtension)) name += kTemplateExtension;

    // Keeps the next frame from starting a second load. It is set before the request, so a
    // callback that came at once would not have its own state overwritten.
    currentState = State::waiting;
    PW::AssetAddressManager::LoadTemplateAsync(addressedTemplatesSharedPath + name,
                                               {this, &LavamaticMinigameControllerV2::OnObjectToCleanLoaded},
                                               {this, &LavamaticMinigameControllerV2::OnLoadFailed});
    ++m_roundsPlayed;
    AppAnalyticsManager::SendEvent_LevelStart(LevelName(), false, true);
    AppAnalyticsManager::StartActionWithTime("soaking");
}

void LavamaticMinigameControllerV2::OnLoadFailed(const std::string& key) {
    Log::Error("{}: Could not load instance!", key);
    // The next frame chooses again. The failed name is already stored as the last one, so another
    // is preferred while there is one.
    currentState = State::instantiate;
}

void LavamaticMinigameControllerV2::OnObjectToCleanLoaded(SceneObject& original) {
    SceneObject& object = *Instantiate(&original, {.position = objectToCleanStartOutsidePosition->Position()});
    object.SetName(original.Name());
    currentCleaningObject = object.Get<LavamaticObjectToCleanV2>();
    // The template must carry the component on its root. If it doesn't, the copy is destroyed and
    // another name is chosen on the next frame.
    if (!currentCleaningObject) {
        Log::Error("Instantiated an object without proper components!");
        currentState = State::instantiate;
        return object.Destroy();
    }
    // The roller gets its touch listener only when the drive has ended, so nothing can be soaked
    // on the way in.
    currentCleaningObject->PlayStartAnimation(objectToCleanTargetPosition->Position())
        .OnComplete({this, &LavamaticMinigameControllerV2::StartRollCleanerState});
}

void LavamaticMinigameControllerV2::StartRollCleanerState() {
    currentState = State::soaking;
    // Init comes before the listener, so the first touch finds a roller that knows its object.
    rollCleanerController->Init(*this, *currentCleaningObject);
    rollCleanerController->AddTouchListener();
}

void LavamaticMinigameControllerV2::BringShower() {
    currentState = State::showering;
    showerController->TweenToStartPosition();
    showerController->AddTouchListener();
    TimeNextAction("showering");
}

void LavamaticMinigameControllerV2::WatchBubbles() {
    // The counter runs 1, 2, 0, so the bubbles are counted on every third frame and the ending may
    // start up to two frames late.
    m_tick = (m_tick + 1) % kFramesPerBubbleTest;
    if (m_tick != 0 || rollCleanerController->GetVisibleBubblesCount() > 0) return;
    currentState = State::playEnding;
    // The state has already moved on, so the tool is ended once per round.
    showerController->EndTool();
    TimeNextAction("play_ending");
}
