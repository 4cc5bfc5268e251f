/*
 * Checks the areas that tell whether a pointer touches them, by a 2-D collider, by a ray against a
 * 3-D one or by a latch set through pointer events. A press starts on an area that is hit and then
 * follows its contact, limited by the top receiver order and by claims on the pointer. The fixture
 * creates the pointer manager first, and tests either play scripted input over several frames or
 * ask an area directly about a screen point.
 */
#include "game/system/input/TouchArea.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/system/input/LatchedTouchArea.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/PointerReceiver.h"
#include "game/system/input/TouchArea2D.h"
#include "game/system/input/TouchArea3D.h"
#include "game/system/modes/SceneRootHooks.h"
#include "support/EngineTest.h"

namespace {

using game::PointerInput;
using game::TouchArea2D;

class TouchAreaTest : public EngineTest {
protected:
    void SetUp() override { eng::GameObject::Create("Managers")->AddComponent<PointerInput>(); }

    // A 2-D area over the world's origin: with no camera manager every screen point is the origin, so it is
    // hit by any contact while its box stays there.
    TouchArea2D* Area(int claim = 0) {
        eng::GameObject* object = eng::GameObject::Create("Area");
        auto* collider = object->AddComponent<eng::BoxCollider2D>();
        collider->size = {10, 10};
        auto* area = object->AddComponent<TouchArea2D>();
        area->collider2D = collider;
        area->claimId = claim;
        return area;
    }
    void Play(const char* script) { eng::InputScript::Current().Merge(eng::InputScript::Parse(script)); }
};

TEST_F(TouchAreaTest, APressBeginsOnTheAreaAndLastsWhileThePointerIsHeld) {
    TouchArea2D* area = Area();
    // The button is down on frames 3 to 7. The press therefore shows on frame 4, is still on at
    // frame 6 and has ended by frame 9.
    Play("mouse 5 5 1\nhold Mouse0 3 8\n");
    Frames(3);
    EXPECT_FALSE(area->pressing()) << "began is only read on frame 3";
    Frames(1);
    EXPECT_TRUE(area->pressing());
    EXPECT_TRUE(area->IsPressed());
    // The press position is kept in screen coordinates, 5 and 5 with z 0, not as the world point
    // used for the hit test.
    EXPECT_EQ(area->pressPosition(), (eng::Vector3{5, 5, 0}));
    // The box leaves the point: the press goes on while the pointer is held.
    area->transform()->set_position({500, 0, 0});
    Frames(2);
    EXPECT_TRUE(area->pressing());
    EXPECT_FALSE(area->hit());
    Frames(3);
    EXPECT_FALSE(area->pressing());
    EXPECT_EQ(area->contactIndex(), -1) << "the contact is let go once its pointer lost it";
}

TEST_F(TouchAreaTest, AnAreaBelowTheTopReceiverOrderIsNeverHitAndLetsItsPressGo) {
    TouchArea2D* area = Area();
    eng::GameObject* blocker = eng::GameObject::Create("Blocker");
    auto* latched = blocker->AddComponent<game::LatchedTouchArea>();
    auto* receiver = blocker->AddComponent<game::PointerReceiver>();
    // The receiver's order counts only while its area is touched, so the press below can start
    // before the latch is set.
    receiver->order = 2;
    Play("hold Mouse0 2 20\n");
    Frames(4);
    ASSERT_TRUE(area->pressing());
    // Raising the top order to 2 ends the press although the button stays down until frame 20.
    // Merely leaving the box, as in the test before, would not end it.
    latched->OnPointerDown();
    Frames(2);
    EXPECT_EQ(PointerInput::Instance()->topReceiverOrder(), 2);
    EXPECT_FALSE(area->hit());
    EXPECT_FALSE(area->pressing());
    // The order only has to equal the top one, not exceed it.
    area->order = 2;
    Frames(1);
    EXPECT_TRUE(area->hit()) << "at the top order it is hit again";
}

TEST_F(TouchAreaTest, AClaimedContactGoesToTheFirstAreaOfItsClaimOnly) {
    struct Case {
        int claim;
        bool secondHolds;
    };
    // With claim 4 the first area takes the contact and the second is left with -1. Claim 0 does
    // not shut others out, so both areas hold contact 0.
    for (const Case c : {Case{4, false}, Case{0, true}}) {
        SCOPED_TRACE(c.claim);
        TouchArea2D* first = Area(c.claim);
        TouchArea2D* second = Area(c.claim);
        eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, true);
        Frames(1);
        EXPECT_EQ(first->contactIndex(), 0);
        EXPECT_EQ(second->contactIndex(), c.secondHolds ? 0 : -1);
        std::shared_ptr<game::PointerState> pointer;
        PointerInput::Instance()->TryGetPointer(0, pointer);
        EXPECT_EQ(pointer->claimedBy(), c.claim);
        // Both areas go at once so that they cannot take the next case's contact. Letting the
        // button up for three frames gives the pointer time to release and drop its claim before
        // the loop comes round.
        eng::Object::DestroyImmediate(first->gameObject());
        eng::Object::DestroyImmediate(second->gameObject());
        eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, false);
        Frames(3);
    }
}

TEST_F(TouchAreaTest, A2DAreaTakesTheUiCameraAndTheCanvasDistance) {
    TouchArea2D* area = Area();
    EXPECT_FALSE(TouchArea2D::HasCameraManager());
    EXPECT_EQ(area->GetPlaneDistance(), 100.0f);
    // With no camera the result is the origin whatever the point, which is what the helper Area
    // relies on.
    EXPECT_EQ(TouchArea2D::ScreenToWorld(nullptr, {3, 4}, 100.0f), eng::Vector3{});

    eng::GameObject* cameraObject = eng::GameObject::Create("UiCamera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 100.0f;
    cameraObject->transform()->set_position({0, 0, -10});
    game::SceneRootHooks::Current().camera = [camera](std::int32_t entry) {
        return entry == game::SceneRootHooks::kUiCameraEntry ? camera : nullptr;
    };
    EXPECT_TRUE(TouchArea2D::HasCameraManager());
    // The camera stands at z -10, so a plane 100 in front of it lies at z 90.
    EXPECT_EQ(TouchArea2D::ScreenToWorld(camera, {0, 0}, area->GetPlaneDistance()).z, 90.0f);
    auto* canvas = eng::GameObject::CreateUI("Canvas")->AddComponent<eng::Canvas>();
    canvas->planeDistance = 30.0f;
    // The canvas's own distance of 30 now replaces the default of 100.
    area->canvas = canvas;
    EXPECT_EQ(area->GetPlaneDistance(), 30.0f);

    // The screen's centre is the camera's position; a point off to the side misses the box.
    const eng::Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(area->HitTestAt({centre.x, centre.y}));
    EXPECT_FALSE(area->HitTestAt({centre.x + 400, centre.y}));
    // Without a collider the same centre point that hit before is a miss.
    area->collider2D = nullptr;
    EXPECT_FALSE(area->HitTestAt({centre.x, centre.y}));
}

TEST_F(TouchAreaTest, A3DAreaIsHitByTheRayUnlessAUiObjectIsSelected) {
    eng::GameObject* cameraObject = eng::GameObject::Create("MainCamera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 100.0f;
    cameraObject->transform()->set_position({0, 0, -10});
    // Only entry 0 gets a camera. The ray of the first two checks goes through it, while the
    // lookup for the UI camera gives null.
    game::SceneRootHooks::Current().camera = [camera](std::int32_t entry) {
        return entry == 0 ? camera : nullptr;
    };
    eng::GameObject* object = eng::GameObject::Create("Box");
    auto* box = object->AddComponent<eng::BoxCollider>();
    auto* area = object->AddComponent<game::TouchArea3D>();
    area->collider3D = box;
    const eng::Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(area->HitTestAt({centre.x, centre.y}));
    EXPECT_FALSE(area->HitTestAt({centre.x + 400, centre.y}));
    area->hitChannel = 0;
    EXPECT_FALSE(area->HitTestAt({centre.x, centre.y})) << "channel 0 looks through the UI camera: none here";
    // Channel 0 misses here by itself, so the area is taken off it before the selection is tested.
    area->hitChannel = 1;

    eng::EventSystem::SetSelectedGameObject(eng::GameObject::Create("Selected"));
    EXPECT_FALSE(area->HitTestAt({centre.x, centre.y}));
    // The selection is cleared so that it cannot be the reason for the missing hit below.
    eng::EventSystem::SetSelectedGameObject(nullptr);

    // Its own test asks the manager's hit cache, which nothing fills.
    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, true);
    Frames(2);
    EXPECT_FALSE(area->hit());
}

TEST_F(TouchAreaTest, ALatchHoldsUntilTheContactsEndOrAClearingNotice) {
    auto* area = eng::GameObject::Create("Latched")->AddComponent<game::LatchedTouchArea>();
    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, true);
    Frames(1);
    area->OnPointerEnter();
    // No further event arrives in these frames; the latch alone keeps the area hit as long as the
    // button is down.
    Frames(3);
    EXPECT_TRUE(area->hit());
    area->OnPointerExit();
    Frames(1);
    EXPECT_FALSE(area->hit());
    area->OnPointerDown();
    Frames(1);
    EXPECT_TRUE(area->hit());
    // No exit or up event is sent this time: the area finds that the contacts are gone and clears
    // its latch itself.
    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, false);
    Frames(1);
    EXPECT_FALSE(area->hit()) << "no contact is left";
    EXPECT_FALSE(area->latched());
}

}  // namespace
