// A window that changes shape while a scene shows: the scene must look as it does when it opens at that shape.

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "play/Menus.h"

using namespace engine;

namespace play {
namespace {

namespace Scenes = SL::Constants::Scenes;

/// The narrowest shape that the game is laid out for.
constexpr glm::ivec2 kNarrow{1024, 768};
/// Time for the pictures that come by address and the adapters that wait for them, and the longest that cameras that
/// glide to a new zoom may take to come to rest.
constexpr float kSettleSeconds = 1.0f;
constexpr float kGlideSeconds = 15.0f;
/// A camera whose height changes less than this share in each step for that long has come to rest.
constexpr float kRestingChange = 1e-5f;
constexpr float kRestingSeconds = 1.0f;
/// Points along each side of a view at which something must be drawn.
constexpr int kEdgePoints = 12;
/// How far in from the side they lie, in view widths, and how far a view's height may differ.
constexpr float kEdgeInset = 0.005f;
constexpr float kSizeTolerance = 0.01f;

/// Every scene that the game or its demos open. The road is reached through the menus, as the others need not be.
const std::vector<std::string> kScenes = {
    Scenes::TitleScreen, Scenes::Garage,  Scenes::Road,     Scenes::Pizza,  Scenes::Fireworks,  Scenes::Paintshop,
    Scenes::Carwash,     "Demo_CarWash2", "Demo_BuildKit",  "Demo_Cooking", "Demo_CookingCrab", "Demo_Drive",
    "Demo_Effects",      "Demo_Engine",   "Demo_Particles", "Demo_Sound",   "Demo_UI"};

/// What one camera shows: its height in the world, and which points along its sides some picture covers.
struct View {
    float height = 0.0f;
    std::vector<bool> coveredEdges;
};
using Views = std::map<std::string, View>;

bool IsShown(const Renderer& renderer, const Camera& camera) {
    return renderer.IsEnabled() && !renderer.IsOverlay() && renderer.GetAlpha() > 0.0f && renderer.IsDrawnBy(camera);
}

std::vector<Vec2> EdgePoints(const Area& view) {
    std::vector<Vec2> points;
    const float inset = kEdgeInset * view.Size().x;
    for (const float x : {view.min.x + inset, view.max.x - inset}) {
        for (int k = 0; k < kEdgePoints; ++k) {
            points.emplace_back(x, view.min.y + view.Size().y * (static_cast<float>(k) + 0.5f) / kEdgePoints);
        }
    }
    return points;
}

View LookThrough(const Camera& camera, const std::vector<Renderer*>& renderers) {
    const Area view = camera.VisibleRect();
    View seen{view.Size().y, {}};
    for (const Vec2& point : EdgePoints(view)) {
        seen.coveredEdges.push_back(std::ranges::any_of(renderers, [&](const Renderer* renderer) {
            return IsShown(*renderer, camera) && Flattened(renderer->WorldBounds()).Contains(point);
        }));
    }
    return seen;
}

std::vector<float> Heights() {
    std::vector<float> heights;
    for (const Camera* camera : Camera::All()) heights.push_back(camera->size);
    return heights;
}

/// Waits until no camera changes its zoom any more.
void Settle(Player& player) {
    player.Wait(kSettleSeconds);
    std::vector<float> last = Heights();
    float restingSince = player.Seconds();
    player.WaitUpTo(kGlideSeconds, [&] {
        const std::vector<float> now = Heights();
        const bool isResting = std::ranges::equal(
            now, last, [](float a, float b) { return std::abs(a - b) <= kRestingChange * std::abs(b); });
        last = now;
        if (!isResting) restingSince = player.Seconds();
        return player.Seconds() - restingSince >= kRestingSeconds;
    });
}

Views Look(Player& player) {
    Settle(player);
    const std::vector<Renderer*> renderers = FindAll<Renderer>();
    Views views;
    for (const Camera* camera : Camera::All()) views[camera->GetObject().Path()] = LookThrough(*camera, renderers);
    return views;
}

void Open(Player& player, const std::string& scene, glm::ivec2 size) {
    player.SetLaunchSize(size);
    if (scene != Scenes::Road) return player.Launch(scene);
    LaunchCity(player);
}

std::string Describe(glm::ivec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

/// The scene opened at `from` and then given the shape of `to` shows what it shows when opened at `to`.
void ExpectReshaped(Player& player, const std::string& scene, glm::ivec2 from, glm::ivec2 to) {
    Open(player, scene, to);
    const Views opened = Look(player);
    player.Reach(fmt::format("{} opened at {}", scene, Describe(to)));
    Open(player, scene, from);
    Look(player);
    player.Resize(to);
    const Views reshaped = Look(player);

    const std::string how = fmt::format("{} opened at {} and made {}", scene, Describe(from), Describe(to));
    player.Reach(how);
    for (const auto& [camera, view] : opened) {
        const auto found = reshaped.find(camera);
        player.Expect(found != reshaped.end(), how + " to keep its camera " + camera);
        const View& now = found->second;
        player.Expect(std::abs(now.height - view.height) <= kSizeTolerance * view.height,
                      fmt::format("{} to show {:.2f} of the world's height through {}, as it does when opened so, "
                                  "not {:.2f}",
                                  how, view.height, camera, now.height));
        for (std::size_t k = 0; k < view.coveredEdges.size(); ++k) {
            player.Expect(!view.coveredEdges[k] || now.coveredEdges[k],
                          fmt::format("{} to draw to the {} edge of {}, as it does when opened so", how,
                                      k < kEdgePoints ? "left" : "right", camera));
        }
    }
}

/// Each scene at 4:3 and at --size, each entered at one and then given the other.
void PlayReshape(Player& player) {
    const glm::ivec2 other = player.GetOptions().size;
    const std::string& only = player.GetOptions().scene;
    for (const std::string& scene : kScenes) {
        if (!only.empty() && scene != only) continue;
        ExpectReshaped(player, scene, kNarrow, other);
        ExpectReshaped(player, scene, other, kNarrow);
    }
}

const Scenario kReshape("reshape", "every scene, entered at 4:3 and at --size and then given the other, fills its area",
                        &PlayReshape);

}  // namespace
}  // namespace play
