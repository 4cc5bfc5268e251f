#include "game/field/view/MapMoverAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldStepTestSupport.h"

namespace {

using game::MapMoverAction;

// The sample's master data: field event 2101 names the script cellar_door_barred. The bare host has no
// event manager, so each event it is asked to fire does not start (one error line), which the tests expect.
class MapMoverActionTest : public MasterDataTestBase {
protected:
    MapMoverActionTest() {
        EXPECT_TRUE(LoadAll());
        data->id = 26;
        data->kind = 6;
        data->scriptName = "town_bell";
        data->durationFrames = 60.0f;
        source->SetFacing({1.0f, 0.0f}, true);
        target->gameObject()->SetActive(false);
    }

    // A linked object whose actor holds event B and its condition, shown or hidden.
    eng::GameObject* Linked(std::int32_t eventIdB, std::int32_t condition, bool shown) {
        game::FieldActor* actor = field_step_test::MakeActor({200.0f, 8.0f, 0.0f});
        auto linkedData = std::make_shared<game::FieldObjectData>();
        linkedData->id = 24;
        linkedData->eventIdB = eventIdB;
        linkedData->conditionValue = condition;
        actor->SetEntityData(linkedData);
        actor->gameObject()->SetActive(shown);
        return actor->gameObject();
    }

    // Runs the mover's task a frame at a time to its end; the frame on which each log text first showed.
    struct Played {
        int frames = 0;
        int startedAt = -1;
        bool busyWhilePlaying = false;
        bool busyAfter = true;
        bool done = false;
    };
    Played Play(eng::GameObject* linked, const std::string& started) {
        game::TaskPtr task = MapMoverAction::CreateTask(host, source, data, target, linked);
        task->Start();
        Played played;
        for (; played.frames < 300 && !task->IsDone(); ++played.frames) {
            task->Update();
            played.busyWhilePlaying = played.busyWhilePlaying || host.IsBusy();
            if (played.startedAt < 0 && Logged(started))
                played.startedAt = played.frames;
            Frames(1);
        }
        played.done = task->IsDone();
        played.busyAfter = host.IsBusy();
        return played;
    }
    bool Logged(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    game::FieldEventHost host;
    std::shared_ptr<game::FieldObjectData> data = std::make_shared<game::FieldObjectData>();
    game::FieldActor* source = field_step_test::MakeActor({40.0f, 24.0f, 0.0f});
    game::FieldActor* target = field_step_test::MakeActor({100.0f, 100.0f, 0.0f});
};

// Without a linked object that takes over (none, hidden, no event B, a condition the field does not meet),
// the mover holds the field for its second of delay, starts the object's own event and shows its target
// where the source stands, facing like it.
TEST_F(MapMoverActionTest, AfterItsDelayTheMoverStartsTheObjectsEventAndShowsItsTargetAtTheSource) {
    struct Case {
        const char* name;
        std::int32_t eventIdB;
        std::int32_t condition;
        bool shown;
        bool linked;
    };
    for (const Case& c :
         {Case{"no linked object", 0, 0, true, false}, Case{"hidden", 2101, 0, false, true},
          Case{"no event B", 0, 0, true, true}, Case{"condition unmet", 2101, 5, true, true}}) {
        SCOPED_TRACE(c.name);
        console().Clear();
        target->gameObject()->SetActive(false);
        target->transform()->set_position({100.0f, 100.0f, 0.0f});
        const Played played = Play(c.linked ? Linked(c.eventIdB, c.condition, c.shown) : nullptr,
                                   "MapMoverAction: the mover 26 starts its event town_bell");
        EXPECT_TRUE(played.done);
        EXPECT_GE(played.startedAt, 58) << "one second of delay";
        EXPECT_LE(played.startedAt, 62);
        EXPECT_TRUE(played.busyWhilePlaying) << "the player's input waits";
        EXPECT_FALSE(played.busyAfter);
        EXPECT_TRUE(target->gameObject()->activeSelf());
        EXPECT_EQ(target->transform()->position(), source->transform()->position());
        EXPECT_EQ(target->GetFacing(), source->GetFacing());
        EXPECT_FALSE(Logged("of its linked object"));
    }
}

// A shown linked object whose event B is due runs that event (its field event record's script) in place of
// the object's own, and the target stays as it was; an id without a record is one error line naming it.
TEST_F(MapMoverActionTest, ALinkedObjectsDueEventRunsInPlaceOfTheObjectsOwn) {
    for (const std::int32_t eventId : {2101, 9999}) {
        SCOPED_TRACE(eventId);
        console().Clear();
        const Played played = Play(Linked(eventId, 0, true), "of its linked object 24");
        EXPECT_TRUE(played.done);
        EXPECT_FALSE(played.busyAfter);
        EXPECT_FALSE(Logged("starts its event town_bell"));
        EXPECT_FALSE(target->gameObject()->activeSelf()) << "the target is not shown";
        if (eventId == 2101)
            EXPECT_TRUE(Logged("starts the event 2101 (cellar_door_barred) of its linked object 24"));
        else
            EXPECT_TRUE(Logged("names the field event 9999, which has no record"));
    }
}

// A mover of the group-move kind is pushed one tile on the way the player faces, no event started and the
// field's input held until its step ends; without a player it stays, with an error line naming it.
TEST_F(MapMoverActionTest, AGroupMoverIsPushedOneTileTheWayThePlayerFaces) {
    for (const bool withPlayer : {true, false}) {
        SCOPED_TRACE(withPlayer);
        console().Clear();
        field_step_test::FakeMap field;
        game::FieldActor* player = field_step_test::MakeActor({24.0f, 24.0f, 0.0f});
        player->SetFacing({1.0f, 0.0f}, true);
        field.player = withPlayer ? player : nullptr;
        host.SetMapContext(&field);
        host.SetMapQueries(&field);
        source->transform()->set_position({40.0f, 24.0f, 0.0f});
        game::TaskPtr task =
            MapMoverAction::CreateTask(host, source, data, nullptr, nullptr, MapMoverAction::kGroupMove);
        task->Start();
        bool busy = false;
        for (int frames = 0; frames < 300 && !task->IsDone(); ++frames) {
            task->Update();
            busy = busy || host.IsBusy();
            Frames(1);
        }
        EXPECT_TRUE(task->IsDone());
        EXPECT_FALSE(host.IsBusy());
        EXPECT_FALSE(Logged("starts its event")) << "a push starts no event";
        if (withPlayer) {
            EXPECT_TRUE(busy);
            EXPECT_EQ(source->transform()->position(), (eng::Vector3{56.0f, 24.0f, 0.0f}));
            EXPECT_TRUE(Logged("MapMoverAction: the mover 26 is pushed one tile"));
        } else {
            EXPECT_EQ(source->transform()->position(), (eng::Vector3{40.0f, 24.0f, 0.0f}));
            EXPECT_TRUE(Logged("the mover 26 has no player to be pushed by"));
        }
        host.SetMapContext(nullptr);
        host.SetMapQueries(nullptr);
    }
}

// A mover of the jump-move kind plays the jump move on its entry: with a jump kind the source hides while the
// target, shown, runs the source's last step to its place, then the target hides and the source is back, and
// the object's event starts; with another kind the target is only shown and the event starts at once.
TEST_F(MapMoverActionTest, AJumpMoverCarriesItsTargetAlongTheSourcesStepThenStartsTheObjectsEvent) {
    for (const std::int32_t entryKind : {4, 6}) {
        SCOPED_TRACE(entryKind);
        console().Clear();
        source->gameObject()->SetActive(true);
        source->Place({40.0f, 24.0f, 0.0f}, 10, 4);
        target->gameObject()->SetActive(false);
        target->Place({40.0f, 56.0f, 0.0f}, 10, 4);
        data->durationFrames = 0;
        game::TaskPtr task = MapMoverAction::CreateTask(host, source, data, target, nullptr,
                                                        MapMoverAction::kJumpMove, entryKind);
        task->Start();
        bool sourceHidden = false;
        bool targetShown = false;
        int frames = 0;
        for (; frames < 300 && !task->IsDone(); ++frames) {
            task->Update();
            sourceHidden = sourceHidden || !source->gameObject()->activeSelf();
            targetShown = targetShown || target->gameObject()->activeSelf();
            Frames(1);
        }
        EXPECT_TRUE(task->IsDone());
        EXPECT_TRUE(Logged("MapMoverAction: the mover 26 starts its event town_bell"));
        EXPECT_TRUE(Logged("MapMoverAction: the mover 26's jump move ends"));
        EXPECT_TRUE(targetShown);
        if (entryKind == 4) {
            EXPECT_TRUE(sourceHidden) << "the source hides while the target jumps";
            EXPECT_TRUE(source->gameObject()->activeSelf()) << "and is back at the end";
            EXPECT_FALSE(target->gameObject()->activeSelf());
            EXPECT_EQ(target->transform()->position(), source->transform()->position());
        } else {
            EXPECT_FALSE(sourceHidden);
            EXPECT_TRUE(target->gameObject()->activeSelf());
            EXPECT_EQ(target->transform()->position(), (eng::Vector3{40.0f, 56.0f, 0.0f}))
                << "another kind moves nothing";
        }
    }
}

}  // namespace
