/*
 * Plays scripted mouse input against five gesture handlers and checks which events fire. The
 * fixture puts a 10 by 10 box with a touch area at the origin and gives the area to an owner,
 * whose Update hands it to the handlers in turn; their listeners append names to one list. A test
 * merges script lines, advances frames and counts names. Script frames run from the start of the
 * test, so a line added later must use numbers beyond the frames already played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/system/input/AreaPressHandler.h"
#include "game/system/input/DoubleTapHandler.h"
#include "game/system/input/LatchedTouchArea.h"
#include "game/system/input/LongPressHandler.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/SwipeHandler.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/input/TouchPressHandler.h"
#include "support/EngineTest.h"

namespace {

// The owner of one handler of each kind over one area, in the order the handlers run, recording what fires.
class GestureOwner final : public eng::MonoBehaviour {
public:
    eng::Ref<game::TouchArea> area;
    game::TouchPressHandler touch;
    game::AreaPressHandler press;
    game::LongPressHandler longPress;
    game::DoubleTapHandler doubleTap;
    game::SwipeHandler swipe;
    std::vector<std::string> fired;
    std::size_t mostSamples = 0;

    void Awake() override {
        // The listener keeps only the pointer, which stays valid because each name passed here is
        // a string literal.
        const auto note = [this](const char* what) { return [this, what] { fired.emplace_back(what); }; };
        touch.onPress.AddListener(note("touch press"));
        touch.onRelease.AddListener(note("touch release"));
        press.onPress.AddListener(note("area press"));
        press.onRelease.AddListener(note("area release"));
        longPress.onLongPress.AddListener(note("long press"));
        longPress.onReleaseAfter.AddListener(note("release after"));
        doubleTap.onDoubleTap.AddListener(note("double tap"));
        doubleTap.onSingleTap.AddListener(note("single tap"));
        swipe.swipeEvent.AddListener(
            [this](const std::vector<game::SwipeSample>&) { fired.emplace_back("swipe"); });
    }
    void Update() override {
        for (game::TouchGestureHandler* handler : std::initializer_list<game::TouchGestureHandler*>{
                 &touch, &press, &longPress, &doubleTap, &swipe})
            handler->Handle(area.get());
        // Read after the handlers have run, so the peak outlives a swipe handler that empties its
        // samples when a press ends.
        mostSamples = std::max(mostSamples, swipe.samples().size());
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(fired.begin(), fired.end(), what));
    }
};

class TouchGestureTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject::Create("Managers")->AddComponent<game::PointerInput>();
        // No camera manager: every screen point is the world's origin, where the box is.
        eng::GameObject* object = eng::GameObject::Create("Area");
        box = object->AddComponent<eng::BoxCollider2D>();
        box->size = {10, 10};
        auto* area = object->AddComponent<game::TouchArea2D>();
        area->collider2D = box;
        owner = eng::GameObject::Create("Owner")->AddComponent<GestureOwner>();
        owner->area = area;
    }
    void Play(const std::string& script) {
        eng::InputScript::Current().Merge(eng::InputScript::Parse(script));
    }
    // A mouse move can't take the pointer off the box, as screen points map to the origin.
    // Shifting the box does: it then spans x 995 to 1005.
    void MoveBoxAway() { box->transform()->set_position({1000, 0, 0}); }

    eng::BoxCollider2D* box = nullptr;
    GestureOwner* owner = nullptr;
};

// The half second that makes a long press is 30 frames, so a hold from frame 2 passes it well
// before the release at 60.
TEST_F(TouchGestureTest, HoldingStillFiresTheLongPressOnceAndItsReleaseOnce) {
    Play("hold Mouse0 2 60\n");  // 58 frames, about a second
    Frames(70);
    EXPECT_EQ(owner->Count("long press"), 1);
    EXPECT_EQ(owner->Count("release after"), 1);
    EXPECT_EQ(owner->Count("area press"), 1);
    EXPECT_EQ(owner->Count("area release"), 1);
}

// The first move comes at frame 10, eight frames into the press and long before 30 have passed.
// The mouse returns to 0 at frame 70, between the presses, so the move at 90 is again a single
// pixel.
TEST_F(TouchGestureTest, MovingOffThePressCancelsTheLongPressUnlessMovesAreIgnored) {
    // One pixel off the press position before the half second is out, first heeded, then ignored.
    Play(
        "mouse 0 0 1\nhold Mouse0 2 60\nmouse 1 0 10\n"
        "mouse 0 0 70\nhold Mouse0 80 140\nmouse 1 0 90\n");
    Frames(75);
    EXPECT_EQ(owner->Count("long press"), 0);
    EXPECT_EQ(owner->Count("release after"), 0);
    owner->longPress.ignoreMove = true;
    Frames(75);
    EXPECT_EQ(owner->Count("long press"), 1);
    EXPECT_EQ(owner->Count("release after"), 1);
}

TEST_F(TouchGestureTest, TapsMakeOneDoubleTapOrALateSingleTap) {
    // Two presses 12 frames (0.2 s) apart. A mouse contact counts while the button is down, so each press
    // lasts a few frames.
    Play("hold Mouse0 2 5\nhold Mouse0 14 17\n");
    Frames(60);
    EXPECT_EQ(owner->Count("double tap"), 1);
    EXPECT_EQ(owner->Count("single tap"), 0);

    // The press at 70 has no partner. At frame 80 the button is up but a second tap could still
    // follow, so the single tap is held back; by 100 the interval is over.
    owner->fired.clear();
    Play("hold Mouse0 70 73\n");
    Frames(20);  // 0.15 s after the press
    EXPECT_EQ(owner->Count("single tap"), 0) << "not at the release";
    Frames(20);
    EXPECT_EQ(owner->Count("single tap"), 1);
}

// The second press follows the first by 6 frames, inside the interval, which the 12 frame gap of
// the test above still meets. Giving up the latch in between makes the area miss that press, and
// the pending single tap is dropped too.
TEST_F(TouchGestureTest, ASecondPressOffTheAreaWithinTheIntervalGivesNeitherTap) {
    // An area that follows pointer 0 whatever it touches: hit while latched.
    auto* latched = eng::GameObject::Create("Latched")->AddComponent<game::LatchedTouchArea>();
    auto* other = eng::GameObject::Create("OtherOwner")->AddComponent<GestureOwner>();
    other->area = latched;
    Play("hold Mouse0 2 5\nhold Mouse0 8 11\n");
    Frames(2);
    latched->OnPointerDown();  // a latch holds only while there is a contact
    Frames(2);
    ASSERT_TRUE(other->doubleTap.active());
    latched->OnPointerExit();
    Frames(40);
    EXPECT_EQ(other->Count("single tap"), 0);
    EXPECT_EQ(other->Count("double tap"), 0);
    EXPECT_FALSE(other->doubleTap.active());
}

TEST_F(TouchGestureTest, AFlickSwipesAndAStillPressDoesNot) {
    // Twenty pixels a frame, let go while still moving.
    Play(
        "mouse 0 0 1\nhold Mouse0 2 9\n"
        "mouse 20 0 4\nmouse 40 0 5\nmouse 60 0 6\nmouse 80 0 7\nmouse 100 0 8\nmouse 120 0 9\n");
    Frames(12);
    EXPECT_EQ(owner->Count("swipe"), 1);
    // The contact lasts about seven frames, so a peak of five means old samples are dropped as new
    // ones arrive.
    EXPECT_LE(owner->mostSamples, 5u);
    EXPECT_TRUE(owner->swipe.samples().empty()) << "a finished press forgets its samples";

    owner->fired.clear();
    // No mouse line follows frame 9, so the pointer rests at 120 for this whole press.
    Play("hold Mouse0 20 30\n");
    Frames(20);
    EXPECT_EQ(owner->Count("swipe"), 0);
}

TEST_F(TouchGestureTest, AVetoingFilterStopsEveryGestureAndLeavesThePressHandlersInactive) {
    int asked = 0;
    for (game::TouchGestureHandler* handler : std::initializer_list<game::TouchGestureHandler*>{
             &owner->touch, &owner->press, &owner->longPress, &owner->doubleTap, &owner->swipe})
        handler->AddFilter([&asked](game::TouchGestureHandler&, game::TouchHandlerArgs& args) {
            ++asked;
            args.accept = false;
        });
    Play("hold Mouse0 2 40\nhold Mouse0 50 53\n");
    Frames(100);
    EXPECT_TRUE(owner->fired.empty());
    EXPECT_FALSE(owner->touch.active());
    EXPECT_FALSE(owner->press.active());
    // Asking once per press would give at most ten calls, five handlers times two presses.
    EXPECT_GT(asked, 30) << "the press handlers ask again every frame the press lasts";
}

TEST_F(TouchGestureTest, ATouchPressStartsWhenAHeldPointerSlidesOnButAnAreaPressDoesNot) {
    MoveBoxAway();
    Play("hold Mouse0 2 20\n");
    Frames(6);
    // The button has been down since frame 2 when the box comes back under the pointer. The touch
    // press accepts such a contact, while the area press wants one that began on the area.
    box->transform()->set_position({0, 0, 0});
    Frames(20);
    EXPECT_EQ(owner->Count("touch press"), 1);
    EXPECT_EQ(owner->Count("touch release"), 1);
    EXPECT_EQ(owner->Count("area press"), 0);
}

}  // namespace
