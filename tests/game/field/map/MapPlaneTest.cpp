/*
 * Checks how a map plane is laid out, scrolled, wrapped, faded and given material properties, and
 * how an overlay plane adds a second set of parts and a scalable sprite. The fixture builds the
 * screen, the cameras and a plane with its parts, then each test runs the set-up with a layer and
 * moves the camera. Following the view is what drives everything over time: it updates the texture
 * start and also advances fades and scale tweens by one frame time. Expected positions are worked
 * out from the screen layer's size, so that size has to be read after the display is set.
 */
#include "game/field/map/MapPlane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/OverlayMapPlane.h"
#include "support/EngineTest.h"

namespace {

using game::MapPlane;
using game::MapPlaneLayer;
using game::OverlayMapPlane;

// Writes down each call a plane makes to its companion, so that a test can compare the exact
// order. A show with a state is logged with its number, one without as plain "show".
struct RecordingCompanion : game::MapPlaneCompanion {
    // Shared: the plane releases its companion when the engine goes, after the test body.
    std::shared_ptr<std::vector<std::string>> log;
    explicit RecordingCompanion(std::shared_ptr<std::vector<std::string>> l) : log(std::move(l)) {}
    void Initialize() override { log->push_back("init"); }
    void Show(int state) override { log->push_back("show " + std::to_string(state)); }
    void ShowAsBefore() override { log->push_back("show"); }
    void Hide() override { log->push_back("hide"); }
    void Tick() override { log->push_back("tick"); }
    void Release() override { log->push_back("release"); }
};

class MapPlaneTest : public EngineTest {
protected:
    MapPlaneTest() {
        eng::Screen::SetDisplay(1920, 1080, {});
        eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screenMaterial);
        game::ScreenManager::Instance().SetCompositeMaterial(screenMaterial);
        // Must follow SetDisplay, since the size depends on the display. Tests derive their
        // expectations from it instead of assuming a width.
        screen = game::ScreenManager::Instance().GetLayerSize(1);
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // The camera list has to reach at least index 12: the plane takes its far plane from that
        // camera, while camera 0 is the main one that the tests move.
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        mainCamera = cameras->cameras[0].get();
        cameras->cameras[12]->farClipPlane = 300.0f;
        plane = eng::GameObject::Create("Mist")->AddComponent<MapPlane>();
        // The parts must exist before Setup, which sizes them, gives them materials and switches
        // off those without a size.
        MapPlane::CreateParts(*plane);
        // A quarter second is exact in binary, so a one-second fade lands exactly on 0.75, 0.5,
        // 0.25 and 0.
        host.SetFrameDuration(0.25);
    }

    // May be called again on the same plane, and the newest layer then decides. The texture size
    // is separate from the plane size in the settings, which a layer with fit takes from the
    // picture instead.
    void Place(const MapPlaneLayer& layer, int textureWidth, int textureHeight) {
        plane->Setup(eng::Texture2D::Create(textureWidth, textureHeight, "mist"), layer, 0, layer.settings.id,
                     screen, 9, 0, nullptr);
    }

    // Moves the main camera and reports the same point as the view. Each call also counts as one
    // frame for a running fade, so extra calls in a fade test change the alpha.
    void CameraAt(float x, float y = 0.0f) {
        mainCamera->transform()->set_position({x, y, 0.0f});
        plane->FollowView({x, y});
    }

    eng::Vector2 PlanePosition() const {
        const eng::Vector3 p = plane->transform()->localPosition();
        return {p.x, p.y};
    }

    // A fade is written to the vertex colours of the mesh, so the alpha is read from the first
    // vertex and not from the material.
    float CentreAlpha() const { return plane->centre->mesh()->colors()[0].a; }

    eng::Vector2 screen;
    eng::Camera* mainCamera = nullptr;
    MapPlane* plane = nullptr;
};

// A map as wide as `widthTiles` tiles, wrapping on x, with a picture that scrolls at half the camera's pace.
MapPlaneLayer LoopingLayer(int widthTiles, float planeWidth) {
    MapPlaneLayer layer;
    // A tile is 16 pixels, so 40 tiles make a map 640 pixels wide.
    layer.widthTiles = widthTiles;
    layer.heightTiles = 10;
    layer.settings.scrollX = true;
    layer.settings.ratioX = 0.5f;
    layer.settings.loopKind = 1;
    layer.settings.planeWidth = planeWidth;
    layer.settings.planeHeight = 100.0f;
    return layer;
}

TEST_F(MapPlaneTest, AFittedPlaneOnAMapNoWiderThanTheScreenStaysAtItsAnchor) {
    ASSERT_GT(screen.x, 200.0f);
    MapPlaneLayer layer;
    // Rounding down keeps the map no wider than the screen, which is why the requested scrolling
    // on x is turned off below.
    layer.widthTiles = static_cast<int>(screen.x / 16.0f);
    layer.heightTiles = static_cast<int>(screen.y / 16.0f);
    // The origin must leave no trace: with a fitted plane on such a small map the base offset is
    // still zero.
    layer.originX = 40.0f;
    layer.settings.fit = true;
    layer.settings.scrollX = true;
    layer.settings.anchor = 0;
    Place(layer, 200, 100);

    EXPECT_FALSE(plane->scrollsX);
    EXPECT_FALSE(plane->scrollsY);
    EXPECT_EQ(plane->planeSize, eng::Vector2(200.0f, 100.0f));
    EXPECT_EQ(plane->baseOffset, eng::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(plane->repeatX, 0);
    CameraAt(500.0f);
    // Anchor 0 is the top-left corner: (0, 1).
    EXPECT_FLOAT_EQ(PlanePosition().x, (200.0f - screen.x) * 0.5f);
    // The plane's position is its middle. Half the difference of the two sizes puts its top edge
    // on the screen's top edge, and the x above does the same on the left.
    EXPECT_FLOAT_EQ(PlanePosition().y, (screen.y - 100.0f) * 0.5f);
    // Only the centre has a size: the margin parts are switched off.
    EXPECT_EQ(plane->parts.size(), 1u);
    EXPECT_FALSE(plane->top->gameObject()->activeSelf());
    EXPECT_EQ(plane->centre->size(), eng::Vector2(200.0f, 100.0f));
    // The 300 comes from camera 12, set in the fixture. Setup also turns on the lowest bit of that
    // camera's depthTextureMode; the test masks it so other bits do not matter.
    EXPECT_FLOAT_EQ(plane->centre->GetMaterial()->GetFloat(MapPlane::kFarPlane), 300.0f);
    EXPECT_EQ(game::CameraManager::Instance()->GetCamera12()->depthTextureMode & 1, 1);
}

TEST_F(MapPlaneTest, AFittedPictureNoWiderThanTheScreenGetsNoRepeat) {
    // Exactly as wide as the screen the ratio is 0; narrower it is negative. Neither repeats.
    for (int width : {static_cast<int>(screen.x), static_cast<int>(screen.x) - 40}) {
        SCOPED_TRACE(width);
        MapPlaneLayer layer;
        // About three screens wide, so the plane does scroll and the missing repeat can only come
        // from the ratio.
        layer.widthTiles = static_cast<int>(screen.x / 16.0f) * 3;
        layer.heightTiles = 4;
        layer.settings.fit = true;
        layer.settings.loopKind = 1;
        Place(layer, width, 64);
        EXPECT_TRUE(plane->scrollsX);
        // The repeat is worked out from the picture width divided by the ratio, so a ratio of zero
        // or less gives no usable width and has to end in 0.
        EXPECT_LE(plane->settings.ratioX, 0.0f);
        EXPECT_EQ(plane->repeatX, 0);
    }
}

TEST_F(MapPlaneTest, TheRepeatIsTheWrapsUntilTheScaledPictureIsBackInPhase) {
    // 480 / 0.5 = 960 against a 640-pixel map: lcm(960, 640) / 960 = 2.
    Place(LoopingLayer(40, 480.0f), 480, 100);
    EXPECT_EQ(plane->repeatX, 2);
    // A picture whose scaled width is shorter than the map never comes back in phase within a wrap.
    Place(LoopingLayer(40, 300.0f), 300, 100);
    // 300 / 0.5 = 600 is less than the map's 640. The second set-up also has to replace the 2 left
    // by the first.
    EXPECT_EQ(plane->repeatX, 0);
}

TEST_F(MapPlaneTest, ACameraJumpOfAMapWidthCountsOneWrapAgainstTheSignOfTheNewX) {
    Place(LoopingLayer(40, 480.0f), 480, 100);
    ASSERT_EQ(plane->repeatX, 2);
    struct Step {
        float cameraX;
        int wraps;
    };
    // 640 - 16 = 624 pixels make a jump; the count runs modulo the repeat.
    const Step steps[] = {{300.0f, 0},  {-340.0f, 1}, {0.0f, 1},   {300.0f, 1}, {-340.0f, 0},
                          {290.0f, -1}, {-343.0f, 0}, {-20.0f, 0}, {620.0f, -1}};
    for (const Step& s : steps) {
        CameraAt(s.cameraX);
        EXPECT_EQ(plane->wrapCountX, s.wraps) << "camera x " << s.cameraX;
        // A repeating plane never moves; its centre's texture start follows.
        EXPECT_FLOAT_EQ(PlanePosition().x, 0.0f);
    }
    // The last step has a wrap count of -1, hence -640 for one map width. Adding the camera's 620
    // and half the map, 320, gives 300; taking off half the screen leaves the view's left edge,
    // which is scaled by the ratio 0.5 and divided by the picture width.
    EXPECT_FLOAT_EQ(plane->centre->GetMaterial()->GetFloat(MapPlane::kUStart),
                    0.5f * ((-640.0f + 620.0f + 320.0f - screen.x * 0.5f) / 480.0f));
}

TEST_F(MapPlaneTest, WithoutARepeatTheTextureStartIsClampedAndThePlaneMakesUpTheRest) {
    MapPlaneLayer layer = LoopingLayer(200, 2.0f * screen.x);
    layer.settings.loopKind = 0;
    Place(layer, static_cast<int>(2.0f * screen.x), 100);
    ASSERT_EQ(plane->repeatX, 0);
    // The picture is two screens wide and one screen of it is visible, so the start can go no
    // further than 1 - 1/2 = 0.5.
    ASSERT_FLOAT_EQ(plane->uMax, 0.5f);
    CameraAt(100000.0f);
    EXPECT_FLOAT_EQ(plane->centre->GetMaterial()->GetFloat(MapPlane::kUStart), 0.5f);
    // The texture start has stopped at its limit, so the plane itself shifts left for the
    // remaining distance. At the other end the start stops at 0 and the plane shifts right.
    EXPECT_LT(PlanePosition().x, 0.0f);
    CameraAt(-100000.0f);
    EXPECT_FLOAT_EQ(plane->centre->GetMaterial()->GetFloat(MapPlane::kUStart), 0.0f);
    EXPECT_GT(PlanePosition().x, 0.0f);
}

TEST_F(MapPlaneTest, ShowAndHideWithoutADurationActAtOnceAndWithOneFade) {
    auto log = std::make_shared<std::vector<std::string>>();
    Place(LoopingLayer(40, 480.0f), 480, 100);
    plane->SetCompanion(std::make_shared<RecordingCompanion>(log));

    plane->Hide(0.0f);
    EXPECT_FALSE(plane->gameObject()->activeSelf());
    plane->Show(0.0f);
    EXPECT_TRUE(plane->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(CentreAlpha(), 1.0f);
    // Setting the companion initializes it at once, and showing again after a hide goes through
    // the call without a state.
    EXPECT_EQ(*log, (std::vector<std::string>{"init", "hide", "show"}));

    // A fade-out of one second over frames of a quarter second: 0.75, 0.5, 0.25, then hidden at 0.
    Frames(1);
    // The object has to stay active while the alpha falls, because a plane hidden at once could
    // not be seen fading.
    plane->Hide(1.0f);
    EXPECT_TRUE(plane->gameObject()->activeSelf());
    for (float alpha : {0.75f, 0.5f, 0.25f}) {
        CameraAt(0.0f);
        EXPECT_FLOAT_EQ(CentreAlpha(), alpha);
    }
    CameraAt(0.0f);
    EXPECT_FLOAT_EQ(CentreAlpha(), 0.0f);
    EXPECT_FALSE(plane->gameObject()->activeSelf());
    // The finished fade removes its own callback, so later frames do not hide the plane again.
    EXPECT_FALSE(plane->frameCallback);

    // Showing at once during a fade-out ends it: the plane stays shown.
    plane->Show(0.0f);
    plane->Hide(1.0f);
    plane->Show(0.0f);
    // One more frame: a fade still running would bring the alpha down to 0.75 here.
    CameraAt(0.0f);
    EXPECT_FLOAT_EQ(CentreAlpha(), 1.0f);
    EXPECT_TRUE(plane->gameObject()->activeSelf());
}

TEST_F(MapPlaneTest, AnAnchorOutsideTheTableIsAnErrorNamingItAndThePlane) {
    MapPlaneLayer layer = LoopingLayer(40, 480.0f);
    layer.settings.anchor = 9;
    try {
        Place(layer, 480, 100);
        FAIL() << "anchor 9 was taken";
    } catch (const eng::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("9"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Mist"), std::string::npos);
    }
    // The anchor is checked before anything is stored, so a refused plane is left without a
    // texture or materials.
    EXPECT_FALSE(plane->texture);
    EXPECT_TRUE(plane->materials.empty());
}

TEST_F(MapPlaneTest, TheMarginPartsSurroundTheCentreAndOnlyTheCentreRowAndColumnWrap) {
    MapPlaneLayer layer = LoopingLayer(200, 2.0f * screen.x);
    layer.settings.left = 8;
    layer.settings.right = 12;
    layer.settings.top = 4;
    layer.settings.bottom = 6;
    layer.settings.queue = true;
    Place(layer, static_cast<int>(2.0f * screen.x), 100);

    EXPECT_EQ(plane->parts.size(), 9u);
    // The picture is two screens wide, but the centre is only as wide as the screen; the rest is
    // reached by moving the texture start.
    EXPECT_EQ(plane->centre->size(), eng::Vector2(screen.x, 100.0f));
    const eng::Vector3 right = plane->right->transform()->localPosition();
    // A margin part's middle lies half its own width plus half the centre's away from the centre.
    // For the bottom-left part this gives y = -(6 + 100) / 2 = -53.
    EXPECT_FLOAT_EQ(right.x, (12.0f + screen.x) * 0.5f);
    const eng::Vector3 bottomLeft = plane->bottomLeft->transform()->localPosition();
    EXPECT_FLOAT_EQ(bottomLeft.x, -(8.0f + screen.x) * 0.5f);
    EXPECT_FLOAT_EQ(bottomLeft.y, -(6.0f + 100.0f) * 0.5f);
    // The centre, top and bottom parts share the scrolling column.
    EXPECT_EQ(plane->uWrapMaterials.size(), 3u);
    // The layer scrolls on x only, so no material is listed for wrapping on v.
    EXPECT_TRUE(plane->vWrapMaterials.empty());
    EXPECT_EQ(plane->right->GetMaterial()->renderQueue, MapPlane::kQueue);
}

TEST_F(MapPlaneTest, ScrollingAndPropertyForwarding) {
    MapPlaneLayer layer = LoopingLayer(40, 480.0f);
    layer.settings.left = 8;
    layer.settings.constantScroll = true;
    layer.settings.scrollSpeedU = 96.0f;
    Place(layer, 480, 100);
    // A frame has to pass first so that the frame time used by the scroll is 0.25.
    Frames(1);
    plane->UpdateScroll();
    // The speed is in pixels per second and is turned into a share of the plane's width, with the
    // sign reversed: -96 * 0.25 / 480 = -0.05. The margin part is read to show that the scroll is
    // not limited to the centre.
    EXPECT_FLOAT_EQ(plane->left->GetMaterial()->GetFloat(MapPlane::kScrollU), -96.0f * 0.25f / 480.0f);

    // Properties go to the centre alone until all parts are asked for; the switch affects calls
    // made after it.
    plane->SetFloatProperty("Glow", 2.0f);
    EXPECT_FLOAT_EQ(plane->centre->GetMaterial()->GetFloat("Glow"), 2.0f);
    EXPECT_FALSE(plane->left->GetMaterial()->HasProperty("Glow"));
    plane->SetApplyToAllParts();
    plane->SetFloatProperty("Glow", 3.0f);
    EXPECT_FLOAT_EQ(plane->left->GetMaterial()->GetFloat("Glow"), 3.0f);

    // Only properties both materials have are copied.
    eng::Material* from = eng::Material::Create("a");
    eng::Material* to = eng::Material::Create("b");
    from->SetFloat(MapPlane::kClipX, 4.0f);
    from->SetFloat(MapPlane::kUSize, 5.0f);
    to->SetFloat(MapPlane::kUSize, 1.0f);
    MapPlane::CopyFloatProperties(from, to);
    EXPECT_FALSE(to->HasProperty(MapPlane::kClipX));
    EXPECT_FLOAT_EQ(to->GetFloat(MapPlane::kUSize), 5.0f);
}

// A still plane (no scrolling) of `planeWidth` x 50 over a 100 x 50 picture, with a 100 x 50 overlay.
class OverlayMapPlaneTest : public MapPlaneTest {
protected:
    // The base fixture's constructor has already run, so the screen and cameras are ready. An
    // overlay plane needs both sets of parts before its set-up.
    OverlayMapPlaneTest() {
        overlay = eng::GameObject::Create("Overlay")->AddComponent<OverlayMapPlane>();
        MapPlane::CreateParts(*overlay);
        OverlayMapPlane::CreateSecondParts(*overlay);
        sprite = eng::Sprite::Create("fog");
        sprite->set_texture(eng::Texture2D::Create(100, 50, "fog"));
    }

    // The part numbers 9 and 0 give the unmasked plane, 9 and 2 the masked one. A null sprite here
    // means the fixture's own, so a test of a missing sprite has to call Setup itself.
    void Build(float planeWidth, std::int32_t partA = 9, std::int32_t partB = 0,
               eng::Sprite* given = nullptr) {
        MapPlaneLayer layer;
        layer.widthTiles = 10;
        layer.heightTiles = 10;
        layer.settings.planeWidth = planeWidth;
        layer.settings.planeHeight = 50.0f;
        layer.settings.tint = true;
        overlay->Setup(eng::Texture2D::Create(100, 50, "mist"), layer, 0, 1, screen, partA, partB, nullptr,
                       nullptr, given != nullptr ? given : sprite);
    }

    float Centre(const char* name) const { return overlay->centre->GetMaterial()->GetFloat(name); }

    OverlayMapPlane* overlay = nullptr;
    eng::Sprite* sprite = nullptr;
};

TEST_F(OverlayMapPlaneTest, TheOverlayIsCentredInEachPartAtItsScale) {
    struct Case {
        float planeWidth;
        float scale;
        float offsetX;
        float inverse;
    };
    // A part of the overlay's size has offset 0 at scale 1, one twice as wide 0.5; scale 0 writes inverse 0.
    const Case cases[] = {{100.0f, 1.0f, 0.0f, 1.0f},
                          {200.0f, 1.0f, 0.5f, 1.0f},
                          {200.0f, 2.0f, 0.0f, 0.5f},
                          {200.0f, 0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planeWidth);
        SCOPED_TRACE(c.scale);
        Build(c.planeWidth);
        overlay->ApplyScale(c.scale);
        EXPECT_FLOAT_EQ(Centre(OverlayMapPlane::kOffsetX), c.offsetX);
        EXPECT_FLOAT_EQ(Centre(OverlayMapPlane::kInverseScale), c.inverse);
        EXPECT_FLOAT_EQ(Centre(OverlayMapPlane::kWidthRatio), 1.0f);
    }
    // Both sets are laid out; the second set's parts are tinted.
    EXPECT_EQ(overlay->parts.size(), 2u);
    // Two parts because each set has only its centre here, without margins. The tint is read from
    // the second set to show that the layer's setting reaches it too.
    EXPECT_FLOAT_EQ(overlay->secondCentre->GetMaterial()->GetFloat(game::MapPlanePart::kTintProperty), 1.0f);
}

TEST_F(OverlayMapPlaneTest, ATweenEndsOnTheFirstFramePastItsDurationWithTheEasedValueApplied) {
    Build(100.0f);
    // With 0.3 seconds a frame, the one-second tween is not a whole number of frames: after 0.9 it
    // still runs, and the fourth frame, at 1.2, ends it.
    host.SetFrameDuration(0.3);
    Frames(1);
    overlay->TweenScaleTo(2.0f, 1.0f, [](float t) { return eng::Vector2(t * t, 0.0f); });
    // The x of the curve's result is the progress: 0.3 squared is 0.09, so the scale is 1 + (2 -
    // 1) * 0.09 = 1.09.
    for (float eased : {0.09f, 0.36f, 0.81f}) {
        overlay->FollowView({0.0f, 0.0f});
        EXPECT_NEAR(overlay->scale, 1.0f + eased, 1e-4f);
        EXPECT_GT(overlay->scaleDuration, 0.0f);
    }
    overlay->FollowView({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(overlay->scale, 2.0f);
    // A duration of zero is the mark that no tween is running.
    EXPECT_EQ(overlay->scaleDuration, 0.0f);

    // A new request replaces a running tween; one ending where it starts, or without a duration, applies at
    // once.
    overlay->TweenScaleTo(4.0f, 1.0f);
    overlay->TweenScale(3.0f, 5.0f, 2.0f);
    EXPECT_EQ(overlay->scaleFrom, 3.0f);
    EXPECT_EQ(overlay->scaleTo, 5.0f);
    // Start and end are equal, so the scale is 6 at once although two seconds were given, and the
    // tween from 3 to 5 is dropped.
    overlay->TweenScale(6.0f, 6.0f, 2.0f);
    EXPECT_EQ(overlay->scale, 6.0f);
    EXPECT_EQ(overlay->scaleDuration, 0.0f);
    overlay->TweenScaleTo(1.5f, 0.0f);
    EXPECT_EQ(overlay->scale, 1.5f);
}

TEST_F(OverlayMapPlaneTest, TheViewOffsetIsRelativeToThePartAndTheCameraAndEightPixelsHigher) {
    Build(100.0f);
    mainCamera->transform()->set_position({10.0f, 20.0f, 0.0f});
    overlay->FollowView({100.0f, 50.0f});
    // Read after the view was followed, since the offset is taken from the part's world position
    // at that time. For a part at the origin it would be 90 on x and 50 - 20 + 8 = 38 on y.
    const eng::Vector3 p = overlay->centre->transform()->position();
    EXPECT_FLOAT_EQ(Centre(OverlayMapPlane::kViewX), 100.0f - p.x - 10.0f);
    EXPECT_FLOAT_EQ(Centre(OverlayMapPlane::kViewY), 50.0f - p.y - 20.0f + 8.0f);
}

TEST_F(OverlayMapPlaneTest, EachSetIsSwitchedAndReportedOnItsOwn) {
    Build(100.0f);
    // The first argument picks the set, false for the first and true for the second, and the
    // second argument is the new state. IsVisible takes the same choice.
    overlay->SetPartsEnabled(false, false);
    EXPECT_FALSE(overlay->IsVisible(false));
    EXPECT_TRUE(overlay->IsVisible(true));
    overlay->SetPartsEnabled(true, false);
    EXPECT_FALSE(overlay->IsVisible(true));
    EXPECT_TRUE(overlay->secondCentre->renderer()->enabled() == false);
}

TEST_F(OverlayMapPlaneTest, TheMaskedPairSwitchesItsMaskOffAndAPlaneWithoutASpriteIsRejected) {
    eng::GameObject* mask = eng::GameObject::Create("Mask");
    // The mask has to be a child of the plane before Build, because it is the set-up that switches
    // it off.
    mask->transform()->SetParent(overlay->transform(), false);
    Build(100.0f, 9, 2);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(overlay->centre->GetMaterial()->IsKeywordEnabled(OverlayMapPlane::kMaskKeyword));
    EXPECT_FLOAT_EQ(Centre(OverlayMapPlane::kMaskOn), 1.0f);

    auto* bare = eng::GameObject::Create("Bare")->AddComponent<OverlayMapPlane>();
    MapPlane::CreateParts(*bare);
    OverlayMapPlane::CreateSecondParts(*bare);
    MapPlaneLayer layer;
    layer.widthTiles = 10;
    layer.heightTiles = 10;
    layer.settings.planeWidth = 100.0f;
    layer.settings.planeHeight = 50.0f;
    // The sprite is checked only after the base part of the set-up, so unlike a bad anchor this
    // error leaves a plane that already has its texture.
    EXPECT_THROW(bare->Setup(eng::Texture2D::Create(100, 50, "mist"), layer, 0, 1, screen, 9, 0, nullptr,
                             nullptr, nullptr),
                 eng::ArgumentNullException);
    // The twin set-up ran first.
    EXPECT_TRUE(bare->texture);
    // Without a sprite there is no overlay size to scale, so a later call on the half-built plane
    // fails as well.
    EXPECT_THROW(bare->ApplyScale(1.0f), eng::NullReferenceException);
}

}  // namespace
