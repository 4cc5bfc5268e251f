/*
 * Drives the map transfer, stored location, location service and field mode commands by short
 * scripts and reads the outcome from the fake field, the listener's end kind, the pending event
 * and the error text. A recurring rule is that a command which fails must leave no trace: no
 * transfer, no pending event, no location taken off. Random candidates are checked by running a
 * helper command many times and collecting its picks. `field.transfers` grows over the runs of one
 * test, so indices and sizes count from the test's start or its last clear.
 */
#include "game/event/commands/MapTransferCommands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Transform.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/events/LocationService.h"

namespace {

using main_table_test::TableOp;

// Kept at namespace level because the command table holds plain function addresses, which can
// carry no captured value; the test sets it before the run.
std::int32_t fallbackAnswer = 0;
int Fallback(game::ScriptContext&) {
    return fallbackAnswer;
}
// Answers the candidate operand it picks.
int PickInto(game::ScriptContext& context) {
    // Int 0 of the context is the place `Picks` reads after the frame.
    context.SetInt(0, game::MapTransferCommands::PickCandidateOperand(context));
    return 0;
}

class MapTransferCommandsTest : public main_table_test::MainTableTest {
protected:
    void TearDown() override {
        // The command table is shared by the whole process, so the helper command must not outlive
        // its test. Erasing a name that was never added does nothing.
        game::EventScriptCommands::Table().erase("PickInto");
        MainTableTest::TearDown();
    }
    // The picks of a few hundred runs of the instruction's ints.
    std::set<std::int32_t> Picks(const std::vector<std::int32_t>& ints) {
        game::EventScriptCommands::Table()["PickInto"] = &PickInto;
        std::set<std::int32_t> picks;
        for (int i = 0; i < 200; ++i) {
            game::ScriptContext& context = manager->GetMainContext();
            // The trailing WaitOneFrame keeps the event alive after the pick, so the context can
            // still be read between the two calls of `Frames`.
            StartOps({TableOp("PickInto", {}, ints), TableOp("WaitOneFrame")});
            Frames(1);
            picks.insert(context.GetInt(0));
            // Lets the event run out before the next round starts another one.
            Frames(2);
        }
        return picks;
    }
};

TEST_F(MapTransferCommandsTest, TheTransferWaitsUncountedForTheMapThenEndsTheEventWithEndKindOne) {
    // While this is false the command must hold without any effect; four frames give an early
    // request or an early pending event the chance to show.
    manager->MapReady = false;
    StartOps({TableOp("TransferToMap", {"after_move"}, {2, 1, 1, 1, 0}), TableOp("WaitOneFrame")});
    Frames(4);
    EXPECT_TRUE(manager->IsRunning());
    EXPECT_TRUE(field.transfers.empty());
    EXPECT_EQ(manager->GetPendingEvent(), "") << "nothing is done before the map is ready";
    manager->MapReady = true;
    Frames(1);
    ASSERT_FALSE(manager->IsRunning());
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(listener.kind, 1);
    ASSERT_EQ(field.transfers.size(), 1u);
    const auto& transfer = field.transfers[0];
    EXPECT_EQ(transfer.kind, "id");
    // The ints 2, 1, 1, 1, 0 arrive in this order, the last two as flags: 1 becomes true and 0
    // becomes false.
    EXPECT_EQ(
        std::tuple(transfer.mapId, transfer.entrance, transfer.arrivalMode, transfer.flagA, transfer.flagB),
        std::tuple(2, 1, 1, true, false));
    EXPECT_EQ(manager->GetPendingEvent(), "after_move");
}

TEST_F(MapTransferCommandsTest,
       AMapWithoutRecordOrASecondPendingEventRequestsNothingAndLeavesNoPendingEvent) {
    // The random transfer's only candidate is the map without record.
    struct Case {
        const char* command;
        std::vector<std::int32_t> missing;
    };
    for (const Case& c : {Case{"TransferToMap", {77, 1, 1, 0, 0}}, Case{"TransferToMapPosition", {77, 1, 1}},
                          Case{"TransferToRandomMap", {77}}}) {
        const char* command = c.command;
        SCOPED_TRACE(command);
        // The previous round ended with "after_move" still pending, which would make this round's
        // first transfer fail for the wrong reason.
        manager->ClearPendingEvent();
        Run({TableOp(command, {"after_move"}, c.missing)});
        EXPECT_NE(Error().find("77"), std::string::npos) << Error();
        EXPECT_EQ(listener.kind, -1) << "no end kind";
        EXPECT_TRUE(field.transfers.empty());
        EXPECT_EQ(manager->GetPendingEvent(), "");
        // The next transfer is not refused for a pending event the failure left.
        Run({TableOp(command, {"after_move"}, {2, 1, 1, 0, 0})});
        // For the random transfer these ints are the candidates 2, 1 and 1, so the run must
        // succeed whichever is picked.
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(field.transfers.size(), 1u);
        // A second pending event is refused.
        Run({TableOp(command, {"again"}, {2, 1, 1, 0, 0})});
        EXPECT_NE(Error().find("already waiting"), std::string::npos) << Error();
        EXPECT_EQ(field.transfers.size(), 1u);
        EXPECT_EQ(manager->GetPendingEvent(), "after_move");
        // Emptied so that the sizes of 0 and 1 expected in the next round hold.
        field.transfers.clear();
    }
}

TEST_F(MapTransferCommandsTest, AnEmptyEventNameLeavesThePendingEventAlone) {
    // Covers the script with no text operand at all; the run below covers a text that is there but
    // empty.
    Run({TableOp("TransferToMap", {}, {3, 0, 0, 0, 0})});
    EXPECT_EQ(manager->GetPendingEvent(), "");
    // A transfer that names an event would be refused now; one with an empty name must pass and
    // keep this entry.
    manager->SetPendingEvent("waiting");
    Run({TableOp("TransferToMap", {""}, {2, 1, 0, 0, 0})});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(manager->GetPendingEvent(), "waiting");
}

TEST_F(MapTransferCommandsTest, WithoutAFieldToTakeItATransferStopsTheEventAtOnce) {
    manager->ClearMapTransferHandler(&field);
    // With the map not ready a transfer would normally wait, so an error within two frames shows
    // that the absent handler is noticed before the wait.
    manager->MapReady = false;
    Run({TableOp("TransferToMap", {}, {2, 1, 0, 0, 0})}, 2);
    EXPECT_NE(Error().find("no field takes a map transfer"), std::string::npos) << Error();
}

TEST_F(MapTransferCommandsTest, TransfersToAMapRecordEndWithKindTwoAndTheDefaultObjectTakesObjectZerosPlace) {
    eng::GameObject* anchor = eng::GameObject::Create("Anchor");
    field.objects[0] = anchor;
    // The event's start puts object 0 where the player stands; it has moved on when the transfer runs.
    StartOps({TableOp("WaitOneFrame"), TableOp("TransferToMapPosition", {}, {3, 4, 5})});
    Frames(1);
    // Moved and relayered after the first frame, so a player that kept its place from the event's
    // start would fail the comparison below.
    anchor->transform()->set_localPosition({5.0f, 6.0f, 0.0f});
    anchor->set_layer(9);
    Frames(3);
    ASSERT_FALSE(manager->IsRunning());
    EXPECT_EQ(listener.kind, 2);
    EXPECT_EQ(field.player->transform()->localPosition(), anchor->transform()->localPosition());
    EXPECT_EQ(field.player->layer(), 9);

    // The two runs differ in the last value here: with 1 the third value, 6, arrives as the
    // transfer's value, with 0 the transfer carries 0. In the first run 4 is the one candidate and
    // int 4, the 12, travels along as `extra`.
    field.current = {1, 0, 6, 1};
    Run({TableOp("TransferToRandomMap", {}, {0, 4, 0, 0, 12})});
    field.current = {1, 0, 6, 0};
    Run({TableOp("TransferToRandomMap", {}, {0, 4})});
    EXPECT_EQ(listener.kind, 2);
    ASSERT_EQ(field.transfers.size(), 3u);
    EXPECT_EQ(field.transfers[0].kind, "cell");
    EXPECT_EQ(field.transfers[0].mapId, 3);
    // Operands 4 and 5 come out as 104 and 205, so the cell went through the provider and was not
    // copied from the ints.
    EXPECT_EQ(field.transfers[0].cell, (eng::Vector2{104.0f, 205.0f})) << "the script provider's cell";
    EXPECT_EQ(field.transfers[1].kind, "location");
    EXPECT_EQ(std::tuple(field.transfers[1].mapId, field.transfers[1].value, field.transfers[1].extra),
              std::tuple(4, 6, 12));
    EXPECT_EQ(std::tuple(field.transfers[2].value, field.transfers[2].extra), std::tuple(0, 0))
        << "no arrival value, no int 4";
}

TEST_F(MapTransferCommandsTest, TheCandidatesAreTheNonZeroOperandsButIntFour) {
    EXPECT_EQ(Picks({5, 0, 7}), (std::set<std::int32_t>{5, 7}));
    EXPECT_EQ(Picks({0, 5, 7}), (std::set<std::int32_t>{5, 7}));
    // Int 4, the 9, is passed over although it is not zero, while int 5, the 4, counts again.
    EXPECT_EQ(Picks({0, 0, 3, 0, 9, 4}), (std::set<std::int32_t>{3, 4}));
    // Int 4 alone is no candidate: the large table's fallback answers.
    game::EventScriptCommands::CommandTable shared;
    shared["GetMapPairedValue"] = &Fallback;
    // The table is handed over by address and lives in this test, so it has to be taken out again
    // before the test returns.
    game::EventScriptCommands::SetSharedTable(&shared);
    fallbackAnswer = 3;
    EXPECT_EQ(Picks({0, 0, 0, 0, 9}), (std::set<std::int32_t>{3}));
    game::EventScriptCommands::SetSharedTable(nullptr);
    // The same operands without the shared table: the fallback cannot be found and the error names
    // it.
    Run({TableOp("TransferToRandomMap", {}, {0, 0, 0, 0, 9})});
    EXPECT_NE(Error().find("GetMapPairedValue"), std::string::npos) << Error();
}

TEST_F(MapTransferCommandsTest, TheNewestStoredLocationIsTakenOffAsThePlayerMovesToItTheOriginStays) {
    field.locations.Push({1, 0, {}, 0});
    field.locations.Push({2, 1, {}, 0});
    field.locations.Push({3, 2, {}, 0});
    // Operand 1 goes to the origin, the first location pushed, and takes nothing off; operand 0
    // goes to the newest one, map 3, and removes it.
    Run({TableOp("TransferToStoredLocation", {}, {1})});
    EXPECT_EQ(listener.kind, 1);
    EXPECT_EQ(field.locations.Size(), 3u);
    Run({TableOp("TransferToStoredLocation", {}, {0})});
    EXPECT_EQ(field.locations.Size(), 2u);
    // Shortens the list without requesting a transfer, which is why two transfers are expected
    // below and not three.
    Run({TableOp("DropStoredLocation")});
    EXPECT_EQ(field.locations.Size(), 1u);
    ASSERT_EQ(field.transfers.size(), 2u);
    EXPECT_EQ(std::pair(field.transfers[0].mapId, field.transfers[0].entrance), std::pair(1, 0));
    EXPECT_EQ(std::pair(field.transfers[1].mapId, field.transfers[1].entrance), std::pair(3, 2));

    // A location whose map cannot be requested stays stored; an empty list is an error.
    field.locations.Push({77, 0, {}, 0});
    Run({TableOp("TransferToStoredLocation", {}, {0})});
    EXPECT_NE(Error().find("77"), std::string::npos) << Error();
    // The origin and the location just pushed: removal must come after the request has succeeded.
    EXPECT_EQ(field.locations.Size(), 2u);
    field.locations.Clear();
    Run({TableOp("TransferToStoredLocation", {}, {0})});
    EXPECT_NE(Error().find("TransferToStoredLocation"), std::string::npos) << Error();
    EXPECT_EQ(field.transfers.size(), 2u);
}

TEST_F(MapTransferCommandsTest, TheLocationServiceNeedsItsLastTwoValuesAndTheFieldModeIsTwoOrZero) {
    field.locations.Push({1, 0, {}, 0});
    // Operands are counted from zero in the error text, so the 0 in third place is int operand 2.
    Run({TableOp("CallLocationService", {}, {1, 2, 0, 4})});
    EXPECT_NE(Error().find("int operand 2"), std::string::npos);
    Run({TableOp("CallLocationService", {}, {1, 2, 3, 0})});
    EXPECT_NE(Error().find("int operand 3"), std::string::npos);
    EXPECT_FALSE(game::LocationService::Instance().GetLastRequest().has_value());
    Run({TableOp("CallLocationService", {}, {1, 2, 3, 4})});
    const auto& request = game::LocationService::Instance().GetLastRequest();
    ASSERT_TRUE(request.has_value());
    // The ints 1, 2, 3, 4 are handed over with the last pair first: `a` and `b` take 3 and 4, `c`
    // and `d` take 1 and 2. The count of 1 is the location pushed above.
    EXPECT_EQ(std::tuple(request->locationCount, request->a, request->b, request->c, request->d),
              std::tuple(std::size_t{1}, 3, 4, 1, 2));

    Run({TableOp("SetFieldMode", {}, {5})});
    // Operand 5 gives mode 2, so the operand is not stored as it stands.
    EXPECT_EQ(field.mode, 2);
    Run({TableOp("SetFieldMode", {}, {0})});
    EXPECT_EQ(field.mode, 0);
}

}  // namespace
