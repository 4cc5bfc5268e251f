// The conditions that take a unit out of the fight, hide it or hold a value, on the sample battle's units
// (the party and formation 1's Mire Rats) in build variant 6, with condition records made to measure: 5 and
// 34 knock out, 628 makes the unit vanish, 657 hides it, and the marker and value conditions (20, 15, 16,
// 608, 610) carry their one value or change, and 413 shows an effect variation.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/ConditionBehaviour5.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/units/ConditionBehaviour15.h"
#include "game/battle/units/ConditionBehaviour16.h"
#include "game/battle/units/ConditionBehaviour203.h"
#include "game/battle/units/ConditionBehaviour413.h"
#include "game/battle/units/ConditionBehaviour442.h"
#include "game/battle/units/ConditionBehaviour507.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/KnockOutViewSteps.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"

namespace {

using condition_test::MotionLog;

// Records 971 to 982: condition ids 5, 34, 628, 657, 20, 608, 610, 4, 15 and 16 with int 10 = 3, 442 and
// 413.
class KnockOutConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        SetUpWith({{971, 5}, {972, 34}, {973, 628}, {974, 657}, {975, 20}, {976, 608}, {977, 610}, {978, 4}});
        for (const auto& [record, id] : std::vector<std::pair<int, int>>{{979, 15}, {980, 16}})
            Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, record}, {1, id}, {10, 3}}));
        Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 981}, {1, 442}}));
        Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 982}, {1, 413}}));
        game::ConditionEffectSeams::Current().load = [this](game::BattleUnit& unit, std::int32_t effectId,
                                                            std::int32_t variation) {
            loads.push_back(&unit);
            variations.emplace_back(effectId, variation);
            auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
            load->finished = true;
            load->failed = true;
            return load;
        };
        game::ConditionControlTakeOver::SetInstaller(
            [this](game::BattleUnit&, const game::TakeOverRequest& request) {
                installs.push_back(request.kind);
            });
        game::KnockOutViewSteps::Register();
    }
    bool Holds(game::BattleUnit& unit, std::int32_t conditionId) {
        return game::BattleUtility::UnitHasConditionId(*unit.GetParameters(), conditionId);
    }
    game::BattleUnitStatus& Status(game::BattleUnit& unit) { return *unit.GetParameters(); }

    std::vector<game::BattleUnit*> loads;
    // The effect id and variation of each load, in order.
    std::vector<std::pair<std::int32_t, std::int32_t>> variations;
    std::vector<game::TakeOverKind> installs;
};

// 5 fells a member (HP 0, busy, modifier tables emptied, the collapsed state) and revives it with 1 HP at its
// end; a member healed meanwhile keeps its HP.
TEST_F(KnockOutConditionBehavioursTest, TheKnockOutFellsAndRevivesWithOneHpUnlessHealed) {
    MotionLog& motion = LogMotion(Ada());
    game::PartyUnitView& view = ViewOn(Ada());
    for (const std::int32_t healed : {0, 30}) {
        Status(Ada()).SetCurrentHp(57);
        ASSERT_EQ(Status(Ada()).GetCurrentHp(), 57);
        Ada().GetModifierTables().SetTableBValue(1, 2);
        const std::int32_t busy = Ada().GetBusyCount();
        Put(Ada(), 971);
        EXPECT_EQ(Status(Ada()).GetCurrentHp(), 0);
        EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
        EXPECT_TRUE(Ada().GetModifierTables().CopyTableB().empty());
        EXPECT_TRUE(motion.collapsed);
        if (healed != 0)
            Status(Ada()).SetCurrentHp(healed);
        game::UiExtensions::SetComponentActive(view.secondRenderer.get(), false);
        Take(Ada(), 971);
        EXPECT_EQ(Ada().GetBusyCount(), busy);
        EXPECT_FALSE(motion.collapsed);
        EXPECT_EQ(Status(Ada()).GetCurrentHp(), healed != 0 ? healed : 1);
        EXPECT_TRUE(view.secondRenderer->gameObject()->activeSelf()) << "the second renderer shows again";
    }
}

// In build variant 6, 34 takes 5 off its holder and keeps it at 0 HP: 5's end revives nothing while 34
// holds. 34 hands the unit to a forced attacker.
TEST_F(KnockOutConditionBehavioursTest, TheVariant6KnockOutReplaces5AndKeepsTheUnitDown) {
    LogMotion(Ada());
    Put(Ada(), 971);
    Put(Ada(), 972);
    Conditions().SyncBehaviours(Ada());
    EXPECT_FALSE(Holds(Ada(), 5)) << "34 takes 5 away";
    EXPECT_TRUE(Holds(Ada(), 34));
    EXPECT_EQ(Status(Ada()).GetCurrentHp(), 0) << "no revival while 34 holds";
    EXPECT_EQ(installs, std::vector<game::TakeOverKind>{game::TakeOverKind::kForcedAttack});
}

// A foe knocked out twice in a battle counts once in the defeat tally.
TEST_F(KnockOutConditionBehavioursTest, AFoeKnockedOutTwiceTalliesOnce) {
    const std::size_t defeated = Battle().GetRewardTally().GetDefeated().size();
    for (int round = 0; round < 2; ++round) {
        Put(Rat(), 971);
        Take(Rat(), 971);
    }
    EXPECT_EQ(Battle().GetRewardTally().GetDefeated().size(), defeated + 1);
}

// A foe hit by 5 during its own action falls only when that action ends; a knock-out that ends before the
// fall lowers no busy count it never raised.
TEST_F(KnockOutConditionBehavioursTest, ADeferredKnockOutThatEndsBeforeTheFallFreesNothing) {
    Rat().ChangeBusyCount(true);  // another condition's hold
    const std::int32_t busy = Rat().GetBusyCount();
    Battle().GetActionQueue().SetCurrentAction(Action(&Rat(), Command(9801, 1), 0));
    Put(Rat(), 971);
    auto* knockOut = Newest<game::ConditionBehaviour5>(Rat());
    ASSERT_NE(knockOut, nullptr);
    EXPECT_TRUE(knockOut->IsKnockOutDeferred());
    EXPECT_GT(Status(Rat()).GetCurrentHp(), 0);
    Take(Rat(), 971);
    EXPECT_EQ(Rat().GetBusyCount(), busy) << "the other hold stays";
    Battle().GetActionQueue().SetCurrentAction(nullptr);
}

// 628 takes HP and MP (a unit with no MP keeps 0), holds the unit busy and hides its body; its end releases
// no motion lock it did not take and empties the gauge.
TEST_F(KnockOutConditionBehavioursTest, VanishingReleasesOnlyWhatItTook) {
    game::BattleTimeSystemA& gauges = UseGauges();
    MotionLog& motion = LogMotion(Ada());
    game::PartyUnitView& view = ViewOn(Ada());
    Status(Ada()).SetBaseValue(game::ParameterKind::MaxMp, 0);
    motion.PushLock(true);  // another condition's hold
    const std::int32_t busy = Ada().GetBusyCount();
    Put(Ada(), 973);
    EXPECT_EQ(Status(Ada()).GetCurrentHp(), 0);
    EXPECT_EQ(Status(Ada()).GetCurrentMp(), 0);
    EXPECT_EQ(Ada().GetBusyCount(), busy + 1);
    EXPECT_FALSE(view.body->gameObject()->activeSelf());
    gauges.SetGauge(Ada(), 60.0f);
    Take(Ada(), 973);
    EXPECT_EQ(motion.lockCount, 1) << "the other hold's lock stays";
    EXPECT_EQ(Ada().GetBusyCount(), busy);
    EXPECT_FLOAT_EQ(gauges.GetGauge(Ada()), 0.0f);
    EXPECT_FALSE(view.body->gameObject()->activeSelf()) << "the body stays hidden";
}

// A hidden unit (657) is never idle and comes back with its gauge from empty, its view shown again.
TEST_F(KnockOutConditionBehavioursTest, AHiddenUnitStaysBusyAndReturnsWithAnEmptyGauge) {
    game::BattleTimeSystemA& gauges = UseGauges();
    MotionLog& motion = LogMotion(Ada());
    game::PartyUnitView& view = ViewOn(Ada());
    Put(Ada(), 974);
    EXPECT_GE(Ada().GetBusyCount(), 1);
    EXPECT_EQ(motion.lockCount, 1);
    EXPECT_FALSE(view.body->gameObject()->activeSelf());
    EXPECT_FALSE(view.secondRenderer->enabled());
    gauges.SetGauge(Ada(), 100.0f);
    Take(Ada(), 974);
    EXPECT_FLOAT_EQ(gauges.GetGauge(Ada()), 0.0f);
    EXPECT_EQ(motion.lockCount, 0);
    EXPECT_TRUE(view.body->gameObject()->activeSelf());
    EXPECT_TRUE(view.secondRenderer->enabled());
}

// The effect-only conditions show their effect on party units alone; 608 takes HP at once; 15 and 16 hold
// int 10 and its negation; 610 queues command 242 once, however often condition 4 comes.
TEST_F(KnockOutConditionBehavioursTest, TheMarkerAndValueConditionsCarryTheirOneValue) {
    Put(Rat(), 975);
    EXPECT_TRUE(loads.empty()) << "a foe shows no effect";
    Put(Ada(), 975);
    EXPECT_EQ(loads, std::vector<game::BattleUnit*>{&Ada()});

    Put(Rat(), 976);
    EXPECT_EQ(Status(Rat()).GetCurrentHp(), 0);

    Put(Ada(), 979);
    EXPECT_EQ(Newest<game::ConditionBehaviour15>(Ada())->GetModifierValue(), 3);
    Put(Ada(), 980);
    EXPECT_EQ(Newest<game::ConditionBehaviour16>(Ada())->GetModifierValue(), -3);

    auto* commandTable = const_cast<game::RecordDictionary<game::CommandRecord>*>(
        game::RecordLookup::All<game::CommandRecord>());
    commandTable->Put(master_test::MakeRecord<game::CommandRecord>({{0, 242}}));
    game::BattleUnit& brann = *party[1];
    Put(brann, 977);
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    const auto queuedFor = [&queue, &brann] {
        std::size_t count = 0;
        for (const auto* line : {&queue.GetPriorityQueue(), &queue.GetNormalQueue()})
            for (const auto& action : *line)
                count += action->actor == &brann ? 1 : 0;
        return count;
    };
    for (int round = 0; round < 2; ++round) {
        Put(brann, 978);
        for (const auto& behaviour : brann.GetConditionBehaviours())
            behaviour->RunOnUpdate();
        Take(brann, 978);
    }
    EXPECT_EQ(queuedFor(), 1u);
}

// 442's int-14 table holds 4 under every key of the unit's group-4 pairs whose value is neither 0 nor 1, at
// its start and again after each refresh pass; a unit without such pairs gets an empty table.
TEST_F(KnockOutConditionBehavioursTest, TheGroupTableConditionRebuildsItsTableInEveryRefresh) {
    Status(Rat()).GroupsByKey()[4] = {{7, 2}, {8, 0}, {9, 1}, {10, 5}};
    Status(Rat()).GroupsByKey()[5] = {{11, 3}};
    Put(Rat(), 981);
    auto* rule = Newest<game::ConditionBehaviour442>(Rat());
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->GetModifiers().tableB, (game::UnitModifierTables::Table{{7, 4}, {10, 4}}));
    Status(Rat()).GroupsByKey()[4] = {{12, 3}};
    Conditions().NotifyPartyRefreshed();
    EXPECT_EQ(rule->GetModifiers().tableB, (game::UnitModifierTables::Table{{12, 4}}));

    Put(Ada(), 981);
    EXPECT_TRUE(Newest<game::ConditionBehaviour442>(Ada())->GetModifiers().tableB.empty());
}

}  // namespace

namespace {

// The classes a variant factory may use, made here by hand: 203 takes its id at its start; 507 keeps the
// unit's third auxiliary record and answers its int 25 only while the running action's first command is of
// kind 4.
TEST_F(KnockOutConditionBehavioursTest, TheVariantFactoryClassesTakeTheirIdAndValue) {
    auto marker = std::make_shared<game::ConditionBehaviour203>();
    marker->Init(&Rat(), nullptr, nullptr);
    EXPECT_EQ(marker->GetConditionId(), 203);

    const auto source = master_test::MakeRecord<game::EnemyRecord>({{0, 88}, {25, 7}});
    Rat().auxObjectC = source.get();
    auto counter = std::make_shared<game::ConditionBehaviour507>();
    counter->Init(&Rat(), nullptr, nullptr);
    EXPECT_EQ(counter->GetConditionId(), 507);
    EXPECT_EQ(counter->GetUnitRecord(), source.get());
    EXPECT_EQ(counter->GetValue(), 0) << "no action runs";
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    auto* abilities = const_cast<game::RecordDictionary<game::AbilityRecord>*>(
        game::RecordLookup::All<game::AbilityRecord>());
    for (const auto& [kind, value] : std::vector<std::pair<int, int>>{{4, 7}, {6, 0}}) {
        abilities->Put(master_test::MakeRecord<game::AbilityRecord>({{0, 9200 + kind}, {4, kind}}));
        const game::BattleAction::CommandList list{
            game::RecordLookup::Find<game::AbilityRecord>(9200 + kind)};
        queue.SetCurrentAction(std::make_shared<game::BattleAction>(nullptr, game::BattleAction::UnitList{},
                                                                    nullptr, &list, 0, 0, 0, 0, 1, false));
        EXPECT_EQ(counter->GetValue(), value) << "command kind " << kind;
    }
    queue.SetCurrentAction(nullptr);
    Rat().auxObjectC = nullptr;
}

// 413 loads its effect as variation 351 on a member and shows nothing on a foe; its variant-factory forms
// load variation 1162 (413B) and the record's own effect (413C), all under id 413.
TEST_F(KnockOutConditionBehavioursTest, Condition413LoadsItsEffectVariationOnAMemberOnly) {
    using Loads = std::vector<std::pair<std::int32_t, std::int32_t>>;
    Put(Rat(), 982);
    EXPECT_TRUE(variations.empty()) << "a foe shows no condition effect";
    Put(Ada(), 982);
    EXPECT_EQ(variations, (Loads{{413, 351}}));
    EXPECT_EQ(Newest<game::ConditionBehaviour413>(Ada())->GetConditionId(), 413);

    game::ConditionBehaviour413B second;
    second.Init(&Ada(), Record(982));
    game::ConditionBehaviour413C third;
    third.Init(&Ada(), Record(982));
    EXPECT_EQ(variations, (Loads{{413, 351}, {413, 1162}, {413, game::ConditionEffectLoad::kBaseVariation}}));
    EXPECT_EQ(second.GetConditionId(), 413);
    EXPECT_EQ(third.GetConditionId(), 413);
}

}  // namespace
