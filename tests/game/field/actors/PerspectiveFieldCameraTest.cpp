#include "game/field/actors/PerspectiveFieldCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "support/EngineTest.h"

namespace {

using game::PerspectiveFieldCamera;

class PlainActor final : public game::FieldActor {};

class PerspectiveFieldCameraTest : public EngineTest {
protected:
    PerspectiveFieldCameraTest() {
        camera = eng::GameObject::Create("Perspective")->AddComponent<PerspectiveFieldCamera>();
    }
    game::FieldActor* MakeActor(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<PlainActor>();
    }
    PerspectiveFieldCamera* camera = nullptr;
};

TEST_F(PerspectiveFieldCameraTest, TransitionsSettleAtOnceOrAfterTheirBlend) {
    camera->BeginTransition(true, 1.0f);
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kStateSettled);
    EXPECT_EQ(camera->GetBlend(), 1.0f);
    EXPECT_FALSE(camera->IsTransitionBusy());
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), PerspectiveFieldCamera::kTiltedFieldOfView);

    int outs = 0;
    std::int32_t leftMode = -1;
    camera->onBlendOutFinished = [&](std::int32_t mode) {
        ++outs;
        leftMode = mode;
    };
    // Rate 2: the leave takes half a second of frames, then the view is flat.
    camera->BeginZoomChange(true, 2.0f);
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kStateLeaving);
    EXPECT_TRUE(camera->IsTransitionBusy());
    // The camera is ticked by its owner once a frame.
    const auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            camera->Tick();
        }
    };
    frames(15);
    EXPECT_EQ(outs, 0);
    EXPECT_NEAR(camera->GetBlend(), 0.5f, 0.05f);
    int more = 0;
    while (outs == 0 && more < 100) {
        frames(1);
        ++more;
    }
    EXPECT_EQ(outs, 1);
    EXPECT_NEAR(15 + more, 30, 1);  // 0.5 s of 60 frames a second
    EXPECT_EQ(leftMode, 1);
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kStateFlat);
    EXPECT_EQ(camera->GetViewMode(), 0);
    EXPECT_EQ(camera->GetBlend(), 0.0f);

    // A zoom change where the stop is not allowed settles in the tilted view again.
    camera->SetTransitionState(2);
    camera->BeginZoomChange(false, 0.0f);
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kStateSettled);
    EXPECT_EQ(camera->GetViewMode(), 2);
    camera->Reset();
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kStateFlat);
    EXPECT_THROW(camera->SetTransitionState(3), eng::ArgumentException);
    EXPECT_THROW(camera->SetProjectionKind(0), eng::ArgumentException);
}

TEST_F(PerspectiveFieldCameraTest, TargetsAreKeptOnceAndANullActorIsAnError) {
    game::FieldActor* a = MakeActor("A");
    game::FieldActor* b = MakeActor("B");
    camera->AddTarget(a);
    camera->AddTarget(a);
    camera->AddTargets({eng::Ref<game::FieldActor>(b), eng::Ref<game::FieldActor>()}, true);
    EXPECT_EQ(camera->GetTargetCount(), 2u);
    EXPECT_EQ(camera->GetCollectedCount(), 2u);
    camera->RemoveTarget(a);
    EXPECT_FALSE(camera->HasTarget(a));
    EXPECT_EQ(camera->GetCollectedCount(), 1u);
    EXPECT_THROW(camera->AddTarget(nullptr), eng::ArgumentException);
    eng::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(camera->GetTargetCount(), 0u);
    camera->AttachPlayer(a);
    camera->Suspend();
    EXPECT_EQ(camera->GetPlayer(), nullptr);
}

TEST_F(PerspectiveFieldCameraTest, ZoomBlendTiltAndSwayFollowTheirFormulas) {
    camera->SetTiltRange(0.5f, 1.5f);
    camera->SetZoomBlend(0.25f);
    EXPECT_FLOAT_EQ(camera->GetTilt(), (0.75f * 0.5f + 0.25f * 1.5f) * 60.0f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 0.75f * 35.0f + 0.25f * 60.0f);
    camera->SetPitchSway(30.0f);
    EXPECT_FLOAT_EQ(camera->GetSwayOffset(), -180.0f);
    EXPECT_NEAR(camera->GetPitch(), 90.0f, 1e-4f);  // 2 atan(1)
    camera->PlaceForBank(90.0f, eng::Vector2(1.0f, 0.0f));
    EXPECT_NEAR(camera->GetBankOffset().x, 0.0f, 1e-5f);
    EXPECT_NEAR(camera->GetBankOffset().y, 1.0f, 1e-5f);
    camera->SetValue("First", 3.0f);
    camera->SetValue("Second", 4.0f);
    camera->SetTarget("First");
    camera->ApplyFloat(9.0f);
    EXPECT_EQ(camera->GetValue("First"), 3.0f);
    EXPECT_EQ(camera->GetValue("Second"), 9.0f);
}

TEST_F(PerspectiveFieldCameraTest, TheCameraManagerHoldsOneInstance) {
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    PerspectiveFieldCamera* held = manager->GetPerspectiveCamera();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(manager->GetPerspectiveCamera(), held);
    manager->perspectiveCamera = camera;
    EXPECT_EQ(manager->GetPerspectiveCamera(), camera);
}

}  // namespace
