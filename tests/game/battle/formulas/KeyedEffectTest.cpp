/*
 * Checks the effects that DamageCalculator picks by a string key: cures, random conditions,
 * scheduled enemy commands, combinations and a strike based on stats. Apply passes the key with
 * two numbers, g and s, whose meaning depends on the key. Some effects answer through the returned
 * DamageInfo, while others act on the battle, so those tests first fill the roster and then look
 * at the action queue or at a scheduling seam. The small tables use zero weights to leave a single
 * possible draw, which keeps the random choices predictable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace {

using formula_test::SeedWhere;
using game::DamageCalculator;
using game::DamageInfo;
using game::ParameterKind;
using party_test::Line;

// A unit over given parameters that remembers the conditions it was told were removed.
class WatchedUnit final : public game::BattleUnit {
public:
    explicit WatchedUnit(game::BattleUnitStatus* parameters) : BattleUnit(kEnemySide, parameters) {}
    void OnConditionRemoved(const game::ConditionRecord& record) override {
        // What is stored is the record id, so a removed condition 52 appears as 21.
        removed.push_back(record.GetId());
    }
    std::vector<std::int32_t> removed;
};

// Condition records (record id: condition id): 15: 915 (a cure-anyway record), 20: 51, 21: 52, 30: 430 (a
// combination partner), 40: 31, 41: 600 (disabling). Condition groups: 5 {51, 52}; 6 {20 weight 0, 21
// weight 3}; 7 {20 and 21, weights 0}; 8 {40}. Combination 3: command 6 (weight 0, group 8), command 9
// (weight 4, group 8), command 4 (weight 9, group 0).
class KeyedEffectTest : public FormulaTest {
protected:
    KeyedEffectTest() {
        std::string conditions = "header\n";
        for (const auto& [record, id] :
             std::vector<std::pair<int, int>>{{15, 915}, {20, 51}, {21, 52}, {30, 430}, {40, 31}})
            conditions += Line<game::ConditionRecord>({{0, record}, {1, id}}) + "\n";
        conditions += Line<game::ConditionRecord>({{0, 41}, {1, 600}, {19, 1}}) + "\n";
        WriteTable("condition", conditions);
        // The columns in use are row id, group, entry and, in the fifth place, weight. Group 5
        // lists condition ids because the cure compares those, while groups 6 to 8 list record
        // ids.
        WriteTable("table45",
                   "header\n1,5,51,0,1,0\n2,5,52,0,1,0\n3,6,20,0,0,0\n4,6,21,0,3,0\n"
                   "5,7,20,0,0,0\n6,7,21,0,0,0\n7,8,40,0,1,0\n");
        // A row reads as row id, combination, command, weight and required condition group.
        WriteTable("table71", "header\n1,3,6,0,8\n2,3,9,4,8\n3,3,4,9,0\n");
        Load();
        target.SetBaseValue(ParameterKind::MaxHp, 999);
        target.SetCurrentHp(999);
    }
    static const game::ConditionRecord* Condition(std::int32_t id) {
        return game::MasterData::Instance()->Get<game::ConditionRecord>(id);
    }
    // A new calculator is made for each call, so nothing carries over between calls except the
    // state of the actor, the target and the battle.
    DamageInfo Apply(const std::string& key, std::int32_t g, std::int32_t s) {
        return DamageCalculator().ApplyEffectByKey(&actor, &target, key, g, s, 0);
    }
    // The party: `count` copies of Dorn (45 MP each), the first one the acting character; two foes, the
    // second of them disabled.
    void Battle(int count) {
        // The fixture owns the characters and units, and the roster gets bare pointers to them.
        // The vectors hold unique pointers, so these stay valid while more units are added.
        for (int i = 0; i < count; ++i) {
            characters.push_back(Character());
            partyUnits.push_back(std::make_unique<game::PartyBattleUnit>(characters.back().get()));
            battle().GetRoster().PartyUnits().push_back(partyUnits.back().get());
        }
        for (int i = 0; i < 2; ++i) {
            auto status = std::make_unique<game::BattleUnitStatus>();
            // The condition is set before the status is moved into its unit, after which the local
            // pointer is empty.
            if (i == 1)
                status->Conditions() = {Condition(41)};
            enemyUnits.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status)));
            battle().GetRoster().EnemyUnits().push_back(enemyUnits.back().get());
        }
    }
    game::PartyMemberStatus& Member(int index) {
        return *characters[static_cast<std::size_t>(index)]->GetParameters();
    }
    static game::BattleManager& battle() { return game::BattleManager::Instance(); }

    game::CharacterParameter actor;
    game::BattleUnitStatus target;
    std::vector<std::unique_ptr<game::OwnedCharacter>> characters;
    std::vector<std::unique_ptr<game::BattleUnit>> partyUnits;
    std::vector<std::unique_ptr<game::BattleUnit>> enemyUnits;
};

TEST_F(KeyedEffectTest, AnUnknownKeyMissesAndTheNoResultKeyGivesNone) {
    // The upper-case spelling is here because keys are compared with regard to case: it must miss
    // although its lower-case form is a known key.
    for (const std::string& key : {std::string("fx.unknown"), std::string(), std::string("FX.CURE")}) {
        const DamageInfo info = Apply(key, 1, 1);
        EXPECT_EQ(info.Value, 0) << key;
        EXPECT_EQ(info.Result, DamageInfo::kMiss) << key;
    }
    // No result is a separate code from a miss, so callers can tell an effect that reports nothing
    // from one that failed.
    EXPECT_EQ(Apply("fx.none", 1, 1).Result, DamageInfo::kNoResult);
}

TEST_F(KeyedEffectTest, TheGroupCure) {
    target.Conditions() = {Condition(15)};
    const DamageInfo eighth = Apply("fx.cure", 77, 9);
    EXPECT_EQ(eighth.Value, 124) << "int(999 / 8) for a target holding record 15 but not 77";
    EXPECT_EQ(eighth.Result, DamageInfo::kCure);
    EXPECT_EQ(eighth.HitLanded, 0);

    // Holding record G: the value of the running command.
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {9, 321}});
    // The action is given the address of this list, which itself holds a bare pointer, so the list
    // and the command have to stay alive while the action is current.
    const game::BattleAction::CommandList commands{command.get()};
    battle().GetActionQueue().SetCurrentAction(std::make_shared<game::BattleAction>(
        nullptr, game::BattleAction::UnitList{}, nullptr, &commands, 0, 0, 0, 0, 1, false));
    target.Conditions() = {Condition(20)};
    const DamageInfo byCommand = Apply("fx.cure", 20, 9);
    EXPECT_EQ(byCommand.Value, 321);
    EXPECT_EQ(byCommand.Result, DamageInfo::kCure);

    // Neither held: a miss, turned into a plain result when a condition of group S is cured.
    target.Conditions() = {Condition(21), Condition(40), Condition(21)};
    // Built over the same status as the target, so that the calculator finds this unit in the
    // roster when it looks for someone to tell about the removal.
    WatchedUnit unit(&target);
    battle().GetRoster().EnemyUnits().push_back(&unit);
    // Record 21 has condition id 52, which group 5 lists, while record 40 has id 31, which it does
    // not. The target holds record 21 twice and loses the first copy, so 40 and 21 remain in their
    // old order.
    const DamageInfo cured = Apply("fx.cure", 77, 5);
    EXPECT_EQ(cured.Result, DamageInfo::kNormal);
    EXPECT_EQ(cured.Value, 0);
    EXPECT_EQ(target.Conditions(), (game::CharacterParameter::ConditionList{Condition(40), Condition(21)}))
        << "the first condition of each id of the group goes";
    EXPECT_EQ(unit.removed, std::vector<std::int32_t>{21}) << "and the unit is told";
    // Group 9 has no rows, so the remaining record 21 is not cured and the miss stands.
    EXPECT_EQ(Apply("fx.cure", 77, 9).Result, DamageInfo::kMiss);
}

TEST_F(KeyedEffectTest, TheRandomConditionDrawsARowByWeight) {
    // Record 20 has weight 0 and must not be drawn for any of the twenty seeds.
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        const DamageInfo info = Apply("fx.random", 6, 0);
        EXPECT_EQ(info.Result, DamageInfo::kNormal);
        EXPECT_EQ(info.ConditionData, DamageInfo::ConditionList{Condition(21)}) << "weights 0 and 3";
    }
    // Group 7 has rows whose weights add up to 0 and group 99 has no rows; both must end in a miss
    // and not in a draw from an empty range.
    for (std::int32_t group : {7, 99}) {
        const DamageInfo none = Apply("fx.random", group, 0);
        EXPECT_EQ(none.Result, DamageInfo::kMiss) << "group " << group << ": nothing to choose";
        EXPECT_TRUE(none.ConditionData.empty());
    }
}

TEST_F(KeyedEffectTest, TheEnemyCommandIsScheduledOnlyWhileTheTimeSystemLetsTheUnitAct) {
    Battle(1);
    std::vector<std::shared_ptr<game::BattleAction>> scheduled;
    game::BattleSeams& seams = game::BattleSeams::Current();
    seams.scheduleAction = [&scheduled](std::shared_ptr<game::BattleAction> action) {
        scheduled.push_back(std::move(action));
    };
    // The effect reports a normal result even though nothing is scheduled, so the result code does
    // not tell whether an action was created.
    EXPECT_EQ(DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.enemy", 9, 0, 0).Result,
              DamageInfo::kNormal);
    EXPECT_TRUE(scheduled.empty()) << "no time system runs";

    seams.canStartAction = [](game::BattleUnit&) { return true; };
    DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.enemy", 9, 0, 0);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0]->kind, 5);
    EXPECT_EQ(scheduled[0]->actor, partyUnits[0].get());
    // The second foe holds record 41, the disabling condition, and is therefore left out of the
    // targets.
    EXPECT_EQ(scheduled[0]->targets, game::BattleAction::UnitList{enemyUnits[0].get()})
        << "the able foe only";
    EXPECT_EQ(scheduled[0]->GetFirstCommand()->GetId(), 9);
    // The fixture's actor is a bare parameter object that no party unit owns, so there is nobody
    // who could carry out the action.
    DamageCalculator().ApplyEffectByKey(&actor, &target, "fx.enemy", 9, 0, 0);
    EXPECT_EQ(scheduled.size(), 1u) << "an actor without a party unit schedules nothing";
}

TEST_F(KeyedEffectTest, TheCombinationQueuesAPartnersCommand) {
    Battle(2);
    // Kind 1: the priority line.
    const auto queued = [] { return battle().GetActionQueue().GetPriorityQueue(); };
    // Here g is combination 3 and s is command 2, the fallback. The queue is read anew by each
    // call of the lambda, which returns a copy.
    DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.combo", 3, 2, 0);
    EXPECT_TRUE(queued().empty()) << "no partner holds condition 430";

    // The acting character counts as a partner too: it alone holds condition 430, and that is
    // enough to queue the fallback command.
    Member(0).Conditions() = {Condition(30)};
    DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.combo", 3, 2, 0);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0]->GetFirstCommand()->GetId(), 2) << "one partner: command S";
    EXPECT_EQ(queued()[0]->kind, 1);
    // The actor's combination waits in the priority line: no second one while it does.
    DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.combo", 3, 2, 0);
    EXPECT_EQ(queued().size(), 1u);
    // A waiting combination would hold back the next one, so the queue is emptied between the
    // cases.
    battle().GetActionQueue().Reset();

    // Two partners, the actor holding record 40 of group 8: rows of group 8, weights 0 and 4.
    Member(0).Conditions() = {Condition(30), Condition(40)};
    // Within group 8, command 6 has weight 0 and command 9 has weight 4, so 9 is certain. Command
    // 4 has the larger weight of 9 but belongs to group 0 and must stay out of the draw.
    Member(1).Conditions() = {Condition(30)};
    DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.combo", 3, 2, 0);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0]->GetFirstCommand()->GetId(), 9);
    battle().GetActionQueue().Reset();
    // A partner who cannot pay falls back on command S.
    Member(1).SetCurrentMp(0);
    // Conditions and weights are unchanged, so the return from command 9 to command 2 is due to
    // the second member's lack of MP.
    DamageCalculator().ApplyEffectByKey(&Member(0), &target, "fx.combo", 3, 2, 0);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0]->GetFirstCommand()->GetId(), 2);
    // Combinations go to the priority line and must not show up in the normal queue as well.
    EXPECT_TRUE(battle().GetActionQueue().GetNormalQueue().empty());
}

TEST_F(KeyedEffectTest, TheStatStrike) {
    actor.SetBaseValue(ParameterKind::StrikePower, 10);
    actor.SetBaseValue(ParameterKind::Attack, 20);
    target.SetBaseValue(ParameterKind::Defense, 3);
    // The two values are the ends of the random part. These stats give 50 and a defence of 3 takes
    // off 15, so the strike does 35 at a roll of 0 and 55 at a roll of 20.
    for (std::int32_t r : {0, 20}) {
        const int seed = SeedWhere([r] { return game::RandomUtil::RangeInclusive(20) == r; });
        ASSERT_GE(seed, 0);
        eng::Random::InitState(seed);
        const DamageInfo info = Apply("fx.strike", 0, 0);
        EXPECT_EQ(info.Value, 50 + r - 15);
        EXPECT_EQ(info.Result, DamageInfo::kNormal);
    }
    target.SetBaseValue(ParameterKind::Defense, 100);
    // No seed is needed, because a defence of 100 outweighs even the highest roll. The value stops
    // at 0 instead of going negative, and the code becomes kNoDamage, which is not a miss.
    const DamageInfo blocked = Apply("fx.strike", 0, 0);
    EXPECT_EQ(blocked.Value, 0);
    EXPECT_EQ(blocked.Result, DamageInfo::kNoDamage);
}

}  // namespace
