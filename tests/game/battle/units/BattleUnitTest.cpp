/*
 * Checks how a battle unit's busy counter, side swap conditions, pending condition ids and taken
 * money behave, for party units and foes. One seam callback records the units that report being
 * busy, and BusyRules takes the place of the battle rules, logging the questions put to it and
 * counting its busy hook. The busy rule tests put an action into the queue of the shared
 * BattleManager, raise the counter with ChangeBusyCount(true) and compare the logged questions
 * with the expected ones. That queue outlives the units made inside a loop, so tests that run
 * several cases reset it for each case and once more at the end.
 */
#include "game/state/owned/BattleUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"
#include "support/EngineTest.h"

namespace {

class BattleUnitTest : public EngineTest {
protected:
    BattleUnitTest() {
        // The side swap test picks these records by index: 0 is condition 12 and 1 is condition
        // 630.
        for (int id : {12, 630})
            records.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, id}, {1, id}}));
        // Reports land in told in call order, repeats included, so a test can count them as well
        // as see which unit made them.
        game::BattleSeams::Current().partyUnitBusy = [this](game::BattleUnit& unit) {
            told.push_back(&unit);
        };
    }
    // The null record leaves the foe without money of its own, while the status gives
    // GetParameters() a condition list to fill.
    game::EnemyBattleUnit Foe() {
        return game::EnemyBattleUnit(nullptr, std::make_unique<game::BattleUnitStatus>());
    }
    // Owns the condition records; a unit's condition list gets only raw pointers to them.
    std::vector<std::unique_ptr<game::ConditionRecord>> records;
    std::vector<game::BattleUnit*> told;
};

TEST_F(BattleUnitTest, TheBusyCounterNeverGoesNegativeAndAPartyIncrementTellsTheTimeSystem) {
    game::PartyBattleUnit member(nullptr);
    // Lowering a counter that is already 0 leaves it at 0, so the next increment gives 1 and not
    // 0.
    member.ChangeBusyCount(false);
    EXPECT_EQ(member.GetBusyCount(), 0);
    EXPECT_TRUE(told.empty()) << "a decrement tells nobody";
    member.ChangeBusyCount(true);
    EXPECT_EQ(member.GetBusyCount(), 1);
    EXPECT_EQ(told, std::vector<game::BattleUnit*>{&member});
    auto foe = Foe();
    foe.ChangeBusyCount(true);
    EXPECT_TRUE(foe.IsBusy());
    EXPECT_EQ(told.size(), 1u) << "a foe's increment only counts";
}

// Makes an action of the member with the command the executing one, and puts another action of the member in
// the priority line when asked.
void MakeExecuting(game::BattleUnit& member, const game::AbilityRecord* command, bool inPriorityLine) {
    auto action = std::make_shared<game::BattleAction>();
    action->actor = &member;
    action->commands =
        std::make_shared<game::BattleAction::CommandList>(game::BattleAction::CommandList{command});
    game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
    queue.SetCurrentAction(action);
    if (inPriorityLine) {
        // A copy, so that giving it another kind leaves the executing action as it was.
        auto waiting = std::make_shared<game::BattleAction>(*action);
        // Enqueue is handed nothing but the action, so the kind must be set before the call.
        waiting->kind = 1;
        queue.Enqueue(waiting);
    }
}

// Rules whose busy questions answer as set and count the busy hook.
class BusyRules : public game::BattleRules {
public:
    // Each question logs its name before it answers, so asked shows the order of the questions and
    // also which ones were never reached.
    bool ContinuesKind16Command(const game::BattleUnit& /*unit*/) const override {
        asked.push_back("kind16");
        return kind16;
    }
    bool DoublesRepeats(const game::BattleUnit& /*unit*/) const override {
        asked.push_back("double");
        return doubles;
    }
    bool QuadruplesRepeats(const game::BattleUnit& /*unit*/) const override {
        asked.push_back("quad");
        return quadruples;
    }
    bool ContinuesBusyAction(const game::BattleAction& /*action*/,
                             const game::BattleTaskBase* /*task*/) const override {
        asked.push_back("action");
        return continues;
    }
    void OnPartyUnitBusy() const override { ++hooked; }

    // The answers start as no; a test switches on just those it needs. The two members below are
    // mutable because the overrides that write to them are const.
    bool kind16 = false, doubles = false, quadruples = false, continues = false;
    mutable std::vector<std::string> asked;
    mutable int hooked = 0;
};

class BattleUnitBusyRulesTest : public BattleUnitTest {
protected:
    BattleUnitBusyRulesTest() {
        // The seam hands out the fixture's own rules by address, so an answer changed in mid-test
        // counts from the next question on.
        game::BattleSeams::Current().battleObject = [this]() -> game::BattleRules* { return &rules; };
    }
    // Makes an action of the member with a first command of the kind the executing one, and puts another
    // action of the member in the priority line when asked.
    void Execute(game::BattleUnit& member, std::int32_t commandKind, bool inPriorityLine) {
        // Column 0 is the id and column 4 the command kind. Assigning command frees the record of
        // the previous call, which an action still in the queue would point at, so a test that
        // calls this repeatedly resets the queue first.
        command = master_test::MakeRecord<game::AbilityRecord>({{0, 77}, {4, commandKind}});
        MakeExecuting(member, command.get(), inPriorityLine);
    }
    BusyRules rules;
    std::unique_ptr<game::AbilityRecord> command;
};

TEST_F(BattleUnitBusyRulesTest, ARisingPartyUnitOutsideTheExecutingActionAsksNothing) {
    game::PartyBattleUnit member(nullptr);
    game::PartyBattleUnit other(nullptr);
    // The first increment comes before this test has set an executing action, the second while the
    // executing action belongs to another unit. Both are reported to told, and neither reaches the
    // rules.
    member.ChangeBusyCount(true);
    Execute(other, 16, true);
    member.ChangeBusyCount(true);
    EXPECT_EQ(told.size(), 2u) << "the time system is told all the same";
    EXPECT_TRUE(rules.asked.empty());
    EXPECT_EQ(rules.hooked, 0);
}

TEST_F(BattleUnitBusyRulesTest, AKind16CommandGoesOnByTheContinuationQuestionAlone) {
    game::PartyBattleUnit member(nullptr);
    Execute(member, 16, true);
    member.ChangeBusyCount(true);
    EXPECT_EQ(rules.asked, std::vector<std::string>{"kind16"});
    EXPECT_EQ(rules.hooked, 0) << "the rules said no";
    rules.kind16 = true;
    // Cleared so that the next comparison sees only the second increment's question; hooked needs
    // no reset, as it is still 0.
    rules.asked.clear();
    member.ChangeBusyCount(true);
    EXPECT_EQ(rules.asked, std::vector<std::string>{"kind16"}) << "the repeat tests are not asked";
    EXPECT_EQ(rules.hooked, 1);
}

TEST_F(BattleUnitBusyRulesTest, AnyOtherCommandNeedsARepeatTestThenTheActionQuestionThenThePriorityLine) {
    struct Case {
        bool doubles, quadruples, continues, inPriorityLine;
        std::vector<std::string> asked;
        int hooked;
    };
    // In the first row both repeat tests say no, so the action question is never put although it
    // would say yes. In the second, a yes to doubling skips the quadruple question. The fourth
    // stops at the action question's no. The last gets the same answers as the second, but no
    // action waits in the priority line, so the hook stays at 0.
    const std::vector<Case> cases{
        {false, false, true, true, {"double", "quad"}, 0},
        {true, false, true, true, {"double", "action"}, 1},
        {false, true, true, true, {"double", "quad", "action"}, 1},
        {true, true, false, true, {"double", "action"}, 0},
        {true, false, true, false, {"double", "action"}, 0},
    };
    for (const Case& c : cases) {
        game::PartyBattleUnit member(nullptr);
        // The queue still holds the last round's actions, whose actor was destroyed with that
        // round's member.
        game::BattleManager::Instance().GetActionQueue().Reset();
        Execute(member, 3, c.inPriorityLine);
        rules.doubles = c.doubles;
        rules.quadruples = c.quadruples;
        rules.continues = c.continues;
        rules.asked.clear();
        rules.hooked = 0;
        member.ChangeBusyCount(true);
        EXPECT_EQ(rules.asked, c.asked) << c.doubles << c.quadruples << c.continues << c.inPriorityLine;
        EXPECT_EQ(rules.hooked, c.hooked) << c.doubles << c.quadruples << c.continues << c.inPriorityLine;
    }
    game::BattleManager::Instance().GetActionQueue().Reset();
}

TEST_F(BattleUnitBusyRulesTest, AFoeExecutingItsOwnActionOnlyCounts) {
    auto foe = Foe();
    // For a party member this yes would run the hook, so the empty log comes from the unit being a
    // foe.
    rules.kind16 = true;
    Execute(foe, 16, true);
    foe.ChangeBusyCount(true);
    EXPECT_EQ(foe.GetBusyCount(), 1);
    EXPECT_TRUE(rules.asked.empty());
    EXPECT_TRUE(told.empty());
}

// The busy rules over data whose battle id list 19 lists command 77.
class ListedCommandBusyTest : public PartyDataTest {
protected:
    ListedCommandBusyTest() {
        // The row has to be in place before Load(); int01 holds the list id 19 and int02 the
        // command id 77.
        WriteTable("table79", "id,int01,int02,int03,int04\n1,19,77,0,0\n");
        Load();
        game::BattleSeams::Current().battleObject = [this]() -> game::BattleRules* { return &rules; };
    }
    void Execute(game::BattleUnit& member, bool inPriorityLine) {
        // Kind 3 keeps the kind 16 question out of play, leaving the listing of id 77 to decide.
        command = master_test::MakeRecord<game::AbilityRecord>({{0, 77}, {4, 3}});
        game::BattleManager::Instance().GetActionQueue().Reset();
        MakeExecuting(member, command.get(), inPriorityLine);
    }
    BusyRules rules;
    std::unique_ptr<game::AbilityRecord> command;
};

TEST_F(ListedCommandBusyTest, AListedCommandGoesOnOnlyInVariant6AndWithoutTheRepeatQuestions) {
    struct Case {
        int variant;
        bool inPriorityLine;
        int hooked;
    };
    // The second row differs from the first only in the empty priority line, the third only in the
    // variant, and either change is enough to keep the hook from running.
    for (const Case& c : std::vector<Case>{{6, true, 1}, {6, false, 0}, {1, true, 0}}) {
        RunAsVariant(c.variant);
        game::PartyBattleUnit member(nullptr);
        Execute(member, c.inPriorityLine);
        // With these answers an unlisted command of kind 3 would put the doubling and action
        // questions, so an empty log shows that the listing replaced them.
        rules.doubles = true;
        rules.continues = true;
        rules.asked.clear();
        rules.hooked = 0;
        member.ChangeBusyCount(true);
        EXPECT_TRUE(rules.asked.empty()) << "variant " << c.variant << ": the listed command asks nothing";
        EXPECT_EQ(rules.hooked, c.hooked)
            << "variant " << c.variant << ", priority line " << c.inPriorityLine;
    }
    game::BattleManager::Instance().GetActionQueue().Reset();
}

TEST_F(BattleUnitTest, TheThreeSideSwapTestsOverConditions12And630) {
    auto foe = Foe();
    struct Case {
        std::vector<int> held;
        bool any, both, has630;
    };
    // Holding 630 alone is enough for the any test and for HasCondition630, but not for the test
    // that wants both conditions.
    for (const Case& c :
         std::vector<Case>{{{0, 1}, true, true, true}, {{1}, true, false, true}, {{}, false, false, false}}) {
        foe.GetParameters()->Conditions().clear();
        for (int index : c.held)
            foe.GetParameters()->Conditions().push_back(records[static_cast<std::size_t>(index)].get());
        EXPECT_EQ(game::BattleUtility::UnitHasAnyTableCondition(&foe), c.any);
        EXPECT_EQ(game::BattleUtility::UnitHasConditions12And630(&foe), c.both);
        EXPECT_EQ(foe.HasCondition630(), c.has630);
    }
}

TEST_F(BattleUnitTest, AFreshUnitFaces2AndPendingConditionIdsAreHeldOnce) {
    auto foe = Foe();
    EXPECT_EQ(foe.GetFacing(), game::BattleUnit::kNoFacing);
    EXPECT_EQ(foe.GetFacing(), 2);
    // The repeated 5 is dropped within one call and the repeated 7 across two calls; the ids keep
    // the order of their first arrival, giving 5, 7, 9.
    foe.AddPendingConditionIds({5, 7, 5});
    foe.AddPendingConditionIds({7, 9});
    EXPECT_EQ(foe.GetPendingConditionIds(), (std::vector<std::int32_t>{5, 7, 9}));
    EXPECT_THROW(foe.SetMotion(1), eng::NullReferenceException) << "no motion controller";
}

TEST_F(BattleUnitTest, AFoesTakenMoneyStaysWithinItsRecordsMoney) {
    // Column 13 is the money the foe carries, here 30.
    auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {13, 30}});
    game::EnemyBattleUnit foe(record.get(), std::make_unique<game::BattleUnitStatus>());
    foe.TakeMoney(20);
    EXPECT_EQ(foe.GetRemainingMoney(), 10);
    // With 20 already taken, adding this amount would overflow a 32-bit int; the taken total must
    // still stop at 30.
    foe.TakeMoney(2147483647);
    EXPECT_EQ(foe.GetTakenMoney(), 30);
    EXPECT_EQ(foe.GetRemainingMoney(), 0);
    EXPECT_EQ(Foe().GetRemainingMoney(), 0) << "no record, no money";
}

}  // namespace
