/*
 * Pins down the helpers that object commands share: turning script codes into steps, layers and
 * facings, finding objects, working out target tiles, placing actors and translating exceptions.
 * The plain TEST cases work on bare values, while the TEST_F cases run on ObjectCommandTest, whose
 * field serves objects by id through the command seams and logs the refresh calls made on it.
 * StopFlagOf reduces a thrown script error to its stop flag, true for an error that ends the
 * script and false for a warning. The layer codes checked on their own first come back in the
 * target and placement cases, where code 0 keeps the present layer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "game/event/commands/SoundScriptCommands.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ObjectScriptCommandsTestSupport.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/movement/RouteSearchException.h"
#include "game/state/script/ScriptException.h"

namespace {

using game::ObjectScriptCommands;
using object_commands_test::ObjectCommandTest;
using O = game::ObjectScriptCommands;

// The stop flag of the script error the call throws; none when it throws nothing or something else.
template <class Call>
std::optional<bool> StopFlagOf(Call&& call) {
    try {
        call();
    } catch (const game::ScriptException& error) {
        // The result has three states, so comparing it with false proves that a script error was
        // thrown; a call that returns normally gives nullopt and fails the comparison.
        return error.StopScript;
    } catch (...) {
    }
    return std::nullopt;
}

TEST(ObjectScriptCommandsSharedTest, DirectionCodesGiveTheFourStepsAndOthersOnlyWarn) {
    EXPECT_EQ(O::GetDirectionVector(0), (eng::Vector3{0, -1, 0}));
    EXPECT_EQ(O::GetDirectionVector(1), (eng::Vector3{1, 0, 0}));
    EXPECT_EQ(O::GetDirectionVector(2), (eng::Vector3{0, 1, 0}));
    EXPECT_EQ(O::GetDirectionVector(3), (eng::Vector3{-1, 0, 0}));
    // One code past the end and one below zero cover both sides of the range. Each is called twice
    // because the flag and the exact exception type are checked separately.
    for (std::int32_t code : {4, -1}) {
        EXPECT_EQ(StopFlagOf([&] { O::GetDirectionVector(code); }), false) << code;
        EXPECT_THROW(O::GetDirectionVector(code), game::ScriptWarningException) << code;
    }
}

TEST(ObjectScriptCommandsSharedTest, LayerCodesResolveToLayerIndexes) {
    struct Case {
        std::int32_t code;
        float z;
        std::int32_t index;
    };
    // Code 0 derives the index from z: 349 gives 0, 249 gives 1 and 149 gives 2, and a fraction
    // such as 249.7 still lands on 1. Codes 1 to 3 give the code minus one and ignore z, so code 3
    // at 349 is index 2 although z alone would give 0.
    for (const Case& c : {Case{0, 349.0f, 0}, Case{0, 249.0f, 1}, Case{0, 149.0f, 2}, Case{0, 249.7f, 1},
                          Case{1, 0.0f, 0}, Case{2, 49.0f, 1}, Case{3, 0.0f, 2}, Case{3, 349.0f, 2}})
        EXPECT_EQ(O::ResolveLayerIndex(c.code, c.z), c.index) << c.code << " at " << c.z;
    // Keeping the layer of an actor on layer 12 or on no floor layer stops the script.
    for (float z : {49.0f, 0.0f})
        EXPECT_EQ(StopFlagOf([&] { O::ResolveLayerIndex(0, z); }), true) << z;
    // A code past the table is an index error (the guards of the commands turn it into a stop).
    EXPECT_THROW(O::ResolveLayerIndex(4, 249.0f), eng::IndexOutOfRangeException);
    EXPECT_THROW(O::ResolveLayerIndex(-1, 249.0f), eng::IndexOutOfRangeException);
}

TEST(ObjectScriptCommandsSharedTest, FinalFacingCodesComeFromTheTable) {
    // The code -1 is a valid "no facing" and yields an empty optional, unlike 7, the first code
    // past the table, which throws.
    EXPECT_EQ(O::GetFinalFacing(-1), std::nullopt);
    for (std::int32_t code = 0; code < 7; ++code)
        EXPECT_EQ(O::GetFinalFacing(code), O::FinalFacingCodes[static_cast<std::size_t>(code)]);
    EXPECT_THROW(O::GetFinalFacing(7), eng::IndexOutOfRangeException);
    // The first four face the way the direction codes step (facing y points up, tile y down).
    for (std::int32_t code = 0; code < 4; ++code) {
        const eng::Vector3 step = O::GetDirectionVector(code);
        // The y sign flips between the two systems: code 0 steps (0, -1) in tiles and must face
        // (0, 1). For codes 1 and 3 the negation yields -0.0, which compares equal to 0.
        EXPECT_EQ(O::FacingVector(*O::GetFinalFacing(code)), (eng::Vector2{step.x, -step.y})) << code;
    }
}

TEST(ObjectScriptCommandsSharedTest, AxisOrdersSwapThePairs) {
    const game::RouteAxisOrder xFirst(true);
    const game::RouteAxisOrder yFirst(false);
    // The three components differ so that a swapped axis shows up in the result. The setters
    // return a changed copy and leave z alone: with y first the secondary axis is x, so
    // SetSecondary(v, 9) gives (9, 5, 1).
    const eng::Vector3 v{2, 5, 1};
    EXPECT_EQ(xFirst.GetPrimary(v), 2.0f);
    EXPECT_EQ(xFirst.GetSecondary(v), 5.0f);
    EXPECT_EQ(yFirst.GetPrimary(v), 5.0f);
    EXPECT_EQ(xFirst.SetPrimary(v, 9), (eng::Vector3{9, 5, 1}));
    EXPECT_EQ(yFirst.SetPrimary(v, 9), (eng::Vector3{2, 9, 1}));
    EXPECT_EQ(yFirst.SetSecondary(v, 9), (eng::Vector3{9, 5, 1}));
}

TEST(ObjectScriptCommandsSharedTest, TextsAreHandedOnOnlyWhenPresent) {
    std::string seen = "none";
    const auto take = [&](const std::string& text) { seen = text; };
    O::InvokeWithText({}, 0, take);
    EXPECT_EQ(seen, "none");
    // Index 2 is one past the last of two texts. Such an index counts as an absent text: the
    // callback is not run and nothing is thrown, so the sentinel value survives.
    O::InvokeWithText({"walk", "run"}, 2, take);
    EXPECT_EQ(seen, "none");
    O::InvokeWithText({"walk", "run"}, 0, take);
    EXPECT_EQ(seen, "walk");
}

TEST_F(ObjectCommandTest, FieldObjectsAreFoundByIdAndTheLeaderStandsInForMinus1001) {
    game::FieldActor* leader = field.Add(7, 1, 1);
    game::FieldActor* other = field.Add(12, 2, 2);
    // The field has no object under -1001; the id is first replaced by the one the leaderObjectId
    // seam answers, which the fixture sets to 7.
    EXPECT_EQ(&O::GetFieldObject(-1001), leader->gameObject());
    EXPECT_EQ(&O::GetFieldObject(12), other->gameObject());
    // An id with no object is only a warning, so a script that names a missing object can go on.
    EXPECT_EQ(StopFlagOf([] { O::GetFieldObject(13); }), false);
    // The catch takes the warning type alone, so another exception type would escape and fail the
    // test. The message has to carry the id that was looked up.
    try {
        O::GetFieldObject(13);
    } catch (const game::ScriptWarningException& warning) {
        EXPECT_NE(std::string(warning.what()).find("13"), std::string::npos) << warning.what();
    }
}

TEST_F(ObjectCommandTest, TargetsOnAnAxisAndBesideAnObject) {
    game::FieldActor* actor = field.Add(40, 3, 5, 1);
    game::FieldActor* other = field.Add(12, 3, 9, 2);
    const game::RouteAxisOrder xFirst(true);
    const game::RouteAxisOrder yFirst(false);

    // Along x to the column the actor already stands in: no target; elsewhere the tile on its layer.
    EXPECT_EQ(O::TargetOnAxis(*actor, 3, 0, xFirst), std::nullopt);
    EXPECT_EQ(O::TargetOnAxis(*actor, 6, 0, xFirst), (eng::Vector3{6, 5, 1}));
    // With y first the value 8 replaces the row and the column 3 stays the actor's. Layer code 3
    // gives index 2, overriding the actor's own floor 1.
    EXPECT_EQ(O::TargetOnAxis(*actor, 8, 3, yFirst), (eng::Vector3{3, 8, 2}));

    // The actor shares the object's x: no target whatever the offset.
    EXPECT_EQ(O::TargetBesideObject(*actor, *other->gameObject(), 2, xFirst), std::nullopt);
    // Along y: the object's row moved by the offset, in the actor's column, on the object's layer.
    EXPECT_EQ(O::TargetBesideObject(*actor, *other->gameObject(), -1, yFirst), (eng::Vector3{3, 8, 2}));
    // Moving the object to column 6 ends the shared x, so the x-axis case now has a target: 6 + 2
    // = 8 for the column, row 5 from the actor and floor 2 from the object.
    other->transform()->set_localPosition(field.TileToWorld({6, 9, 2}));
    EXPECT_EQ(O::TargetBesideObject(*actor, *other->gameObject(), 2, xFirst), (eng::Vector3{8, 5, 2}));
}

TEST_F(ObjectCommandTest, PlacingOnATileMovesTheLayerOnlyForALayerCode) {
    game::FieldActor* actor = field.Add(40, 3, 5, 1);
    eng::Vector3 tile{6, 2, 0};
    O::PlaceOnTile(*actor, tile, 0);
    EXPECT_EQ(field.TileOf(*actor->gameObject()), (eng::Vector3{6, 2, 1}));
    // Floor 1 lies at z 249. Layer code 0 must leave that depth as it is and trigger no refresh,
    // although the tile passed in has z 0.
    EXPECT_EQ(actor->transform()->localPosition().z, 249.0f);
    EXPECT_TRUE(field.calls.empty());

    tile = {4, 4, 0};
    O::PlaceOnTile(*actor, tile, 3);
    // The tile is an in-out argument: the resolved layer index is written back into its z, here 2
    // for layer code 3. The object's layer is that index plus 9, so 11.
    EXPECT_EQ(tile.z, 2.0f);
    EXPECT_EQ(actor->gameObject()->layer(), 11);
    EXPECT_EQ(actor->transform()->localPosition(), field.TileToWorld({4, 4, 2}));
    // The order counts, sorting first and look second. The field logs both RefreshDrawOrder and
    // RefreshActorA as "sort", so this accepts either for the first entry.
    EXPECT_EQ(field.calls, (std::vector<std::string>{"sort actor 40", "look actor 40"}));

    // An actor drawn on layer 12 cannot keep its layer: the script stops and the actor stays.
    actor->transform()->set_localPosition({0, 0, 49});
    tile = {1, 1, 0};
    // The object's layer is still 11 from the placement above, yet the call stops, because keeping
    // a layer is decided from the position's z. The error has to come before the position is
    // written.
    EXPECT_EQ(StopFlagOf([&] { O::PlaceOnTile(*actor, tile, 0); }), true);
    EXPECT_EQ(actor->transform()->localPosition(), (eng::Vector3{0, 0, 49}));
}

TEST_F(ObjectCommandTest, TheGuardNamesTheContextAndLetsWarningsThrough) {
    // Turns the outcome of a guarded body into text, with a prefix that tells the exception kinds
    // apart. The warning type is caught first because it is also a ScriptException and would
    // otherwise be reported as "go on: ".
    const auto textOf = [&](auto&& body, bool routeErrors) -> std::string {
        try {
            O::Guard(*context, "TestCommand", body, routeErrors);
        } catch (const game::ScriptWarningException& warning) {
            return std::string("warning: ") + warning.what();
        } catch (const game::ScriptException& error) {
            return std::string(error.StopScript ? "stop: " : "go on: ") + error.what();
        } catch (const game::RouteSearchException& error) {
            return std::string("route: ") + error.what();
        }
        return "nothing";
    };
    const std::string index =
        textOf([]() -> std::int32_t { throw eng::IndexOutOfRangeException("no int 2"); }, false);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with the prefix.
    EXPECT_EQ(index.rfind("stop: " + std::string(O::kIndexErrorPrefix), 0), 0u) << index;
    // The context, slot and object numbers are those the fixture sets in SetUp; the object number
    // is reported even though no object was bound. The text of the original exception must survive
    // too.
    for (const char* part : {"TestCommand", "context 3", "slot 5", "object 40", "no int 2"})
        EXPECT_NE(index.find(part), std::string::npos) << part << " in " << index;

    const std::string null =
        textOf([]() -> std::int32_t { throw eng::NullReferenceException("gone"); }, false);
    EXPECT_EQ(null.rfind("stop: " + std::string(O::kNullErrorPrefix), 0), 0u) << null;

    EXPECT_EQ(textOf([]() -> std::int32_t { throw game::ScriptWarningException("no object 9"); }, false),
              "warning: no object 9");
    EXPECT_EQ(textOf([]() -> std::int32_t { throw game::RouteSearchException("off the grid"); }, false),
              "route: off the grid");
    // The last argument of Guard decides the fate of a route error: with false it passes through
    // unchanged, with true it becomes a stopping script error made of the prefix and the original
    // text.
    EXPECT_EQ(textOf([]() -> std::int32_t { throw game::RouteSearchException("off the grid"); }, true),
              "stop: " + std::string(O::kRouteErrorPrefix) + "off the grid");
    EXPECT_EQ(textOf([]() -> std::int32_t { return 1; }, true), "nothing");
}

TEST_F(ObjectCommandTest, OnlyTheSharedSoundNamesOfTheMainTableReachObjectScripts) {
    using S = game::SoundScriptCommands;
    // These 18 names are the whole overlap allowed between the two tables. A main-table command
    // that is to work in object scripts as well has to be added here.
    const std::set<std::string_view> shared{
        S::kPreloadMusic,        S::kPreloadSoundEffect, S::kPlayMusic,         S::kPlayChannelSound,
        S::kPlaySoundEffect,     S::kFadeCategoryVolume, S::kWaitMusicLoaded,   S::kWaitSoundEffectLoaded,
        S::kWaitMusicEnd,        S::kWaitSoundEffectEnd, S::kStopMusic,         S::kStopChannelSound,
        S::kStopSoundEffect,     S::kPauseMusic,         S::kPauseChannelSound, S::kSetChannelSoundPitch,
        S::kSetSoundEffectPitch, S::kRestartMusic};
    const auto& objectTable = O::Table();
    for (const auto& [name, handler] : game::EventScriptCommands::Table()) {
        const auto found = objectTable.find(name);
        if (!shared.count(name)) {
            EXPECT_EQ(found, objectTable.end()) << name << " of the main table reaches object scripts";
            continue;
        }
        // ASSERT rather than EXPECT, since the next check dereferences the iterator and must not
        // run on end().
        ASSERT_NE(found, objectTable.end()) << name;
        EXPECT_EQ(found->second, handler) << name << " has another handler in the object table";
    }
    // Pins the total, so adding or dropping an object command means changing this number as well.
    EXPECT_EQ(objectTable.size(), 35u);
}

}  // namespace
