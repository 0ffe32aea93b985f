/*
 * Tests the demolition minigame, in which charges are carried from a tray into the scene and set
 * off with a detonator. Most tests load the whole scene and act through simulated fingers, then
 * run time forward until the controller's state, the list of placed charges or a position on the
 * screen shows the result. The state goes from placing through exploding to a scene without
 * dynamite, after which a new turn can begin. The last tests spawn the structure chooser and a
 * structure on their own, to check how they are reused and how they cope with incomplete content.
 */
#include "engine/core/Screen.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRect.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "minigames/TrayGameFixture.h"
#include "minigames/demolition/DestroyerPlatformRandomSelector.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "minigames/demolition/DynamitePooler.h"
#include "minigames/demolition/DynamiteSpawned.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "ui/hints/TutorialControllerBase.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using State = SL::DestroyerSceneController::DestroyerState;

namespace {

class Demolition : public TrayGameFixture {
protected:
    Demolition() {
        SwitchTo("Stonelay_Destroyer");
        yard = FindFirst<SL::DestroyerSceneController>();
        // Gives the scene half a second to settle before a test touches it.
        Run(0.5f);
    }

    static Vec2 Tray() { return At(FindObject("Trays/Rocket")); }
    void PlaceCharges(int count) {
        // Charges land side by side from x = -4 at y = -4, so three of them lie at -4, -3 and -2.
        // A second call starts at -4 again.
        for (int i = 0; i < count; ++i) Carry(Tray(), At(Vec2(i - 4, -4)));
    }

    /// The box of pixels that its picture covers.
    static Area OnScreen(const Renderer& renderer) {
        const Bounds bounds = renderer.WorldBounds();
        return {At(Vec2(bounds.min)), At(Vec2(bounds.max))};
    }
    // Corners are converted from the rectangle's own space, which makes the result comparable with
    // the pixel box of a renderer.
    static Area OnScreen(const UiRect& rect) {
        const Area area = rect.LocalArea();
        return {rect.LocalToScreen(area.min), rect.LocalToScreen(area.max)};
    }

    Ref<SL::DestroyerSceneController> yard;
};

TEST_F(Demolition, AChargeThatPlacedItselfCanBeTakenOffAgain) {
    const auto& charges = yard->dynamitePooler->dynamiteSpawns;
    Tap(Tray());
    // A tap has no drag to say where the charge goes, so it needs this time to place itself.
    Run(2.5f);
    ASSERT_EQ(charges.size(), 1u);
    const Ref charge = charges[0];
    Carry(At(charge), At(Vec2(11, 8)));
    // The charge leaves the list as soon as it is let go, while its object lives on a little
    // longer. The reference turns false once the object is destroyed.
    EXPECT_TRUE(charges.empty());
    Run(0.3f);
    EXPECT_TRUE(charge) << "It falls through the view first";
    EXPECT_TRUE(RunUntil([&] { return !charge; }));
}

TEST_F(Demolition, ATrayThatHasNoTouchOfItsOwnHandsOutNothing) {
    FindObject("Trays/Rocket")->Get<SL::InteractableObjectSpawner>()->OnTouchBegan();
    // Longer than the 2.5 seconds in which a tapped tray places a charge, so a late one would be
    // noticed too.
    Run(3.0f);
    EXPECT_TRUE(FindAll<SL::DynamiteSpawned>().empty());
}

TEST_F(Demolition, TheDetonatorComesWithTheSecondChargeAndStaysAwayAfterAHastyPress) {
    const PlaceObjectInScreenSpace& detonator = *yard->explosionButtonPlacer;
    PlaceCharges(1);
    Run(1.0f);
    // Positions are shares of the screen in percent: above 100 the detonator waits beyond the
    // edge, and 50 is the middle.
    EXPECT_GT(detonator.GetXPosition(), 100.0f);
    PlaceCharges(1);
    Run(1.0f);
    EXPECT_LT(detonator.GetXPosition(), 100.0f);

    PlaceCharges(6);
    Tap(At(&detonator));  // Before it has moved to the middle.
    // The short limit proves that the early press itself started the explosion. The move to the
    // middle, which the eight charges call for, must not bring the detonator back afterwards.
    ASSERT_TRUE(RunUntil([&] { return yard->destroyerState == State::exploding; }, 0.9f));
    ASSERT_TRUE(RunUntil([&] { return yard->destroyerState == State::noDynamiteInScene; }));
    EXPECT_GT(detonator.GetXPosition(), 100.0f);
    EXPECT_TRUE(FindAll<SL::DynamiteSpawned>().empty());
}

TEST_F(Demolition, OnceTheDetonatorHasComeTheHandPointsAtItUntilItIsPressed) {
    const auto& dragHint = *FindFirst<SL::TutorialPlaceSpawnedObject>();
    const TutorialControllerBase& tapHint = Named<TutorialControllerBase>("DetonatorHint");
    const Transform& detonator = yard->explosionButtonPlacer->GetTransform();
    PlaceCharges(2);
    ASSERT_TRUE(RunUntil([&] { return yard->destroyerState == State::placingDynamite; }));
    EXPECT_FALSE(dragHint.animate);
    // The tapping hand fades in, so the test waits for it to be almost opaque before it checks
    // that the dragging hand is gone.
    ASSERT_TRUE(RunUntil([&] { return tapHint.fingerRenderer->GetAlpha() > 0.9f; }, 4.0f));
    EXPECT_FALSE(dragHint.objectToMove->Get<SpriteRenderer>()->GetAlpha() > 0.0f) << "One hand at a time";
    EXPECT_NEAR(glm::distance(Vec2(tapHint.fromPos), detonator.Position2D()), 0.0f, 0.01f);

    PlaceCharges(6);  // The detonator moves to the middle, and the hand with it.
    ASSERT_TRUE(RunUntil([&] { return std::abs(yard->explosionButtonPlacer->GetXPosition() - 50.0f) < 0.1f; }));
    Step();
    // The tolerance is wider than the 0.01 above because the detonator may still be covering the
    // last bit of its way.
    EXPECT_NEAR(glm::distance(Vec2(tapHint.fromPos), detonator.Position2D()), 0.0f, 1.0f);

    Tap(At(&detonator));
    Step();
    EXPECT_FALSE(tapHint.updating);
    ASSERT_TRUE(RunUntil([&] { return yard->destroyerState == State::noDynamiteInScene; }));
    // Two charges brought the hint in the first turn, so the same two would bring it again if it
    // were not finished.
    PlaceCharges(2);
    Run(3.0f);
    EXPECT_FALSE(tapHint.updating) << "Only the first turn is taught";
}

TEST_F(Demolition, TheFlagSetsTheChargesOffInTheirOrder) {
    PlaceCharges(3);
    Run(1.0f);
    auto& charges = yard->dynamitePooler->dynamiteSpawns;
    // A copy, because the pooler's own list shrinks as charges go off. The copied references still
    // tell which of them has been destroyed.
    const std::vector placed = charges;
    ASSERT_EQ(placed.size(), 3u);
    yard->dynamitePooler->explodeAll = true;
    ASSERT_TRUE(RunUntil([&] { return !placed[0]; }));
    // The explosions are spaced out: 0.7 seconds after the first charge has gone, the second must
    // have followed and the third must still stand.
    Run(0.7f);
    EXPECT_TRUE(!placed[1] && placed[2]);
    EXPECT_TRUE(RunUntil([&] { return charges.empty() && !placed[2]; }, 1.0f));
}

TEST_F(Demolition, TheTraysLeaveAndComeBackInTurn) {
    const auto& tray = *FindObject("Trays/Rocket")->Get<PlaceObjectInScreenSpace>();
    const Vec2 home(tray.GetXPosition(), tray.GetYPosition());
    for (const bool toOutside : {true, false}) {
        bool haveArrived = false;
        // The callback reports the arrival of the whole group, which is why it must not have come
        // after 1.2 seconds. On the way out 150 is the height to reach and 10 is added to x, so a
        // tray at x = 20 would end at (30, 150).
        yard->TweenFireworks(toOutside, 0.5f, 150.0f, 10.0f, {kNoOwner, [&] { haveArrived = true; }});
        Run(1.2f);
        EXPECT_FALSE(haveArrived);
        ASSERT_TRUE(RunUntil([&] { return haveArrived; }));
        EXPECT_EQ(Vec2(tray.GetXPosition(), tray.GetYPosition()), toOutside ? Vec2(home.x + 10.0f, 150.0f) : home);
    }
}

TEST_F(Demolition, TheTraysFlyOutClearOfTheBackButtonOnEveryScreen) {
    const UiRect& backButton = *FindObject("BackButton")->Get<UiRect>();
    const std::vector trays = FindAll<SL::InteractableObjectSpawner>();
    // The widths run from 4:3 over 16:9 to an even wider screen, since positions relative to the
    // screen bring trays and button closer together on some shapes than on others.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1560, 720}}) {
        Screen::Resize(width, height);
        Run(0.5f);
        yard->TweenFireworks(/*toOutside=*/true, 0.2f, 135.0f, 20.0f);
        // Looks at the boxes after each step, because a tray could cross the button in mid-flight
        // and be clear of it again at the end.
        for (float time = 0.0f; time < 1.8f; time += Time::kPhysicsStep) {
            Step();
            for (const auto* tray : trays) {
                ASSERT_FALSE(OnScreen(*tray->Get<SpriteRenderer>()).Overlaps(OnScreen(backButton)))
                    << tray->Name() << " at " << width << "x" << height << ", " << time << " s into the flight";
            }
        }
        // Brings the trays home without a delay between them, so that the next screen size starts
        // from the same arrangement.
        yard->TweenFireworks(/*toOutside=*/false, 0.0f, 135.0f, 20.0f);
        Run(1.2f);
    }
}

using Structures = TrayGameFixture;

TEST_F(Structures, OneThatComesAgainIsRebuiltAndFrozen) {
    auto& chooser = Spawn<SL::DestroyerPlatformRandomSelector>(
        "components: [SL.DestroyerPlatformRandomSelector: {platformBigRatioAddresses: StructureRobot.template}]");
    // The structure is loaded from its address and may take several steps to appear.
    ASSERT_TRUE(RunUntil([] { return FindFirst<SL::DestroyerPlatforms>() != nullptr; }));
    Step();
    SL::DestroyerPlatforms& structure = *FindFirst<SL::DestroyerPlatforms>();
    const Transform& block = *structure.GetTransform().Child(0);
    const Vec2 home = block.Position2D();
    // Lets the blocks fall, so that there is something to rebuild.
    structure.SetReadyToExplode();
    Run(1.0f);
    EXPECT_LT(block.Position().y, home.y - 1.0f);

    // With a single address to choose from, the new platform is the same structure again.
    chooser.HideCurrentPlatform({&chooser, &SL::DestroyerPlatformRandomSelector::GetNewPlatform});
    Run(3.0f);
    EXPECT_TRUE(structure.GetObject().IsActive());
    // Being back at home after three seconds proves both halves: the block was put back, and it
    // has not begun to fall again.
    EXPECT_NEAR(glm::distance(block.Position2D(), home), 0.0f, 0.001f);
}

// The chooser has no addresses, and two of the three bodies have no collider. The one collider
// must be a trigger while the structure waits and become solid when it is made ready to explode.
TEST_F(Structures, IncompleteContentIsHarmless) {
    Spawn<SL::DestroyerPlatformRandomSelector>();
    auto& structure = Spawn<SL::DestroyerPlatforms>(R"(
        components: [SL.DestroyerPlatforms]
        children:
          - components: [Body3D]
          - components: [Body3D]
          - components: [Body3D, BoxCollider3D]
    )");
    Step();
    EXPECT_TRUE(log.TakeError("lists no structure"));
    EXPECT_TRUE(structure.GetInChildren<BoxCollider3D>()->IsTrigger());
    structure.SetReadyToExplode();
    EXPECT_FALSE(structure.GetInChildren<BoxCollider3D>()->IsTrigger());
}

}  // namespace
