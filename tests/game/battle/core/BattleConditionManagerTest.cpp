/*
 * Checks how the condition manager keeps two lists on a unit in step: the condition records it
 * holds and the behaviours that act for them. Tests change the record list through the manager or
 * write into it directly, then let SyncBehaviours, UpdateUnit or the battle start bring the
 * behaviours into line. Adding and removing go by condition id, while the lists are compared by
 * record id, so adding condition 407 shows up as record 2. Records must be in the tables before
 * the battle's Setup or the record groups read them, which is why several tests put records first
 * and then set up or reset again.
 */
#include "game/battle/core/BattleConditionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/ConditionRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using master_test::PutRecord;

// A foe's status that falls at 0 MP.
class FallingStatus final : public game::BattleUnitStatus {
public:
    bool FallsAtZeroMp() const override { return true; }
};

// The sample battle with condition records made to measure beside the sample's (record 1 knocked out (5),
// 2 poison (407), 3 blind (681), 4 low HP (4)): 901 condition 604, 902 condition 34, 903 condition 671, 82 a
// record 671 takes away, 904 condition 3 (trigger code 3), 905 condition 70 (trigger code 19), 906 condition
// 602, 907 condition 71 (it stacks).
class BattleConditionManagerTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // Each pair is an int's index and its value: int 0 is the record id and int 1 the
        // condition id. Further down, int 4 marks a stacking record and int 7 holds the trigger
        // code.
        PutRecord<game::ConditionRecord>({{0, 901}, {1, 604}});
        PutRecord<game::ConditionRecord>({{0, 902}, {1, 34}});
        PutRecord<game::ConditionRecord>({{0, 903}, {1, 671}});
        PutRecord<game::ConditionRecord>({{0, 82}, {1, 682}});
        PutRecord<game::ConditionRecord>({{0, 904}, {1, 3}, {7, 3}});
        PutRecord<game::ConditionRecord>({{0, 905}, {1, 70}, {7, 19}});
        PutRecord<game::ConditionRecord>({{0, 906}, {1, 602}});
        PutRecord<game::ConditionRecord>({{0, 907}, {1, 71}, {4, 1}});
        // Made again over the records added here; the roster keeps its units.
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    }

    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    game::BattleUnit& Rat() { return *foes.back(); }
    // Keeps list order and duplicates, so a comparison also catches a record held twice or an
    // entry that moved.
    static std::vector<int> RecordIds(const game::BattleUnit& unit) {
        std::vector<int> ids;
        for (const auto* record : unit.GetParameters()->Conditions())
            ids.push_back(record->GetId());
        return ids;
    }
    // The counterpart of RecordIds. When a unit is fully synchronised, both give the same ids in
    // the same order.
    static std::vector<int> BehaviourIds(const game::BattleUnit& unit) {
        std::vector<int> ids;
        for (const auto& behaviour : unit.GetConditionBehaviours())
            ids.push_back(behaviour->GetRecordId());
        return ids;
    }
};

TEST_F(BattleConditionManagerTest, EachEntryGetsItsBehaviourAndEachEntryThatGoesEndsOne) {
    game::BattleUnit& rat = Rat();
    Conditions().AddCondition(rat, 407);
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));
    ASSERT_EQ(BehaviourIds(rat), (std::vector<int>{2}));
    // Copied rather than bound by reference, so that the later comparison is with this very
    // behaviour and not with whatever stands at the front by then.
    const auto first = rat.GetConditionBehaviours().front();
    EXPECT_EQ(first->GetConditionId(), 407);

    Conditions().AddCondition(rat, 407);
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2})) << "a held record is not added again";
    EXPECT_EQ(rat.GetConditionBehaviours().front(), first) << "nor is its behaviour made again";

    // A second entry of a stacking record, written straight into the list, gets its own behaviour at the
    // next synchronisation; a second entry of one that does not stack is taken off by the adding rules.
    auto& list = rat.GetParameters()->Conditions();
    const auto* stacking = game::RecordLookup::Find<game::ConditionRecord>(907);
    list.push_back(stacking);
    list.push_back(stacking);
    // The list is now 2, 907, 907, 2. Synchronising takes off the last entry, since record 2 does
    // not stack, and makes two behaviours for 907.
    list.push_back(list.front());
    Conditions().SyncBehaviours(rat);
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2, 907, 907}));
    EXPECT_EQ(BehaviourIds(rat), (std::vector<int>{2, 907, 907}));
    // Leaves one 907 in the list against two behaviours, so the next update has one too many to
    // end.
    list.pop_back();
    Conditions().UpdateUnit(&rat);
    EXPECT_EQ(BehaviourIds(rat), (std::vector<int>{2, 907})) << "exactly one ends";

    // Takes the record and its behaviour away in the same call; no update is needed in between.
    Conditions().RemoveCondition(rat, 407);
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{907}));
    EXPECT_EQ(BehaviourIds(rat), (std::vector<int>{907}));
}

TEST_F(BattleConditionManagerTest, UnknownIdsAreTypedErrorsThatChangeNothing) {
    game::BattleUnit& rat = Rat();
    // Gives the unit one record with its behaviour, so a failing call that cleared or altered
    // either list would be noticed.
    Conditions().AddCondition(rat, 681);
    const auto before = RecordIds(rat);
    // Adding and removing are tried with an unknown condition id, 777, dropping and creating with
    // an unknown record id, 7777. The search for "777" in the message matches both.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { Conditions().AddCondition(rat, 777); }, [&] { Conditions().RemoveCondition(rat, 777); },
             [&] { Conditions().DropCondition(rat, 7777); },
             [&] { Conditions().CreateBehaviour(rat, 7777); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const game::UnknownConditionError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(text.find("777") != std::string::npos) << text;
        }
        EXPECT_EQ(RecordIds(rat), before);
        EXPECT_EQ(BehaviourIds(rat), before);
    }
    // The battle's own rules ask for conditions a game's data may lack: nothing happens.
    EXPECT_NO_THROW(Conditions().RemoveConditionIfHeld(rat, 777));
    EXPECT_EQ(RecordIds(rat), before);
}

TEST_F(BattleConditionManagerTest, Condition604GetsItsBehaviourOnlyOnceTheQueueIsIdle) {
    std::vector<std::string> trace;
    game::BattleLoopSeams::Current().createTask = [&trace](game::BattleAction&) {
        auto task = std::make_unique<loop_test::RecordingTask>(trace);
        // Long enough to keep the queue busy through the checks below, which need an action still
        // running when the condition is added.
        task->actionFrames = 1000;
        return task;
    };
    Battle().GetActionQueue().SetAfterActionCallback([] {});
    Battle().GetActionQueue().Enqueue(Action(party[0].get(), Command(1, 1)));
    Battle().GetActionQueue().Update();
    ASSERT_TRUE(Battle().GetActionQueue().IsBusy());

    game::BattleUnit& rat = Rat();
    // The condition lands by its first record in table order: the sample's Rime Coat (701) stands before 901.
    const game::ConditionRecord* first = game::BattleUtility::FindConditionByKey(604);
    ASSERT_NE(first, nullptr);
    const int record = first->GetId();
    // The record enters the list at once even though the queue is busy. It is the behaviour that
    // waits, and the record must stay listed so a later update can still make it.
    Conditions().AddCondition(rat, 604);
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{record}));
    EXPECT_TRUE(rat.GetConditionBehaviours().empty()) << "not while an action runs";

    Battle().GetActionQueue().Reset();
    ASSERT_FALSE(Battle().GetActionQueue().IsBusy());
    // Nothing is added again here: the update finds a record without a behaviour and, with the
    // queue idle, makes it.
    Conditions().UpdateUnit(&rat);
    EXPECT_EQ(BehaviourIds(rat), (std::vector<int>{record}));
}

TEST_F(BattleConditionManagerTest, AUnitAt0HpIsKnockedOutUnlessItsRulesSayOtherwise) {
    // Condition 34 comes as its first record by record id: the sample's ring-sleep, before this test's 902.
    const auto* table = game::RecordLookup::All<game::ConditionRecord>();
    ASSERT_NE(table, nullptr);
    const game::ConditionRecord* first34 =
        table->FindFirst([](const game::ConditionRecord& record) { return record.GetConditionId() == 34; });
    ASSERT_NE(first34, nullptr);
    // Looked up rather than written as a number, because the sample data has a record of condition
    // 34 that comes before 902.
    const int record34 = first34->GetId();
    struct Case {
        const char* name;
        std::function<void(game::BattleUnit&)> prepare;
        std::vector<int> records;
    };
    // Each case lists the records left once HP is 0 and the low-HP record is taken out. A
    // knock-out shows as record 1, so a list without it means the unit was exempt or got another
    // condition in its place.
    const std::vector<Case> cases{
        {"plain", [](auto&) {}, {1}},
        {"trait 34 gives condition 34", [](auto& u) { u.AddTraits({34}); }, {record34}},
        {"trait 679 gives nothing", [](auto& u) { u.AddTraits({679}); }, {}},
        {"both traits: 34",
         [](auto& u) {
             // Trait 679 alone prevents the knock-out and gives nothing, so getting condition 34
             // here shows that trait 34 has precedence.
             u.AddTraits({679, 34});
         },
         {record34}},
        {"671 takes record 82 instead",
         [](auto& u) {
             auto& list = u.GetParameters()->Conditions();
             // Record 903 carries condition 671. With 82 beside it, the update removes 82 and adds
             // no knock-out, so 903 is what remains.
             list.push_back(game::RecordLookup::Find<game::ConditionRecord>(903));
             list.push_back(game::RecordLookup::Find<game::ConditionRecord>(82));
         },
         {903}},
        {"condition 602 without 420 exempts",
         [](auto& u) {
             u.GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(906));
         },
         {906}},
    };
    const auto* mireRat = data->Get<game::EnemyRecord>(1);
    ASSERT_NE(mireRat, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->InitFromMaster(*mireRat);
        // A new unit for each case, so that traits and conditions from one case cannot reach the
        // next.
        game::EnemyBattleUnit rat(mireRat, std::move(status));
        c.prepare(rat);
        rat.GetParameters()->SetCurrentHp(0);
        Conditions().UpdateUnit(&rat);
        // The low-HP condition (record 4) comes with 0 HP.
        auto ids = RecordIds(rat);
        // A plain unit holds records 1 and 4 at this point, and erasing 4 leaves the 1 that the
        // case expects.
        std::erase(ids, 4);
        EXPECT_EQ(ids, c.records);
    }
}

TEST_F(BattleConditionManagerTest, ABehaviourOfCondition34ExemptsItsUnit) {
    game::BattleUnit& rat = Rat();
    // Here the exemption comes from a condition the unit already holds, not from a trait as in the
    // cases above.
    Conditions().AddCondition(rat, 34);
    rat.GetParameters()->SetCurrentHp(0);
    Conditions().UpdateUnit(&rat);
    // HasCondition asks by condition id: 5 is the knock-out, which record 1 carries.
    EXPECT_FALSE(game::BattleUtility::HasCondition(rat.GetParameters()->Conditions(), 5));
}

TEST_F(BattleConditionManagerTest, ExhaustedMpKnocksAFallingUnitOutOnceAndTheMarkIsCleared) {
    auto status = std::make_unique<FallingStatus>();
    status->SetBaseValue(game::ParameterKind::MaxHp, 50);
    // Full HP rules out the 0 HP path, so the knock-out below can come from nothing but the
    // exhausted mark.
    status->SetCurrentHp(50);
    game::EnemyBattleUnit foe(nullptr, std::move(status));
    game::BattleUtility::AddToParameter(foe.GetParameters(), 3, -10);
    ASSERT_TRUE(foe.GetParameters()->IsMpExhausted());
    Conditions().UpdateUnit(&foe);
    EXPECT_EQ(RecordIds(foe), (std::vector<int>{1}));
    EXPECT_FALSE(foe.GetParameters()->IsMpExhausted());

    // The mark is set again by hand while the unit is already knocked out, to show that clearing
    // it does not depend on the condition being added.
    foe.GetParameters()->SetMpExhausted(true);
    Conditions().UpdateUnit(&foe);
    EXPECT_EQ(RecordIds(foe), (std::vector<int>{1})) << "held already: not added twice";
    EXPECT_FALSE(foe.GetParameters()->IsMpExhausted()) << "cleared all the same";
}

TEST_F(BattleConditionManagerTest, TheBattleEndKeepsCodes3And19AndRestoresInnateConditions) {
    // Ada's character record (progress id 1) names owner group 1 in its int 6: blind (record 3) is hers.
    PutRecord<game::Table46Record>({{0, 1}, {1, 1}, {2, 3}});
    // Comes after the new record is put in, so that the groups are formed with it.
    game::RecordGroups::ResetGroups();
    game::BattleUnit& ada = *party[0];
    auto& list = ada.GetParameters()->Conditions();
    for (int id : {2, 904, 905})
        list.push_back(game::RecordLookup::Find<game::ConditionRecord>(id));
    Conditions().SyncBehaviours(ada);
    ASSERT_EQ(ada.GetConditionBehaviours().size(), 3u);

    Conditions().ClearBattleConditions();
    // Record 2 has neither trigger code 3 nor 19 and goes. 904 and 905 stay in their order, and
    // the innate record 3 is appended after them.
    EXPECT_EQ(RecordIds(ada), (std::vector<int>{904, 905, 3}));
    // The innate record is restored to the list without a behaviour, so the two lists differ here
    // until a synchronisation.
    EXPECT_EQ(BehaviourIds(ada), (std::vector<int>{904, 905}));
}

TEST_F(BattleConditionManagerTest, TheStartPreparesOneUnitAStepAndTickAllSkipsNullUnits) {
    PutRecord<game::Table46Record>({{0, 1}, {1, 1}, {2, 3}});
    game::RecordGroups::ResetGroups();
    Rat().GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(2));
    // True means that no work is left, which also holds before any start has begun.
    EXPECT_TRUE(Conditions().StepBattleStart()) << "nothing started";
    Conditions().StartBattleAsync();
    const std::size_t units = Battle().GetAllUnits().size();
    // Counting begins at 1 because the call that returns true prepares a unit as well. With three
    // units the results are false, false, true: the loop adds 2 and the count is 3.
    std::size_t steps = 1;
    while (!Conditions().StepBattleStart())
        ++steps;
    EXPECT_EQ(steps, units);
    EXPECT_EQ(BehaviourIds(*party[0]), (std::vector<int>{3})) << "the innate condition and its behaviour";
    EXPECT_EQ(BehaviourIds(Rat()), (std::vector<int>{2}));
    EXPECT_EQ(Rat().GetConditionBehaviours().front()->GetPanelTime(), game::IdBehaviourBase::kPanelSeconds)
        << "the panels are expired at the end";

    // Added after the start has finished, so the null unit is met by TickAll and is not part of
    // the step count.
    Battle().GetRoster().AddEnemyUnit(nullptr);
    EXPECT_NO_THROW(Conditions().TickAll());
}

TEST_F(BattleConditionManagerTest, TheEffectTableGroupsItsRecordsAndEveryUnitIsHandedItAtTheStart) {
    PutRecord<game::Table64Record>({{0, 1}, {1, 51}, {3, 0}});
    PutRecord<game::Table64Record>({{0, 2}, {1, 52}, {3, 2}});
    PutRecord<game::Table64Record>({{0, 3}, {1, 51}, {3, 0}});
    PutRecord<game::Table64Record>({{0, 4}, {1, 51}, {3, 2}});
    // The effect table is built from the records during Setup, so the four added above would be
    // missing without this call.
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    const auto& table = Conditions().GetEffectTable();
    const auto idsOf = [&table](int condition, int variant) {
        std::vector<int> ids;
        // at() throws on a missing condition or variant, so a wrong grouping fails the test and
        // does not quietly insert an empty group.
        for (const auto* record : table.at(condition).at(variant))
            ids.push_back(record->GetId());
        return ids;
    };
    // Grouping is by int 1 (condition), then int 3 (variant), keeping record order: records 1 and
    // 3 share 51 and 0, while record 4 has the same condition under variant 2.
    EXPECT_EQ(idsOf(51, 0), (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(51, 2), (std::vector<int>{4}));
    EXPECT_EQ(idsOf(52, 2), (std::vector<int>{2}));

    std::vector<game::BattleUnit*> bound;
    game::ConditionEffectSeams::Current().bindTable = [&](game::BattleUnit& unit, const auto& given) {
        // Compares addresses, so handing a unit a copy of the table would fail even with equal
        // contents.
        EXPECT_EQ(&given, &table);
        bound.push_back(&unit);
    };
    Conditions().StartBattleAsync();
    while (!Conditions().StepBattleStart()) {
    }
    EXPECT_EQ(bound, Battle().GetAllUnits()) << "each unit of the battle, in order";
}

// The condition rule, on or off, counting the party it was asked about.
class RuleSwitch final : public game::ConditionRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool Forward(const std::vector<const game::FormationEntry*>& entries,
                 const std::vector<const game::OwnedCharacter*>& characters) const override {
        asked = characters.size();
        EXPECT_EQ(entries.size(), characters.size()) << "a slot entry (or none) for each character";
        return on;
    }
    bool on = true;
    // Mutable because Forward is const. Each call overwrites it, so it holds the party size seen
    // by the latest call and not a total.
    mutable std::size_t asked = 0;
};

TEST_F(BattleConditionManagerTest, TheRuleConditionFollowsTheHookAndTheMembersFlaggedEquipment) {
    PutRecord<game::ConditionRecord>({{0, 908}, {1, 408}});
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    // Condition 408 comes as its first record by record id: the sample's sucking mire, before this test's
    // 908.
    const auto* table = game::RecordLookup::All<game::ConditionRecord>();
    ASSERT_NE(table, nullptr);
    const game::ConditionRecord* first408 =
        table->FindFirst([](const game::ConditionRecord& record) { return record.GetConditionId() == 408; });
    ASSERT_NE(first408, nullptr);
    const int record408 = first408->GetId();
    game::BattleUnit& ada = *party[0];
    game::BattleUnit& brann = *party[1];
    // Ada holds a sword whose equipment record carries the rule flag (int 14).
    const auto flagged = master_test::MakeRecord<game::EquipmentRecord>({{0, 1}, {14, 1}});
    // The sword keeps a plain pointer to the `flagged` record, which is owned by this test and is
    // in no table, so `flagged` has to live as long as the rule may read it.
    auto sword = game::OwnedItem::FromStored({11, 1});
    ASSERT_NE(sword, nullptr);
    sword->SetKindTwoDetail(flagged.get());
    ada.GetCharacter()->SetEquipment(game::OwnedCharacter::kFirstHandSlot, sword);
    ASSERT_TRUE(game::EquipRules::HasFlaggedEquipment(ada.GetCharacter()));

    // Has to run before the provider is installed: the flagged sword is already in hand, so the
    // missing provider is what keeps the condition away.
    Conditions().UpdateRuleCondition(ada);
    EXPECT_TRUE(RecordIds(ada).empty()) << "no provider: nothing";

    auto rule = std::make_shared<RuleSwitch>();
    game::ServiceHub::Instance().InstallProvider(rule);
    Conditions().UpdateRuleCondition(ada);
    Conditions().UpdateRuleCondition(brann);
    Conditions().UpdateRuleCondition(Rat());
    EXPECT_EQ(rule->asked, party.size()) << "asked with every party unit's character";
    EXPECT_EQ(RecordIds(ada), (std::vector<int>{record408}));
    EXPECT_TRUE(RecordIds(brann).empty()) << "no flagged equipment";
    EXPECT_TRUE(RecordIds(Rat()).empty()) << "a foe is left alone";
    // The rule update is judged by the record list; the behaviour is looked at after a
    // synchronisation has followed it.
    Conditions().SyncBehaviours(ada);
    EXPECT_EQ(BehaviourIds(ada), (std::vector<int>{record408}));

    sword->SetKindTwoDetail(nullptr);
    Conditions().UpdateRuleCondition(ada);
    EXPECT_TRUE(RecordIds(ada).empty()) << "the flag gone, the condition goes";

    sword->SetKindTwoDetail(flagged.get());
    // The condition was already gone after the previous step, so this shows that a refusing hook
    // keeps it from being added, flagged sword or not.
    rule->on = false;
    Conditions().UpdateRuleCondition(ada);
    EXPECT_TRUE(RecordIds(ada).empty()) << "the hook says no";
}

TEST_F(BattleConditionManagerTest, TheRecordsRuleGroupsGiveItsBehaviourTheUnitsModifiers) {
    game::RecordGroups::ResetGroups();
    // The member ids and kinds are filled before Init runs, since Init turns the record's group
    // numbers into the modifier tables checked below.
    game::RecordGroups::FillMemberIds();
    game::RecordGroups::FillMemberKinds();
    // Int 13: the sample's modifier group 1 (record 30 +20, attack record 1 -5); ints 14 and 16: element
    // set 101 (element 1 of kind 0); int 15: no group.
    PutRecord<game::ConditionRecord>({{0, 909}, {1, 72}, {13, 1}, {14, 101}, {16, 101}});
    auto behaviour = std::make_shared<game::IdBehaviourBase>();
    behaviour->Init(&Rat(), game::RecordLookup::Find<game::ConditionRecord>(909));
    const auto& modifiers = behaviour->GetModifiers();
    // Int 13 fills `bonus`, with the attack record's -5 and record 30's +20 in one table. Int 14
    // fills `tableB` with element 1 and its kind 0, and int 15, left at 0, leaves `tableC` empty.
    EXPECT_EQ(modifiers.bonus, (game::UnitModifierTables::Table{{1, -5}, {30, 20}}));
    EXPECT_EQ(modifiers.tableB, (game::UnitModifierTables::Table{{1, 0}}));
    EXPECT_TRUE(modifiers.tableC.empty());
    EXPECT_EQ(modifiers.entries, (std::vector<std::int32_t>{1})) << "int 16's set members";
    auto plain = std::make_shared<game::IdBehaviourBase>();
    // Record 902 sets just its id and condition, so its int 16 reads 0 and the behaviour must come
    // out with no entries.
    plain->Init(&Rat(), game::RecordLookup::Find<game::ConditionRecord>(902));
    EXPECT_TRUE(plain->GetModifiers().entries.empty()) << "int 16 of 0 names no group";
}

}  // namespace
