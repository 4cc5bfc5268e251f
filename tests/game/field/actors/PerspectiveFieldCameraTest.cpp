/*
 * Drives the tilted view's camera through its blends, zoom, tilt, roll, targets and main frame,
 * and checks the numbers it reports after each step. The fixture makes a bare camera: tests that
 * need the rig or the hub's rules call Initialize first, and the others work on the values it was
 * constructed with. Time passes only when a test asks for it, by a step of one engine frame and
 * one tick or by a tick alone. The rules test swaps a provider into the shared ServiceHub, so it
 * has to take it out again.
 */
#include "game/field/actors/PerspectiveFieldCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "support/EngineTest.h"

namespace {

using game::PerspectiveFieldCamera;

// Adds nothing to FieldActor: these tests need only an actor's identity, transform and game
// object.
class PlainActor final : public game::FieldActor {};

class PerspectiveFieldCameraTest : public EngineTest {
protected:
    // Initialize is left to each test because it changes the starting values: the tilt range is
    // -40 as constructed and -55 once the default rules are read.
    PerspectiveFieldCameraTest() {
        camera = eng::GameObject::Create("Perspective")->AddComponent<PerspectiveFieldCamera>();
    }
    game::FieldActor* MakeActor(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<PlainActor>();
    }
    // One frame: the engine's, then the owner's tick.
    void Step() {
        Frames(1);
        // The camera is ticked by hand. One step moves a blend on by 1/60 s, which the frame
        // counts below rely on.
        camera->Tick();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
    PerspectiveFieldCamera* camera = nullptr;
};

// Blend rate 2: half a second of frames; the time stays within [0, 0.5] and the end is reported on the first
// step after it is reached. The field of view follows the rules' range (60 flat, 35 at full tilt).
TEST_F(PerspectiveFieldCameraTest, ABlendRunsOneOverItsRateAndReportsItsEndOnTheNextStep) {
    camera->Initialize(nullptr);
    EXPECT_EQ(camera->GetTiltRange(), -55.0f) << "the rules' tilt range of key 1";
    int ins = 0;
    std::vector<std::int32_t> outs;
    camera->onBlendInFinished = [&] { ++ins; };
    camera->onBlendOutFinished = [&](std::int32_t mode) { outs.push_back(mode); };
    camera->BeginBlendIn(1, 2.0f);
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendIn);
    EXPECT_TRUE(camera->IsTransitionBusy());
    int frames = 0;
    // The callback sets ins from inside Step. The bound of 100 makes a blend that never ends fail
    // the count below rather than hang the test.
    while (ins == 0 && frames < 100) {
        Step();
        ++frames;
        EXPECT_LE(camera->GetBlendTime(), 0.5f);
    }
    EXPECT_EQ(frames, 31) << "30 frames of 1/60 s reach the end, the 31st reports it";
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendInDone);
    EXPECT_TRUE(camera->IsSettled());
    EXPECT_FALSE(camera->IsTransitionBusy());
    EXPECT_EQ(camera->GetBlend(), 1.0f);
    EXPECT_NEAR(camera->GetPitch(), 35.0f, 1e-4f) << "90 - 55";

    // A blend out begun half-way into a blend in starts again from blend 1.
    camera->BeginBlendIn(1, 2.0f);
    Steps(15);
    // 15 frames are 0.25 s, which at rate 2 is a blend of about 0.5. The check proves that the
    // blend in really is cut short.
    ASSERT_LT(camera->GetBlend(), 0.6f);
    camera->BeginBlendOut(1);
    EXPECT_EQ(camera->GetBlend(), 1.0f);
    // A blend out runs its time down from the full length, 1 / 2 = 0.5 s, wherever the blend in
    // had got to.
    EXPECT_EQ(camera->GetBlendTime(), 0.5f);
    Step();
    // One frame takes 1/60 s off the time, and at rate 2 that is 1/30 off the blend, as the
    // default curve is linear.
    EXPECT_NEAR(camera->GetBlend(), 1.0f - 1.0f / 30.0f, 1e-4f);
    // With the step above this makes 31: 30 to reach 0 and one more to report it.
    Steps(30);
    EXPECT_EQ(outs, (std::vector<std::int32_t>{1})) << "told once, with the view mode";
    EXPECT_EQ(camera->GetBlend(), 0.0f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 60.0f);
    // Still 1 from the first blend: the blend in that was cut short never reports an end.
    EXPECT_EQ(ins, 1);
}

// A rate at or below 0 would leave the blend at its start for ever: it ends on its first step instead.
TEST_F(PerspectiveFieldCameraTest, ABlendAtRateZeroEndsOnItsFirstStep) {
    camera->Initialize(nullptr);
    for (float rate : {0.0f, -1.0f}) {
        camera->BeginBlendIn(2, rate);
        Step();
        EXPECT_EQ(camera->GetBlend(), 1.0f) << rate;
        // As with a normal blend, the end is reached on one step and reported on the next, so even
        // an instant blend needs two steps to be done.
        Step();
        EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendInDone) << rate;
        EXPECT_FALSE(camera->IsTransitionBusy()) << rate;
        camera->BeginBlendOut(2);
        Steps(2);
        EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendOutDone) << rate;
        EXPECT_EQ(camera->GetBlend(), 0.0f) << rate;
    }
    // The controller's names over a duration: 0 seconds is the same.
    camera->BeginEnter(1, 0.0f);
    Steps(2);
    EXPECT_TRUE(camera->IsSettled());
}

// Above fovAtFull the view zooms back 1 degree a frame and lands exactly; at or below it, it is tilted at
// once.
TEST_F(PerspectiveFieldCameraTest, ReturnToPerspectiveZoomsBackOneDegreeAFrame) {
    camera->Initialize(nullptr);
    // 2.5 degrees above the 35 of full tilt, so the last move is only half a degree: 37.5, 36.5,
    // 35.5, then 35 where a whole degree would give 34.5.
    camera->SetFieldOfViewRaw(37.5f);
    camera->ReturnToPerspective(false, 1.0f);
    EXPECT_EQ(camera->GetViewMode(), 2);
    EXPECT_TRUE(camera->IsTiltLimited());
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionZoomBack);
    EXPECT_TRUE(camera->IsZoomingBack());
    EXPECT_TRUE(camera->IsTransitionBusy());
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        // No engine frame runs between the ticks, so the zoom counts ticks and not elapsed time.
        camera->Tick();
        seen.push_back(camera->GetFieldOfView());
    }
    EXPECT_EQ(seen, (std::vector<float>{36.5f, 35.5f, 35.0f}));
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionBlendInDone)
        << "landed, tilted at once, and the blend step of the same frame reports the blend's end";
    EXPECT_FALSE(camera->IsTransitionBusy());

    // Exactly at the full-tilt field of view there is nothing to zoom back, so the state goes
    // straight to the snap. The first argument is true this time, which leaves the tilt unlimited.
    camera->SetFieldOfViewRaw(35.0f);
    camera->ReturnToPerspective(true, 1.0f);
    EXPECT_EQ(camera->GetTransitionState(), PerspectiveFieldCamera::kTransitionSnap);
    EXPECT_FALSE(camera->IsTiltLimited());
    // A snap counts as settled just as a finished blend in does.
    EXPECT_TRUE(camera->IsSettled());

    // Back to flat: mode 0, idle, and no target left collected.
    camera->AddTargets({eng::Ref<game::FieldActor>(MakeActor("A"))}, true);
    camera->Reset();
    EXPECT_EQ(camera->GetViewMode(), 0);
    EXPECT_EQ(camera->GetBlend(), 0.0f);
    EXPECT_EQ(camera->GetCollectedCount(), 0u);
    EXPECT_FALSE(camera->IsSettled());
    EXPECT_THROW(camera->SetTransitionState(3), eng::ArgumentException);
    EXPECT_THROW(camera->SetProjectionKind(0), eng::ArgumentException);
}

TEST_F(PerspectiveFieldCameraTest, TargetsAreKeptOnceAndANullActorIsAnError) {
    game::FieldActor* a = MakeActor("A");
    game::FieldActor* b = MakeActor("B");
    camera->AddTarget(a);
    camera->AddTarget(a);
    // An empty reference inside a list is skipped without an error, while a single null given to
    // AddTarget below throws.
    camera->AddTargets({eng::Ref<game::FieldActor>(b), eng::Ref<game::FieldActor>()}, true);
    EXPECT_EQ(camera->GetTargetCount(), 2u);
    EXPECT_EQ(camera->GetCollectedCount(), 2u);
    camera->RemoveTarget(a);
    EXPECT_FALSE(camera->HasTarget(a));
    EXPECT_EQ(camera->GetCollectedCount(), 1u);
    EXPECT_THROW(camera->AddTarget(nullptr), eng::ArgumentException);
    // Nobody removes b: a destroyed actor drops out of the count by itself. As a was removed
    // above, none is left.
    eng::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(camera->GetTargetCount(), 0u);
    camera->AttachPlayer(a);
    // Suspending lets the player go, so the camera keeps no pointer to it.
    camera->Suspend();
    EXPECT_EQ(camera->GetPlayer(), nullptr);
}

TEST_F(PerspectiveFieldCameraTest, TheTiltFollowsTheBlendUnderItsCapAndTheZoomItsFieldOfView) {
    // The constructed tilt range (-40) and a limited tilt: 82.8 instead of 90 when flat, 50 at full tilt.
    camera->SetFieldOfViewRaw(60.0f);
    camera->ReturnToPerspective(false, 1.0f);
    camera->ApplyTilt(0.0f);
    EXPECT_NEAR(camera->GetPitch(), 82.8f, 1e-4f);
    camera->ApplyTilt(1.0f);
    EXPECT_NEAR(camera->GetPitch(), 50.0f, 1e-4f);

    camera->SetFieldOfView(70.0f);
    // The zoom is the place of the field of view between 35 and 60: (70 - 35) / (60 - 35) = 1.4.
    // Passing true clamps it to 1.
    EXPECT_NEAR(camera->GetZoom(false), 1.4f, 1e-5f);
    EXPECT_EQ(camera->GetZoom(true), 1.0f);
    // Only angles strictly between 0 and 180 are taken. Both limits are refused too, and the last
    // good value stays.
    for (float refused : {0.0f, 180.0f, -5.0f}) {
        camera->SetFieldOfView(refused);
        EXPECT_EQ(camera->GetFieldOfView(), 70.0f) << refused;
    }

    // The zoom: the main altitude between the factors x 60, the field of view from 35 to 60.
    camera->SetTiltRange(0.5f, 1.5f);
    camera->SetZoomBlend(0.25f);
    // The two-argument SetTiltRange above gives altitude factors, not degrees. Here 0.375 + 0.375
    // = 0.75, times 60 is 45, and the field of view comes to 26.25 + 15 = 41.25.
    EXPECT_FLOAT_EQ(camera->GetMainAltitude(), (0.75f * 0.5f + 0.25f * 1.5f) * 60.0f);
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 0.75f * 35.0f + 0.25f * 60.0f);
    camera->PlaceForBank(90.0f, eng::Vector2(1.0f, 0.0f));
    // The offset is the turned centre less the centre itself: (1, 0) turned by 90 degrees is (0,
    // 1), and taking (1, 0) away leaves (-1, 1).
    EXPECT_NEAR(camera->GetBankOffset().x, -1.0f, 1e-5f) << "the view turns about the centre";
    EXPECT_NEAR(camera->GetBankOffset().y, 1.0f, 1e-5f);
    camera->SetValue("First", 3.0f);
    camera->SetValue("Second", 4.0f);
    camera->SetTarget("First", 0);
    // ApplyFloat takes no name, so what it writes depends on the SetTarget call before it. After
    // "First" with 0 it is Second that changes, and First keeps its 3.
    camera->ApplyFloat(9.0f);
    EXPECT_EQ(camera->GetValue("First"), 3.0f);
    EXPECT_EQ(camera->GetValue("Second"), 9.0f);
}

TEST_F(PerspectiveFieldCameraTest, TheLiftCorrectsThePitchAndTheRollReachesThePlaneInOneTurn) {
    camera->Initialize(nullptr);
    game::PerspectiveCameraRig* rig = camera->GetRig();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->mapPlane.get(), nullptr);
    camera->SetPlaneLift(2.0f);
    const eng::Vector3 plane = rig->mapPlane->transform()->localPosition();
    EXPECT_EQ(plane.z, -12.0f);
    const float camZ = rig->camera->transform()->localPosition().z;
    // The expected angle is worked out from the rig's own positions after the lift, so it does not
    // depend on the rig's size. 57.29578 turns radians into degrees.
    EXPECT_NEAR(camera->GetTiltCorrection(), 2.0f * std::atan(12.0f / (plane.y + camZ)) * 57.29578f, 1e-3f);
    // Nothing has been blended in, so the pitch is the flat 90 plus the correction alone.
    EXPECT_NEAR(camera->GetPitch(), 90.0f + camera->GetTiltCorrection(), 1e-4f);

    eng::Material* material = rig->mapPlane->material();
    material->SetTextureScale(eng::Shader::PropertyToID(PerspectiveFieldCamera::kMainTexture), {0.5f, 1.0f});
    camera->SetViewRoll(-30.0f, {0.0f, 0.0f});
    camera->ApplyRollToPlane();
    // The roll is first brought into one positive turn: -30 + 360 = 330, which gives about 7.33.
    // Used as it stands, -30 would give about -0.67.
    EXPECT_NEAR(material->GetFloat(PerspectiveFieldCamera::kRotationFloat), 2.0f * (330.0f / 360.0f) * 4.0f,
                1e-4f)
        << "-30 degrees reach the plane as 330";

    EXPECT_THROW(camera->AttachToCamera(nullptr), eng::ArgumentException);
    auto* held = eng::GameObject::Create("Held")->AddComponent<PlainActor>();
    camera->AttachToCamera(held);
    EXPECT_EQ(held->transform()->parent(), rig->camera->transform());
    // The actor's local z is the opposite of the camera's own.
    EXPECT_EQ(held->transform()->localPosition().z, -camZ);
}

// The main frame of c frames for the zoom: frame clamp(floor(zoom x (c - 2)) + 1, 1, c - 2) at
// (frame + offset) / c; the offset is kept without frames too.
TEST_F(PerspectiveFieldCameraTest, TheMainFrameFollowsTheZoom) {
    struct Case {
        float fieldOfView;
        std::int32_t offset;
        float time;
    };
    camera->SetMainFrameCount(10);
    // With 10 frames, 60 degrees is zoom 1: floor(8) + 1 = 9 is clamped to 8, so the time is 0.8.
    // 35 degrees is zoom 0 and frame 1, so 0.1. The offset is added after the clamp and can pass
    // it, as 0.9 shows.
    for (const Case& c :
         {Case{60.0f, 0, 0.8f}, Case{60.0f, 1, 0.9f}, Case{35.0f, 0, 0.1f}, Case{35.0f, 2, 0.3f}}) {
        camera->SetFieldOfViewRaw(c.fieldOfView);
        camera->SetMainFrame(c.offset);
        EXPECT_FLOAT_EQ(camera->GetMainFrameTime(), c.time) << c.fieldOfView << " " << c.offset;
    }
    camera->SetMainFrameCount(0);
    camera->SetMainFrame(4);
    EXPECT_EQ(camera->GetMainFrameOffset(), 4);
    // 0.3 is left over from the last case above: with a count of 0 the time is not worked out
    // again, which also avoids dividing by the count.
    EXPECT_FLOAT_EQ(camera->GetMainFrameTime(), 0.3f) << "nothing shown without frames";
}

// A variant's view rules reach the camera at its set-up through the hub; without them the defaults stand.
class NarrowViewRules final : public game::FieldViewRules {
public:
    std::int32_t VariantId() const override { return 0; }
    void GetFieldOfViewRange(float& atFlat, float& atFull) const override {
        atFlat = 50.0f;
        atFull = 40.0f;
    }
    // Key 1 is the one Initialize asks for. Any other key gives 0, which lets the last check below
    // tell these rules from the defaults.
    float GetTiltRange(std::int32_t key) const override { return key == 1 ? -30.0f : 0.0f; }
};

TEST_F(PerspectiveFieldCameraTest, TheViewValuesComeFromTheHubsRules) {
    const game::FieldViewRules& defaults = game::ServiceHub::Instance().Exposed<game::FieldViewRules>();
    // Neither expected result is -1, so the checks show that the call writes both values.
    float from = -1.0f;
    float to = -1.0f;
    defaults.GetBillboardAltitudeRange(60.0f, from, to);
    EXPECT_EQ(from, 320.0f);
    EXPECT_FLOAT_EQ(to, 24.0f);
    defaults.GetBillboardAltitudeRange(0.0f, from, to);
    EXPECT_EQ(from, 0.0f);
    EXPECT_EQ(to, 0.0f);
    EXPECT_EQ(defaults.GetTiltRange(2), -20.0f);
    // Equal input and output at the start, middle and end fit the straight line that the blend
    // test's step of 1/30 counts on.
    const auto curve = defaults.GetBlendCurve();
    EXPECT_EQ(curve(0.0f).x, 0.0f);
    EXPECT_EQ(curve(0.5f).x, 0.5f);
    EXPECT_EQ(curve(1.0f).x, 1.0f);

    game::ServiceHub::Instance().InstallProvider(std::make_shared<NarrowViewRules>());
    camera->Initialize(nullptr);
    // The hub is shared, so the provider is taken out before the checks. That the camera still has
    // the narrow values shows it took them during Initialize.
    game::ServiceHub::Instance().GetSideHook<game::ExposingHook<game::FieldViewRules>>().SetProvider(nullptr);
    EXPECT_EQ(camera->GetFieldOfViewAtFlat(), 50.0f);
    EXPECT_EQ(camera->GetFieldOfViewAtFull(), 40.0f);
    EXPECT_EQ(camera->GetTiltRange(), -30.0f);
    EXPECT_EQ(camera->GetAltitudeAtFlat(), 0.4f) << "what the variant leaves is the default";
    camera->SetTiltRangeFromRules(2);
    // -20 is the default for key 2, where the narrow rules would give 0: this call asks the hub
    // afresh and finds the provider gone.
    EXPECT_EQ(camera->GetTiltRange(), -20.0f);
}

TEST_F(PerspectiveFieldCameraTest, TheCameraManagerHoldsOneInstance) {
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    // No camera has been assigned yet, and the manager still has to give one. The second call must
    // return the same one, and a camera assigned later takes its place.
    PerspectiveFieldCamera* held = manager->GetPerspectiveCamera();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(manager->GetPerspectiveCamera(), held);
    manager->perspectiveCamera = camera;
    EXPECT_EQ(manager->GetPerspectiveCamera(), camera);
}

}  // namespace
