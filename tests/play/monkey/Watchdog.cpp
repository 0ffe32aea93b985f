#include "play/monkey/Watchdog.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/data/DataStonelay.h"
#include "play/Menus.h"
#include "support/LoadingScreen.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

namespace play {
namespace {

constexpr float kLongestOverlay = 15.0f;
constexpr float kLongestOutOfView = 15.0f;
constexpr float kSquarestTablet = 1.3f;
/// The parents' area makes its cards when they are first looked at.
constexpr std::size_t kLeeway = 300;
constexpr float kBelowAnyRoad = -200.0f;
/// Drawing every frame would take a hundred times as long as playing it.
constexpr float kPictureInterval = 15.0f;

}  // namespace

void Watchdog::Check() {
    // How the second menu reports that it ignores a touch on a popup.
    m_player.log.TakeError("Collider blocked!");
    if (Scenes::Find("Demo_UI")) {
        // It shows two things that the game does not use, and they own up to it.
        m_player.log.TakeError("NOT IMPLEMENTED");
        m_player.log.TakeError("This is old! Remap!");
    }
    // A NaN on its way to a transform or a body is one of these errors.
    m_player.Expect(m_player.log.Errors().empty(), "a log without errors");
    CheckOverlay();
    CheckTruck();
    if (m_player.Seconds() >= m_nextPicture) CheckPicture();
}

void Watchdog::CheckLetGo() {
    m_player.Expect(SL::Managers::TouchManagerSL::Instance()->currentTouches.empty(), "the touches to end");
    const SL::WheelJointCarMovement* truck = SL::Managers::DataStonelay::GetCar();
    if (!truck || !truck->isPlayer) return;
    m_player.Expect(!truck->isLifted, "the truck to be put down");
    m_player.Expect(
        truck->moveDir == 0.0f || truck->autoMove || truck->currentEvent || IsInEnding() || truck->isDigging,
        "the truck to stop driving");
}

void Watchdog::CheckNoLeftovers() {
    m_player.Expect(Scenes::Loaded().size() == 2, "only the managers and the menu to be loaded");
    for (const SoundSource* source : FindAll<SoundSource>()) {
        const bool isLoop = source->group == Audio::Group::Effects && source->isLooping && source->IsPlaying();
        m_player.Expect(!isLoop, source->Name() + " to fall silent");
    }
    const std::size_t objects = FindAll<Transform>(Inactive::Include).size();
    if (!m_firstObjectCount) m_firstObjectCount = objects;
    m_player.Expect(objects <= *m_firstObjectCount + kLeeway, fmt::format("fewer than {} objects", objects));
}

void Watchdog::CheckOverlay() {
    if (!IsBehindOverlay()) m_lastUncovered = m_player.Seconds();
    m_player.Expect(m_player.Seconds() - m_lastUncovered <= kLongestOverlay, "the overlay to go");
}

void Watchdog::CheckTruck() {
    const SL::WheelJointCarMovement* truck = SL::Managers::DataStonelay::GetCar();
    const bool isFollowed = truck && truck->isPlayer && Camera::Main() && Screen::Aspect() >= kSquarestTablet;
    if (!isFollowed || m_player.IsOnScreen(m_player.PointOf(truck))) m_lastTruckInView = m_player.Seconds();
    m_player.Expect(!truck || truck->GetTransform().Position().y > kBelowAnyRoad, "the truck to stop falling");
    m_player.Expect(m_player.Seconds() - m_lastTruckInView <= kLongestOutOfView, "the truck to come into view");
}

void Watchdog::CheckPicture() {
    m_nextPicture = m_player.Seconds() + kPictureInterval;
    for (const Camera* camera : Camera::All()) {
        m_player.Expect(std::isfinite(camera->size) && camera->size > 0.0f, camera->Name() + " to have a size");
    }
    for (const Renderer* renderer : FindAll<Renderer>()) {
        const bool isFinite = IsFinite(renderer->WorldBounds().Center()) && std::isfinite(renderer->GetAlpha());
        if (!isFinite) m_player.Expect(false, renderer->GetObject().Path() + " to be finite");
    }
    m_player.Draw();
}

}  // namespace play
