/*
 * Exercises the scene objects of a field map without loading a map: a follower that eases one
 * transform towards another, an offset target that wraps on looping maps, a press relay, a set of
 * marker objects, and the conversions between tiles and world positions. Small local classes
 * provide the map services and record the press calls. The follower tests call Update or Step by
 * hand, so what moved between two calls decides the outcome. The coordinate test calls static
 * functions and needs no engine fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/setup/MapMarker.h"
#include "game/field/setup/MapSceneSetup.h"
#include "game/field/setup/MarkerObject.h"
#include "game/field/setup/OverrideTargetSet.h"
#include "game/field/setup/PositionOffsetTarget.h"
#include "game/field/setup/PressRelay.h"
#include "game/field/setup/SmoothFollower.h"
#include "support/EngineTest.h"

namespace {

using game::SmoothFollower;

class MapSceneObjectsTest : public EngineTest {
protected:
    eng::Transform* Object(const eng::Vector3& at) {
        eng::GameObject* object = eng::GameObject::Create("object");
        object->transform()->set_position(at);
        return object->transform();
    }
};

TEST_F(MapSceneObjectsTest, AFollowerNobodyMovesNeverArmsAndNeverFollows) {
    eng::Transform* cursor = Object({0.0f, 0.0f, 0.0f});
    SmoothFollower follower(cursor);
    follower.Reset();
    // The target is 100 units away, yet five updates leave the cursor where it was: the follower
    // waits for a movement it did not make itself.
    follower.SetTarget(Object({100.0f, 0.0f, 0.0f}));
    for (int i = 0; i < 5; ++i)
        follower.Update();
    EXPECT_FALSE(follower.IsArmed());
    EXPECT_EQ(cursor->position(), (eng::Vector3{0.0f, 0.0f, 0.0f}));

    // Moved by someone else: that frame only arms it; the next still frame steps.
    cursor->set_position({1.0f, 0.0f, 0.0f});
    follower.Update();
    EXPECT_TRUE(follower.IsArmed());
    EXPECT_EQ(cursor->position().x, 1.0f);
}

TEST_F(MapSceneObjectsTest, AnApproachStepsAtSpeedSlowsOverItsLastSixthAndLandsBelowTwoUnits) {
    eng::Transform* cursor = Object({0.0f, 0.0f, 3.0f});
    SmoothFollower follower(cursor);
    const eng::Vector3 target{100.0f, 0.0f, 3.0f};
    eng::Vector3 at = cursor->position();
    // 150 units per second at 60 frames per second makes 2.5 units a frame.
    const float step = 150.0f / 60.0f;

    // The first step of an approach records its starting distance, here 100, and later steps are
    // scaled against that value.
    EXPECT_FLOAT_EQ(follower.Step(at, target, step).x, step);
    EXPECT_FLOAT_EQ(follower.startDistance, 100.0f);
    at = {90.0f, 0.0f, 3.0f};  // 10 left: within a sixth of 100, the step shrinks by 10 / 100
    EXPECT_FLOAT_EQ(follower.Step(at, target, step).x, 90.0f + step * 0.1f);
    at = {98.5f, 0.0f, 3.0f};
    // With 1.5 units left the step lands exactly on the target. The position is also written back
    // through the first argument, and the start distance is reset so that the next approach
    // measures its own.
    EXPECT_EQ(follower.Step(at, target, step), target);
    EXPECT_EQ(at, target);
    EXPECT_EQ(follower.startDistance, SmoothFollower::kNoApproach);
}

TEST_F(MapSceneObjectsTest, AnArmedFollowerMovesOnStillFramesTowardsTheTargetKeepingItsZ) {
    Frames(1);  // a frame time to step by
    eng::Transform* cursor = Object({0.0f, 0.0f, 0.0f});
    SmoothFollower follower(cursor);
    follower.SetTarget(Object({100.0f, 0.0f, 9.0f}));
    cursor->set_position({0.0f, 0.0f, 5.0f});
    follower.Update();  // arms
    // The update before this one saw the cursor moved by set_position and only armed. This one
    // finds it still and steps in x, while z stays at the cursor's 5 and ignores the target's 9.
    follower.Update();
    EXPECT_FLOAT_EQ(cursor->position().x, 150.0f * eng::Time::deltaTime());
    EXPECT_EQ(cursor->position().z, 5.0f);
}

// A 40 by 30 map that loops only sideways. The rectangle equals what LoopBoundsOf gives for that
// case in the coordinates test: 640 wide from -320, with height 0 for no vertical loop.
class LoopSource final : public game::FieldMapServices {
public:
    eng::Vector2Int GetMapSize() const override { return {40, 30}; }
    eng::Rect GetLoopRect() const override { return eng::Rect{-320.0f, 0.0f, 640.0f, 0.0f}; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        return {};
    }
};

TEST_F(MapSceneObjectsTest, AnOffsetTargetMovesFiveUnitsPerOffsetFromItsBaseAndWrapsOnLoopingMaps) {
    eng::Transform* target = Object({10.0f, 20.0f, 0.0f});
    auto* offset = eng::GameObject::Create("offset")->AddComponent<game::PositionOffsetTarget>();
    offset->Init(target);
    offset->CaptureBase();
    offset->Apply({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(target->position(), (eng::Vector3{15.0f, 20.0f, 0.0f}));

    LoopSource loop;
    // The target is given a pointer, so the source has to live for as long as Apply may be called.
    offset->SetLoopSource(&loop);
    // Apply counts from the captured base, not from the 15 left by the first call: 10 + 64 * 5 =
    // 330, and 330 - 640 = -310.
    offset->Apply({64.0f, 0.0f, 0.0f});  // x 330 leaves the map's 640 span and comes in from the left
    EXPECT_EQ(target->position(), (eng::Vector3{-310.0f, 20.0f, 0.0f}));
}

// Logs each call as a tag and one vector: 0 for begin, 1 for drag, 2 for end. A drag keeps its
// delta and drops the position.
class RecordingTarget final : public game::PressTarget {
public:
    void OnBegin(const eng::Vector3& position) override { calls.push_back({0, position}); }
    void OnDrag(const eng::Vector3&, const eng::Vector3& delta) override { calls.push_back({1, delta}); }
    void OnEnd(const eng::Vector3& position) override { calls.push_back({2, position}); }
    std::vector<std::pair<int, eng::Vector3>> calls;
};

TEST_F(MapSceneObjectsTest, APressRelayIgnoresMovesBeforeBeginAndKeepsTheFirstStart) {
    auto* owner = eng::GameObject::Create("owner")->AddComponent<game::PressRelayOwner>();
    auto* relay = owner->gameObject()->AddComponent<game::PressRelay>();
    RecordingTarget target;
    relay->SetOwner(owner);
    relay->SetTarget(&target);
    relay->Register();
    // Registering twice must leave a single entry in the owner's list.
    relay->Register();
    EXPECT_EQ(owner->relays.size(), 1u);

    relay->Move({5.0f, 5.0f, 0.0f});
    EXPECT_TRUE(target.calls.empty());
    relay->Begin({1.0f, 1.0f, 0.0f});
    // Ignored, because a press is already running. The drag is therefore measured from (1, 1):
    // moving to (4, 3) gives (3, 2), where a start at (9, 9) would give (-5, -6). The target hears
    // three calls, not four.
    relay->Begin({9.0f, 9.0f, 0.0f});
    relay->Move({4.0f, 3.0f, 0.0f});
    relay->End({4.0f, 3.0f, 0.0f});
    ASSERT_EQ(target.calls.size(), 3u);
    EXPECT_EQ(target.calls[1].second, (eng::Vector3{3.0f, 2.0f, 0.0f}));
    EXPECT_EQ(relay->GetStart(), (eng::Vector3{}));
    EXPECT_FALSE(relay->IsPressed());

    relay->Begin({1.0f, 1.0f, 0.0f});
    // Disabling in the middle of a press drops the press, and it disables the owner too.
    relay->SetEnabled(false);
    EXPECT_FALSE(relay->IsPressed());
    EXPECT_FALSE(owner->enabled());
}

TEST_F(MapSceneObjectsTest, ReleasingATargetSetLetsItsObjectsForgetTheirMarkers) {
    auto* holder = eng::GameObject::Create("holder");
    game::OverrideTargetSet set(holder);
    auto* entry = eng::GameObject::Create("entry")->AddComponent<game::MarkerObject>();
    auto* group = eng::GameObject::Create("group")->AddComponent<game::MarkerObject>();
    game::setup::EntryMarker marker;
    entry->SetMarker(&marker, game::MarkerObject::kEntryValue);
    group->SetMarker(&marker, game::MarkerObject::kGroupValue);
    set.AddFirst(entry);
    set.AddSecond(group);
    // Both objects point at a marker they do not own. Release clears that pointer, so the objects
    // can outlive the marker; the value falls back to 1 and the set lets go of its holder.
    set.Release();
    EXPECT_EQ(entry->GetMarker(), nullptr);
    EXPECT_EQ(entry->GetValue(), 1.0f);
    EXPECT_TRUE(set.first.empty());
    EXPECT_FALSE(set.holder);
}

}  // namespace

namespace {

TEST(MapSceneCoordinatesTest, TilesOfA40By30MapAndBackAndTheLoopBoundsAndViewSize) {
    using game::MapSceneSetup;
    // A tile is 16 units wide and the world origin is the map's centre. Tile 0 is centred at -320
    // + 8 = -312 across and 240 - 8 = 232 up, and y falls as the row number grows.
    EXPECT_EQ(MapSceneSetup::TileToWorldOnMap({0.0f, 0.0f, 0.0f}, 40, 30),
              (eng::Vector3{-312.0f, 232.0f, 349.0f}));
    EXPECT_EQ(MapSceneSetup::TileToWorldOnMap({39.0f, 29.0f, 2.0f}, 40, 30),
              (eng::Vector3{312.0f, -232.0f, 149.0f}));
    // Depth falls from 349 to 149 between z 0 and z 2, but z 3 does not continue that line and
    // gives 0.
    EXPECT_EQ(MapSceneSetup::TileToWorldOnMap({5.0f, 5.0f, 3.0f}, 40, 30).z, 0.0f);
    EXPECT_EQ(game::FieldMapServices::WorldToTileOnMap({-312.0f, 232.0f, 0.0f}, {40, 30}),
              (eng::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(game::FieldMapServices::WorldToTileOnMap({312.0f, -232.0f, 0.0f}, {40, 30}),
              (eng::Vector3{39.0f, 29.0f, 0.0f}));

    // The last two arguments switch the sideways and the vertical loop. 40 tiles of 16 units give
    // 640 from -320, and the axis that is off stays 0. With both on, y is half the map's height,
    // 30 * 16 / 2 = 240.
    const eng::Rect horizontal = MapSceneSetup::LoopBoundsOf(40, 30, 1, 0);
    EXPECT_EQ(horizontal.x, -320.0f);
    EXPECT_EQ(horizontal.y, 0.0f);
    EXPECT_EQ(horizontal.width, 640.0f);
    EXPECT_EQ(horizontal.height, 0.0f);
    EXPECT_EQ(MapSceneSetup::LoopBoundsOf(40, 30, 1, 1).y, 240.0f);

    EXPECT_EQ(MapSceneSetup::ViewSizeOf(1080.0f, 16.0f / 9.0f), (eng::Vector2{1920.0f, 1080.0f}));
    EXPECT_EQ(MapSceneSetup::ViewSizeOf(1080.0f, 21.0f / 9.0f), (eng::Vector2{2520.0f, 1080.0f}));
    // The width follows the aspect ratio only up to a limit: 1080 * 3 would be 3240, but 2560
    // comes back. The 2520 above is still below that limit.
    EXPECT_FLOAT_EQ(MapSceneSetup::ViewSizeOf(1080.0f, 3.0f).x, 2560.0f);
}

}  // namespace
