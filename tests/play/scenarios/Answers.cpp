#include "effects/touch/PlaySkeletonAnimationOnClicked.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/VectorRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/EventSystem.h"
#include "framework/tween/TapAnimations.h"
#include "play/Menus.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;
using SL::Managers::BlockingCanvasStonelayManager;

namespace play {
namespace {

/// Enough for the slowest of the yard's performances.
constexpr float kPerformanceTime = 2.0f;
/// Far enough into a performance for it to show.
constexpr float kShowTime = 0.15f;
/// The truck, the pump, the toolbox and a cone, which even a squarer screen shows beside its buttons.
constexpr std::size_t kLeastProps = 4;
/// For something that drives into view on the title.
constexpr float kSearchTime = 15.0f;
/// Long enough for a popup to come in, and for its buttons to work.
constexpr float kSettleTime = 1.2f;

/// Those on screen and not under a button: the screen's shape decides how much of the yard shows.
std::vector<Ref<PlaySkeletonAnimationOnClicked>> YardProps(Player& player) {
    std::vector<Ref<PlaySkeletonAnimationOnClicked>> props;
    for (PlaySkeletonAnimationOnClicked* prop : FindAll<PlaySkeletonAnimationOnClicked>()) {
        const Vec2 point = player.PointOf(prop->Get<Collider>()->WorldBounds().Center());
        if (player.IsOnScreen(point) && !EventSystem::HitAt(point)) props.emplace_back(prop);
    }
    return props;
}

bool IsPerforming(const PlaySkeletonAnimationOnClicked& prop) {
    const SkeletonAnimation& skeleton = *prop.skeletonAnimation;
    return skeleton.CurrentAnimation() == prop.touchAnimationName && skeleton.IsPlaying();
}

/// Where its bones are, as it is posed now.
std::vector<Vec2> Pose(const SkeletonAnimation& skeleton) {
    std::vector<Vec2> corners;
    for (const Skeleton::Bone& bone : skeleton.GetSkeleton()->Bones()) {
        const Affine placement = skeleton.BonePlacement(bone.name).value_or(Affine());
        corners.push_back(placement.origin);
        corners.push_back(placement.origin + placement.x + placement.y);
    }
    return corners;
}

Vec2 PointOf(Player& player, const PlaySkeletonAnimationOnClicked& prop) {
    return player.PointOf(prop.Get<Collider>()->WorldBounds().Center());
}

/// Each touch sets it going once, with its sound, and it moves while it performs.
void TouchEach(Player& player, const std::vector<Ref<PlaySkeletonAnimationOnClicked>>& props) {
    for (const Ref<PlaySkeletonAnimationOnClicked>& prop : props) {
        const std::string name = prop->GetObject().Name();
        const std::vector<Vec2> before = Pose(*prop->skeletonAnimation);
        player.Tap(PointOf(player, *prop));
        player.Wait(kShowTime);
        player.Expect(IsPerforming(*prop), name + " to perform");
        player.Expect(Pose(*prop->skeletonAnimation) != before, name + " to move");
        player.Expect(player.log.Contains("Playing Sound String: " + prop->actionSound.Address()), name + "'s sound");
        player.Reach(name + " answers");
        player.WaitFor(
            name + " to finish", [&] { return !IsPerforming(*prop); }, kPerformanceTime);
    }
}

/// A point of its collider off the popup's quit button.
Vec2 PointOffButtons(Player& player, const PlaySkeletonAnimationOnClicked& prop) {
    const Ref<SceneObject> quit = player.Find("Quit");
    const Bounds bounds = prop.Get<Collider>()->WorldBounds();
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.15f), Vec2(0.85f, 0.15f), Vec2(0.15f, 0.85f), Vec2(0.85f)}) {
        const Vec2 point = player.PointOf(bounds.min + (bounds.max - bounds.min) * Vec3(share, 0.5f));
        const SceneObject* hit = EventSystem::HitAt(point);
        if (!hit || !hit->GetTransform().IsWithin(quit->GetTransform())) return point;
    }
    player.Expect(false, prop.GetObject().Name() + " to show beside the quit button");
    return {};
}

void OpenGoodbye(Player& player) {
    const Ref<PopupPanel> popup = player.Find<PopupPanel>();
    Input::SetBackKey(true);
    player.WaitFor("the popup", [&] { return popup->popupPanelTools.HasPopupOnScreen(); });
    Input::SetBackKey(false);
    player.Wait(kSettleTime);
    player.Expect(!BlockingCanvasStonelayManager::ColliderIsAllowed(), "the popup to shut the world");
}

/// With the goodbye popup open, the same touches reach nothing in the yard, whether they land on its card or beside
/// it, where they close it.
void TouchThroughPopup(Player& player, const std::vector<Ref<PlaySkeletonAnimationOnClicked>>& props) {
    for (const Ref<PlaySkeletonAnimationOnClicked>& prop : props) {
        OpenGoodbye(player);
        if (prop == props.front()) player.Reach("the goodbye popup over the yard");
        player.Tap(PointOffButtons(player, *prop));
        player.Wait(kShowTime);
        player.Expect(!IsPerforming(*prop), prop->GetObject().Name() + " to keep still under the popup");
        if (PW::UIManager::Instance()->IsAnyMenuOpened()) player.Tap(player.Find("Stay"));
        player.WaitFor(
            "the popup to go", [] { return !PW::UIManager::Instance()->IsAnyMenuOpened(); }, 4.0f);
    }
}

/// The title's sun, a tree, the mouse under the road and a thing in the earth, each while it is in view: a tap sets
/// it moving, with its sound.
void TapTitleScenery(Player& player) {
    player.Launch();
    player.WaitForScene(SL::Constants::Scenes::TitleScreen);
    player.Wait(1.0f);
    const auto isInView = [&](const TweenAnimationsPlayer& thing) {
        const Vec2 point = player.PointOf(thing.Get<Collider>()->WorldBounds().Center());
        const SceneObject* widget = EventSystem::HitAt(point);
        return player.IsOnScreen(point) && (!widget || widget->Name() == "Title");
    };
    // The mouse and the things in the earth lie lower than a squarer screen shows.
    for (const auto& [kind, isAlwaysInView] : {std::pair{"road_sun", true}, std::pair{"road_tree", true},
                                               std::pair{"scenery_lair", false}, std::pair{"buried_", false}}) {
        Ref<TweenAnimationsPlayer> thing;
        const auto findsOne = [&] {
            for (TweenAnimationsPlayer* candidate : FindAll<TweenAnimationsPlayer>()) {
                const auto* picture = candidate->Get<VectorRenderer>();
                const bool isKind = picture && picture->GetPicture() && picture->GetPicture()->Name().starts_with(kind);
                if (isKind && isInView(*candidate)) thing = candidate;
            }
            return thing != nullptr;
        };
        if (isAlwaysInView) {
            player.WaitFor(std::string("a ") + kind + " in view", findsOne);
        } else if (!player.WaitUpTo(kSearchTime, findsOne)) {
            continue;
        }
        const Transform& transform = thing->GetTransform();
        const Vec3 scale = transform.LocalScale(), angles = transform.LocalEuler();
        player.Tap(player.PointOf(thing->Get<Collider>()->WorldBounds().Center()));
        player.Wait(kShowTime);
        player.Expect(transform.LocalScale() != scale || transform.LocalEuler() != angles,
                      std::string(kind) + " to move");
        player.Expect(player.log.Contains("Playing Sound String: " + thing->sound.Address()),
                      std::string(kind) + "'s sound");
        player.Reach(std::string("the title's ") + kind + " answers");
        player.Wait(1.0f);
    }
}

void PlayAnswers(Player& player) {
    GuardWorldBehindPanels(player);
    TapTitleScenery(player);
    LaunchToGarage(player);
    const std::vector<Ref<PlaySkeletonAnimationOnClicked>> props = YardProps(player);
    player.Expect(props.size() >= kLeastProps, "at least the truck, the pump, the toolbox and a cone to touch");
    player.Wait(1.0f);
    TouchEach(player, props);
    TouchThroughPopup(player, props);
    TouchEach(player, props);
    ChooseVehicle(player, Vehicle::Crane);
    ChoosePlace(player, Place::Farm);
    SkipTransformation(player);
    WaitForRoad(player);
    player.Reach("the road, by skipping");
}

const Scenario kAnswers("answers", "the title's and the garage's props answer a touch, but not through a popup",
                        &PlayAnswers);

}  // namespace
}  // namespace play
