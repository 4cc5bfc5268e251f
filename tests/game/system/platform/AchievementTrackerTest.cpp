/*
 * Tests the achievement tracker in three settings: records added by hand and raised through
 * Report, records loaded from a master table with values from the platform, and checks that
 * measure a fake game state. A report carries a kind, an amount, a parameter and whether to add;
 * it reaches the records that match kind and parameter, and with a platform running it also sends
 * the progress there. CheckAll measures the state source and raises the same records by the rule
 * of their kind. Report is static and is not told which tracker to use, so a tracker component has
 * to exist first, and the case table replaces it between cases.
 */
#include "game/system/platform/AchievementTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/store/FakeStore.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ProgressListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/platform/PlatformService.h"
#include "support/EngineTest.h"

namespace {

using eng::FakeStore;
using game::AchievementRecord;
using game::AchievementStateSource;
using game::AchievementTracker;

// A running platform stand-in, booted as start-up boots it.
game::PlatformService& RunningPlatform() {
    // The store is made available before Boot, so the service starts with a store present.
    FakeStore::Current().SetAvailable(true);
    auto* service = eng::GameObject::Create("Platform")->AddComponent<game::PlatformService>();
    service->Boot();
    return *service;
}

// Lists ids 4 and 6 as the foes whose defeat counts; the battle result test registers it halfway
// through.
class Kind27Ids final : public game::ProgressListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> ListH() const override { return {4, 6}; }
};

class AchievementTrackerTest : public EngineTest {
protected:
    // A record is written as name, kind, progress, goal and parameter. The first two differ only
    // in the parameter and the third in the kind, so one report tests both filters.
    AchievementTrackerTest() {
        tracker = eng::GameObject::Create("Tracker")->AddComponent<AchievementTracker>();
        tracker->AddRecord({"gold", 2, 0, 100, 0});
        tracker->AddRecord({"gold_elsewhere", 2, 0, 100, 5});
        tracker->AddRecord({"battles", 3, 0, 10, 0});
    }
    std::int32_t Progress(std::size_t index) const { return tracker->Records()[index].progress; }

    AchievementTracker* tracker = nullptr;
};

TEST_F(AchievementTrackerTest, ProgressRisesByReportsOfItsKindAndParameterAndNeverFalls) {
    // Two added reports of 50 make 50 and then 100, which meets the goal exactly: reaching it is
    // enough.
    AchievementTracker::Report(2, 50, 0, true);
    EXPECT_FALSE(tracker->Records()[0].IsAchieved());
    AchievementTracker::Report(2, 50, 0, true);
    EXPECT_EQ(Progress(0), 100);
    EXPECT_TRUE(tracker->Records()[0].IsAchieved());
    EXPECT_EQ(Progress(1), 0) << "another parameter";
    EXPECT_EQ(Progress(2), 0) << "another kind";

    // Without adding, the amount is taken as a total and kept only if it is higher, so 30 does not
    // replace 100.
    AchievementTracker::Report(2, 30, 0, false);
    EXPECT_EQ(Progress(0), 100) << "a lower value without adding";
    AchievementTracker::Report(2, -40, 0, true);
    EXPECT_EQ(Progress(0), 100) << "a negative amount";
    // The first report sets the total to 4 and the second adds 3, which gives 7.
    AchievementTracker::Report(3, 4, 0, false);
    AchievementTracker::Report(3, 3, 0, true);
    EXPECT_EQ(Progress(2), 7);
}

// The report that reaches a record's goal writes one line naming it; later reports of an achieved record
// write none.
TEST_F(AchievementTrackerTest, TheReportThatReachesTheGoalWritesOneLine) {
    // The line goes out at the General level, so that level is switched on before the reports.
    game::Log::Instance().SetEnabled(game::LogLevel::General, true);
    // The line carries the real total, 60 + 60 = 120, not one cut down to the goal of 100.
    const char* const line = "[General] AchievementTracker: 'gold' achieved (kind 2, progress 120 of 100)";
    AchievementTracker::Report(2, 60, 0, true);
    EXPECT_EQ(console().Count(eng::LogType::Error, "AchievementTracker: 'gold' achieved"), 0u);
    AchievementTracker::Report(2, 60, 0, true);
    AchievementTracker::Report(2, 10, 0, true);
    EXPECT_EQ(console().Count(eng::LogType::Error, line), 1u);
    // The wider search text makes sure that no other record wrote such a line either.
    EXPECT_EQ(console().Count(eng::LogType::Error, "achieved"), 1u);
}

// A won battle's result reaches the kind-27 records of the ids the hub lists, once per foe entry holding the
// id; party entries and ids nobody lists change nothing, and without the hook's list nothing is checked.
TEST_F(AchievementTrackerTest, ABattleResultRaisesTheKind27RecordsOfTheListedFoes) {
    // These three records follow the three of the fixture, so they sit at places 3, 4 and 5. Their
    // parameter is the foe id.
    tracker->AddRecord({"beetle", 27, 0, 2, 4});
    tracker->AddRecord({"warden", 27, 0, 1, 6});
    tracker->AddRecord({"rat", 27, 0, 1, 1});
    game::BattleResultRecord result;
    // The flag of an entry is true for a foe. Id 4 appears on two foes, id 6 only on a party
    // entry, and id 1 on a foe that the provider does not list.
    result.entries = {{true, {4}}, {false, {6}}, {true, {1}}, {true, {4}}};
    AchievementTracker::RecordBattleResult(result);
    EXPECT_EQ(Progress(3), 0) << "no ids listed without a provider";

    game::ServiceHub::Instance().SetProvider(game::HubSlot::SystemHookD, std::make_shared<Kind27Ids>());
    AchievementTracker::RecordBattleResult(result);
    // Each entry reports a total of 1 without adding, so the second one changes nothing and the
    // goal of 2 stays out of reach in one battle.
    EXPECT_EQ(Progress(3), 1) << "two beetle entries report 1 twice, not added";
    EXPECT_EQ(Progress(4), 0) << "the warden's id sits on a party entry";
    EXPECT_EQ(Progress(5), 0) << "the rat is not listed";
    EXPECT_TRUE(tracker->Records()[4].progress == 0 && !tracker->Records()[4].IsAchieved());
}

// On the platform stand-in: every report sends the progress as a statistic, also when it did not change, and
// sets the achievement on every report while the record stays achieved.
TEST_F(AchievementTrackerTest, EveryReportSendsTheStatisticAndAnAchievedRecordUnlocks) {
    RunningPlatform();
    FakeStore& store = FakeStore::Current();
    // The store has to know the statistic and the achievement by the record's name before anything
    // is reported to them.
    store.DefineStat("gold", 0);
    store.DefineAchievement("gold");
    // Drops the calls made so far, so the counts at the end belong to the three reports.
    store.ClearCalls();
    AchievementTracker::Report(2, 50, 0, true);
    EXPECT_EQ(store.StatValue("gold"), 50);
    EXPECT_EQ(store.AchievementValue("gold"), false);
    AchievementTracker::Report(2, 50, 0, true);
    EXPECT_EQ(store.AchievementValue("gold"), true) << "unlocked on the second report";
    AchievementTracker::Report(2, 10, 0, false);
    EXPECT_EQ(Progress(0), 100);
    // The reports leave the progress at 50, 100 and 100: three statistics, and two achievement
    // calls because the first report came before the goal.
    EXPECT_EQ(store.CallCount("SetStat"), 3u) << "a lower value still sends the statistic";
    EXPECT_EQ(store.CallCount("SetAchievement"), 2u);
}

TEST_F(AchievementTrackerTest, StatValueAsksThePlatformForTheFirstMatchingName) {
    EXPECT_EQ(tracker->GetStatValue(2, 0), 0) << "no platform";
    RunningPlatform();
    FakeStore::Current().DefineStat("gold", 17);
    // Kind 2 and parameter 0 lead to the record named gold, whose name is then used to ask the
    // platform.
    EXPECT_EQ(tracker->GetStatValue(2, 0), 17);
    EXPECT_EQ(tracker->GetStatValue(2, 9), 0) << "no record: the platform rejects the empty name";
}

// The achievement table: only row set 1 is tracked, rows of one name share the platform value at load, a
// name the platform does not know stays at 0, and ResetAll leaves the records in memory alone.
class AchievementTableTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The table must be written before LoadAll reads it. In the columns, int01 is the kind,
        // int02 the goal, int03 the parameter, text0 the name and int04 the row set.
        WriteTable("table88",
                   "id,int01,int02,int03,text0,int04\n"
                   "1,2,100,0,shared,1\n"
                   "2,3,100,0,shared,1\n"
                   "3,2,5,0,elsewhere,2\n"
                   "4,1,1,10,unknown,1\n"
                   "5,9,0,0,complete,1\n");
        ASSERT_TRUE(LoadAll());
        // Initialize is left to the tests, so each can decide first whether a platform is running.
        tracker = eng::GameObject::Create("Tracker")->AddComponent<AchievementTracker>();
    }
    AchievementTracker* tracker = nullptr;
};

TEST_F(AchievementTableTest, InitializeTracksRowSetOneAndTakesThePlatformValues) {
    RunningPlatform();
    FakeStore::Current().DefineStat("shared", 40);
    FakeStore::Current().DefineAchievement("complete", true);
    // The platform and its values have to be there before this call, because the records take
    // their progress from them here.
    tracker->Initialize();
    const std::vector<AchievementRecord>& records = tracker->Records();
    // Ids 1, 2, 4 and 5 remain, so places 2 and 3 hold the rows unknown and complete.
    ASSERT_EQ(records.size(), 4u) << "the row of set 2 is left out";
    EXPECT_EQ(records[0].name, "shared");
    EXPECT_EQ(records[0].kind, 2);
    EXPECT_EQ(records[0].goal, 100);
    EXPECT_EQ(records[2].parameter, 10);
    EXPECT_EQ(records[0].progress, 40);
    EXPECT_EQ(records[1].progress, 40) << "both rows of the name";
    EXPECT_EQ(records[2].progress, 0) << "a name the platform does not know";
    // The kind 9 row takes its value from the achievement and not from a statistic: unlocked
    // becomes 1.
    EXPECT_EQ(records[3].progress, 1) << "an achievement's state";
    // Names come in the order of first appearance, and shared is listed once for its two rows.
    EXPECT_EQ(tracker->GetDistinctNames(), (std::vector<std::string>{"shared", "unknown", "complete"}));

    EXPECT_TRUE(tracker->ResetAll());
    EXPECT_EQ(tracker->Records()[0].progress, 40) << "memory untouched until the next Initialize";
    tracker->Initialize();
    EXPECT_EQ(tracker->Records().size(), 4u) << "rebuilt, not appended";
}

TEST_F(AchievementTableTest, WithoutAPlatformTheRecordsLoadAtZero) {
    tracker->Initialize();
    ASSERT_EQ(tracker->Records().size(), 4u);
    EXPECT_EQ(tracker->Records()[0].progress, 0);
    // Both calls answer false without a platform, which tells the caller that nothing was reset or
    // stored.
    EXPECT_FALSE(tracker->ResetAll());
    EXPECT_FALSE(tracker->Store());
}

// A game state the checks read, written by each case; every call is noted for the order test.
class FakeState final : public AchievementStateSource {
public:
    // A block of 1024 flags makes 1024 the first parameter outside it, which one of the kind 1
    // cases uses.
    std::vector<bool> flags = std::vector<bool>(1024, false);
    std::vector<Character> available;
    std::vector<Character> all;
    std::vector<std::int32_t> listA, listB, known, items;
    std::int32_t money = 0, flagsA = 0, flagsB = 0, groups = 0;
    std::map<std::int32_t, std::int32_t> thresholds;
    std::vector<MarkRow> marks;
    std::vector<std::int32_t> systemMarks;
    std::vector<std::int32_t> rows19;
    std::vector<KindRow> rows20;
    mutable std::vector<std::string> calls;

    // The comma operator notes the call first and then returns the value; the other getters here
    // are written the same way.
    std::vector<bool> FlagBlock() const override { return Note("FlagBlock"), flags; }
    std::vector<Character> Characters(bool includeInactive) const override {
        // Two different notes, so the order test can tell a check of the available characters from
        // one of all characters.
        Note(includeInactive ? "AllCharacters" : "Characters");
        return includeInactive ? all : available;
    }
    std::vector<std::int32_t> IntListA() const override { return Note("IntListA"), listA; }
    std::vector<std::int32_t> IntListB() const override { return Note("IntListB"), listB; }
    std::vector<std::int32_t> KnownAbilityIds() const override { return Note("Known"), known; }
    std::vector<std::int32_t> OwnedItemIds() const override { return Note("Items"), items; }
    std::int32_t MoneyEarnedTotal() const override { return Note("Money"), money; }
    // A kind without an entry answers 0, which the cases use as "no threshold".
    std::int32_t Threshold(std::int32_t kind) const override {
        Note("Threshold" + std::to_string(kind));
        const auto it = thresholds.find(kind);
        return it == thresholds.end() ? 0 : it->second;
    }
    // The curve value is the amount itself, so the cases read directly.
    std::int32_t ResolveValue(std::int32_t, std::int32_t amount, std::int32_t) const override {
        // Leaves no note, so the order test does not see calls to it.
        return amount;
    }
    std::int32_t CountFlagsA() const override { return Note("FlagsA"), flagsA; }
    std::int32_t CountFlagsB() const override { return Note("FlagsB"), flagsB; }
    bool AllFlagged(const std::vector<std::int32_t>&) const override { return Note("AllFlagged"), true; }
    std::int32_t CountFlaggedGroups() const override { return Note("Groups"), groups; }
    std::vector<MarkRow> MarkRows() const override { return Note("Marks"), marks; }
    // Leaves no note either; the index counts as marked when it is in systemMarks.
    bool IsSystemMarked(std::int32_t index) const override {
        return std::find(systemMarks.begin(), systemMarks.end(), index) != systemMarks.end();
    }
    std::vector<std::int32_t> Kind19RowIds() const override { return Note("Rows19"), rows19; }
    std::vector<KindRow> Kind20Rows() const override { return Note("Rows20"), rows20; }

private:
    // Const so that the const getters can call it, which is why the list of calls is mutable.
    void Note(const std::string& call) const { calls.push_back(call); }
};

// The ids here belong to the cases below: flags 3 and 4 for kind 21, items 7 and 8 for kind 22,
// abilities 30 and 31 for kind 15, and the learned ids of character 2 for kind 24. Changing a list
// changes what those cases expect.
class TrackerLists final : public game::ProgressListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> ListI() const override { return {3, 4, 5}; }
    std::vector<std::int32_t> ListE() const override { return {3, 4}; }
    std::vector<std::int32_t> ListG() const override { return {7, 8}; }
    std::vector<std::int32_t> ListC() const override { return {30, 31}; }
    // The list depends on the character id; anyone but character 2 gets an empty one.
    std::vector<std::int32_t> ListF(std::int32_t id) const override {
        return id == 2 ? std::vector<std::int32_t>{40, 41, 42} : std::vector<std::int32_t>{};
    }
    std::vector<bool> ListA() const override { return {false, true}; }
};

class AchievementCheckTest : public EngineTest {
protected:
    AchievementCheckTest() {
        tracker = eng::GameObject::Create("Tracker")->AddComponent<AchievementTracker>();
        state = std::make_shared<FakeState>();
        tracker->SetStateSource(state);
    }
    // The progress after one CheckAll of a tracker holding only the record.
    std::int32_t ProgressAfterCheck(const AchievementRecord& record) {
        // The record goes in last and is read back with back(), so it is found whatever the
        // tracker held before.
        tracker->AddRecord(record);
        tracker->CheckAll();
        return tracker->Records().back().progress;
    }
    // Fills in the id and the value that kind 6 compares with the goal; counters and entries are
    // left for the case to set.
    static AchievementStateSource::Character Member(std::int32_t id, std::int32_t linkedValue) {
        AchievementStateSource::Character character;
        character.characterId = id;
        character.linkedValue = linkedValue;
        return character;
    }

    AchievementTracker* tracker = nullptr;
    std::shared_ptr<FakeState> state;
};

TEST_F(AchievementCheckTest, EachKindMeasuresItsStateAndReportsAsItsRuleSays) {
    // Registered once for all cases, because the hub is separate from the tracker that the loop
    // replaces.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::SystemHookD, std::make_shared<TrackerLists>());
    struct Case {
        const char* what;
        AchievementRecord record;
        std::function<void(FakeState&)> setUp;
        std::int32_t progress;
    };
    const std::vector<Case> cases = {
        {"kind 1: the flag at the parameter",
         {"a", 1, 0, 1, 12},
         [](FakeState& s) { s.flags[12] = true; },
         1},
        {"kind 1: a parameter outside the block",
         {"a", 1, 0, 1, 1024},
         [](FakeState& s) { s.flags.assign(1024, true); },
         0},
        {"kind 1: a negative parameter",
         {"a", 1, 0, 1, -1},
         [](FakeState& s) { s.flags.assign(1024, true); },
         0},
        {"kind 6: parameter 0 and nobody available", {"a", 6, 0, 20, 0}, [](FakeState&) {}, 20},
        {"kind 6: parameter 0 and one below the goal",
         {"a", 6, 0, 20, 0},
         [](FakeState& s) {
             // Parameter 0 asks for everyone: 25 passes but 19 misses the goal of 20. With nobody
             // available the same rule holds at once, as the case before shows.
             s.available = {Member(1, 25), Member(2, 19)};
         },
         0},
        {"kind 6: the named character reaches it",
         {"a", 6, 0, 20, 2},
         [](FakeState& s) {
             // Parameter 2 looks at character 2 alone, so the 5 of the other one does not matter.
             // The progress becomes the goal of 20, not the measured 21.
             s.available = {Member(1, 5), Member(2, 21)};
         },
         20},
        {"kind 4: the count of flagged groups", {"a", 4, 0, 2, 0}, [](FakeState& s) { s.groups = 3; }, 3},
        {"kind 4: below the goal", {"a", 4, 0, 4, 0}, [](FakeState& s) { s.groups = 3; }, 0},
        {"kind 5: no counted mark rows",
         {"a", 5, 0, 1, 0},
         [](FakeState& s) {
             // A row counts only when its second number is 1, so neither of these does, and a rule
             // with nothing to check holds.
             s.marks = {{0, 0}, {2, 3}};
         },
         1},
        {"kind 5: an unmarked counted row",
         {"a", 5, 0, 1, 0},
         [](FakeState& s) {
             // This row counts and its index 0 is not among the system marks, so the rule fails.
             s.marks = {{0, 1}};
         },
         0},
        {"kind 5: the unmarked row is excluded",
         {"a", 5, 0, 1, 0},
         [](FakeState& s) {
             // Row 1 counts and is not marked, yet the check passes because that index is exempt;
             // row 4 counts and is marked.
             s.marks = {{1, 1}, {4, 1}}, s.systemMarks = {4};
         },
         1},
        {"kind 10: no threshold never reports",
         {"a", 10, 0, 0, 0},
         [](FakeState& s) {
             // No threshold is set, so it is 0 and nothing is reported, although the list has
             // entries. Kind 11 treats the same 0 the other way and reports.
             s.listB = {1, 2};
         },
         0},
        {"kind 10: the list reaches the threshold",
         {"a", 10, 0, 9, 0},
         [](FakeState& s) {
             // The list is measured against the threshold of 2 and not against the goal of 9.
             // Success is reported as 1, so the record itself is not achieved here.
             s.thresholds[10] = 2, s.listB = {1, 2};
         },
         1},
        {"kind 11: no threshold reports on every run", {"a", 11, 0, 1, 0}, [](FakeState&) {}, 1},
        {"kind 13: keys 0 to 7 only",
         {"a", 13, 0, 1, 0},
         [](FakeState& s) {
             s.thresholds[13] = 50;
             auto member = Member(1, 0);
             // Keys 8 and -1 hold more than 50 but lie outside the range, and key 7 is one short.
             member.counters = {{8, 99}, {-1, 99}, {7, 49}};
             s.available = {member};
         },
         0},
        {"kind 13: key 7 reaches it",
         {"a", 13, 0, 1, 0},
         [](FakeState& s) {
             s.thresholds[13] = 50;
             auto member = Member(1, 0);
             member.counters = {{7, 50}};
             // One character who reaches the threshold is enough; the first one has no counters at
             // all.
             s.available = {Member(2, 0), member};
         },
         1},
        {"kind 14: a learn value reaches the threshold",
         {"a", 14, 0, 1, 0},
         [](FakeState& s) {
             s.thresholds[14] = 3;
             auto member = Member(1, 0);
             // The second number of an entry is the value: 1 falls short of the threshold of 3,
             // and 3 meets it.
             member.learnEntries = {{5, 1}, {6, 3}};
             s.available = {member};
         },
         1},
        {"kind 15: every listed ability known",
         {"a", 15, 0, 1, 0},
         [](FakeState& s) {
             // Both 30 and 31 are there; their order and the extra id 2 make no difference.
             s.known = {31, 2, 30};
         },
         1},
        {"kind 15: one missing", {"a", 15, 0, 1, 0}, [](FakeState& s) { s.known = {31}; }, 0},
        {"kind 17: a job value reaches the goal",
         {"a", 17, 0, 4, 0},
         [](FakeState& s) {
             auto member = Member(1, 0);
             // The second number is compared with the goal of 4, and one job that reaches it is
             // enough.
             member.jobEntries = {{1, 2}, {2, 4}};
             s.available = {member};
         },
         4},
        {"kind 18: money earned as a count", {"a", 18, 0, 100, 0}, [](FakeState& s) { s.money = 140; }, 140},
        {"kind 19: no provider counts no row",
         {"a", 19, 0, 1, 0},
         [](FakeState& s) {
             s.rows19 = {1, 2};
         },
         0},
        {"kind 21: every listed flag set",
         {"a", 21, 0, 1, 0},
         [](FakeState& s) { s.flags[3] = s.flags[4] = true; },
         1},
        {"kind 22: an item missing",
         {"a", 22, 0, 1, 0},
         [](FakeState& s) {
             // Items 7 and 8 are asked for, and owning 9 does not make up for the missing 8.
             s.items = {7, 9};
         },
         0},
        {"kind 22: every item owned",
         {"a", 22, 0, 1, 0},
         [](FakeState& s) {
             s.items = {8, 7};
         },
         1},
        {"kind 23: 86 is not counted",
         {"a", 23, 0, 2, 0},
         [](FakeState& s) {
             // Dropping both entries of 86 leaves two, which is exactly the goal.
             s.listA = {86, 1, 86, 2};
         },
         2},
        {"kind 23: below the goal without the 86s",
         {"a", 23, 0, 3, 0},
         [](FakeState& s) {
             // Three entries, of which two count. A count below the goal is not reported, so the
             // progress stays at 0 and does not become 2.
             s.listA = {86, 1, 2};
         },
         0},
        {"kind 24: learned ids with value 0",
         {"a", 24, 0, 2, 2},
         [](FakeState& s) {
             auto member = Member(2, 0);
             // Ids 40 and 42 have the value 0 and count, 41 does not, which gives 2. The character
             // is looked up among all characters, not only the available ones.
             member.learnEntries = {{40, 0}, {41, 1}, {42, 0}};
             s.all = {member};
         },
         2},
        {"kind 24: the character is not there", {"a", 24, 0, 0, 3}, [](FakeState&) {}, 0},
        {"kind 26: the count of set flags", {"a", 26, 0, 1, 0}, [](FakeState& s) { s.flags[4] = true; }, 1},
        {"kind 28: several flagged ids report once",
         {"a", 28, 0, 1, 0},
         [](FakeState& s) { s.flags[3] = s.flags[5] = true; },
         1},
    };
    for (const Case& c : cases) {
        // Puts the name of the case into a failure message, since all cases fail on the same line.
        SCOPED_TRACE(c.what);
        // A tracker of its own: reports reach every record of a kind and parameter.
        eng::Object::DestroyImmediate(tracker->gameObject());
        // The old pointer is no longer usable after the destruction above, so it is replaced
        // before anything touches the tracker.
        tracker = eng::GameObject::Create("Tracker")->AddComponent<AchievementTracker>();
        state = std::make_shared<FakeState>();
        c.setUp(*state);
        tracker->SetStateSource(state);
        EXPECT_EQ(ProgressAfterCheck(c.record), c.progress);
    }
}

TEST_F(AchievementCheckTest, ChecksRunInTheFixedOrderOfKinds) {
    // The records are added from the highest kind down, so the expected order cannot come from the
    // order of the records.
    for (const std::int32_t kind :
         {28, 26, 24, 23, 22, 21, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 8, 6, 5, 4, 1})
        tracker->AddRecord({"r", kind, 0, 1, 0});
    tracker->CheckAll();
    // Kind 1 comes first, then 6 and then 4. Threshold10 is not followed by IntListB because a
    // threshold of 0 ends that check early. Known and Items are missing because no provider is set
    // here to list ids for kinds 15 and 22.
    EXPECT_EQ(state->calls,
              (std::vector<std::string>{"FlagBlock", "Characters", "Groups", "FlagsA", "Threshold11",
                                        "FlagsB", "Marks", "Threshold10", "Characters", "Threshold13",
                                        "Characters", "Threshold14", "Characters", "Money", "AllCharacters",
                                        "Rows19", "IntListA", "AllCharacters"}));
}

TEST_F(AchievementCheckTest, TheAllCompleteRecordUnlocksOnceEveryOtherOneIsAchieved) {
    RunningPlatform();
    FakeStore& store = FakeStore::Current();
    store.DefineAchievement("complete");
    // The record has a goal of 0 itself, so what holds the unlock back is the money record.
    tracker->AddRecord({"complete", AchievementTracker::kAllCompleteKind, 0, 0, 0});
    tracker->AddRecord({"money", 18, 0, 100, 0});
    state->money = 99;
    tracker->CheckAll();
    EXPECT_EQ(store.AchievementValue("complete"), false);
    state->money = 100;
    // One run has to both raise the money record to its goal and see it as achieved, so the
    // all-complete rule must be judged after the other checks.
    tracker->CheckAll();
    EXPECT_EQ(store.AchievementValue("complete"), true);
    EXPECT_TRUE(tracker->Store());
}

TEST_F(AchievementCheckTest, WithOnlyTheAllCompleteRecordTheRuleHoldsAtOnce) {
    RunningPlatform();
    FakeStore::Current().DefineAchievement("complete");
    tracker->AddRecord({"complete", AchievementTracker::kAllCompleteKind, 0, 0, 0});
    // Without a state source the measuring checks are skipped with one warning, but the
    // all-complete rule still runs, as it needs only the records.
    tracker->SetStateSource(nullptr);
    tracker->CheckAll();
    EXPECT_EQ(FakeStore::Current().AchievementValue("complete"), true);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no game state to check"), 1u);
}

// Kind 20 runs on its own: rows with int 3 = 9 whose id is a known ability, its count in the log.
TEST_F(AchievementCheckTest, TheFlaggedRowsCheckCountsKnownRowsOfKindNine) {
    game::Log::Instance().SetEnabled(game::LogLevel::General, true);
    tracker->AddRecord({"rows", 20, 0, 2, 0});
    // Rows 1 and 4 count. Row 2 has the right number but is not a known ability, and row 3 is
    // known but carries 8, so the result is 2.
    state->rows20 = {{1, 9}, {2, 9}, {3, 8}, {4, 9}};
    state->known = {1, 3, 4};
    tracker->CheckAll();
    EXPECT_EQ(tracker->Records()[0].progress, 0) << "not run by CheckAll";
    // This check has its own entry point, and a caller who wants kind 20 measured must call it
    // besides CheckAll.
    tracker->CheckFlaggedRows();
    EXPECT_EQ(tracker->Records()[0].progress, 2);
    EXPECT_EQ(console().Count(eng::LogType::Error, "[General] AchievementTracker: 2 flagged kind-20 rows"),
              1u);
}

}  // namespace
