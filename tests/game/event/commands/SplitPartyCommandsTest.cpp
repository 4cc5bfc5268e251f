/*
 * Runs the commands that split the party into groups, switch between them and preview them, and
 * checks the results on a recording field. SetUp builds three one-member formations and registers
 * a field, a script provider and a map host with the event manager. The commands share their state
 * through script integers: 4 holds the controlled group, 5 the number of groups, and 11 to 13 the
 * map of each group. Most tests split first, adjust those integers or the actors, run the next
 * command and then compare positions, recorded calls and any map change request.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/interpreter/EventHookHolder.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/events/StoredLocationList.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/PartyFacade.h"

namespace membership_test {
namespace {

using game::FieldLocationState;
using game::PartyFacade;
using game::ScriptVariableKind;
using game::ScriptVariables;

// The field's actors by id (the anchor 0, the members -1001 ..., the proxies -1030 ...), each a bare object,
// with the proxies placed, the actors shown and hidden and the view snaps in call order.
class GroupField : public game::IEventObjectProvider {
public:
    // An id that was never added, or was erased, gives null; erasing a proxy is how a test makes
    // an actor missing.
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    eng::GameObject* GetPlayerObject() override { return player; }
    // Ids stand for themselves here, so the ids in recorded calls are the ones the commands
    // passed.
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    // Showing and hiding are only recorded. The object's active state does not change, so a test
    // that depends on it has to set it itself.
    void Show(std::int32_t id, float) override { calls.push_back(fmt::format("show {}", id)); }
    void Hide(std::int32_t id, float) override { calls.push_back(fmt::format("hide {}", id)); }
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    // The call is recorded even when no such proxy exists; the move happens only when there is an
    // object to move. The recorded text leaves out z.
    void PlaceProxy(std::int32_t id, const eng::Vector3& at, std::int32_t direction, bool keep) override {
        calls.push_back(fmt::format("proxy {} ({}, {}) {} {}", id, at.x, at.y, direction, keep));
        if (eng::GameObject* proxy = GetObject(id))
            proxy->transform()->set_localPosition(at);
    }
    // One tile is ten units in both directions, so tile (12, 13) is position (120, 130). The
    // expected positions in the tests rest on this factor.
    eng::Vector3 TileToPosition(std::int32_t x, std::int32_t y) override {
        return {static_cast<float>(x * 10), static_cast<float>(y * 10), 0.0f};
    }
    void SnapViewTo(const eng::Vector3& at) override {
        calls.push_back(fmt::format("snap ({}, {})", at.x, at.y));
    }
    std::int32_t GetSelectedCharacterNumber() override { return selected; }

    // Adding an id a second time replaces the object found under it.
    eng::GameObject* Add(std::int32_t id, eng::Vector3 at) {
        eng::GameObject* object = eng::GameObject::Create(fmt::format("actor {}", id));
        object->transform()->set_localPosition(at);
        objects[id] = object;
        return object;
    }
    // The id must have been added, as the object is used without a null check.
    eng::Vector3 At(std::int32_t id) { return GetObject(id)->transform()->localPosition(); }

    std::map<std::int32_t, eng::GameObject*> objects;
    // Kept apart from the id map, so the player's object can be a different actor from the leader
    // at -1001.
    eng::GameObject* player = nullptr;
    // Grows over the whole test; tests clear it before the command whose calls they want to
    // compare.
    std::vector<std::string> calls;
    std::int32_t selected = 0;
};

// Map 7 has an event the party map event finds; no other does.
class GroupScripts : public game::IEventScriptProvider {
public:
    std::optional<std::string> GetScriptText(const std::string& name) override {
        // Recorded before the name is compared, so names that were not found are listed too.
        asked.push_back(name);
        if (name != "party_" + mapEvent)
            return std::nullopt;
        // The map's event does nothing but end, which lets a test tell whether it ran in place of
        // the calling script.
        return R"({"Instructions": [{"Command": "End", "ContextKind": 1}]})";
    }
    bool IsPrefixFlagSet() const override { return false; }
    game::CurrentFieldLocation GetCurrentLocation() override { return {currentMap, 0}; }
    std::string mapEvent;
    // The location the map view says the party stands on; 0 leaves it to the location state.
    std::int32_t currentMap = 0;
    std::vector<std::string> asked;
};

class SplitPartyTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        // Lifts the cap on a frame's delta far above the durations used here, so that a frame of
        // 0.3 s counts in full.
        eng::Time::set_maximumDeltaTime(10.0f);
        // The tables are copied, changed in three places and set again, so the other data prepared
        // by the base SetUp stays in force.
        game::EventCommandData tables = EventCommands::Data();
        // These are the indices of the script integers holding each group's map: group 0 uses 11,
        // group 1 uses 12 and group 2 uses 13.
        tables.IdTableB = {11, 12, 13};
        tables.PartyArrivalEvent = "party_arrival";
        // Must match the prefix that GroupScripts puts before mapEvent, or the party map event
        // would not be found.
        tables.PartyMapEventPrefix = "party_";
        EventCommands::SetData(tables);
        // Three groups of one: Ada leads formation 0, Brann 1, Cela 2.
        for (const std::int32_t number : {1, 2, 3}) {
            EventCommands::EnsureCharacterOwned(number);
            CharacterScriptHelper::JoinParty(number, -1, 1);
        }
        PartyFacade& party = PartyFacade::Instance();
        // All four places are emptied before the leader is put into place 0, so nothing a join may
        // have entered remains and each formation has exactly one member.
        for (std::int32_t group = 0; group < 3; ++group) {
            for (std::int32_t place = 0; place < 4; ++place)
                party.SetFormationEntry(group, place, 0, 1);
            party.SetFormationEntry(group, 0, EventCommands::ResolveIdOrThrow(group + 1), 1);
        }
        // Loaded after the formations are written, so the active party is group 0 with its new
        // leader.
        PartyFacade::Instance().LoadFormation(0);
        FieldLocationState::Instance().SetMapId(318);
        // The player's object and the leader's actor are the same object by default. The anchor
        // below differs from it only in z, 7 against 5, which lets a test see whose z was taken
        // over.
        field.player = field.Add(-1001, {100.0f, 200.0f, 5.0f});
        field.Add(0, {100.0f, 200.0f, 7.0f});
        for (std::int32_t group = 0; group < 3; ++group)
            field.Add(-1030 - group, {});
        manager->SetObjectProvider(&field);
        manager->SetScriptProvider(&scripts);
        manager->SetFieldHost(&fieldHost);
    }
    // The manager holds pointers to members of this fixture, so they are withdrawn before the base
    // class tears down and the members are destroyed.
    void TearDown() override {
        manager->SetFieldHost(nullptr);
        manager->ClearScriptProvider(&scripts);
        manager->ClearObjectProvider(&field);
        CommandProgramTest::TearDown();
    }
    static std::int32_t Shared(std::int32_t index) {
        return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, index);
    }
    static void SetShared(std::int32_t index, std::int32_t value) {
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, index, value);
    }
    // Runs one frame of the given length and answers whether the event is still running after it.
    bool Frame(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        return manager->IsRunning();
    }

    GroupField field;
    GroupScripts scripts;
    game::FieldEventHost fieldHost;
};

TEST_F(SplitPartyTest, ASplitPlacesItsProxiesAndPutsEveryGroupOnItsMap) {
    RunToEnd({"SplitPartiesA"});
    EXPECT_EQ(Error(), "");
    // Group 1 goes to tile (12, 13) and group 2 to tile (14, 13). Group 0 is the controlled one,
    // so its proxy is put out of the way at y -1000.
    EXPECT_EQ(field.calls,
              (std::vector<std::string>{"proxy -1031 (120, 130) 4 false", "proxy -1032 (140, 130) 4 false",
                                        "proxy -1030 (0, -1000) 0 false", "hide 0"}));
    EXPECT_EQ(Shared(4), 0);
    EXPECT_EQ(Shared(5), 3);
    // No map is given by the script provider, so the groups get the map id from the location state
    // set in SetUp.
    for (const std::int32_t index : {11, 12, 13})
        EXPECT_EQ(Shared(index), 318);

    // The two-group split also sets the third group's map, and hides group 0's proxy, not the anchor.
    field.calls.clear();
    RunToEnd({"SplitPartiesC"});
    EXPECT_EQ(Shared(5), 2);
    EXPECT_EQ(Shared(13), 497);
    EXPECT_EQ(field.calls.back(), "hide -1030");
}

TEST_F(SplitPartyTest, TheNextGroupOnThisMapTakesOverAtItsProxy) {
    RunToEnd({"SplitPartiesA"});
    // Drops the calls of the split, so that front and back below belong to the switch alone.
    field.calls.clear();
    RunToEnd({"SwitchToNextParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(listener.kind, 0);
    // Group 0 waits where its leader stood; group 1's formation is active and its leader stands at its proxy.
    EXPECT_EQ(field.calls.front(), "proxy -1030 (100, 200) 4 true");
    EXPECT_EQ(Shared(4), 1);
    EXPECT_EQ(game::UserDataManager::Instance().GetActiveFormationId(), 1);
    // The active party itself has changed, not only the group number: its first entry is now the
    // leader of formation 1.
    EXPECT_EQ(game::UserDataManager::Instance().GetPartyEntries()[0]->GetCharacterId(),
              EventCommands::ResolveIdOrThrow(2));
    // Leader and anchor both end on the proxy's place from the split, tile (12, 13), with the
    // proxy's z of 0.
    EXPECT_EQ(field.At(-1001), (eng::Vector3{120.0f, 130.0f, 0.0f}));
    EXPECT_EQ(field.At(0), (eng::Vector3{120.0f, 130.0f, 0.0f}));
    EXPECT_EQ(field.calls.back(), "snap (120, 130)");
    EXPECT_EQ(Shared(11), 318);

    // With two groups the switch from group 1 goes back to group 0.
    SetShared(5, 2);
    // From group 1 the next would be group 2, but a count of 2 allows only groups 0 and 1, so the
    // switch wraps round to 0.
    RunToEnd({"SwitchToNextParty"});
    EXPECT_EQ(Shared(4), 0);
    EXPECT_EQ(fieldHost.GetMapChangeRequest(), nullptr);
}

TEST_F(SplitPartyTest, TheNextGroupOnAnotherMapLoadsItsMapAndEndsTheEvent) {
    RunToEnd({"SplitPartiesA"});
    // Group 1 is now on map 2 while the party stands on 318, so it can't be reached by moving
    // actors.
    SetShared(12, 2);
    // The second command is there to show whether the script went on: had it run, integer 5 would
    // no longer be 3.
    RunToEnd({"SwitchToNextParty", "SplitPartiesB"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(listener.kind, 1) << "the end kind of a map change by id";
    ASSERT_NE(fieldHost.GetMapChangeRequest(), nullptr);
    EXPECT_EQ(fieldHost.GetMapChangeRequest()->GetMapId(), 2);
    EXPECT_EQ(Shared(4), 0) << "the group left stays the controlled one";
    EXPECT_EQ(Shared(5), 3) << "the script ended before the next split";
    // The event is left pending under the name set in the tables, to be started after the map
    // change.
    EXPECT_EQ(manager->GetPendingEvent(), "party_arrival");

    // An arrival still waiting: the next switch to another map is refused and stops the script.
    RunToEnd({"SwitchToNextParty"});
    EXPECT_NE(Error().find("party_arrival"), std::string::npos) << Error();
}

TEST_F(SplitPartyTest, TheGroupLeftWaitsWhereThePlayerStandsAndTheSwitchBackReturnsThere) {
    // As an event starts the player's own actor stands on the map and the leader's actor waits hidden far off
    // it; the first switch shows the next group's leader, whose place the switch back leaves its group at.
    field.player = field.Add(-1010, {40.0f, 50.0f, 5.0f});
    // A command that took the leader's actor for the player would now put the group at this far
    // place, which the check on the first proxy call would show.
    field.objects[-1001]->transform()->set_localPosition({20000.0f, 1000.0f, -1000.0f});
    field.objects[-1001]->SetActive(false);
    RunToEnd({"SplitPartiesC"});
    // Both groups are put on the map the party stands on, so that the switches happen in place
    // whatever maps the split wrote.
    SetShared(11, 318);
    SetShared(12, 318);
    field.calls.clear();
    RunToEnd({"SwitchToNextParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(field.calls.front(), "proxy -1030 (40, 50) 4 true");
    // In the two-group split group 1's proxy stands on tile (12, 6), hence (120, 60).
    EXPECT_EQ(field.At(-1001), (eng::Vector3{120.0f, 60.0f, 0.0f})) << "group 1's leader at its proxy";

    // The field only records that an actor is shown, so the test makes the leader's actor active
    // as a real field would. The second switch can then take its place instead of the player's.
    field.objects[-1001]->SetActive(true);
    RunToEnd({"SwitchToNextParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Shared(4), 0);
    EXPECT_EQ(field.At(-1031), (eng::Vector3{120.0f, 60.0f, 0.0f})) << "group 1 waits where its leader stood";
    // The z of 5 comes from the player's actor at the first switch: the proxy kept the full
    // position and handed it back.
    EXPECT_EQ(field.At(-1001), (eng::Vector3{40.0f, 50.0f, 5.0f})) << "group 0's leader back where it waited";
}

TEST_F(SplitPartyTest, TheMapViewsLocationDecidesWhetherTheNextGroupIsOnThisMap) {
    // The location state still names the map of the new game (318) after the party walked on to map 3: the
    // groups both on map 3 switch in place, and a group left on map 2 is reached by a map change.
    RunToEnd({"SplitPartiesA"});
    scripts.currentMap = 3;
    // Groups 0 and 1 now agree with the map view but not with the location state, which still says
    // 318.
    SetShared(11, 3);
    SetShared(12, 3);
    RunToEnd({"SwitchToNextParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Shared(4), 1);
    EXPECT_EQ(fieldHost.GetMapChangeRequest(), nullptr);

    // The party is now group 1 on map 3, and the next one, group 2, is on map 2.
    SetShared(13, 2);
    RunToEnd({"SwitchToNextParty"});
    EXPECT_EQ(Error(), "");
    ASSERT_NE(fieldHost.GetMapChangeRequest(), nullptr);
    EXPECT_EQ(fieldHost.GetMapChangeRequest()->GetMapId(), 2);
    EXPECT_EQ(Shared(12), 3) << "the group left is kept on the map it stands on";
}

TEST_F(SplitPartyTest, APreviewPansTheAnchorToTheProxyAndTheReturnPutsThePlayerBack) {
    RunToEnd({"SplitPartiesA"});
    // A value of -1 in map integer 0 means that no group is selected; otherwise it is the group's
    // number.
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 0, -1);
    RunToEnd({"PreviewSelectedParty"});
    EXPECT_EQ(game::UserDataManager::Instance().GetActiveFormationId(), 0)
        << "nothing selected, nothing changes";

    // The fractions tell truncation from rounding: truncated the target is (120, 131), rounded it
    // would be (121, 132).
    field.GetObject(-1031)->transform()->set_localPosition({120.7f, 131.9f, 0.0f});
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 0, 1);
    // Started without running to the end, so that the pan can be watched frame by frame.
    Start({"PreviewSelectedParty"});
    ASSERT_TRUE(Frame(0.01));
    const double start = eng::Time::timeAsDouble();
    const float anchorZ = field.At(0).z;
    // The preview loads the other group's formation at once but leaves integer 4 alone, which is
    // how the return knows which group to go back to.
    EXPECT_EQ(game::UserDataManager::Instance().GetActiveFormationId(), 1);
    EXPECT_EQ(Shared(4), 0);
    EXPECT_EQ(field.At(-1030), (eng::Vector3{100.0f, 200.0f, 5.0f}))
        << "the stand-in takes the player's place";
    // Steps of 0.3 s leave the pan running at 0.3, 0.6, 0.9 and 1.2 s and end it at 1.5, the first
    // step past 1.4. The assertion inside also keeps a pan that never ends from looping for ever.
    while (Frame(0.3)) {
        ASSERT_LT(eng::Time::timeAsDouble() - start, 1.4) << "still panning at or past 1.4 s";
        const eng::Vector3 at = field.At(0);
        // Strictly between start and target: the anchor has already left, and has not arrived
        // while the event still runs.
        EXPECT_GT(at.x, 100.0f);
        EXPECT_LT(at.x, 120.0f);
    }
    EXPECT_GE(eng::Time::timeAsDouble() - start, 1.4);
    EXPECT_EQ(field.At(0), (eng::Vector3{120.0f, 131.0f, anchorZ}))
        << "the truncated place, the anchor's own z";

    RunToEnd({"ReturnToCurrentParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(game::UserDataManager::Instance().GetActiveFormationId(), 0);
    EXPECT_EQ(field.At(-1001), (eng::Vector3{100.0f, 200.0f, 5.0f}));
    // The anchor takes over the player's whole position, so its z is now 5 and no longer the 7 it
    // began with.
    EXPECT_EQ(field.At(0), (eng::Vector3{100.0f, 200.0f, 5.0f}));
}

TEST_F(SplitPartyTest, ThePartyMapEventIsCalledByTheLowerCasedMapNameWhenTheMapHasIt) {
    RunToEnd({"SplitPartiesA"});
    const auto* map = game::RecordLookup::Find<game::MapRecord>(1);
    ASSERT_NE(map, nullptr);
    SetShared(11, 1);
    std::string lower = map->GetNameKey();
    // The cast to unsigned char is needed because tolower is undefined for negative character
    // values.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The split serves as a marker: if the script goes on, it sets integer 13 to 19.
    RunToEnd({"RunPartyMapEvent", "SplitPartiesB"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(scripts.asked, std::vector<std::string>{"party_" + lower});
    EXPECT_EQ(Shared(13), 19) << "no event there: the script went on";

    scripts.mapEvent = lower;
    scripts.asked.clear();
    // This split would set integer 13 to 497, as the first test shows, so a value still at 19
    // means it was not reached.
    RunToEnd({"RunPartyMapEvent", "SplitPartiesC"});
    EXPECT_EQ(Shared(13), 19) << "the map's event replaced the script";
}

TEST_F(SplitPartyTest, BadGroupsAndMissingActorsStopTheScriptNamingThem) {
    // The group after 3 is 4, which the count of 5 allows but the three-entry tables don't cover.
    SetShared(4, 3);
    SetShared(5, 5);
    RunToEnd({"SwitchToNextParty"});
    EXPECT_NE(Error().find("group 4"), std::string::npos) << Error();
    SetShared(4, 0);
    // Group 1 is now a valid next group, but its proxy is gone, so the error must name the actor.
    field.objects.erase(-1031);
    RunToEnd({"SwitchToNextPartyOnMap"});
    EXPECT_NE(Error().find("-1031"), std::string::npos) << Error();
    // The map view gives 0 as well, so neither source knows a map for the switch to compare with.
    FieldLocationState::Instance().SetMapId(0);
    RunToEnd({"SwitchToNextParty"});
    EXPECT_NE(Error().find("no map id"), std::string::npos) << Error();
}

TEST_F(SplitPartyTest, TheSelectedCharactersGroupProxyIsBound) {
    SetShared(5, 3);
    // Character 3 leads group 2, whose proxy is -1030 - 2 = -1032.
    field.selected = 3;
    // The script is run without its own locals, so one is supplied here to receive the selected
    // character's number.
    ScriptVariables::Instance().SetLocals(std::make_shared<ScriptVariables::IntArray>(1, 0),
                                          std::make_shared<ScriptVariables::NameArray>(1, "picked"));
    RunToEnd({"ClearBindList", "BindSelectedCharacterParty"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(EventCommands::State().PendingIdList, std::vector<std::int32_t>{-1032});
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, 0), 3);
    EXPECT_TRUE(static_cast<bool>(game::EventHookHolder::Current().PendingAction));
    // Character 9 is in no group. The list is not cleared before this run, so it must still hold
    // the earlier proxy.
    field.selected = 9;
    RunToEnd({"BindSelectedCharacterParty"});
    EXPECT_EQ(EventCommands::State().PendingIdList, std::vector<std::int32_t>{-1032}) << "no match keeps it";
}

}  // namespace
}  // namespace membership_test
