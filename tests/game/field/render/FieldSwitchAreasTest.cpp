// The switch object, the jump and timer areas and the tile rectangle, on records made as the map builder
// makes them.
#include "game/field/render/FieldSwitchAreas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/render/FieldTileRectArea.h"
#include "game/field/render/SwitchAreaData.h"
#include "game/field/render/TileSizeData.h"
#include "game/system/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldJumpArea;
using game::FieldTimerArea;
using game::MapFlagUtil;
using game::MapObjectDef;
using game::MapSwitchObject;

// Every switch made by MakeSwitch carries this flag id, so one SetFlag call serves all the
// switches of a test.
constexpr std::int32_t kFlag = 30;

// A record of the size centred on the point (the builder's world position).
MapObjectDef SettingsAt(eng::Vector2 centre, std::int32_t width, std::int32_t height) {
    MapObjectDef settings(7);
    settings.worldPosition = {centre.x, centre.y, 0.0f};
    settings.width = width;
    settings.height = height;
    settings.reuseView = true;  // the area's enabled byte
    return settings;
}

class FieldSwitchAreasTest : public EngineTest {
protected:
    // Builds a switch in a fixed order: the collider and the record come first, then Place, then
    // ApplyData. The marker is attached last, so ApplyData runs without one. The switch comes back
    // enabled or not as asked, but never armed; a test has to call Arm itself.
    MapSwitchObject* MakeSwitch(std::int32_t kind, bool enabled, bool hideOnArm = false) {
        MapObjectDef settings = SettingsAt({0.0f, 0.0f}, 16, 16);
        settings.valueA = kind;
        settings.mapFlagId = kFlag;
        settings.enabledA = enabled;
        settings.markFlag = hideOnArm;
        eng::GameObject* object = eng::GameObject::Create("Gate");
        auto* gate = object->AddComponent<MapSwitchObject>();
        gate->collider = object->AddComponent<eng::BoxCollider2D>();
        gate->SetEntityData(game::FieldObjectData::Create<game::SwitchObjectData>(settings));
        gate->Place({0.0f, 0.0f, 0.0f}, 10, 4);
        gate->ApplyData();
        // A marker with a controller for each kind up to 8.
        eng::GameObject* markerObject = eng::GameObject::Create("GateMarker");
        // The marker is a child of the switch object, with its local placement kept as it is.
        markerObject->transform()->SetParent(object->transform(), false);
        gate->marker = markerObject->AddComponent<game::FieldActorMarker>();
        gate->marker->renderer = markerObject->AddComponent<eng::SpriteRenderer>();
        gate->marker->animator = markerObject->AddComponent<eng::Animator>();
        // The controllers are appended in order, so the index in the list equals the marker kind:
        // nine entries, kind0 to kind8. A switch that changes its marker kind then finds a
        // controller at that index.
        for (int markerKind = 0; markerKind <= 8; ++markerKind)
            gate->marker->controllers.emplace_back(
                eng::AnimatorController::Create("kind" + std::to_string(markerKind)));
        return gate;
    }

    // Gives the area its record before Place and ApplyData, and places it at the record's own
    // world position. Setup is left to the caller, because some tests pass it nullptr and the
    // timer test passes the list of objects.
    template <class T, class Data>
    T* MakeArea(const MapObjectDef& settings) {
        auto* area = eng::GameObject::Create("Area")->template AddComponent<T>();
        area->SetEntityData(game::FieldObjectData::Create<Data>(settings));
        area->Place(settings.worldPosition, 10, 4);
        area->ApplyData();
        return area;
    }
};

TEST_F(FieldSwitchAreasTest, AnArmedSwitchWhoseFlagIsOnTriggersOnTheNextFrameOnce) {
    MapSwitchObject* gate = MakeSwitch(5, true);
    int triggered = 0;
    gate->onTriggered = [&triggered](MapSwitchObject&) { ++triggered; };
    // The flag goes on before the switch is armed, which separates the two conditions: two frames
    // with the flag alone must leave the count at 0.
    MapFlagUtil::SetFlag(0, kFlag, 1);
    Frames(2);
    EXPECT_EQ(triggered, 0) << "not armed: nothing";
    gate->Arm();
    // Arm does not trigger by itself even though the flag is already on; the frame that follows
    // does.
    EXPECT_FALSE(gate->IsTriggered());
    Frames(1);
    EXPECT_TRUE(gate->IsTriggered());
    EXPECT_EQ(gate->marker->GetKind(), MapSwitchObject::kTriggeredMarkerKind);
    // The flag is still on and the switch still armed during these frames, so a count of 1 shows
    // that the callback is not repeated on each frame.
    Frames(3);
    EXPECT_EQ(triggered, 1) << "once";

    int reset = 0;
    gate->onReset = [&reset](MapSwitchObject&) { ++reset; };
    // The reset undoes the whole cycle in one call: armed state, triggered state, marker kind and
    // map flag, and it reports once through onReset. Without clearing the flag, arming again would
    // trigger on the next frame.
    gate->ResetSwitch();
    EXPECT_FALSE(gate->IsArmed());
    EXPECT_FALSE(gate->IsTriggered());
    EXPECT_EQ(gate->marker->GetKind(), MapSwitchObject::kArmedMarkerKind);
    EXPECT_FALSE(MapFlagUtil::IsFlagOn(0, kFlag)) << "the reset clears the flag";
    EXPECT_EQ(reset, 1);
}

TEST_F(FieldSwitchAreasTest, OtherKindsAndSwitchesTurnedOffNeverTriggerAndAResetOfAnotherKindDoesNothing) {
    // Both switches below read this flag and both get armed. That leaves kind 4 as the sole reason
    // why the first stays quiet, and the enabled value as the sole reason for the second.
    MapFlagUtil::SetFlag(0, kFlag, 1);
    MapSwitchObject* other = MakeSwitch(4, true);
    MapSwitchObject* off = MakeSwitch(5, false);
    other->Arm();
    off->Arm();
    Frames(2);
    EXPECT_FALSE(other->IsTriggered());
    EXPECT_FALSE(off->IsTriggered());
    EXPECT_TRUE(off->IsInactive());
    EXPECT_FALSE(off->ShowMarkerIf()) << "an inactive switch shows no marker";
    other->ResetSwitch();
    EXPECT_TRUE(other->IsArmed()) << "kind 4: the reset does nothing";
    EXPECT_TRUE(MapFlagUtil::IsFlagOn(0, kFlag));
}

TEST_F(FieldSwitchAreasTest, ArmingASwitchThatHidesOnArmHidesItAtOnce) {
    MapSwitchObject* gate = MakeSwitch(5, true, true);
    // No frame is run between Arm and the check, so the object must be deactivated inside Arm
    // itself.
    gate->Arm();
    EXPECT_FALSE(gate->gameObject()->activeSelf());
}

TEST_F(FieldSwitchAreasTest, ASwitchNeedsASwitchRecord) {
    // A bare switch without a record makes ApplyData throw a null reference error, while a record
    // of another type makes it throw an invalid cast error. The two cases stay distinguishable.
    auto* gate = eng::GameObject::Create("Gate")->AddComponent<MapSwitchObject>();
    EXPECT_THROW(gate->ApplyData(), eng::NullReferenceException);
    gate->SetEntityData(game::FieldObjectData::Create<game::TileSizeData>(SettingsAt({0, 0}, 16, 16)));
    // The getter answers null for a record of the wrong type and does not throw; ApplyData is the
    // call that insists on the type.
    EXPECT_EQ(gate->GetSwitchRecord(), nullptr);
    try {
        gate->ApplyData();
        FAIL() << "a tile size record is not a switch record";
    } catch (const eng::InvalidCastException& error) {
        // The message has to name both the object and the type of the record it holds, so that a
        // wrongly built map object can be found from the text.
        const std::string text = error.what();
        EXPECT_NE(text.find("Gate"), std::string::npos) << text;
        EXPECT_NE(text.find("TileSizeData"), std::string::npos) << text;
    }
}

// The player stands in the middle of the area's rectangle (x .. x + width, y - height .. y).
TEST_F(FieldSwitchAreasTest,
       AJumpAreaSendsAPlayerThatStopsInItAlongItsOffsetAndWalkingIsForcedBackOnLeaving) {
    MapObjectDef settings = SettingsAt({40.0f, 56.0f}, 16, 16);
    // The value 2 becomes an offset of two tiles, 2 * 16 = 32 units along x.
    settings.valueA = 2;
    settings.speedKind = 1;
    auto* ledge = MakeArea<FieldJumpArea, game::JumpAreaData>(settings);
    ledge->Setup(nullptr);
    int entered = 0;
    int left = 0;
    ledge->enterAction = [&entered](game::FieldActor&) { ++entered; };
    ledge->leaveAction = [&left](game::FieldActor&) { ++left; };

    auto* player = field_test::MakeCharacter<game::FieldPlayerActor>("Player", 2, 3);
    // The area is 16 by 16 and its y is the top edge, so half a size right and half a size down
    // gives the middle.
    const eng::Vector2 middle{ledge->area.x + 8.0f, ledge->area.y - 8.0f};
    player->Place({middle.x, middle.y, 0.0f}, 9, 4);
    ledge->CheckActor(*player);
    EXPECT_EQ(player->GetMoveMode(), FieldJumpArea::kJumpMoveMode);
    EXPECT_TRUE(player->IsStepping());
    EXPECT_EQ((eng::Vector2{player->GetStepTo().x, player->GetStepTo().y}),
              (eng::Vector2{middle.x + 32.0f, middle.y}))
        << "two tiles right";
    EXPECT_FLOAT_EQ(player->GetStepDuration(), 0.48f) << "speed kind 1";
    EXPECT_EQ(entered, 1);
    // The player has already entered and is stepping, so a second check must neither start another
    // jump nor report another entry.
    ledge->CheckActor(*player);
    EXPECT_EQ(entered, 1) << "nothing while the jump runs";
    // The jump lands 32 units right of the middle while the area's right edge is 8 units from it.
    // The player therefore ends 24 units outside, and the next check takes the leaving path.
    while (player->IsStepping())
        Frames(1);
    ledge->CheckActor(*player);
    EXPECT_EQ(player->GetMoveMode(), 0) << "forced back out of mode 6";
    EXPECT_FALSE(ledge->IsActorInside());
    EXPECT_EQ(left, 1);
}

TEST_F(FieldSwitchAreasTest, AJumpAreaTurnedOffOrOfAnotherRecordHoldsNothing) {
    MapObjectDef settings = SettingsAt({40.0f, 56.0f}, 16, 16);
    settings.enabledA = false;
    auto* off = MakeArea<FieldJumpArea, game::JumpAreaData>(settings);
    off->Setup(nullptr);
    EXPECT_FALSE(off->IsJumpEnabled());
    const eng::Vector3 middle{off->area.x + 8.0f, off->area.y - 8.0f, 0.0f};
    // The qualified call skips the override and tests the bare rectangle. The point lies inside
    // it, so the false answer of the jump area's own Contains comes from the area being turned
    // off.
    EXPECT_TRUE(off->FieldAreaActor::Contains(middle));
    EXPECT_FALSE(off->Contains(middle));
    // A jump area accepts a timer record without throwing, unlike a switch given a foreign record;
    // it just counts as not enabled.
    auto* plain = MakeArea<FieldJumpArea, game::TimerAreaData>(SettingsAt({40.0f, 56.0f}, 16, 16));
    plain->Setup(nullptr);
    EXPECT_FALSE(plain->IsJumpEnabled());

    auto* player = field_test::MakeCharacter<game::FieldPlayerActor>("Player", 2, 3);
    player->Place(middle, 9, 4);
    off->CheckActor(*player);
    plain->CheckActor(*player);
    EXPECT_FALSE(player->IsStepping());
}

TEST_F(FieldSwitchAreasTest, ATimerAreaGroupsOnlyTheTimerRecordAreasInsideItAndItsCountdownTogglesThem) {
    game::TimerManager::Instance().Init();
    MapObjectDef room = SettingsAt({0.0f, 0.0f}, 64, 64);
    // The two values are joined with an underscore into the timer key, here 3 and 12 into "3_12".
    room.valueA = 3;
    room.valueB = 12;
    room.timeSeconds = 0.5f;
    auto* timer = MakeArea<FieldTimerArea, game::TimerAreaData>(room);
    // The room covers x -32 to 32 and y -96 to -32; an inner area is taken by its record's corner.
    auto* inside = MakeArea<FieldTimerArea, game::TimerAreaData>(SettingsAt({8.0f, -56.0f}, 16, 16));
    auto* outside = MakeArea<FieldTimerArea, game::TimerAreaData>(SettingsAt({200.0f, -56.0f}, 16, 16));
    // This area has the same position and size as the inner timer area, so its record type alone
    // keeps it out of the group.
    auto* jump = MakeArea<FieldJumpArea, game::JumpAreaData>(SettingsAt({8.0f, -56.0f}, 16, 16));
    // The list also holds the timer itself, yet the group ends up with one entry: an area does not
    // group itself.
    const std::vector<game::FieldActor*> objects{timer, inside, outside, jump};
    inside->Setup(&objects);
    outside->Setup(&objects);
    jump->Setup(&objects);
    timer->Setup(&objects);
    EXPECT_EQ(timer->GetTimerKey(), "3_12");
    ASSERT_NE(timer->GetInnerAreas(), nullptr);
    ASSERT_EQ(timer->GetInnerAreas()->size(), 1u);
    EXPECT_EQ(timer->GetInnerAreas()->front().get(), inside);

    timer->StartTimer();
    ASSERT_TRUE(game::TimerManager::Instance().HasTimer("3_12"));
    EXPECT_TRUE(inside->IsEnabled());
    // The manager is updated by hand once per frame. The inner area starts enabled and each expiry
    // toggles it, so finding it disabled rules out a second expiry within the loop.
    for (int i = 0; i < 31; ++i) {
        Frames(1);
        game::TimerManager::Instance().Update(3);
    }
    EXPECT_FALSE(inside->IsEnabled()) << "the countdown ran out once";
    // Disabling removes the timer from the manager and also drops the group, so the getter goes
    // back to null.
    timer->SetEnabled(false);
    EXPECT_FALSE(game::TimerManager::Instance().HasTimer("3_12")) << "disabling stops it";
    EXPECT_EQ(timer->GetInnerAreas(), nullptr);
}

TEST_F(FieldSwitchAreasTest, ATileRectangleHoldsThePointsStrictlyInsideAtItsOwnZ) {
    MapObjectDef settings = SettingsAt({0.0f, 0.0f}, 48, 32);
    auto* area = eng::GameObject::Create("Tiles")->AddComponent<game::FieldTileRectArea>();
    area->SetEntityData(game::FieldObjectData::Create<game::TileSizeData>(settings));
    // The record's world position is the origin, but the rectangle is centred where Place puts the
    // actor. With 48 by 32 units around (100, 50) it spans x 76 to 124 and y 34 to 66.
    area->Place({100.0f, 50.0f, 0.0f}, 10, 4);
    area->SetupFromRecord();
    EXPECT_EQ(area->GetWidthTiles(), 3);
    EXPECT_EQ(area->GetHeightTiles(), 2);
    // The points at x 124, x 76 and y 34 lie exactly on an edge and count as outside, while
    // (123.9, 65.9) is just inside. The last point differs from the centre in z alone and is
    // refused for that.
    const struct {
        eng::Vector3 point;
        bool inside;
    } cases[] = {
        {{100.0f, 50.0f, 0.0f}, true},  {{123.9f, 65.9f, 0.0f}, true}, {{124.0f, 50.0f, 0.0f}, false},
        {{100.0f, 34.0f, 0.0f}, false}, {{76.0f, 50.0f, 0.0f}, false}, {{100.0f, 50.0f, 1.0f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(area->ContainsPoint(c.point), c.inside)
            << c.point.x << "," << c.point.y << "," << c.point.z;

    // The area was set up correctly before, but SetupFromRecord reads the current record again, so
    // swapping in a jump record makes it throw.
    area->SetEntityData(game::FieldObjectData::Create<game::JumpAreaData>(settings));
    EXPECT_THROW(area->SetupFromRecord(), eng::InvalidCastException);
}

}  // namespace
