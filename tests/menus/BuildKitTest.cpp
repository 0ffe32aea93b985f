/*
 * Plays the building kit scene by touch: categories are tapped, items are dragged from the shelf's
 * cells into the world, and vehicles are started and stopped. Gestures are given in screen points,
 * so world positions pass through PointOf, and AboveShelf measures from the upper edge of the
 * shelf. A dropped item needs time to come up out of the floor and settle, so most tests run the
 * game for a while before they look at it.
 */
#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/render/Camera.h"
#include "menus/buildkit/CategoryController.h"
#include "menus/buildkit/ItemUIModel.h"
#include "menus/buildkit/ItemsController.h"
#include "menus/buildkit/VehicleItem.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace SL;

namespace {

using BuildKitSetUp = GameFixture;

TEST_F(BuildKitSetUp, ABarWithoutCategoriesStaysEmpty) {
    AddContent("NoCategories.asset", "type: BuildGameConfiguration");
    // A catalogue with a remoteUrl beside it ends like an empty one: with a logged error and no
    // cells.
    for (const char* source : {"configuration: NoCategories", "configuration: KitCatalogue, remoteUrl: somewhere"}) {
        // Doubled braces are literal ones for fmt; the single pair takes the source.
        const SceneObject& bar = Spawn(fmt::format(
            "components: [UiRect, GridLayout, SL.CategoryController: {{cellTemplate: KitCategoryCell.template, "
            "content: ., {}}}]",
            source));
        Step();
        EXPECT_TRUE(log.TakeError("no categories")) << source;
        EXPECT_EQ(bar.GetTransform().ChildCount(), 0);
    }
}

class BuildKit : public Fingers<GameFixture> {
protected:
    BuildKit() {
        SwitchTo("Demo_BuildKit");
        // The shelf belongs to the loaded scene, so it can be looked up only after the switch.
        shelf = FindFirst<ItemsController>();
    }

    static Vec2 PointOf(Vec2 world) { return Camera::Main()->WorldToScreenPoint(world); }
    Vec2 FirstCell() const { return shelf->itemModels[0]->Get<UiRect>()->ScreenCenter(); }
    // The height is in world units, and a negative one gives a point on the shelf itself.
    Vec2 AboveShelf(float height) const { return PointOf({0.0f, shelf->panel->GetYLimit() + height}); }
    static Vec2 PointOf(const PhysicItem& item) { return PointOf(item.GetTransform().Position2D()); }

    Ref<PhysicItem> PlaceFirstItem(float x = 0.0f) {
        // 6 units above the shelf is well clear of the gap that an item must keep, so the drop
        // counts.
        Drag(FirstCell(), PointOf({x, shelf->panel->GetYLimit() + 6.0f}));
        Run(1.5f);
        // This relies on FindAll listing the newest item last.
        return FindAll<PhysicItem>().back();
    }

    Ref<ItemsController> shelf;
};

TEST_F(BuildKit, ChoosingACategoryGrowsItsCellAndListsOnlyItsItems) {
    // The category at index 2 is Toys. Cutting it to three items makes the expected count
    // independent of the catalogue.
    shelf->localConfiguration->categories[2].items.resize(3);
    Tap("Toys");
    Run(0.5f);
    EXPECT_EQ(FindAll<ItemUIModel>().size(), 3u);
    EXPECT_EQ(shelf->itemModels[0]->label, "Ball");
    EXPECT_GT(Named<UiRect>("Toys").Width(), Named<UiRect>("Houses").Width());
    EXPECT_EQ(Named<UiRect>("Blocks").Width(), Named<UiRect>("Houses").Width());

    Tap("Houses");
    // No time passes after the tap, so the three cells of Toys must be gone at once and not only
    // at the end of an animation.
    EXPECT_EQ(FindAll<ItemUIModel>().size(), shelf->itemModels.size());
}

TEST_F(BuildKit, AnItemTakenFromACellIsUnderTheFingerInTheWorld) {
    Hold({FirstCell(), AboveShelf(3.0f), AboveShelf(5.0f)});
    const Ref item = FindFirst<PhysicItem>();
    ASSERT_TRUE(item);
    // The finger is still down here. The distance is in pixels, since both points are on the
    // screen.
    EXPECT_LT(glm::distance(PointOf(*item), AboveShelf(5.0f)), 2.0f);
    Lift();
}

TEST_F(BuildKit, AnItemMustClearTheShelfByTheGap) {
    // 0.9 and 1.1 lie on either side of the gap: the first drop leaves no item, the second does.
    Drag(FirstCell(), AboveShelf(0.9f));
    EXPECT_EQ(FindFirst<PhysicItem>(), nullptr);

    Drag(FirstCell(), AboveShelf(1.1f));
    Run(1.5f);
    const Ref item = FindFirst<PhysicItem>();
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsOnUIPanel(item->GetTransform().Position())) << "it has come up out of the floor";
}

TEST_F(BuildKit, ACellWithoutAnItemDoesNothing) {
    shelf->itemModels[0]->linkedTemplate = nullptr;
    Tap(FirstCell());
    EXPECT_TRUE(log.TakeError("has no item"));
    EXPECT_EQ(FindFirst<PhysicItem>(), nullptr);
}

TEST_F(BuildKit, AnItemThatIsDraggedOverTheShelfAndBackIsSolidAgain) {
    const Ref item = PlaceFirstItem();
    // The last point is given twice so that the finger rests over the shelf before the collider is
    // checked.
    Hold({PointOf(*item), AboveShelf(1.0f), AboveShelf(-2.0f), AboveShelf(-2.0f)});
    EXPECT_FALSE(item->collider->IsEnabled());
    // Coming back above the shelf has to make the item solid again before the finger lifts, so
    // that it then comes to rest above the shelf and not on it.
    Input::Move(0, AboveShelf(8.0f));
    Step(3);
    Lift();
    Run(2.0f);
    // The reference is empty if the item was removed, which a drop on the shelf would cause.
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsOnUIPanel(item->GetTransform().Position()));
}

TEST_F(BuildKit, ASecondDragDoesNotJumpToWhereTheFirstEnded) {
    const Ref item = PlaceFirstItem();
    Hold({PointOf(*item), AboveShelf(8.0f), AboveShelf(12.0f), AboveShelf(12.0f)});
    Lift();
    Run(2.0f);
    const Vec2 rest = item->GetTransform().Position2D();
    // The first drag ended 12 units above the shelf. If that target were still in force, this
    // small sideways move would pull the item up, so its height may change by no more than 0.1.
    Hold({PointOf(rest), PointOf(rest + Vec2(0.6f, 0.0f))});
    Step(3);
    EXPECT_NEAR(item->GetTransform().Position().y, rest.y, 0.1f);
}

TEST_F(BuildKit, AVehicleDrivesWhenTouchedAndStopsWhenGrabbed) {
    Tap("Vehicles");
    const Ref vehicle = PlaceFirstItem()->Get<VehicleItem>();
    Hold({PointOf(*vehicle)});
    // A touch without any movement is enough to start the motors, and the drive runs against the
    // sign of speed.
    for (const WheelJoint* joint : vehicle->wheelJoints) EXPECT_EQ(joint->motor.speed, -vehicle->speed);
    Lift();
    Run(8.0f);
    const float share = Camera::Main()->WorldToViewportPoint(vehicle->GetTransform().Position2D()).x;
    // The share is that of the vehicle's middle across the screen. Its own half length keeps it
    // short of 1 when its front is at the edge.
    EXPECT_TRUE(share > 0.8f && share < 1.0f) << "it has run up against the screen's edge, not " << share;

    Hold({PointOf(*vehicle)});
    // Moving the finger 100 pixels turns the touch into a grab, which stops the motors.
    Input::Move(0, PointOf(*vehicle) + Vec2(0, 100));
    Step();
    for (const WheelJoint* joint : vehicle->wheelJoints) EXPECT_EQ(joint->motor.speed, 0.0f);
}

// The walls close in at once on a narrower screen: one lands on what lies across the new edge, and what lies beyond it
// would be out of reach.
TEST_F(BuildKit, ItemsThatANarrowerScreenLeavesOutComeBackUprightAndStill) {
    // At 16:9 the view reaches 21.3 to either side, and at 4:3 16: the block lies beyond, and the vehicle across.
    const Ref block = PlaceFirstItem(19.7f);
    Tap("Vehicles");
    const Ref vehicle = PlaceFirstItem(14.0f);
    ASSERT_TRUE(vehicle && block);
    // The spin gives the vehicle something to lose: without it, the checks for upright and still
    // would hold for an item that nobody had set down again.
    vehicle->rigidbody->SetAngularVelocity(90.0f);

    // 960 by 720 is 4:3.
    Screen::Resize(960, 720);
    Step(2);
    const Area view = Camera::Main()->VisibleRect();
    const auto isWhollyInView = [&](const PhysicItem& item) {
        // Bounds is a box along the axes, so its two opposite corners tell whether all of it is in
        // view.
        return view.Contains(item.Bounds().min) && view.Contains(item.Bounds().max);
    };
    for (const PhysicItem* item : {vehicle.Get(), block.Get()}) {
        EXPECT_TRUE(isWhollyInView(*item)) << item->Name();
        EXPECT_NEAR(item->rigidbody->Angle(), 0.0f, 1.0f) << item->Name();
        EXPECT_LT(glm::length(item->rigidbody->Velocity()), 1.0f) << item->Name();
    }
    EXPECT_LT(block->Bounds().max.x, vehicle->Bounds().min.x) << "the block is set down beside the vehicle";
    Run(2.0f);
    for (const PhysicItem* item : {vehicle.Get(), block.Get()}) {
        EXPECT_TRUE(isWhollyInView(*item)) << item->Name();
        // The remainder folds the angle into -180 to 180, so 359 counts as -1 and whole turns do
        // not matter.
        EXPECT_NEAR(std::remainder(item->rigidbody->Angle(), 360.0f), 0.0f, 5.0f) << item->Name();
    }
}

}  // namespace
