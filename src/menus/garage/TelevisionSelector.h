#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Picture.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider;
class SpriteRenderer;
template <class T>
class Schema;
}  // namespace engine

namespace SL {

/// One destination's television in the second menu.
struct TelevisionSelector {
    engine::Ref<engine::SceneObject> television;
    int mapID = 0;
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::SpriteRenderer> screenSpriteRenderer;
    // One for each vehicle.
    std::vector<engine::AssetRef<engine::Picture>> screenSpritePerCarID;
    std::vector<std::string> analyticsCarEventsNames{"foreuse_", "bulldozer_", "pelleteuse_", "grue_"};

    // In the world; zero until it has been placed.
    engine::Vec3 startPos{0.0f};
    engine::Vec3 outsidePos{0.0f};

    static void Describe(engine::Schema<TelevisionSelector>& schema);

    void SetStartPosition(engine::Vec3 position) { startPos = position; }
    /// Takes the place it has now for the one it drops to, and waits above it, out of sight.
    void Withdraw();
    /// Moves it sideways, with both its places.
    void ShiftTo(float x);
    /// Shows that vehicle at the destination, and starts to breathe.
    void SwitchOn(int carID);
    /// Rests at another size from now on, as a window of another shape asks.
    void Resize(engine::Vec3 restingScale);
    /// Stops whatever it was doing, and dips once.
    engine::TweenHandle Press() const;
    engine::TweenHandle Move(bool insideScreen, float seconds) const;
    /// Empty for a vehicle that it doesn't know.
    std::string AnalyticsName(int carID) const;

private:
    void Breathe();

    std::optional<engine::Vec3> m_restingScale;
    engine::TweenHandle m_breath;
};

}  // namespace SL
