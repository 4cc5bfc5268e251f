/*
 * Checks the manager that owns the pointers and ranks the receivers. On the desktop it keeps a
 * single mouse pointer, on Android five touch pointers that each stay with one finger. It also
 * works out the highest order among touched receivers and runs a callback on the next tap. Tests
 * script the mouse or fingers by frame number, run that many frames and read the pointers through
 * the manager.
 */
#include "game/system/input/PointerInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/system/input/LatchedTouchArea.h"
#include "game/system/input/PointerReceiver.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/input/TouchArea3D.h"
#include "support/EngineTest.h"

namespace {

using game::PointerInput;
using game::PointerState;

class PointerInputTest : public EngineTest {
protected:
    PointerInput& Manager() {
        // The manager is created on first use, so a test can choose the platform beforehand, as
        // the touch test must to get touch mode.
        if (!PointerInput::HasInstance())
            eng::GameObject::Create("Managers")->AddComponent<PointerInput>();
        return *PointerInput::Instance();
    }
    void Play(const char* script) { eng::InputScript::Current().Merge(eng::InputScript::Parse(script)); }
    std::shared_ptr<PointerState> Pointer(int index) {
        std::shared_ptr<PointerState> pointer;
        // The result is dropped on purpose: an index without a pointer still yields an idle one,
        // so callers here can read the returned pointer directly.
        Manager().TryGetPointer(index, pointer);
        return pointer;
    }
};

TEST_F(PointerInputTest, TheDesktopHasOneMousePointerAndAnIndexPastItIsIdle) {
    PointerInput& manager = Manager();
    EXPECT_FALSE(manager.touchMode());
    EXPECT_EQ(manager.PointerCount(), 1);
    // The only valid index is 0, so 1 is the first one past the end. The call returns false but
    // still fills in an idle pointer that carries the index asked for.
    for (const int index : {1, -1, 5}) {
        std::shared_ptr<PointerState> idle;
        EXPECT_FALSE(manager.TryGetPointer(index, idle));
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->index(), index);
        EXPECT_EQ(idle->phase(), PointerState::kNone);
        EXPECT_EQ(idle->position(), eng::Vector2{});
    }
    EXPECT_TRUE(manager.GetActivePointers().empty());
    EXPECT_EQ(manager.GetHits(1), nullptr) << "nothing fills the hit cache";
    EXPECT_FALSE(manager.IsObjectHit(manager.gameObject(), 0));
    // The cache has the two channels 0 and 1; 2 is the first number outside it and throws.
    EXPECT_THROW(manager.GetHits(2), eng::IndexOutOfRangeException);
}

TEST_F(PointerInputTest, TheMousePointerReadsItsButtonAndFollowsTheMouse) {
    Manager();
    // Down on frame 3 (down and held at once: began is tested first), up on frame 4.
    Play("mouse 40 50 1\ntap Mouse0 3\nmouse 45 50 4\n");
    Frames(3);
    EXPECT_EQ(Pointer(0)->phase(), PointerState::kBegan);
    EXPECT_EQ(Manager().ContactCount(), 1);
    EXPECT_EQ(Manager().GetActivePointers().size(), 1u);
    Frames(1);
    // The pressed flag comes a frame after the phase that causes it: began is read on frame 3,
    // pressed is set on frame 4, when the phase is already ended, and released follows on frame 5.
    EXPECT_TRUE(Pointer(0)->pressed());
    EXPECT_EQ(Pointer(0)->phase(), PointerState::kEnded);
    EXPECT_EQ(Pointer(0)->position(), (eng::Vector2{45, 50}));
    Frames(1);
    EXPECT_TRUE(Pointer(0)->released());
    EXPECT_EQ(Manager().ContactCount(), 0);
}

TEST_F(PointerInputTest, TouchPointersFollowTheirFingerWhenAnotherLifts) {
    // The platform has to be set before the manager exists, or it would come up with the single
    // mouse pointer.
    eng::Application::set_platform(eng::RuntimePlatform::Android);
    PointerInput& manager = Manager();
    ASSERT_TRUE(manager.touchMode());
    ASSERT_EQ(manager.PointerCount(), 5);
    // Finger 0 lifts after frame 4; finger 1 stays and moves right from frame 8 on.
    Play(
        "touch 0 10 10 2 5\n"
        "touch 1 50 50 2 8\n"
        "touch 1 60 50 8 12\n");
    Frames(3);
    EXPECT_EQ(Pointer(0)->pointerId(), 0);
    EXPECT_EQ(Pointer(1)->pointerId(), 1);
    Frames(5);  // frame 8: finger 0 is gone from the list, finger 1 is touch number 0 now
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 1);
    // A pointer looks its finger up by finger id, not by place in the touch list. Finger 1 has
    // moved to place 0 there, yet pointer 1 still reports its movement to x 60.
    EXPECT_EQ(Pointer(1)->phase(), PointerState::kMoved);
    EXPECT_EQ(Pointer(1)->position(), (eng::Vector2{60, 50}));
    EXPECT_EQ(Pointer(1)->pointerId(), 1);
    EXPECT_EQ(Pointer(0)->pointerId(), -1) << "pointer 0 let its finger go";
}

TEST_F(PointerInputTest, TheTopReceiverOrderIsTheHighestTouchedOneOnAnActiveObject) {
    PointerInput& manager = Manager();
    const auto receiver = [](int order) {
        eng::GameObject* object = eng::GameObject::Create("Receiver");
        auto* area = object->AddComponent<game::LatchedTouchArea>();
        auto* r = object->AddComponent<game::PointerReceiver>();
        r->order = order;
        return std::pair{r, area};
    };
    auto [low, lowArea] = receiver(1);
    auto [high, highArea] = receiver(3);
    auto [hidden, hiddenArea] = receiver(5);
    Frames(1);
    ASSERT_EQ(manager.receivers().size(), 3u);
    EXPECT_FALSE(lowArea->enabled()) << "the receiver drives its area";
    hidden->gameObject()->SetActive(false);

    // A latched area lets go when no contact is left, so the button is kept down for the whole
    // test.
    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, true);
    for (auto* area : {lowArea, highArea, hiddenArea})
        area->OnPointerDown();
    Frames(2);
    EXPECT_EQ(manager.topReceiverOrder(), 3) << "the inactive receiver of order 5 is skipped";
    // With the area of order 3 let go, the top falls to the next touched receiver, order 1, and
    // then to 0 when none is touched.
    highArea->OnPointerUp();
    Frames(1);
    EXPECT_EQ(manager.topReceiverOrder(), 1);
    lowArea->OnPointerExit();
    Frames(1);
    EXPECT_EQ(manager.topReceiverOrder(), 0);

    // Destroy takes effect at the end of the frame, hence the frame before the count. The two left
    // are the receiver of order 3 and the inactive one, which stays listed.
    eng::Object::Destroy(low->gameObject());
    Frames(1);
    EXPECT_EQ(manager.receivers().size(), 2u);
}

TEST_F(PointerInputTest, AReceiverBindsItsCollidersAreaAndSizesItToItsRectangle) {
    Manager();
    eng::GameObject* shape = eng::GameObject::Create("Shape");
    auto* box3 = shape->AddComponent<eng::BoxCollider>();
    auto* area3 = shape->AddComponent<game::TouchArea3D>();
    auto* box2 = shape->AddComponent<eng::BoxCollider2D>();
    auto* area2 = shape->AddComponent<game::TouchArea2D>();

    eng::GameObject* holder = eng::GameObject::CreateUI("Receiver");
    holder->SetActive(false);  // set up before it wakes
    auto* rect = dynamic_cast<eng::RectTransform*>(holder->transform());
    rect->set_sizeDelta({40, 30});
    auto* receiver = holder->AddComponent<game::PointerReceiver>();
    receiver->rect = rect;
    receiver->collider3D = box3;
    receiver->collider2D = box2;
    receiver->hitChannel = 0;
    // Waking does the binding, so the fields must be filled in by now. The receiver picks one
    // area, hands it the collider and channel and switches it off to drive it itself; the area it
    // did not pick stays enabled. Both colliders take the rectangle's 40 by 30.
    holder->SetActive(true);
    EXPECT_EQ(receiver->touchArea.get(), area3) << "the 3-D collider comes first";
    EXPECT_EQ(area3->collider3D.get(), box3);
    EXPECT_EQ(area3->hitChannel, 0);
    EXPECT_FALSE(area3->enabled());
    EXPECT_TRUE(area2->enabled());
    EXPECT_EQ(box3->size, (eng::Vector3{40, 30, 0}));
    EXPECT_EQ(box2->size, (eng::Vector2{40, 30}));

    // The first vector is the size, the second the new local position. The rectangle takes only x
    // and y of the size, while the 3-D box also takes the depth of 5.
    receiver->ApplySize({10, 20, 5}, {1, 2, 0});
    EXPECT_EQ(rect->sizeDelta(), (eng::Vector2{10, 20}));
    EXPECT_EQ(box3->size, (eng::Vector3{10, 20, 5}));
    EXPECT_EQ(rect->localPosition(), (eng::Vector3{1, 2, 0}));
}

TEST_F(PointerInputTest, OnlyTheLatestTapWaitCalls) {
    PointerInput& manager = Manager();
    int first = 0;
    int second = 0;
    manager.WaitForTap([&first] { ++first; });
    // A second wait replaces the first, whose callback is dropped without being called.
    manager.WaitForTap([&second] { ++second; });
    EXPECT_FALSE(manager.tapped());
    Play("tap Mouse0 3\n");
    Frames(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(manager.tapped());
    // Stopping the wait also resets the tapped flag, which otherwise stays set after the tap.
    manager.StopWaitForTap();
    EXPECT_FALSE(manager.tapped());
}

}  // namespace
