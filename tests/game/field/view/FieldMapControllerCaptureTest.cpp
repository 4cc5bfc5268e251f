/*
 * Checks that rendering a map view to a texture gives the right size and leaves the scene as it
 * was. The fixture builds cameras, a controller and a followed object with known numbers. Tests
 * then call CaptureMap or CaptureFieldImage and compare camera state taken before and after.
 * Expected sizes come from twice the orthographic size as height, times 16/9 for width, times the
 * scale. Textures from CaptureMap are destroyed by the test, while the still image stays with the
 * FieldCapture singleton, which the fixture releases at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

// A controller whose view mode the test picks.
class CapturingController : public game::FieldMapController {
public:
    // Writes the inherited mode directly, so nothing the controller might do on a mode change runs
    // here.
    void ForceViewMode(std::int32_t mode) { viewMode_ = mode; }
};

// The field cameras of a 16:9 screen with camera 12 at orthographic size 90 (camera 00 takes it), each with a
// target of its own; the rig follows a plain object at (40, -24), unclamped.
class FieldMapControllerCaptureTest : public EngineTest {
protected:
    FieldMapControllerCaptureTest() {
        eng::Screen::SetDisplay(1920, 1080, {});
        game::ScreenManager::Instance().UpdateReferenceSize();
        auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // The position in this list is the camera number the tests use, so cameras must be added
        // in order and without gaps.
        for (int i = 0; i < 27; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        cameras = manager;
        Camera(12).orthographicSize = 90.0f;
        Camera(12).cullingMask = 0x30;
        // Three different non-null targets let the later pointer comparison catch a camera left
        // with the capture texture, with null or with another camera's target.
        for (int i : {0, 10, 12}) {
            targets[i] = eng::RenderTexture::Create(8, 8);
            Camera(i).set_targetTexture(targets[i]);
        }
        // This lies away from the followed object at (40, -24), so a capture that moves the camera
        // and does not move it back shows up.
        Camera(12).transform()->set_position({3.0f, 4.0f, -10.0f});
        controller.Initialize(eng::GameObject::Create("Field"), nullptr,
                              std::make_shared<game::FieldMapBuilder>());
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        followed = eng::GameObject::Create("Followed");
        followed->transform()->set_position({40.0f, -24.0f, 0.0f});
        controller.GetCameraFollow()->SetTarget(followed->transform());
        controller.GetCameraFollow()->SetClampEnabled(false);
        // The rig stands where it follows, as on the field; camera 11 shows 90 units of height.
        controller.GetCameraFollow()->Follow({});
        Camera(11).orthographicSize = 45.0f;
    }
    // FieldCapture outlives a single test and may have been given the address of the controller
    // member, so it is released while that member still exists.
    ~FieldMapControllerCaptureTest() override {
        game::FieldCapture::Instance().Release();
        controller.Release();
    }

    // Dereferences without a check, so the index must name a camera still in the list. After a
    // test nulls a slot, it must not ask for that camera here.
    eng::Camera& Camera(int index) { return *cameras->GetCamera(index); }

    // What a capture must leave as it found it.
    struct CameraState {
        float size = 0.0f;
        eng::RenderTexture* target = nullptr;
        std::int32_t mask = 0;
        eng::Vector3 position;
    };
    CameraState StateOf(int index) {
        eng::Camera& camera = Camera(index);
        return {camera.orthographicSize, camera.targetTexture(), camera.cullingMask,
                camera.transform()->position()};
    }
    // Compares exactly, without tolerance, because settings are expected back as saved values and
    // not recomputed. The checks are non-fatal, so one run reports each field that differs.
    void ExpectUnchanged(int index, const CameraState& before) {
        const CameraState after = StateOf(index);
        EXPECT_EQ(after.size, before.size) << "camera " << index;
        EXPECT_EQ(after.target, before.target) << "camera " << index;
        EXPECT_EQ(after.mask, before.mask) << "camera " << index;
        EXPECT_EQ(after.position, before.position) << "camera " << index;
    }

    game::CameraManager* cameras = nullptr;
    // Indexed by camera number; entries other than 0, 10 and 12 stay null.
    eng::RenderTexture* targets[27] = {};
    eng::GameObject* followed = nullptr;
    CapturingController controller;
};

TEST_F(FieldMapControllerCaptureTest, AFlatCaptureIsTheScaledViewAndPutsEveryCameraSettingBack) {
    eng::RenderTexture* screen = eng::RenderTexture::Create(4, 4);
    // A known active texture makes it visible if the capture leaves its own one active.
    eng::RenderTexture::set_active(screen);
    const CameraState capture = StateOf(12);
    const CameraState main = StateOf(0);
    game::MapViewLayer* view = controller.GetFlatMapView();
    view->SetLoopFlags(true, false);

    // Camera 12 at size 90 shows 180 units of height and 180 x 16/9 = 320 of width; scale 2 makes
    // that 640 x 360. The mask 0x4 differs from the camera's 0x30, so a mask not put back would be
    // noticed.
    eng::RenderTexture* texture = controller.CaptureMap(2.0f, 0x4, -1, true);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 360);
    EXPECT_EQ(texture->filterMode, eng::FilterMode::Point);
    EXPECT_EQ(texture->depthBits, 32);
    EXPECT_EQ(Camera(12).GetRenderCount(), 1);
    ExpectUnchanged(12, capture);
    ExpectUnchanged(0, main);
    EXPECT_EQ(eng::RenderTexture::active(), screen);
    // The view drew the scaled area around the follow target (no scroll); with no current map it keeps
    // that area and the loop flags it had (loop kind -1).
    EXPECT_EQ(view->GetAreaSize(), (eng::Vector2{640.0f, 360.0f}));
    EXPECT_EQ(view->GetAreaCentre(), (eng::Vector3{40.0f, -24.0f, 0.0f}));
    EXPECT_TRUE(view->GetLoopX());
    EXPECT_FALSE(view->GetLoopY());
    // Loop kind 2 loops the view vertically only.
    eng::Object::Destroy(controller.CaptureMap(1.0f, 0, 2, true));
    EXPECT_FALSE(view->GetLoopX());
    EXPECT_TRUE(view->GetLoopY());
    eng::Object::Destroy(texture);
}

TEST_F(FieldMapControllerCaptureTest, OddPixelSizesShiftTheCaptureCameraByHalfAPixel) {
    struct Case {
        float scale;
        std::int32_t width, height;
    };
    // 320 x 180 at scale 1; ceil(320 x 1.003125) = 321, ceil(180 x 1.003125) = 181.
    const Case cases[] = {{1.0f, 320, 180}, {1.003125f, 321, 181}, {1.0125f, 324, 183}};
    for (const Case& c : cases) {
        eng::RenderTexture* texture = controller.CaptureMap(c.scale, 0, -1, true);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width) << c.scale;
        EXPECT_EQ(texture->height(), c.height) << c.scale;
        eng::Object::Destroy(texture);
    }
    struct Shift {
        std::int32_t width, height;
        float centreOffset;
        eng::Vector2 shift;
    };
    // An odd width adds 0.5 to x and an odd height takes 0.5 from y. The centre offset goes into x
    // only: 2.0 + 0.5 = 2.5 in the last row.
    const Shift shifts[] = {{320, 180, 0.0f, {0.0f, 0.0f}},
                            {321, 180, 0.0f, {0.5f, 0.0f}},
                            {320, 181, 0.0f, {0.0f, -0.5f}},
                            {321, 181, 2.0f, {2.5f, -0.5f}}};
    for (const Shift& c : shifts)
        EXPECT_EQ(FieldMapController::CaptureShift(c.width, c.height, c.centreOffset), c.shift)
            << c.width << " x " << c.height;
}

TEST_F(FieldMapControllerCaptureTest, ASizeAdjusterSeesTheBaseViewAndSizesTheCapture) {
    float seenHeight = 0.0f;
    float seenAspect = 0.0f;
    eng::Vector3 seenSizes;
    eng::RenderTexture* texture = controller.CaptureMap(
        1.0f, 0, -1, true, [&](float height, float aspect, float& w, float& h, float& size) {
            seenHeight = height;
            seenAspect = aspect;
            // The incoming values must be copied before the assignments below, since w, h and size
            // are references that carry the adjusted values back to the capture.
            seenSizes = {w, h, size};
            w = 100.0f;
            h = 50.0f;
            size = 25.0f;
        });
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(seenHeight, 180.0f);
    EXPECT_FLOAT_EQ(seenAspect, 16.0f / 9.0f);
    EXPECT_EQ(seenSizes, (eng::Vector3{320.0f, 180.0f, 90.0f}));
    EXPECT_EQ(texture->width(), 100);
    EXPECT_EQ(texture->height(), 50);
    EXPECT_EQ(Camera(0).orthographicSize, 90.0f) << "camera 00 gets its own size back, not the adjusted one";
    eng::Object::Destroy(texture);
}

TEST_F(FieldMapControllerCaptureTest, ThePerspectiveViewsRenderThroughCamera10AndOtherModesGiveNone) {
    controller.ForceViewMode(2);
    const CameraState sized = StateOf(11);
    const CameraState capture = StateOf(10);
    const CameraState main = StateOf(0);
    // Sizing from camera 12 by mistake would give 640 x 360 here, so the expected size also proves
    // which camera was measured.
    eng::RenderTexture* texture = controller.CaptureMap(2.0f, 0x4, 3, false);
    ASSERT_NE(texture, nullptr);
    // Camera 11 at 45: 90 high, 160 wide, at scale 2.
    EXPECT_EQ(texture->width(), 320);
    EXPECT_EQ(texture->height(), 180);
    EXPECT_EQ(Camera(10).GetRenderCount(), 1);
    EXPECT_EQ(Camera(12).GetRenderCount(), 0);
    ExpectUnchanged(11, sized);
    ExpectUnchanged(10, capture);
    ExpectUnchanged(0, main);
    // The controller may have no perspective camera, and then this check is skipped. Otherwise its
    // capture scale must be 1 after a capture made at 2.
    if (const game::PerspectiveFieldCamera* perspective = controller.GetPerspectiveCamera())
        EXPECT_EQ(perspective->GetCaptureScale(), 1.0f);
    eng::Object::Destroy(texture);

    for (std::int32_t mode : {3, -1}) {
        controller.ForceViewMode(mode);
        EXPECT_EQ(controller.CaptureMap(1.0f, 0, -1, true), nullptr) << mode;
    }
    // The one render is from mode 2 above, so the refused modes returned null without rendering.
    EXPECT_EQ(Camera(10).GetRenderCount() + Camera(12).GetRenderCount(), 1);
}

TEST_F(FieldMapControllerCaptureTest, WithoutItsCameraOrFollowTargetAFlatCaptureFailsNamingIt) {
    controller.GetCameraFollow()->ClearTarget();
    EXPECT_THROW(controller.CaptureMap(1.0f, 0, -1, true), eng::NullReferenceException);
    // The target is put back first so that the missing camera is the only cause left for the
    // second failure.
    controller.GetCameraFollow()->SetTarget(followed->transform());
    cameras->cameras[12] = nullptr;
    // A try block is used instead of EXPECT_THROW because the message has to be read as well.
    try {
        controller.CaptureMap(1.0f, 0, -1, true);
        FAIL() << "captured without camera 12";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("camera 12"), std::string::npos) << error.what();
    }
}

TEST_F(FieldMapControllerCaptureTest, TheStillImageIsKeptByTheFieldCaptureWithTheOverlaysLeftOut) {
    game::FieldCapture& still = game::FieldCapture::Instance();
    EXPECT_EQ(controller.CaptureFieldImage(1.0f, true), nullptr) << "the field capture holds no controller";

    still.SetMapController(&controller);
    eng::GameObject* marker = eng::GameObject::Create("Marker");
    eng::GameObject* hidden = eng::GameObject::Create("Hidden");
    hidden->SetActive(false);
    // One overlay is shown and one hidden, which tells restoring each state apart from simply
    // switching all of them on afterwards.
    controller.captureOverlays = {marker, hidden};
    bool shownMeanwhile = true;
    // The size adjuster serves as a hook that runs during the capture. It leaves the sizes alone,
    // so the image is still 640 x 360, and the flag starts as true so that a callback that never
    // ran fails the test.
    eng::Texture2D* image = controller.CaptureFieldImage(
        2.0f, true, [&](float, float, float&, float&, float&) { shownMeanwhile = marker->activeSelf(); });
    EXPECT_FALSE(shownMeanwhile);
    ASSERT_NE(image, nullptr);
    // The returned pointer is the singleton's own texture, so the test does not destroy it.
    EXPECT_EQ(image, still.GetTexture());
    EXPECT_EQ(image->width(), 640);
    EXPECT_EQ(image->height(), 360);
    EXPECT_EQ(image->filterMode, eng::FilterMode::Point);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(hidden->activeSelf()) << "an overlay already hidden stays hidden";
    // The rendering itself is gone; only the still image lives on.
    EXPECT_EQ(Camera(12).targetTexture(), targets[12]);
}

}  // namespace
