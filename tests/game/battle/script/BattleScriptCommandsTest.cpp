/*
 * Checks the battle script commands by running them against a small roster and reading back what
 * they leave in the action queue, the foes' script values, the timer slots and the console. Most
 * tests follow one path: put foes in the roster, set the script values that gate a command, run
 * it, then compare the priority line entry by entry, order included. The battle, the event state
 * and the queue outlive a single command call, so a test that runs a command twice resets the
 * queue in between. The last test needs no battle and inspects the command table itself.
 */
#include "game/battle/script/BattleScriptCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::BattleScriptCommands;

using master_test::PutRecord;

// One queued action as the tests read it: its command, actor and first target.
struct Queued {
    std::int32_t command = 0;
    const game::BattleUnit* actor = nullptr;
    const game::BattleUnit* target = nullptr;
    // Compares the units by address, so two foes of the same monster id still count as different
    // actors or targets.
    bool operator==(const Queued&) const = default;
};

// The sample party in battle with foes of the monster ids a test names (no formation), and the command
// records the commands force (kind 1, so the action kind decides the line).
class BattleScriptCommandsTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // A forced command needs its record to be present: queueing an id without one throws, as
        // the test with 4711 shows. A test that expects a new command id must add it here.
        for (int id : {1056, 733, 1155, 1163, 140, 330})
            PutRecord<game::AbilityRecord>({{0, id}, {4, 1}});
        for (int id : {296, 281, 267, 56, 100})
            PutRecord<game::EnemyRecord>({{0, id}});
        // Emptied first so that the roster holds just the party, and a test meets no foes but
        // those it adds through Foe.
        Battle().GetRoster().Clear();
        for (const auto& member : party)
            Battle().GetRoster().AddPartyUnit(member.get());
    }

    // Builds a foe with 50 of 50 HP and puts it last in the roster. The id must be among the enemy
    // records made in SetUp. The roster gets a bare pointer while foes keeps ownership, and since
    // foes holds unique pointers, the returned reference stays valid when later calls make the
    // vector grow.
    game::BattleUnit& Foe(int monsterId) {
        const game::EnemyRecord* record = data->Get<game::EnemyRecord>(monsterId);
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 50);
        status->SetCurrentHp(50);
        auto unit = std::make_unique<game::EnemyBattleUnit>(record, std::move(status));
        // Slots count from 1: with two foes already held, the new one gets slot 3.
        unit->SetSlotIndex(static_cast<int>(foes.size()) + 1);
        Battle().GetRoster().AddEnemyUnit(unit.get());
        foes.push_back(std::move(unit));
        return *foes.back();
    }

    static int Value(const game::BattleUnit& unit, int index) {
        return unit.GetParameters()->GetScriptValue(index);
    }

    // Flattens the priority line, front first, into comparable entries. Each action must hold at
    // least one command, because front is read unchecked; an action without targets is given a
    // null target instead.
    std::vector<Queued> Priority() {
        std::vector<Queued> queued;
        for (const auto& action : Battle().GetActionQueue().GetPriorityQueue())
            queued.push_back({action->commands->front()->GetInt(0), action->actor,
                              action->targets.empty() ? nullptr : action->targets.front()});
        return queued;
    }

    game::EventScriptContext context;
};

// Value 9 must be exactly 1 to trigger. The foe between the two flagged ones holds 2, so it shows
// both that other non-zero values don't count and that they are left as they were.
TEST_F(BattleScriptCommandsTest, FollowUpTriggerQueuesThreeActionsPerFlaggedFoeInTheirOrder) {
    game::BattleUnit& first = Foe(296);
    game::BattleUnit& unflagged = Foe(296);
    game::BattleUnit& second = Foe(296);
    BattleScriptCommands::SetEnemyScriptValue(first, 9, 1);
    BattleScriptCommands::SetEnemyScriptValue(second, 9, 1);
    BattleScriptCommands::SetEnemyScriptValue(unflagged, 9, 2);

    EXPECT_EQ(BattleScriptCommands::RunFollowUpTrigger(context), 0);
    // The actions come grouped by foe in roster order, not by command: all three for the first
    // foe, then all three for the second.
    EXPECT_EQ(Priority(), (std::vector<Queued>{{1056, &first, &first},
                                               {733, &first, &first},
                                               {1155, &first, &first},
                                               {1056, &second, &second},
                                               {733, &second, &second},
                                               {1155, &second, &second}}));
    EXPECT_TRUE(Battle().GetActionQueue().GetNormalQueue().empty());
    // The trigger is spent by the run; a second run would need value 9 set again.
    EXPECT_EQ(Value(first, 9), 0);
    EXPECT_EQ(Value(second, 9), 0);
    EXPECT_EQ(Value(unflagged, 9), 2);
}

TEST_F(BattleScriptCommandsTest, SweepAttackUsesTheLastQualifyingFoeAndSparesDisabledMembers) {
    // Two foes qualify with value 7 at 0, and the third is ruled out by its 1. The expected actor
    // is therefore the second: last among those that qualify, not last in the roster.
    Foe(281);
    game::BattleUnit& later = Foe(281);
    game::BattleUnit& spent = Foe(281);
    BattleScriptCommands::SetEnemyScriptValue(spent, 7, 1);

    BattleScriptCommands::RunSweepAttack(context);
    // One action on the foe itself comes first, then one separate action per party member in party
    // order, rather than a single action with many targets.
    std::vector<Queued> expected{{1163, &later, &later}};
    for (const auto& member : party)
        expected.push_back({140, &later, member.get()});
    EXPECT_EQ(Priority(), expected);
    EXPECT_EQ(Value(later, 7), 0) << "the command leaves value 7 to the script";

    // With every member disabled only the self-targeted action is queued.
    Battle().GetActionQueue().Reset();
    PutRecord<game::ConditionRecord>({{0, 961}, {1, 961}, {19, 1}});
    for (const auto& member : party)
        member->GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(961));
    BattleScriptCommands::RunSweepAttack(context);
    EXPECT_EQ(Priority(), (std::vector<Queued>{{1163, &later, &later}}));
}

TEST_F(BattleScriptCommandsTest, CounterOnRecordedIdsNeedsTheFlagAndAMarkedRecordedId) {
    // Fields 0 and 1 differ on purpose: the command finds the behaviour by 678, which is field 1,
    // and not by the record's own id 9678.
    const auto behaviourRecord = master_test::MakeRecord<game::ConditionRecord>({{0, 9678}, {1, 678}});
    // One run of the command on a fresh foe: whether it carries the behaviour, the behaviour's
    // flag, the id recorded in it, and whether action 330 is expected.
    struct Case {
        const char* name;
        bool withBehaviour;
        bool flag;
        int recorded;
        bool counters;
    };
    const Case cases[] = {
        {"flag set, recorded id marked 1", true, true, 31, true},
        {"flag clear", true, false, 31, false},
        {"recorded id marked 2", true, true, 32, false},
        {"recorded id not in the table", true, true, 33, false},
        {"no behaviour 678", false, true, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle().GetActionQueue().Reset();
        // Drops the foe of the previous case, and the party too; the counter targets the foe
        // itself, so no party member is needed.
        Battle().GetRoster().Clear();
        game::BattleUnit& foe = Foe(267);
        // The table that recorded ids are looked up in. Id 31 is marked 1 and counters, 32 is
        // marked 2 and doesn't, and 33 has no entry at all.
        foe.GetParameters()->KeyedValues() = {{31, 1}, {32, 2}};
        std::shared_ptr<game::IdBehaviourBase> behaviour;
        if (c.withBehaviour) {
            behaviour = std::make_shared<game::IdBehaviourBase>();
            behaviour->Init(&foe, behaviourRecord.get());
            behaviour->AddEvent(c.recorded);
            behaviour->SetResetMark(c.flag);
            // The test keeps its own share of the behaviour so that it can read the event list
            // after the command has run.
            foe.ConditionBehaviours().push_back(behaviour);
        }
        BattleScriptCommands::SetEnemyScriptValue(foe, 7, 1);

        BattleScriptCommands::RunCounterOnRecordedIds(context);
        if (c.counters)
            EXPECT_EQ(Priority(), (std::vector<Queued>{{330, &foe, &foe}}));
        else
            EXPECT_TRUE(Priority().empty());
        // Value 7 and the recorded ids are used up in every case, including those where no counter
        // is queued.
        EXPECT_EQ(Value(foe, 7), 0);
        if (behaviour) {
            EXPECT_TRUE(behaviour->GetEvents().empty());
        }
    }

    // Value 7 clear: nothing at all, the recorded ids stay.
    Battle().GetActionQueue().Reset();
    game::BattleUnit& idle = Foe(267);
    auto behaviour = std::make_shared<game::IdBehaviourBase>();
    behaviour->Init(&idle, behaviourRecord.get());
    behaviour->AddEvent(31);
    behaviour->SetResetMark(true);
    idle.ConditionBehaviours().push_back(behaviour);
    BattleScriptCommands::RunCounterOnRecordedIds(context);
    EXPECT_TRUE(Priority().empty());
    // The list that is still filled shows that the foe was passed over, since in the cases above
    // it was emptied even when nothing was queued.
    EXPECT_EQ(behaviour->GetEvents().size(), 1u);
}

TEST_F(BattleScriptCommandsTest, AMissingCommandRecordStopsTheScriptAndQueuesNothing) {
    game::BattleUnit& foe = Foe(296);
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // missing id.
    try {
        BattleScriptCommands::QueueScriptedAction(4711, &foe, &foe, 1, 0);
        FAIL() << "no exception";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("4711"), std::string::npos);
    }
    EXPECT_TRUE(Battle().GetActionQueue().IsEmpty());

    // A forced action behind a normal one still goes first: kinds 1 and 6 take the priority line.
    BattleScriptCommands::QueueScriptedAction(140, &foe, nullptr, 4, 0);
    // Queued second but expected in the priority line, while the action of kind 4 before it lands
    // in the normal line. That one also has no target, which is accepted.
    BattleScriptCommands::QueueScriptedAction(330, &foe, &foe, 6, 0);
    EXPECT_EQ(Battle().GetActionQueue().GetNormalQueue().size(), 1u);
    EXPECT_EQ(Priority(), (std::vector<Queued>{{330, &foe, &foe}}));
}

TEST_F(BattleScriptCommandsTest, ScriptValuesAreCheckedAndWrittenOnEveryFoe) {
    game::BattleUnit& first = Foe(56);
    game::BattleUnit& second = Foe(100);
    // There are 15 values, so 14 is the highest valid index, and 15 and -1 are the nearest ones
    // outside the range.
    BattleScriptCommands::SetAllEnemyScriptValues(14, 3);
    EXPECT_EQ(Value(first, 14), 3);
    EXPECT_EQ(Value(second, 14), 3);
    EXPECT_THROW(BattleScriptCommands::SetEnemyScriptValue(first, 15, 1), eng::IndexOutOfRangeException);
    EXPECT_THROW(BattleScriptCommands::SetEnemyScriptValue(first, -1, 1), eng::IndexOutOfRangeException);
    // Compares the whole array to prove that the two refused writes changed no neighbouring value.
    EXPECT_EQ(first.GetParameters()->GetScriptValues(),
              (std::array<std::int32_t, 15>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(BattleScriptCommands::GetEnemyRecordIds(), (std::vector<std::int32_t>{56, 100}));
}

TEST_F(BattleScriptCommandsTest, ATimerSlotCountsScaledTimeAndStandsStillWhileAMenuIsBusyInWaitMode) {
    // Battle speed setting 4: twice the frame time.
    Battle().SetSpeedFactor(game::BattleUtility::GetBattleSpeedFactor(4));
    BattleScriptCommands::ResetTimerSlot(0);
    int frames = 0;
    // The bound of 700 frames ends the loop if the timer never gets there. At double speed each
    // frame adds two frame times, so 20 s takes 10 s of frames, or 600 at 60 per second; the
    // tolerance of one frame absorbs rounding in the sum.
    while (!BattleScriptCommands::AdvanceTimerSlot(20.0f, 0) && frames < 700) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 600, 1) << "20 s of scaled time after 10 s of frame time";

    BattleScriptCommands::ResetTimerSlot(0);
    game::BattleLoopSeams::Current().menuIsBusy = [] { return true; };
    game::ConfigManager::Instance().SetBattleTimeMode(0);
    Frames(1);
    // The limit is far below one frame's time, so even a single counted frame would make this
    // return true.
    EXPECT_FALSE(BattleScriptCommands::AdvanceTimerSlot(0.001f, 0));
    EXPECT_EQ(game::EventCommands::State().TimerSlots[0], 0.0f) << "wait mode: the timer stands still";
    game::ConfigManager::Instance().SetBattleTimeMode(1);
    EXPECT_TRUE(BattleScriptCommands::AdvanceTimerSlot(0.001f, 0)) << "active mode: it counts on";

    // A copy, so the comparison after the loop catches a write to any slot. An index outside the
    // slots returns false even with a limit of 0, and resetting it does nothing.
    const auto before = game::EventCommands::State().TimerSlots;
    for (int index : {-1, 2, 9}) {
        EXPECT_FALSE(BattleScriptCommands::AdvanceTimerSlot(0.0f, index));
        BattleScriptCommands::ResetTimerSlot(index);
    }
    EXPECT_EQ(game::EventCommands::State().TimerSlots, before);
}

TEST_F(BattleScriptCommandsTest, TheLearningTableAppliesTheFoesEntriesAndDropsTheOverride) {
    Foe(56);
    Foe(100);
    const std::int32_t instanceId = game::UserDataManager::Instance().Characters().front()->GetId();
    BattleScriptCommands::ApplyEnemyTableToMember(instanceId);
    // The sample has neither ability, so each application names the ability it tried.
    EXPECT_TRUE(console().Contains("id 899"));
    EXPECT_FALSE(console().Contains("id 855")) << "56 is not in the table";

    // The override takes the place of the foes' ids for one application: 551 leads to ability 960
    // though no such foe is in the roster. Afterwards the stored optional itself is cleared, not
    // just left holding an empty list.
    BattleScriptCommands::SetEnemyIdListOverride({551});
    BattleScriptCommands::ApplyEnemyTableToMember(instanceId);
    EXPECT_TRUE(console().Contains("id 960"));
    EXPECT_TRUE(BattleScriptCommands::GetEnemyIdListOverride().empty());
    EXPECT_FALSE(game::EventCommands::State().EnemyIdListOverride.has_value());
}

// The large table once the battle family has joined it: every command the scripts name, each once, its
// pattern families complete, and every name a plain identifier a script can write.
TEST(LargeCommandTableTest, HoldsEveryNamedCommandOnceWithItsFamiliesComplete) {
    BattleScriptCommands::Register();
    const game::EventCommands::CommandTable& table = game::EventCommands::Table();
    EXPECT_EQ(table.size(), 559u);
    // The pattern has to match the whole name, so a longer name that merely contains it isn't
    // counted.
    const auto count = [&table](const std::string& pattern) {
        const std::regex re(pattern);
        return std::count_if(table.begin(), table.end(),
                             [&re](const auto& entry) { return std::regex_match(entry.first, re); });
    };
    struct Family {
        const char* pattern;
        std::ptrdiff_t members;
    };
    // Each count is the number of names its pattern can spell, so a missing member shows up as a
    // lower count. For JoinMember that is 9 for 01 to 09, 9 for 10 to 18, and 29, 30 and 33: 21 in
    // all. A new member needs both the pattern and the count changed.
    const std::vector<Family> families{
        {"JoinMember(0[1-9]|1[0-8]|29|30|33)", 21},
        {"LeaveMember(0[1-9]|1[0-8]|29|3[0-4])", 24},
        {"MoveToReserve(0[1-9]|1[0-5])", 15},
        {"NameMember(0[1-9]|1[0-4])", 14},
        {"StartPerformance[023]Character(0[1-9]|1[0-4])", 42},
        {"StartPerformance1Character0[25]", 2},
        {"SkipPerformance0Character(0[1-9]|1[0-4])", 14},
        {"StartSpotlight(03|04|08|09|1[1-4])", 8},
        {"ShowGuide(6[4-9]|8[3-9]|9[0-2])", 16},
    };
    for (const Family& family : families)
        EXPECT_EQ(count(family.pattern), family.members) << family.pattern;
    EXPECT_EQ(count("[A-Z][A-Za-z0-9_]*"), static_cast<std::ptrdiff_t>(table.size()));
    for (const char* name :
         {"JoinMember12", "SetMember15BackRow", "GetMapPairedValue", "TestMapRule", "ResetListedFieldEvents",
          "IsRegisterInIdTableG", "FlyPath29", "SpawnBattleMember01", "StartCameraShake",
          "FadeInPartyAndWait", "ClearPartyActionsAndChangeFormation", "SendValue355ToSlot8"})
        EXPECT_EQ(table.count(name), 1u) << name;
    for (const auto& [name, handler] : table)
        EXPECT_NE(handler, nullptr) << name;
    // The fourteen beside the performance family do nothing and let the script go on in the same frame.
    game::EventScriptContext context;
    for (const auto& [name, handler] : table)
        if (name.starts_with("SkipPerformance"))
            EXPECT_EQ(handler(context), 0) << name;
}

}  // namespace
