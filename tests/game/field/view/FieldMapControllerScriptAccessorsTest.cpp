#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/MapViewLayer.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/timers/TimerManager.h"

namespace {

using game::FieldMapController;

// A field with its actors (the vehicle among them), its event host and its map views, over the sample's
// master data.
class FieldMapControllerScriptAccessorsTest : public CopiedDataTest {
protected:
    FieldMapControllerScriptAccessorsTest() {
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/accessors_actor");
        controller.Initialize(eng::GameObject::Create("Field"), &eventHost, builder);
        controller.CreateMapViews(eng::GameObject::Create("Views")->transform());
        controller.CreateActors();
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().ClearRide();
    }
    ~FieldMapControllerScriptAccessorsTest() override {
        controller.Release();
        game::TimerManager::Instance().ClearMainTimer();
        game::FieldLocationState::Instance().ClearRide();
    }

    // The sample's first character (120 hit points at most), stored; its id.
    static game::OwnedCharacter& AddCharacter() {
        game::CharacterCreation::CreateFromMaster(game::RecordLookup::Find<game::CharacterRecord>(1), "Ada");
        return *game::UserDataManager::Instance().Characters().back();
    }

    game::FieldEventHost eventHost;
    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
};

// The entry list and the passed vector reach the flat, tilted and fixed views, never the view by point.
TEST_F(FieldMapControllerScriptAccessorsTest, EntriesAndThePassedVectorReachTheThreeDrawnViews) {
    controller.SetMapEntryValues(2, 5, 6);
    controller.SetMapEntryOffset(2, 3, -4);
    controller.PassToMapViews({1.5f, -2.0f}, 0.25f);
    for (game::MapViewLayer* view :
         {controller.GetFlatMapView(), controller.GetTiltMapView(), controller.GetFixedMapView()}) {
        ASSERT_NE(view, nullptr);
        const game::MapViewEntry* entry = view->GetEntry(2);
        ASSERT_NE(entry, nullptr) << view->TypeName();
        EXPECT_EQ(std::tie(entry->a, entry->b), std::make_tuple(5, 6)) << view->TypeName();
        EXPECT_EQ(entry->position, (eng::Vector3{3.0f, -4.0f, 0.0f})) << view->TypeName();
        EXPECT_EQ(entry->layoutCount, 1) << view->TypeName();
        EXPECT_EQ(view->GetPassedVector(), (eng::Vector2{1.5f, -2.0f})) << view->TypeName();
        EXPECT_EQ(view->GetPassedValue(), 0.25f) << view->TypeName();
    }
    EXPECT_EQ(controller.GetPointMapView()->GetEntry(2), nullptr);

    // The flat view is shown: its limits are the smaller of its size and its window on each axis.
    controller.GetFlatMapView()->SetSize({320.0f, 180.0f});
    controller.GetFlatMapView()->SetView({300.0f, 200.0f}, {}, {});
    controller.GetTiltMapView()->SetSize({10.0f, 10.0f});
    EXPECT_EQ(controller.GetShownViewWidthLimit(), 300);
    EXPECT_EQ(controller.GetShownViewHeightLimit(), 180);

    FieldMapController bare;
    bare.SetMapEntryValues(0, 1, 1);
    bare.PassToMapViews({}, 0.0f);
    EXPECT_EQ(bare.GetShownViewWidthLimit(), 0) << "no views: nothing, and 0";
}

// A view object's values go to the flat and then the tilted view; a view without the object is an
// operation error naming the view and the id, after the flat view took its values. A motion's callback runs
// once on each view.
TEST_F(FieldMapControllerScriptAccessorsTest, ViewObjectsTakeTheirValuesOnBothViewsOrNameTheViewLackingThem) {
    game::MapViewObject& flat = controller.GetFlatMapView()->AddViewObject(7);
    try {
        controller.SetViewObjectValueA(7, 3, 0.5f);
        ADD_FAILURE() << "the tilted view has no object 7";
    } catch (const eng::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("TiltMapView"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(" 7"), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::tie(flat.valueA, flat.amountA), std::make_tuple(3, 0.5f));

    game::MapViewObject& tilt = controller.GetTiltMapView()->AddViewObject(7);
    controller.SetViewObjectValueB(7, 4, 1.5f);
    controller.SetViewObjectState(7, 8, 9, true);
    int done = 0;
    controller.SetViewObjectMotionEx(7, 16.0f, -8.0f, 2, [&done] { ++done; });
    for (const game::MapViewObject* object : {&flat, &tilt}) {
        EXPECT_EQ(std::tie(object->valueB, object->amountB), std::make_tuple(4, 1.5f));
        EXPECT_EQ(object->state, (std::array<std::int32_t, 3>{8, 9, 1}));
        EXPECT_EQ(object->motion, (eng::Vector2{16.0f, -8.0f}));
        EXPECT_EQ(object->motionValue, 2);
    }
    EXPECT_EQ(done, 2);
    EXPECT_THROW(controller.SetViewObjectMotion(8, 0.0f, 0.0f, nullptr), eng::InvalidOperationException);
}

// The main countdown: started with its elapsed time, restarted from 0, stopped with the event host told.
TEST_F(FieldMapControllerScriptAccessorsTest,
       TheFieldTimerStartsAtAnElapsedTimeRestartsAndStopsTellingTheHost) {
    game::TimerManager& timers = game::TimerManager::Instance();
    controller.StartFieldTimer(10.0f, {3}, std::nullopt, 1);
    const std::shared_ptr<game::TimedEntry> first = timers.GetMainEntry();
    controller.StartFieldTimerAt(30.0f, 12.0f, {3}, std::vector<std::string>{"late"}, 4);
    const std::shared_ptr<game::TimedEntry>& entry = timers.GetMainEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry, first) << "the previous countdown is replaced";
    EXPECT_EQ(entry->timer->GetLimit(), 30.0f);
    EXPECT_EQ(entry->timer->GetElapsed(), 12.0f);
    EXPECT_EQ(entry->value, 4);
    EXPECT_EQ(entry->tags, std::vector<std::int32_t>{3});

    EXPECT_EQ(&controller.RestartFieldTimer(), &timers);
    EXPECT_EQ(timers.GetMainEntry()->timer->GetElapsed(), 0.0f);

    int heard = 0;
    eventHost.onTimerStopped = [&heard] { ++heard; };
    controller.StopFieldTimer();
    EXPECT_EQ(timers.GetMainEntry(), nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(eventHost.GetTimerStopCount(), 1);
}

// A condition id the table lacks gives nothing (no error); a known one is given once. A loss stops at 1
// unless the checked form lets it knock out.
TEST_F(FieldMapControllerScriptAccessorsTest, ScriptsGiveConditionsOnceAndChangeHitPoints) {
    game::OwnedCharacter& hero = AddCharacter();
    const std::int32_t id = hero.GetId();
    EXPECT_EQ(game::RecordLookup::Find<game::ConditionRecord>(999), nullptr);
    EXPECT_EQ(controller.AddCharacterCondition(id, 999), nullptr);
    EXPECT_EQ(controller.AddCharacterCondition(id + 1, 2), nullptr) << "no such character";
    EXPECT_EQ(controller.AddCharacterCondition(id, 2), &hero);
    EXPECT_EQ(controller.AddCharacterCondition(id, 2), &hero);
    const auto& conditions = hero.GetParameters()->Conditions();
    EXPECT_EQ(
        std::count(conditions.begin(), conditions.end(), game::RecordLookup::Find<game::ConditionRecord>(2)),
        1);

    game::PartyMemberStatus& status = *hero.GetParameters();
    // From 50: a gain, a loss stopping at 1, a loss the checked form lets reach 0.
    const std::tuple<std::int32_t, bool, std::int32_t> cases[] = {
        {30, false, 80}, {-80, false, 1}, {-80, true, 0}};
    for (const auto& [amount, mayKnockOut, after] : cases) {
        status.SetCurrentHp(50);
        EXPECT_EQ(controller.ChangeCharacterHpChecked(id, amount, mayKnockOut), &hero);
        EXPECT_EQ(status.GetCurrentHp(), after) << amount << (mayKnockOut ? " may knock out" : "");
    }
    status.SetCurrentHp(50);
    controller.ChangeCharacterHp(id, -80);
    EXPECT_EQ(status.GetCurrentHp(), 1);
}

// The vehicle counts as moving only while the location state has a ride above 0 and the vehicle steps.
TEST_F(FieldMapControllerScriptAccessorsTest, TheVehicleMovesOnlyWhileRiddenAndStepping) {
    game::FieldActor* vehicle = controller.GetVehicle();
    ASSERT_NE(vehicle, nullptr);
    game::FieldLocationState& location = game::FieldLocationState::Instance();
    EXPECT_FALSE(controller.IsVehicleMoving()) << "no ride";
    location.SetRide(3, 0);
    EXPECT_FALSE(controller.IsVehicleMoving()) << "standing";
    eng::Vector3 target = vehicle->transform()->position() + eng::Vector3{16.0f, 0.0f, 0.0f};
    vehicle->MoveTo(target, std::nullopt, "", false, std::nullopt, 0.5f);
    ASSERT_TRUE(vehicle->IsMoving());
    EXPECT_TRUE(controller.IsVehicleMoving());
    location.SetRide(0, 0);
    EXPECT_FALSE(controller.IsVehicleMoving()) << "ride id 0";
}

// The small accessors without their objects: no map has no sound id, no HUD refreshes nothing, no area has
// no object; the sixth scene callback hears its object until the field is released.
TEST_F(FieldMapControllerScriptAccessorsTest, SmallAccessorsAnswerNothingWithoutTheirObjects) {
    EXPECT_EQ(controller.GetMapFirstChannelSoundId(), 0);
    EXPECT_FALSE(controller.RefreshHudWindow());
    EXPECT_EQ(controller.GetCurrentAreaObject(), nullptr);

    eng::Object* heard = nullptr;
    controller.onSceneF = [&heard](eng::Object* object) { heard = object; };
    controller.NotifySceneF(controller.GetVehicle());
    EXPECT_EQ(heard, controller.GetVehicle());
    controller.Release();
    EXPECT_FALSE(static_cast<bool>(controller.onSceneF));
    controller.NotifySceneF(nullptr);
}

// Without the view motion rig a camera motion is an error naming the operation.
TEST_F(FieldMapControllerScriptAccessorsTest, ACameraMotionNeedsTheRig) {
    FieldMapController bare;
    try {
        bare.PlayCameraMotion(0.0f, 0.0f);
        ADD_FAILURE() << "no rig";
    } catch (const eng::NullReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("PlayCameraMotion"), std::string::npos) << e.what();
    }
}

}  // namespace
