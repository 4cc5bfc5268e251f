/*
 * Checks how the field location singleton is written to a save text and read back, and how its
 * places, ride, followers, leader slots and time limit change in between. A save runs the
 * installed capture callback, gathers the parts into one record and writes it; FromJson rebuilds a
 * state from that text or falls back to a fresh one. Some parts come from other shared objects:
 * the countdown from the timer manager, the current party set from the script variables. Tests
 * that use those set them up before they save or resolve.
 */
#include "game/state/field/FieldLocationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonMapping.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldLocationState;

// A view whose map terms are the world position shifted by (-100, -50).
class ShiftedView final : public game::FieldMapPositions {
public:
    eng::Vector2 ToMapPosition(const eng::Vector3& world) const override {
        return {world.x - 100.0f, world.y - 50.0f};
    }
    eng::Vector3 ToWorldPosition(const eng::Vector3& map) const override {
        // The z of 7 differs from the 0 that FieldLocationState::ToWorldPosition returns, so a z
        // taken over from the view would show up in the test of places.
        return {map.x + 100.0f, map.y + 50.0f, 7.0f};
    }
};

class FieldLocationStateTest : public EngineTest {
protected:
    static FieldLocationState& State() { return FieldLocationState::Instance(); }
    // No parent is set, so the local position is the world position too.
    static eng::Transform* At(const eng::Vector3& world) {
        eng::GameObject* object = eng::GameObject::Create("Actor");
        object->transform()->set_localPosition(world);
        return object->transform();
    }
    // Looks for a part of the entry's text, so the rest of the message may be worded freely.
    bool Logged(eng::LogType type, const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.type == type && entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(FieldLocationStateTest, AFreshStateWritesTheEmptyRecord) {
    const std::string text = State().ToJson(false);
    // Reads the plain saved record rather than a FieldLocationState, so the nested texts such as
    // rideJson can be checked as they were written.
    const auto read = eng::Json::FromJson<game::SavedFieldLocation>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->entryPoint, -1);
    EXPECT_EQ(read->leaderSlot, -1);
    ASSERT_EQ(read->followers.size(), 3u);
    for (const auto& follower : read->followers)
        EXPECT_TRUE(follower.IsEmpty());
    EXPECT_EQ(read->poolFlags, std::vector<std::int32_t>(400, 0));
    EXPECT_EQ(read->rideJson, "");
    EXPECT_EQ(read->timeLimitJson, "");
    EXPECT_NE(read->playerJson, "");
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact output";
}

TEST_F(FieldLocationStateTest, ARestartSaveWritesTheRestartPlaceIntoTheLiveRecord) {
    State().SetMapId(12);
    State().SetEntryPoint(-1);
    const std::string text = State().ToJson(true);
    // The sample's constants (absent before master data loads: 0 and 0).
    const auto read = eng::Json::FromJson<game::SavedFieldLocation>(text);
    // Text and live record agree after the save, so ToJson(true) changes the state it saves. A
    // caller that still needs the old map and entry point must keep them beforehand.
    EXPECT_EQ(read->mapId, State().location.mapId);
    EXPECT_EQ(read->entryPoint, State().location.entryPoint);
    EXPECT_NE(State().location.mapId, 12) << "the live record keeps the restart map";
}

// The capture the field installs runs at every save; what it writes comes back member by member.
TEST_F(FieldLocationStateTest, ACaptureWhileRidingRoundTripsTheRide) {
    const ShiftedView view;
    // The view takes off 100 and 50: the player's (116, 82) is stored as (16, 32) and the boat's
    // (148, 82) as (48, 32). The z values 249 and 149 go through unchanged.
    eng::Transform* player = At({116.0f, 82.0f, 249.0f});
    eng::Transform* boat = At({148.0f, 82.0f, 149.0f});
    bool riding = true;
    // The lambda holds the view, the transforms and riding by reference, so those locals must be
    // alive at every save that runs it. It also means that changing riding later alters what the
    // next save stores.
    State().captureCallback = [&] {
        FieldLocationState& state = State();
        state.SetMapId(5);
        // The direction is stored as a number: (0, -1) becomes facing 4, and the boat's (1, 0)
        // becomes facing 2.
        state.StorePlayerPosition(player, {0.0f, -1.0f, 0.0f}, &view);
        // A null transform means the player is on foot, and the stored ride is dropped.
        state.StoreRidePosition(riding ? boat : nullptr, {1.0f, 0.0f, 0.0f}, &view);
        state.SetTransportId(3);
        state.SetEntryPoint(-1);
    };
    // The ride has to exist before the save. The capture adds position and facing to it, while id
    // 9, variant 2 and the traits stay as set here.
    State().SetRide(9, 2);
    State().AddRideTrait(401);
    // A trait that is already present is not added twice: the three calls leave 401 and 402.
    State().AddRideTrait(401);
    State().AddRideTrait(402);
    // Follower 1 is stored by position and facing, follower 2 by entry point 1 on map 6. Follower
    // 0 is left alone and has to come back empty.
    State().SetFollower(1, 5, {3.0f, 4.0f, 249.0f}, 8);
    State().SetFollowerAtEntry(2, 6, 1);
    State().SetLeaderSlot(2);
    std::vector<std::int32_t> flags(400, 0);
    flags[17] = 1;
    State().SetPoolFlags(flags);
    State().SetPoolIndex(7);
    State().graphics->Set(2, 1);
    State().graphics->Set(6, 3);
    const std::string text = State().ToJson(false);

    FieldLocationState loaded;
    ASSERT_TRUE(loaded.FromJson(text));
    // An empty text means that no difference was found. Two equal states could still both be
    // wrong, so the checks below pin the values themselves.
    EXPECT_EQ(FieldLocationState::Difference(State(), loaded), "");
    ASSERT_TRUE(loaded.ride.has_value());
    EXPECT_EQ(loaded.ride->Position, eng::Vector3(48.0f, 32.0f, 149.0f));
    EXPECT_EQ(loaded.ride->Facing, 2);
    EXPECT_EQ(loaded.ride->rideId, 9);
    EXPECT_EQ(loaded.ride->rideVariant, 2);
    EXPECT_EQ(loaded.ride->traits, (std::vector<std::int32_t>{401, 402}));
    EXPECT_EQ(loaded.player.Position, eng::Vector3(16.0f, 32.0f, 249.0f));
    EXPECT_EQ(loaded.player.Facing, 4);
    EXPECT_EQ(loaded.location.followers[1].mapId, 5);
    // The place of a follower is saved as a text of its own, and parsedPosition is filled from it
    // by this call.
    loaded.location.followers[1].ParsePosition();
    ASSERT_TRUE(loaded.location.followers[1].parsedPosition.has_value());
    EXPECT_EQ(loaded.location.followers[1].parsedPosition->Facing, 8);
    EXPECT_EQ(loaded.location.followers[2].entryPoint, 1);
    EXPECT_TRUE(loaded.location.followers[0].IsEmpty());
    EXPECT_EQ(loaded.graphics->graphicsValue6, 3);

    riding = false;
    // Loads into the state that already holds a ride, so a read that merely left out the missing
    // ride would keep the old one.
    ASSERT_TRUE(loaded.FromJson(State().ToJson(false)));
    EXPECT_FALSE(loaded.ride.has_value()) << "a capture on foot saves no ride";
}

TEST_F(FieldLocationStateTest, AMalformedOrShortTextGivesAFreshStateAndAFailure) {
    const std::string whole = State().ToJson(false);
    // Three ways to fail: a text cut in half, valid JSON that is an array and not an object, and a
    // sound outer object whose nested ride text has a string where rideId needs a number.
    for (const std::string& text : {whole.substr(0, whole.size() / 2), std::string("[1,2]"),
                                    std::string("{\"rideJson\":\"{\\\"rideId\\\":\\\"x\\\"}\"}")}) {
        // The map and the ride are set again for each text. A failed read must wipe them, not
        // leave the old state standing.
        State().SetMapId(44);
        State().SetRide(3, 0);
        // Without this, the error logged for an earlier text would satisfy the check for a later
        // one.
        console().Clear();
        EXPECT_FALSE(State().FromJson(text)) << text;
        EXPECT_EQ(State().location.mapId, 0) << text;
        EXPECT_FALSE(State().ride.has_value()) << text;
        EXPECT_TRUE(Logged(eng::LogType::Error, "field location")) << text;
    }
    EXPECT_TRUE(State().FromJson("")) << "a save without a location block reads as a fresh state";
}

TEST_F(FieldLocationStateTest, ListsAreMadeTheLengthsTheRecordNeeds) {
    // Each list has the wrong length: one follower becomes three, four leader slots are cut to
    // three, and two pool flags are filled up with zeros to 400.
    const std::string text =
        R"({"followers":[{"mapId":2,"entryPoint":-1,"positionJson":"not a place","mark":0}],)"
        R"("setLeaderSlots":[1,2,0,3],"poolFlags":[1,1]})";
    const FieldLocationState read = FieldLocationState::Parse(text);
    EXPECT_EQ(read.location.followers.size(), 3u);
    EXPECT_TRUE(read.location.followers[0].IsEmpty()) << "a follower whose place does not read is empty";
    EXPECT_EQ(read.location.setLeaderSlots, (std::vector<std::int32_t>{1, 2, 0}));
    ASSERT_EQ(read.location.poolFlags.size(), 400u);
    EXPECT_EQ(read.location.poolFlags[1], 1);
    EXPECT_EQ(read.location.poolFlags[2], 0);
}

TEST_F(FieldLocationStateTest, ANewGameStandsAtTheStartFacingDown) {
    // Leftovers of an earlier game, which the new game has to clear.
    State().SetRide(4, 1);
    State().SetLeaderSlot(2);
    // The arguments are map 3, start reference 8, entry point 0 and transport 1.
    State().StartNewGame(3, 8, 0, 1);
    EXPECT_EQ(State().player.Position, eng::Vector3(0.0f, 0.0f, 249.0f));
    EXPECT_EQ(State().player.Facing, 4);
    EXPECT_EQ(FieldLocationState::LayerOf(State().player.Position), 10);
    EXPECT_FALSE(State().ride.has_value());
    EXPECT_EQ(State().location.leaderSlot, -1);
    EXPECT_EQ(State().location.mapId, 3);
    EXPECT_EQ(State().location.startRef, 8);
    EXPECT_EQ(State().location.entryPoint, 0);
    EXPECT_EQ(State().location.transportId, 1);
    // The second and fourth values start at 1 whatever was passed: they do not follow map 3.
    const game::FieldGraphicsStateRecord expected{0, 1, 0, 1, 0, 0};
    EXPECT_EQ(*State().graphics, expected);
}

TEST_F(FieldLocationStateTest, PlacesLayersAndRideTraits) {
    EXPECT_EQ(FieldLocationState::LayerOf({0.0f, 0.0f, 249.0f}), 10);
    // The fraction does not count: 249.9 is on layer 10 like 249, while 250.0 is already layer 0.
    EXPECT_EQ(FieldLocationState::LayerOf({0.0f, 0.0f, 249.9f}), 10);
    EXPECT_EQ(FieldLocationState::LayerOf({0.0f, 0.0f, 250.0f}), 0);
    EXPECT_EQ(FieldLocationState::LayerOf({0.0f, 0.0f, 49.0f}), 12);
    // A missing transform gives the zero position instead of an error.
    EXPECT_EQ(FieldLocationState::ToMapPosition(nullptr, nullptr), eng::Vector3(0.0f, 0.0f, 0.0f));
    const ShiftedView view;
    // x and y come from the view, 1 + 100 and 2 + 50, but z is 0: neither the 3 passed in nor the
    // 7 the view returns.
    EXPECT_EQ(FieldLocationState::ToWorldPosition(&view, {1.0f, 2.0f, 3.0f}),
              eng::Vector3(101.0f, 52.0f, 0.0f));

    State().AddRideTrait(401);
    EXPECT_FALSE(State().ride.has_value()) << "no trait without a ride";
    State().StorePlayerPosition(At({5.0f, 5.0f, 0.0f}), {1.0f, 0.0f, 0.0f}, nullptr);
    EXPECT_EQ(State().player.Position, eng::Vector3(0.0f, 0.0f, 0.0f)) << "nothing without a view";
    State().SetRide(1, 0);
    // Removing a trait the ride does not have changes nothing, and adding it afterwards still
    // works.
    State().RemoveRideTrait(401);
    State().AddRideTrait(401);
    State().RemoveRideTrait(401);
    EXPECT_TRUE(State().ride->traits.empty());
}

TEST_F(FieldLocationStateTest, FollowersAndPartySetLeaders) {
    // A value other than 0 shows that ClearFollowers resets this count along with the followers.
    State().location.auxCount = 4;
    // 3 and -1 are the nearest indices outside the three followers on either side.
    State().SetFollower(3, 1, {}, 0);
    State().SetFollower(-1, 1, {}, 0);
    for (const auto& follower : State().location.followers)
        EXPECT_TRUE(follower.IsEmpty()) << "an index outside 0-2 stores nothing";
    State().SetFollower(0, 1, {16.0f, 8.0f, 249.0f}, 2);
    EXPECT_FALSE(State().location.followers[0].IsEmpty());
    State().ClearFollowers();
    EXPECT_TRUE(State().location.followers[0].IsEmpty());
    EXPECT_EQ(State().location.auxCount, 0);

    State().location.setLeaderSlots = {2, 1, 0};
    // Takes the leader from the list entry of that set: entry 1 holds slot 1.
    State().SelectSetLeader(1);
    EXPECT_EQ(State().location.leaderSlot, 1);
    // There is no entry 3, so the leader stays as it was.
    State().SelectSetLeader(3);
    EXPECT_EQ(State().location.leaderSlot, 1);
    // With the party memory on, this would put the current leader slot 1 in place of the 2.
    State().StoreSetLeader(0);
    EXPECT_EQ(State().location.setLeaderSlots[0], 2) << "the party memory is off without a provider";
}

TEST_F(FieldLocationStateTest, TheRunningTimeLimitIsSavedAndPutBack) {
    game::TimerManager& timers = game::TimerManager::Instance();
    timers.Init();
    timers.SetMainTimer(90.0f, {3}, std::vector<std::string>{"late"}, 2);
    timers.SetMainElapsed(12.5f);
    // A separate state receives the save, so its time limit can come from the text alone.
    FieldLocationState read;
    ASSERT_TRUE(read.FromJson(State().ToJson(false)));
    ASSERT_TRUE(read.timeLimit.has_value());
    EXPECT_EQ(read.timeLimit->limitSeconds, 90.0f);
    EXPECT_EQ(read.timeLimit->elapsedSeconds, 12.5f);

    // The countdown is removed first. What GetMainEntry finds afterwards was put back from the
    // snapshot, with its elapsed time and texts.
    timers.ClearMainTimer();
    FieldLocationState::RestoreTimeLimit(*read.timeLimit);
    ASSERT_NE(timers.GetMainEntry(), nullptr);
    EXPECT_EQ(timers.GetMainEntry()->timer->GetElapsed(), 12.5f);
    EXPECT_EQ(timers.GetMainEntry()->texts, (std::vector<std::string>{"late"}));
    timers.ClearMainTimer();
    // The time limit is taken from the running countdown at the moment of the save, so clearing
    // the timer empties the text.
    EXPECT_EQ(eng::Json::FromJson<game::SavedFieldLocation>(State().ToJson(false))->timeLimitJson, "");
}

TEST_F(FieldLocationStateTest, ANewGameHasAFreshTimeLimitRecordThatPutsNoCountdownBack) {
    game::TimerManager& timers = game::TimerManager::Instance();
    timers.Init();
    State().Reset();
    // A fresh state holds a record with default values, not an absent one. Code that restores it
    // must therefore tell a default record from a real countdown.
    ASSERT_TRUE(State().timeLimit.has_value());
    EXPECT_EQ(*State().timeLimit, game::FieldTimeLimitSnapshot{});
    FieldLocationState::RestoreTimeLimit(*State().timeLimit);
    EXPECT_EQ(timers.GetMainEntry(), nullptr) << "a record whose countdown never ran starts none";

    // A damaged save's negative context is no context; the rest runs again.
    game::FieldTimeLimitSnapshot saved;
    saved.limitSeconds = 30.0f;
    // The negative entry is left out and the others keep their order, so the timer is tagged 3 and
    // 11.
    saved.handlers = {-1, 3, 11};
    FieldLocationState::RestoreTimeLimit(saved);
    ASSERT_NE(timers.GetMainEntry(), nullptr);
    EXPECT_EQ(timers.GetMainEntry()->tags, (std::vector<std::int32_t>{3, 11}));
    timers.ClearMainTimer();
    EXPECT_EQ(eng::Json::FromJson<game::SavedFieldLocation>(State().ToJson(false))->timeLimitJson, "")
        << "no countdown runs: the save keeps no time limit";
}

// A rule provider whose party memory is on.
class PartyMemory final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool FieldOptionB() const override { return true; }
};

TEST_F(FieldLocationStateTest, ResolvingTheLeaderSearchesFromItsSlotAndRemembersItForThePartySet) {
    std::vector<std::pair<std::int32_t, bool>> asked;
    // Stands in for the search over the formation. It adds 5 forwards and 7 backwards, so the
    // resulting slot shows the direction used, and the list keeps the slot each search started
    // from.
    State().findFormationSlot = [&asked](std::int32_t slot, bool forward) {
        asked.emplace_back(slot, forward);
        return slot + (forward ? 5 : 7);
    };
    State().location.setLeaderSlots = {0, 0, 0};
    State().SetLeaderSlot(-1);
    State().ResolveSlot();
    EXPECT_EQ(State().location.leaderSlot, 5) << "an unset slot is searched from slot 0";
    // Searches on from the slot just resolved: 5 + 7 gives 12.
    State().ResolveSlotBackward();
    EXPECT_EQ(State().location.leaderSlot, 12);
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, bool>>{{0, true}, {5, false}}));
    EXPECT_EQ(State().location.setLeaderSlots, (std::vector<std::int32_t>{0, 0, 0}))
        << "without the party memory no set remembers its leader";

    // From here on the party memory is on, and resolving also writes to setLeaderSlots.
    game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(std::make_shared<PartyMemory>());
    auto& variables = game::ScriptVariables::Instance();
    // Makes set 2 the current one, so 1 + 5 = 6 is stored at index 2 and the other two entries
    // keep their 0.
    variables.Set(game::ScriptVariableKind::VInt, 4, 2);
    State().SetLeaderSlot(1);
    State().ResolveSlot();
    EXPECT_EQ(State().location.setLeaderSlots, (std::vector<std::int32_t>{0, 0, 6}))
        << "the current party set (script integer 4) remembers the resolved slot";
    variables.Set(game::ScriptVariableKind::VInt, 4, 3);
    // The leader still moves, 6 + 7 = 13, but index 3 is past the end of the list, so nothing is
    // remembered.
    State().ResolveSlotBackward();
    EXPECT_EQ(State().location.leaderSlot, 13);
    EXPECT_EQ(State().location.setLeaderSlots, (std::vector<std::int32_t>{0, 0, 6})) << "no set 3";

    State().findFormationSlot = nullptr;
    State().SetLeaderSlot(-1);
    State().ResolveSlot();
    EXPECT_EQ(State().location.leaderSlot, 0) << "without a search the slot stays, read from -1 as 0";
}

}  // namespace
