#include "ui/touch/TouchManager.h"

#include "engine/core/Screen.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joints.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/Fingers.h"

using namespace engine;
using namespace PW::Interfaces;
using PW::TouchManager;

namespace {

// Listens to touches anywhere once registered. The whenBegan hook lets a test act from inside the
// manager's own call, and its empty default keeps it callable.
struct Listener : Component, ITouchLong {
    std::string heard;
    bool isAllowed = true;
    std::function<void()> whenBegan = [] {};

    bool AllowTouch() const override { return isAllowed; }
    void SetAllowTouch(bool value) override { isAllowed = value; }
    void OnTouchBegan(Vec3) override { heard += "B", whenBegan(); }
    void OnTouchUpdated(Vec3) override { heard += "U"; }
    void OnTouchEnded(Vec3, float, float) override { heard += "E"; }
};

struct Bell : Component, ITouchTapOnObject {
    int taps = 0;
    bool passes = false;

    // The comma counts the tap first and then returns whether the touch may go on to the
    // listeners.
    bool OnTapOnObject(Vec3) override { return ++taps, passes; }
    bool AllowTouch() const override { return true; }
    void SetAllowTouch(bool) override {}
};

// A draggable target whose answers a test can change in the middle of a drag; flingX keeps the
// horizontal speed reported at the end.
struct Toy : Component, ITouchDraggable {
    std::string heard;
    DragType type = DragType::transform;
    bool passes = true;
    float flingX = 0.0f;

    bool isAllowed = true;

    bool AllowDrag() const override { return isAllowed; }
    void SetAllowDrag(bool value) override { isAllowed = value; }
    bool MoveDrag() const override { return true; }
    void SetMoveDrag(bool) override {}
    bool AllowLongTouchToPass() const override { return passes; }
    void SetAllowLongTouchToPass(bool value) override { passes = value; }
    DragType DraggingType() const override { return type; }
    Transform& DraggedTransform() const override { return GetTransform(); }
    void OnDragBegan() override { heard += "B"; }
    void OnDragUpdated() override { heard += "U"; }
    void OnDragEnded(float velocityX, float) override { heard += "E", flingX = velocityX; }
};

class TouchManagerTest : public Fingers<EngineFixture> {
protected:
    TouchManagerTest() {
        Spawn("{name: Camera, tag: MainCamera, components: [Camera: {size: 10}]}");
        TouchManager::Init();
        Step();
    }

    static Vec2 At(float x) { return Camera::Main()->WorldToScreenPoint(Vec2(x, 0.0f)); }

    void SlideTo(float x) {
        Input::Move(0, At(x));
        Step();
    }

    template <class T>
    T& Touchable(float x) {
        // The collider is what a touch can find; the component added to it receives the calls.
        return Spawn(fmt::format("{{name: Thing, position: [{}, 0], components: [CircleCollider]}}", x)).Add<T>();
    }
    Listener& Listening() {
        Listener& listener = Spawn<Listener>();
        TouchManager::AddTouchListener(&listener);
        return listener;
    }
};

}  // namespace

TEST_F(TouchManagerTest, TheNearestTargetIsServedAndDecidesWhetherListenersHear) {
    Bell& bell = Touchable<Bell>(0.0f);
    Toy& toy = Touchable<Toy>(1.0f);
    const Listener& listener = Listening();

    // At 0.4 the bell is 0.4 away and the toy 0.6, so the bell is served; at 0.6 it is the other
    // way round.
    Tap(At(0.4f));
    EXPECT_EQ(bell.taps, 1);
    EXPECT_EQ(toy.heard + listener.heard, "");

    toy.passes = false;
    Tap(At(0.6f));
    EXPECT_EQ(toy.heard, "BE");
    EXPECT_EQ(listener.heard, "");

    // The listener has been registered throughout, but this is the first target that lets a touch
    // through to it.
    bell.passes = true;
    Tap(At(0.4f));
    EXPECT_EQ(bell.taps, 2);
    EXPECT_EQ(listener.heard, "BE");
}

TEST_F(TouchManagerTest, EachKindOfDragRunsToItsEndWithoutAnyListener) {
    for (const DragType type : {DragType::transform, DragType::rigidbody2D, DragType::targetJoint}) {
        SCOPED_TRACE(EnumName(type));
        Toy& toy = Touchable<Toy>(0.0f);
        toy.type = type;
        toy.GetObject().Add<Body>().SetGravityScale(0.0f);

        // The press gives B and the two moves a U each. Waiting with a still finger adds nothing,
        // but gives the kinds moved by physics time to catch up with it.
        Hold({At(0.0f), At(2.0f), At(4.0f)});
        Run(2.0f);
        EXPECT_NEAR(toy.GetTransform().Position().x, 4.0f, 0.1f);
        SlideTo(5.0f);
        Lift();
        EXPECT_EQ(toy.heard, "BUUUE");
        EXPECT_GT(toy.flingX, 0.0f);
        toy.GetObject().Destroy();
        Step();
    }
}

TEST_F(TouchManagerTest, ADragThatIsNoLongerAllowedEndsAtTheNextMoveAndLeavesItsJoint) {
    Toy& toy = Touchable<Toy>(0.0f);
    toy.type = DragType::targetJoint;
    toy.GetObject().Add<Body>().SetGravityScale(0.0f);
    Hold({At(0.0f), At(1.0f), At(2.0f)});
    // The refusal takes effect at the next move, which brings E in place of U; the later move and
    // the lift then go unheard.
    toy.isAllowed = false;
    SlideTo(3.0f);
    EXPECT_EQ(toy.heard, "BUUE");
    EXPECT_GT(toy.flingX, 0.0f);
    SlideTo(6.0f);
    Lift();
    EXPECT_EQ(toy.heard, "BUUE");
    EXPECT_TRUE(toy.Get<TargetJoint>()->IsEnabled()) << "it still pulls towards where the drag ended";

    // The toy is put back at the origin so that the new press finds it. This drag ends by a lift,
    // and that switches off the joint which the refused one left on.
    toy.isAllowed = true;
    toy.GetTransform().SetPosition2D({0.0f, 0.0f});
    Hold({At(0.0f), At(-2.0f)});
    Lift();
    EXPECT_EQ(toy.heard, "BUUEBUE");
    EXPECT_FALSE(toy.Get<TargetJoint>()->IsEnabled());
}

TEST_F(TouchManagerTest, AListenerThatRefusesIsEndedAndWaitsForALaterPress) {
    Listener& listener = Listening();
    Hold({At(0.0f), At(1.0f)});
    listener.isAllowed = false;
    SlideTo(2.0f);
    // Allowing touches again does not bring the listener back into a press it has been ended in.
    listener.isAllowed = true;
    SlideTo(3.0f);
    Lift();
    EXPECT_EQ(listener.heard, "BUE");

    // Adding it again does not double its calls: the tap is heard as a single BE.
    TouchManager::AddTouchListener(&listener);
    Tap(At(0.0f));
    EXPECT_EQ(listener.heard, "BUEBE");
}

TEST_F(TouchManagerTest, TargetsAndListenersMayGoAtAnyMoment) {
    Listener& removed = Listening();
    Listener& destroyed = Listening();
    Listener& remover = Listening();
    // The removed listener was added first yet hears nothing, so the one that removes it must have
    // been told earlier, and the list has to bear a change while it is being called.
    remover.whenBegan = [&] { TouchManager::RemoveTouchListener(&removed); };
    Toy& toy = Touchable<Toy>(0.0f);

    // The second point equals the first, so it brings no U. The one in BUE comes from the slide
    // made after the toy and a listener have gone.
    Hold({At(0.0f), At(0.0f)});
    toy.GetObject().Destroy();
    destroyed.Destroy();
    Step();
    SlideTo(2.0f);
    Lift();
    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(remover.heard, "BUE");
}

TEST_F(TouchManagerTest, AForcedEndDropsOnlyThePressUnderWay) {
    Listener& listener = Listening();
    // Ending the touch from within its own beginning drops the rest of the drag, even the E. The
    // tap that follows is whole, which makes B and then BE.
    listener.whenBegan = [] { TouchManager::Instance()->ForceEndLongTouch(); };
    Drag(At(0.0f), At(4.0f));
    listener.whenBegan = [] {};
    Tap(At(0.0f));
    EXPECT_EQ(listener.heard, "BBE");
}

TEST_F(TouchManagerTest, WidgetsKeepTheirTouchesUnlessNamedPassThrough) {
    const Listener& listener = Listening();
    SceneObject& cover = Spawn<Image>(R"(
name: Canvas
components: [Canvas]
children:
  - {name: Cover, components: [UiRect: {size: [400, 400]}, Image]})")
                             .GetObject();
    Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(listener.heard, "");

    // The same widget is renamed after it has already stopped a touch, so the name has to be
    // looked at when the touch comes.
    cover.SetName("PassThroughCover");
    Tap(Screen::Size() / 2.0f);
    EXPECT_EQ(listener.heard, "BE");
}
