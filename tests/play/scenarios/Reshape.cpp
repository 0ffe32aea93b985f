// A window that changes shape while a scene shows: the scene must look as it does when it opens at that shape.

#include <numeric>

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"
#include "menus/buildkit/PhysicItem.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"
#include "minigames/carwash2/LavamaticRollcleanerV2.h"
#include "minigames/carwash2/LavamaticShowerControllerV2.h"
#include "minigames/paintshop/CarPainter.h"
#include "minigames/paintshop/PaintshopControllerSL.h"
#include "minigames/pizza/PizzaController.h"
#include "minigames/pizza/PizzaIngredientSpawned.h"
#include "minigames/pizza/PizzaIngredientsSelector.h"
#include "minigames/pizza/Spicer.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "play/BuildKit.h"
#include "play/Gate.h"
#include "play/Menus.h"
#include "play/minigames/Washing.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/TouchManagerSL.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"
#include "ui/touch/TouchInterfaces.h"

using namespace engine;

namespace play {
namespace {

namespace Scenes = SL::Constants::Scenes;

/// The narrowest shape that the game is laid out for.
constexpr glm::ivec2 kNarrow{1024, 768};
/// The narrowest and widest shapes of the game's area, as width over height.
constexpr float kNarrowestShape = 4.0f / 3.0f;
constexpr float kWidestShape = 5.0f / 2.0f;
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
/// How much more or less of what a child can touch may show than when the scene is opened at that shape, in shares of
/// one thing's area.
constexpr float kReachTolerance = 0.1f;
/// What moves less than this many pixels in that many seconds stands still.
constexpr float kStillPixels = 2.0f;
constexpr float kStillSeconds = 0.5f;
/// How far, in pixels, something held may lie from the finger.
constexpr float kFingertip = 40.0f;
/// The farthest a shaker in use moves in one step, in world units: more is a jump.
constexpr float kLongestShakerStep = 1.5f;
/// Points along each side of a widget at which a finger is tried.
constexpr int kWidgetSamples = 5;
/// Where the build kit's toys are put, in shares of the screen's width: a vehicle that a 4:3 window's edge cuts or
/// leaves out when it was 16:9 or wider, and a block that the edge leaves out when it was 5:2, and that lies in the way
/// of the vehicle coming back when it was 16:9.
constexpr float kToyPlaces[] = {0.93f, 0.78f};
/// How high above the screen's bottom they are let go, in shares of its height.
constexpr float kToyDropHeight = 0.55f;
/// How far a finger drags a toy after the change of shape, in shares of the screen's width, and the least it must
/// then have moved, in world units.
constexpr float kToyDrag = 0.2f;
constexpr float kToyMoved = 2.0f;
/// How far from upright a toy at rest may lean, in degrees.
constexpr float kUprightDegrees = 10.0f;
/// Time enough for the shelf's arrow to bring in its last item, and for a toy to come to rest.
constexpr float kShelfSeconds = 10.0f;
constexpr float kToyRestSeconds = 1.5f;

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

struct Look {
    std::map<std::string, View> views;
    /// By path, how much the area shows of the things a child can touch there: 1 for each that it shows whole. Those
    /// that move by themselves, which no layout puts in place, are left out.
    std::map<std::string, float> touchables;
};

/// A moment of a round that a scene is looked at in, reached by touches from its start.
struct Moment {
    std::string name;
    std::function<void(Player&)> reach;
};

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

/// Whether the game's touch layer, or the framework's, gives a finger that lands on it to something.
bool IsTouchable(const Collider& collider) {
    if (!collider.IsRunning()) return false;
    const auto* layer = SL::Managers::TouchManagerSL::Instance();
    const auto* interactable = SL::Interfaces::BVTouchInfo::GetInteractable(collider.GetTransform());
    if (layer && layer->interactableObjectsLayer.Contains(collider.Layer()) && interactable &&
        interactable->IsInteractable()) {
        return true;
    }
    const auto* tap = collider.Get<PW::Interfaces::ITouchTapOnObject>();
    const auto* drag = collider.Get<PW::Interfaces::ITouchDraggable>();
    return (tap && tap->AllowTouch()) || (drag && drag->AllowDrag());
}

/// Something that answers a finger: where it lies in the area's pixels, and how much of it a finger can reach.
struct Touchable {
    Area pixels;
    float reach = 0.0f;
};

/// The share of the area that lies within the screen; 1 for an empty area within it.
float ShownShare(const Area& area) {
    const Area screen{Vec2(0.0f), Screen::Size()};
    const Vec2 size = area.Size();
    const Vec2 shown = glm::max(glm::min(area.max, screen.max) - glm::max(area.min, screen.min), Vec2(0.0f));
    if (size.x <= 0.0f || size.y <= 0.0f) return screen.Overlaps(area) ? 1.0f : 0.0f;
    return shown.x * shown.y / (size.x * size.y);
}

/// The share of points over the widget at which a finger lands on it, on the area, inside the views that clip it and
/// above whatever else is there, as the UI finds it.
float ReachableShare(const Button& button, const Area& pixels) {
    int reached = 0;
    for (int row = 0; row < kWidgetSamples; ++row) {
        for (int column = 0; column < kWidgetSamples; ++column) {
            const Vec2 step = (Vec2(column, row) + 0.5f) / static_cast<float>(kWidgetSamples);
            const Vec2 point = glm::mix(pixels.min, pixels.max, step);
            if (!Screen::Contains(point)) continue;
            const auto isOnButton = [&](const SceneObject* hit) {
                return hit->GetTransform().GetInParents<Button>() == &button;
            };
            if (std::ranges::any_of(EventSystem::HitsAt(point), isOnButton)) ++reached;
        }
    }
    return static_cast<float>(reached) / (kWidgetSamples * kWidgetSamples);
}

/// By path, everything that answers a finger: what the touch layers hand fingers to, and buttons.
std::map<std::string, std::vector<Touchable>> TouchablesByPath() {
    std::map<std::string, std::vector<Touchable>> touchables;
    const Camera* main = Camera::Main();
    if (!main) return touchables;
    for (const Collider* collider : FindAll<Collider>()) {
        if (!IsTouchable(*collider)) continue;
        const Area world = Flattened(collider->WorldBounds());
        Area pixels{main->WorldToScreenPoint(world.min), main->WorldToScreenPoint(world.min)};
        pixels.Include(main->WorldToScreenPoint(world.max));
        touchables[collider->GetObject().Path()].push_back({pixels, ShownShare(pixels)});
    }
    for (const Button* button : FindAll<Button>()) {
        const auto* rect = button->Get<UiRect>();
        if (!button->IsRunning() || !button->IsInteractable() || !rect) continue;
        const Area local = rect->LocalArea();
        Area pixels{rect->LocalToScreen(local.min), rect->LocalToScreen(local.min)};
        pixels.Include(rect->LocalToScreen(local.max));
        touchables[button->GetObject().Path()].push_back({pixels, ReachableShare(*button, pixels)});
    }
    return touchables;
}

bool IsStill(const std::vector<Touchable>& before, const std::vector<Touchable>& after) {
    const auto isNear = [](const Touchable& a, const Touchable& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a.pixels.min - b.pixels.min), Vec2(kStillPixels))) &&
               glm::all(glm::lessThanEqual(glm::abs(a.pixels.max - b.pixels.max), Vec2(kStillPixels)));
    };
    return std::ranges::equal(before, after, isNear);
}

/// Looks twice, a moment apart, to tell what moves by itself.
std::map<std::string, float> LookForTouchables(Player& player) {
    const std::map<std::string, std::vector<Touchable>> before = TouchablesByPath();
    player.Wait(kStillSeconds);
    std::map<std::string, float> reach;
    for (const auto& [path, touchables] : TouchablesByPath()) {
        const auto found = before.find(path);
        if (found == before.end() || !IsStill(found->second, touchables)) continue;
        reach[path] = std::transform_reduce(touchables.begin(), touchables.end(), 0.0f, std::plus<>(),
                                            [](const Touchable& touchable) { return touchable.reach; });
    }
    return reach;
}

Look LookAt(Player& player) {
    Settle(player);
    const std::vector<Renderer*> renderers = FindAll<Renderer>();
    Look look;
    for (const Camera* camera : Camera::All()) look.views[camera->GetObject().Path()] = LookThrough(*camera, renderers);
    look.touchables = LookForTouchables(player);
    return look;
}

void Open(Player& player, const std::string& scene, glm::ivec2 size) {
    player.SetLaunchSize(size);
    if (scene != Scenes::Road) return player.Launch(scene);
    LaunchCity(player);
}

std::string Describe(glm::ivec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

/// Everything a child can touch shows as much of itself as when the scene is opened at that shape: nothing that is
/// out of reach then is cut by the edge, and nothing that is in reach then lies beyond it.
void ExpectInReach(Player& player, const std::string& how, const Look& opened, const Look& reshaped) {
    // What only one of them can touch, such as a tool that has not yet come, is at another moment of its round.
    for (const auto& [path, before] : opened.touchables) {
        const auto found = reshaped.touchables.find(path);
        if (found == reshaped.touchables.end()) continue;
        const float after = found->second;
        player.Expect(
            std::abs(after - before) <= kReachTolerance,
            fmt::format("{} to show {:.2f} of {}, as it does when opened so, not {:.2f}", how, before, path, after));
    }
}

/// The scene opened at `from` and then given the shape of `to` at a moment of its round shows what it shows when
/// opened at `to` and played to that moment.
void ExpectReshaped(Player& player, const std::string& scene, glm::ivec2 from, glm::ivec2 to,
                    const Moment& moment = {}) {
    const std::string at = moment.name.empty() ? "" : " at " + moment.name;
    Open(player, scene, to);
    if (moment.reach) moment.reach(player);
    const Look opened = LookAt(player);
    player.Reach(fmt::format("{} opened at {}{}", scene, Describe(to), at));
    Open(player, scene, from);
    if (moment.reach) moment.reach(player);
    LookAt(player);
    player.Reach(fmt::format("{} opened at {}{}", scene, Describe(from), at));
    player.Resize(to);
    const Look reshaped = LookAt(player);

    const std::string how = fmt::format("{} opened at {} and made {}{}", scene, Describe(from), Describe(to), at);
    player.Reach(how);
    ExpectInReach(player, how, opened, reshaped);
    for (const auto& [camera, view] : opened.views) {
        const auto found = reshaped.views.find(camera);
        player.Expect(found != reshaped.views.end(), how + " to keep its camera " + camera);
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

void CarryToppingAcross(Player& player, glm::ivec2 from, glm::ivec2 to);

/// Each scene at 4:3 and at --size, each entered at one and then given the other, and a topping held through the
/// change from --size.
void PlayReshape(Player& player) {
    const glm::ivec2 other = player.GetOptions().size;
    const std::string& only = player.GetOptions().scene;
    for (const std::string& scene : kScenes) {
        if (!only.empty() && scene != only) continue;
        ExpectReshaped(player, scene, kNarrow, other);
        ExpectReshaped(player, scene, other, kNarrow);
    }
    if (only.empty() || only == Scenes::Pizza) CarryToppingAcross(player, other, kNarrow);
}

/// The trays have come in and rest where the round laid them out.
void ComeToToppings(Player& player) {
    const Ref kitchen = player.Find<SL::PizzaController>();
    player.WaitFor("the trays", [&] {
        const auto& trays = kitchen->ingredientsSelector->toppingsPositioning;
        return kitchen->pizzaState == SL::PizzaController::PizzaState::AddingIngredients &&
               std::ranges::none_of(trays, [](const auto& tray) { return tray->IsEnabled(); });
    });
}

/// The roller has soaped the vehicle and gone, and the shower has come.
void ComeToShower(Player& player) {
    using Stage = SL::LavamaticSceneController::LavomaticState;
    const Ref wash = player.Find<SL::LavamaticSceneController>();
    player.WaitFor("the roller", [&] { return wash->lavomatic == Stage::dirtyCar && !wash->rollerOutsideScreen; });
    player.Wait(0.6f);
    Soap(player, wash->rollCleaner.Get(), "the vehicle");
    player.WaitFor("the shower", [&] { return wash->lavomatic == Stage::showering; });
}

/// The second car wash's roller has soaped the object and gone, and the shower has come.
void ComeToSecondShower(Player& player) {
    const Ref wash = player.Find<LavamaticMinigameControllerV2>();
    const Ref<LavamaticRollcleanerV2> roller = wash->rollCleanerController;
    player.WaitFor("the roller", [&] { return roller->canUseTool; });
    player.Wait(0.5f);
    Soap(player, roller.Get(), "the object");
    player.WaitFor("the shower", [&] { return wash->showerController->canUseTool; });
}

/// The truck stands in the paint shop with the brush in a bucket.
void ComeToBucket(Player& player) {
    const Ref shop = player.Find<SL::PaintshopControllerSL>();
    player.WaitFor("the truck", [&] { return shop->carScript != nullptr; });
    player.Wait(0.3f);
    const Ref<SL::CarPainter> bucket = FindAll<SL::CarPainter>().back();
    player.Tap(player.PointOf(bucket->GetTransform().TransformPoint({0.0f, 1.5f, 0.0f})));
}

/// The parents' area is open at its settings behind the gate.
void ComeToSettings(Player& player) {
    player.Wait(kSettleSeconds);
    player.Tap(player.Find("ParentsButton").Get());
    PassGate(player);
    player.Wait(kSettleSeconds);
    player.Tap(player.Find("SettingsTab").Get());
}

bool LiesOnPizza(const SL::PizzaIngredientSpawned& piece) {
    return piece.placedOnPizza && piece.pizzaCol &&
           Physics::OverlapPoint(piece.GetTransform().Position2D()) == piece.pizzaCol;
}

/// Where the pizza lies on a window of that size, in its pixels from its top left.
Vec2 PizzaOnWindow(Player& player, glm::ivec2 size) {
    Open(player, Scenes::Pizza, size);
    ComeToToppings(player);
    const Vec2 pizza = player.PointOf(player.Find<SL::PizzaController>()->pizzaTransform.Get());
    return Screen::ToWindow(pizza) * Vec2(Screen::WindowSize());
}

/// A topping held still in the finger while the window changes shape stays under the finger, and let go there lands
/// where it is let go: on the pizza where the finger is held over where the pizza lies in the new shape. One that lies
/// on the pizza stays there.
void CarryToppingAcross(Player& player, glm::ivec2 from, glm::ivec2 to) {
    const Vec2 pizzaLater = PizzaOnWindow(player, to);
    Open(player, Scenes::Pizza, from);
    ComeToToppings(player);
    const Ref kitchen = player.Find<SL::PizzaController>();
    const auto& trays = kitchen->ingredientSpawners;
    const Vec2 pizza = player.PointOf(kitchen->pizzaTransform.Get());
    player.Drag(player.PointOf(trays.front().Get()), pizza);
    player.Wait(0.5f);
    const Ref<SL::PizzaIngredientSpawned> laid = FindFirst<SL::PizzaIngredientSpawned>();
    player.Expect(laid && LiesOnPizza(*laid), "the first topping on the pizza");

    // Over where the pizza will lie, as far as this window reaches.
    const Vec2 onWindow = glm::min(pizzaLater, Vec2(from) - kFingertip);
    const Vec2 held = Screen::FromWindow(onWindow / Vec2(Screen::WindowSize()));
    player.Press(player.PointOf(trays.back().Get()));
    player.Slide(held, 0.4f);
    player.Wait(0.3f);
    player.Reach(fmt::format("a topping held at {}", Describe(from)));
    player.Resize(to);
    player.Wait(0.3f);
    const std::vector<SL::PizzaIngredientSpawned*> pieces = FindAll<SL::PizzaIngredientSpawned>();
    const auto found = std::ranges::find_if(pieces, [](const auto* piece) { return !piece->objectPlaced; });
    player.Expect(found != pieces.end(), "the topping to stay in the finger");
    const Ref<SL::PizzaIngredientSpawned> carried = *found;
    const float offFinger = glm::distance(player.PointOf(carried.Get()), player.FingerPoint());
    player.Expect(offFinger < kFingertip,
                  fmt::format("the topping held still to be drawn under the finger, not {:.0f} px off", offFinger));
    player.Reach(fmt::format("the topping held still at {}", Describe(to)));
    const Vec2 pizzaNow = player.PointOf(kitchen->pizzaTransform.Get());
    if (glm::distance(player.FingerPoint(), pizzaNow) > kFingertip) player.Slide(pizzaNow, 0.4f);
    player.Release();
    player.Wait(0.5f);
    player.Expect(carried && LiesOnPizza(*carried), "the carried topping to land on the pizza");
    player.Expect(laid && LiesOnPizza(*laid), "the first topping to stay on the pizza");
}

/// Two shakers in use while the window changes shape, one on its round and one flying home from a drag, come home to
/// where the new shape lays them out without a jump.
void SpiceAcross(Player& player, glm::ivec2 from, glm::ivec2 to) {
    Open(player, Scenes::Pizza, from);
    ComeToToppings(player);
    const Ref kitchen = player.Find<SL::PizzaController>();
    const Vec2 pizza = player.PointOf(kitchen->pizzaTransform.Get());
    for (int topping = 0; topping < 2; ++topping)
        player.Drag(player.PointOf(kitchen->ingredientSpawners[topping].Get()), pizza);
    const Ref<SL::Spicer> onRound = kitchen->spicers[0], dragged = kitchen->spicers[1];
    player.WaitFor("the shakers",
                   [&] { return dragged->IsInteractable() && dragged->Get<PlaceObjectInScreenSpace>()->IsEnabled(); });
    player.Wait(1.0f);

    player.Tap(player.PointOf(onRound.Get()));
    player.Press(player.PointOf(dragged.Get()));
    player.Slide(pizza, 0.8f);
    player.Release();
    player.Wait(0.2f);
    player.Reach(fmt::format("shakers in use at {}", Describe(from)));
    player.Resize(to);

    float longestStep = 0.0f;
    std::map<const SL::Spicer*, Vec3> last;
    const auto isInUse = [&] { return onRound->isBeignUsed || dragged->isBeignUsed; };
    const StepWatch watch(player, [&] {
        for (const SL::Spicer* shaker : {onRound.Get(), dragged.Get()}) {
            const Vec3 now = shaker->GetTransform().Position();
            if (const auto found = last.find(shaker); found != last.end()) {
                longestStep = std::max(longestStep, glm::distance(Vec2(now), Vec2(found->second)));
            }
            last[shaker] = now;
        }
    });
    player.WaitFor("the shakers to come home", [&] { return !isInUse(); });
    player.Wait(0.5f);
    player.Reach(fmt::format("the shakers home at {}", Describe(to)));
    player.Expect(longestStep < kLongestShakerStep,
                  fmt::format("the shakers to come home without a jump, not with one of {:.1f}", longestStep));
}

/// Degrees away from upright, either way.
float Lean(float degrees) {
    const float turned = std::fmod(std::abs(degrees), 360.0f);
    return std::min(turned, 360.0f - turned);
}

/// Whether a window of that shape shows the game wider than one of the other, between bars or not.
bool IsWider(glm::ivec2 shape, glm::ivec2 than) {
    const auto shown = [](glm::ivec2 window) {
        return std::clamp(static_cast<float>(window.x) / static_cast<float>(window.y), kNarrowestShape, kWidestShape);
    };
    return shown(shape) > shown(than) + kSizeTolerance;
}

std::vector<Ref<SL::PhysicItem>> PutToysAtTheEdge(Player& player) {
    std::vector<Ref<SL::PhysicItem>> toys;
    for (const auto& [category, label] : {std::pair("Vehicles", "Grumo"), std::pair("Blocks", "CubeStar")}) {
        ChooseKitCategory(player, category);
        const float share = kToyPlaces[toys.size()];
        toys.push_back(TakeKitItem(player, label, player.At(share, kToyDropHeight)));
    }
    return toys;
}

/// Whole in view, upright, and it follows a finger.
void ExpectWithinReach(Player& player, const Ref<SL::PhysicItem>& toy, const std::string& how) {
    player.Expect(toy != nullptr, "the toy to stay " + how);
    const std::string what = fmt::format("{} {}", toy->GetObject().Name(), how);
    player.Expect(player.ShowsWhole(KitItemBounds(*toy)), what + " to be whole in view");
    player.Expect(Lean(toy->rigidbody->Angle()) < kUprightDegrees,
                  fmt::format("{} to stand upright, not at {:.0f} degrees", what, toy->rigidbody->Angle()));
    const Vec2 before = toy->GetTransform().Position2D();
    const Vec2 grip = player.PointOf(toy.Get());
    player.Press(grip);
    player.Slide(grip - Vec2(kToyDrag * Screen::Size().x, 0.0f), 0.6f);
    player.Release();
    player.Wait(kToyRestSeconds);
    player.Expect(toy && before.x - toy->GetTransform().Position().x > kToyMoved, what + " to follow a finger");
}

/// Toys put at the build kit's right edge, which only a narrower window can put out of reach, and the window then
/// given the other shape: each toy is whole in view, upright, and follows a finger, and a held arrow brings in the
/// shelf's last item.
void BuildAtTheEdgeAcross(Player& player, glm::ivec2 from, glm::ivec2 to) {
    Open(player, "Demo_BuildKit", from);
    player.Wait(kSettleSeconds);
    const std::vector<Ref<SL::PhysicItem>> toys =
        IsWider(from, to) ? PutToysAtTheEdge(player) : std::vector<Ref<SL::PhysicItem>>();
    player.Reach(fmt::format("the build kit at {}", Describe(from)));
    player.Resize(to);
    player.Wait(kToyRestSeconds);
    player.Reach(fmt::format("the build kit made {}", Describe(to)));

    const std::string how = fmt::format("at {} after {}", Describe(to), Describe(from));
    for (const Ref<SL::PhysicItem>& toy : toys) ExpectWithinReach(player, toy, how);
    const std::string last = LastKitItem();
    player.Expect(ScrollKitShelfTo(player, last, kShelfSeconds),
                  fmt::format("the shelf's arrow {} to bring in its last item, {}", how, last));
    player.Reach(fmt::format("the shelf's last item at {}", Describe(to)));
}

const std::vector<std::pair<std::string, Moment>> kRounds = {
    {Scenes::Pizza, {"the toppings", &ComeToToppings}},
    {Scenes::Carwash, {"the shower", &ComeToShower}},
    {"Demo_CarWash2", {"the shower", &ComeToSecondShower}},
    {Scenes::Paintshop, {"a bucket", &ComeToBucket}},
    {Scenes::TitleScreen, {"the parents' settings", &ComeToSettings}},
};

/// The same for the moments of a round that lay things out for the shape of their time.
void PlayReshapeRound(Player& player) {
    const glm::ivec2 other = player.GetOptions().size;
    const std::string& only = player.GetOptions().scene;
    for (const auto& [scene, moment] : kRounds) {
        if (!only.empty() && scene != only) continue;
        ExpectReshaped(player, scene, kNarrow, other, moment);
        ExpectReshaped(player, scene, other, kNarrow, moment);
    }
    if (only.empty() || only == Scenes::Pizza) {
        CarryToppingAcross(player, kNarrow, other);
        CarryToppingAcross(player, other, kNarrow);
        SpiceAcross(player, kNarrow, other);
        SpiceAcross(player, other, kNarrow);
    }
    if (only.empty() || only == "Demo_BuildKit") {
        BuildAtTheEdgeAcross(player, other, kNarrow);
        BuildAtTheEdgeAcross(player, kNarrow, other);
    }
}

const Scenario kReshape("reshape", "every scene, entered at 4:3 and at --size and then given the other, fills its area",
                        &PlayReshape);
const Scenario kReshapeRound(
    "reshape-round",
    "the pizza's toppings, both car washes' showers, the paint shop's buckets and the parents' "
    "settings, reached at 4:3 and at --size and then given the other, keep in reach what a "
    "child can touch, a held topping stays held, and the build kit's toys and shelf stay in reach",
    &PlayReshapeRound);

}  // namespace
}  // namespace play
