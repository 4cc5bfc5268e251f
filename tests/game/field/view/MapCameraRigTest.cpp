/*
 * Checks how the camera rig follows a target: the position is held inside the map, the vertical
 * distance lost to that limit is reported, and listeners are told about the move. Each test sets a
 * map size in pixels, places the target and calls Follow, then reads the rig's public results. The
 * map is centred on the origin, so limits are symmetric around 0.
 */
#include "game/field/view/MapCameraRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/MapRect.h"
#include "support/EngineTest.h"

namespace {

using game::MapCameraRig;

// A rig whose camera shows 240 pixels of height on a 16:9 layout, following a plain object.
class MapCameraRigTest : public EngineTest {
protected:
    MapCameraRigTest() {
        // The display size is set before the reference size is updated from it. An orthographic
        // size of 120 is half the view height, so at 16:9 the view reaches 213.33 pixels to each
        // side.
        eng::Screen::SetDisplay(1920, 1080, {});
        game::ScreenManager::Instance().UpdateReferenceSize();
        eng::GameObject* cameraObject = eng::GameObject::Create("Camera00");
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 120.0f;
        rig = cameraObject->AddComponent<MapCameraRig>();
        rig->viewCamera = camera;
        followed = eng::GameObject::Create("Target");
        rig->SetTarget(followed->transform());
    }
    // Sizes are turned into whole 16-pixel tiles by integer division, so pass multiples of 16; 490
    // would become 480.
    void Configure(int widthPx, int heightPx) {
        game::TileMapDocument map;
        map.tilewidth = 16;
        map.tileheight = 16;
        map.width = widthPx / 16;
        map.height = heightPx / 16;
        rig->Configure(map, game::MapRect{});
    }
    void Place(float x, float y) { followed->transform()->set_position(eng::Vector3{x, y, 0.0f}); }

    eng::Camera* camera = nullptr;
    MapCameraRig* rig = nullptr;
    eng::GameObject* followed = nullptr;
};

TEST_F(MapCameraRigTest, KeepsTheViewInsideTheMapWidth) {
    Configure(640, 480);
    Place(200.0f, 0.0f);
    rig->Follow({});
    // Half the map is 320 and half the view 213.33, so the target at 200 is held at 106.67.
    EXPECT_NEAR(rig->followPosition.x, (640.0f - 240.0f * 16.0f / 9.0f) * 0.5f, 1e-3f);
    EXPECT_NEAR(rig->transform()->position().x, rig->followPosition.x, 1e-3f);

    Configure(320, 480);
    rig->Follow({});
    EXPECT_FLOAT_EQ(rig->followPosition.x, 0.0f) << "a map narrower than the view keeps the camera centred";

    rig->SetLooping(true, false);
    rig->Follow({});
    EXPECT_FLOAT_EQ(rig->followPosition.x, 200.0f) << "a looping axis is not clamped";
}

// The overflow counts how far the target stands beyond the limit, up to the next 16-pixel tile line.
TEST_F(MapCameraRigTest, ReportsTheVerticalOverflowUpToTheNextTileLine) {
    struct Case {
        int mapHeight;
        float targetY, y, overflow;
    };
    // For height 480 the limit is 240 - 120 = 120, and the map edge at 240 already lies on a
    // multiple of 16, so nothing is left over. For 496 the limit is 128 and the edge at 248 is 8
    // short of 256: a target at 140 is 12 beyond, but 8 is reported. Below the centre the sign is
    // negative.
    for (const Case c : {Case{480, 130.0f, 120.0f, 0.0f}, Case{496, 140.0f, 128.0f, 8.0f},
                         Case{496, -150.0f, -128.0f, -8.0f}, Case{480, 50.0f, 50.0f, 0.0f}}) {
        Configure(640, c.mapHeight);
        Place(0.0f, c.targetY);
        rig->Follow({});
        EXPECT_FLOAT_EQ(rig->followPosition.y, c.y) << c.mapHeight << " " << c.targetY;
        EXPECT_FLOAT_EQ(rig->verticalOverflow, c.overflow) << c.mapHeight << " " << c.targetY;
    }
}

TEST_F(MapCameraRigTest, ListenersGetTheUnclampedPositionAndTheDisplayPointInOrder) {
    Configure(640, 480);
    Place(300.0f, 10.0f);
    std::vector<std::string> calls;
    bool unclamped = false;
    eng::Vector3 desired;
    rig->AddMovedListener([&](const eng::Vector3& p, const eng::Vector3&, bool flag) {
        calls.push_back("first");
        desired = p;
        unclamped = flag;
    });
    rig->AddMovedListener([&](const eng::Vector3&, const eng::Vector3&, bool) { calls.push_back("second"); });
    eng::Vector3 shown;
    rig->SetDisplayPointListener([&](const eng::Vector3& p) {
        calls.push_back("display");
        shown = p;
    });
    rig->Follow({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "display"}));
    // The target's 300 plus the offset of 4, although the rig itself is clamped on this map. The
    // flag tells whether clamping is switched off, not whether this position was limited.
    EXPECT_EQ(desired, (eng::Vector3{304.0f, 10.0f, 0.0f}));
    EXPECT_FALSE(unclamped);
    EXPECT_EQ(shown, (eng::Vector3{304.0f, 10.0f, 0.0f}));

    calls.clear();
    // Replaces both added listeners but leaves the display point listener, which is held
    // separately.
    rig->SetMovedListener([&](const eng::Vector3&, const eng::Vector3&, bool flag) {
        calls.push_back("only");
        unclamped = flag;
    });
    rig->SetClampEnabled(false);
    rig->Follow({});
    EXPECT_EQ(calls, (std::vector<std::string>{"only", "display"})) << "setting replaces the list";
    EXPECT_TRUE(unclamped);
    EXPECT_FLOAT_EQ(rig->followPosition.x, 300.0f);

    // Drops the target as well as both kinds of listener, so the following call has nothing to
    // follow or notify.
    rig->ClearAll();
    calls.clear();
    const eng::Vector3 before = rig->transform()->position();
    rig->Follow({});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rig->transform()->position(), before) << "nothing moves without a target";
}

}  // namespace
