#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/apply/BonusDamageResultApplier.h"
#include "game/battle/apply/DrainResultApplier.h"
#include "game/battle/apply/EquipmentEffectsResultApplier.h"
#include "game/battle/apply/ModifierAResultApplier.h"
#include "game/battle/apply/ModifierBResultApplier.h"
#include "game/battle/apply/TargetTypeGroupResultApplier.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/ParameterKind.h"

namespace {

using game::ActionResultHandler;
using game::BasicActionResult;
using game::BattleAction;
using game::BattleUnit;

// The sample battle with variant 6's rules: the appliers that read effect sets, modifier groups and the
// damage cap (9999 in the sample). The sample's set 101 of `table39` names member 1.
class EffectSetAppliersTest : public time_test::TimeSystemTest {
protected:
    static constexpr int kBonusSet = 63;
    static constexpr int kSampleMemberSet = 101;
    // The parameter record of attack (`table62` record 1).
    static constexpr int kAttackRecord = 1;

    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        game::BattleRulesRegistry::Instance().Init();
        game::RecordGroups::FillMemberKinds();
    }
    // An applier of the class on the action of a command naming the set (int 29) with int 5 given.
    template <class Applier>
    std::unique_ptr<Applier> Make(int setId, int exclusion, std::vector<BattleUnit*> targets, int a, int b) {
        commands.push_back(
            master_test::MakeRecord<game::AbilityRecord>({{0, 900}, {4, 3}, {5, exclusion}, {29, setId}}));
        action = Action(party[0].get(), commands.back().get());
        action->targets = std::move(targets);
        auto applier = std::make_unique<Applier>();
        applier->Setup(*action, std::make_shared<ActionResultHandler::ResultMap>(),
                       std::make_shared<ActionResultHandler::ResultMap>());
        applier->SetValues(a, b, 0, 0);
        return applier;
    }
    static std::shared_ptr<BasicActionResult> Hit(int value) {
        auto result = std::make_shared<BasicActionResult>();
        result->Set(value, BasicActionResult::Hit, 0, nullptr, false);
        return result;
    }

    std::shared_ptr<BattleAction> action;
};

TEST_F(EffectSetAppliersTest, TheBonusAddsBPercentUpToTheCapAndComesOffTheHpOnlyAfterADamageEntry) {
    master_test::PutRecord<game::EffectSetRecord>(
        {{0, kBonusSet}, {1, 1}, {5, game::BonusDamageResultApplier::kDamageEffect}});
    master_test::PutRecord<game::EffectSetRecord>({{0, kBonusSet + 1}, {1, 1}, {5, 1}});
    BattleUnit* near = foes[0].get();
    BattleUnit* far = foes[1].get();
    auto applier = Make<game::BonusDamageResultApplier>(kBonusSet, 0, {near, far}, 0, 50);
    (*applier->GetResults())[near] = Hit(100);
    (*applier->GetResults())[far] = Hit(9990);
    applier->AddBonus();
    EXPECT_EQ(applier->GetResults()->at(near)->GetValue(false), 150);
    EXPECT_EQ(applier->GetResults()->at(far)->GetValue(false), 9999);
    EXPECT_EQ(applier->GetBonusResults().at(near)->GetValue(false), 50);
    EXPECT_EQ(applier->GetBonusResults().at(far)->GetValue(false), 9);
    // Only the bonus part comes off in the bonus step.
    auto small = Make<game::BonusDamageResultApplier>(kBonusSet, 0, {near}, 0, 50);
    (*small->GetResults())[near] = Hit(20);
    small->AddBonus();
    game::BattleUnitStatus& status = *near->GetParameters();
    status.SetCurrentHp(status.GetMaxHp());
    const int before = status.GetCurrentHp();
    ASSERT_GT(before, 10);
    small->ApplyBonus();
    EXPECT_EQ(status.GetCurrentHp(), before - 10);

    // No damage effect as the second entry, or a command int 5 that parameter A's group list names: no bonus.
    struct Case {
        int set, exclusion, a;
    };
    for (const Case c : {Case{kBonusSet + 1, 0, 0}, Case{kBonusSet, 1, kSampleMemberSet}}) {
        SCOPED_TRACE(c.set);
        auto none = Make<game::BonusDamageResultApplier>(c.set, c.exclusion, {near}, c.a, 50);
        (*none->GetResults())[near] = Hit(100);
        none->AddBonus();
        EXPECT_EQ(none->GetResults()->at(near)->GetValue(false), 100);
        EXPECT_TRUE(none->GetBonusResults().empty());
    }
    auto allowed = Make<game::BonusDamageResultApplier>(kBonusSet, 0, {near}, kSampleMemberSet, 50);
    EXPECT_FALSE(allowed->IsBonusAllowed(1));
    EXPECT_TRUE(allowed->IsBonusAllowed(2));
}

TEST_F(EffectSetAppliersTest, OfTheEquipmentAppliersOnlyTheFirstKind14OfAParameterStays) {
    const auto make = [](int kind, int a) {
        auto applier = std::make_unique<ActionResultHandler>();
        applier->SetValues(a, 0, 0, kind);
        return applier;
    };
    ActionResultHandler::EntryList list;
    list.push_back(make(14, 5));
    list.push_back(make(13, 1));
    list.push_back(make(14, 5));
    list.push_back(make(13, 1));
    list.push_back(make(14, 6));
    const auto kept = game::EquipmentEffectsResultApplier::Distinct(std::move(list));
    std::vector<std::pair<int, int>> shape;
    for (const auto& applier : kept)
        shape.emplace_back(applier->GetKind(), applier->GetParameterA());
    EXPECT_EQ(shape, (std::vector<std::pair<int, int>>{{14, 5}, {13, 1}, {13, 1}, {14, 6}}));
    // A foe brings no equipment appliers.
    auto applier = Make<game::EquipmentEffectsResultApplier>(0, 0, {party[0].get()}, 0, 0);
    action->actor = foes[0].get();
    EXPECT_TRUE(applier->GetCommandFollowEntries(*action).empty());
}

TEST_F(EffectSetAppliersTest, TheTargetTypeChoosesTheSetAndItsAppliersShareTheResultTables) {
    master_test::PutRecord<game::EffectSetRecord>({{0, 61}, {1, 1}});
    master_test::PutRecord<game::EffectSetRecord>({{0, 62}, {1, 1}, {5, 1}});
    auto applier = Make<game::TargetTypeGroupResultApplier>(62, 0, {foes[0].get()}, 61, 62);
    for (int type = 0; type <= BattleAction::kScope16; ++type) {
        SCOPED_TRACE(type);
        const bool wide = type == 2 || type == 4 || type == 5;
        ASSERT_NE(applier->GetEffectSet(type), nullptr);
        EXPECT_EQ(applier->GetEffectSet(type)->GetId(), wide ? 62 : 61);
    }
    action->targetType = BattleAction::kWholeEnemySide;
    applier->Prepare();
    ASSERT_EQ(applier->GetSubAppliers().size(), 2u);
    for (const auto& sub : applier->GetSubAppliers()) {
        EXPECT_EQ(sub->GetResults(), applier->GetResults());
        EXPECT_EQ(sub->GetAction(), action.get());
    }
    // The first sub-applier's compute step ran on the shared table.
    EXPECT_TRUE(applier->GetResults()->contains(foes[0].get()));
    // The command path is the command's own set (62, two plain entries that bring nothing further).
    EXPECT_EQ(applier->GetCommandFollowEntries(*action).size(), 2u);
}

// A sub-applier gets its own set-up step as the action's appliers do: a drain in the chosen set decodes its
// mode (parameter A 3: HP, shared with the actor's allies, capped) rather than draining with the defaults
// (HP, kept by the actor, uncapped).
TEST_F(EffectSetAppliersTest, TheChosenSetsDrainIsSetUpWithItsOwnMode) {
    constexpr int kDrainKindId = 66;
    constexpr int kDrainSet = 67;
    master_test::PutRecord<game::EffectKindRecord>({{0, kDrainKindId}, {1, game::DrainResultApplier::kKind}});
    master_test::PutRecord<game::EffectSetRecord>({{0, kDrainSet}, {1, 1}, {5, kDrainKindId}, {6, 3}});
    auto applier =
        Make<game::TargetTypeGroupResultApplier>(kDrainSet, 0, {foes[0].get()}, kDrainSet, kDrainSet);
    applier->Prepare();
    ASSERT_EQ(applier->GetSubAppliers().size(), 2u);
    const auto* drain = dynamic_cast<const game::DrainResultApplier*>(applier->GetSubAppliers()[1].get());
    ASSERT_NE(drain, nullptr);
    EXPECT_EQ(drain->GetResource(), game::DrainResultApplier::kHp);
    EXPECT_TRUE(drain->SharesWithAllies());
    EXPECT_TRUE(drain->IsCapped());
}

TEST_F(EffectSetAppliersTest, TheModifierAppliersWriteTheTargetsTablesAndALeavesMissedTargetsOut) {
    BattleUnit* hit = foes[0].get();
    BattleUnit* missed = foes[1].get();
    auto modifierB = Make<game::ModifierBResultApplier>(0, 0, {hit, missed}, kSampleMemberSet, 0);
    (*modifierB->GetResults())[missed] = std::make_shared<BasicActionResult>();
    modifierB->GetResults()->at(missed)->Set(0, BasicActionResult::Miss, 0, nullptr, false);
    modifierB->Start();
    for (BattleUnit* unit : {hit, missed})
        EXPECT_EQ(unit->GetModifierTables().CopyTableB(), game::GameRules::GetGroupListB(kSampleMemberSet));

    const auto bonuses = game::GameRules::GetBonusTable(1, hit->GetModifierTables().GetRuleSource());
    ASSERT_FALSE(bonuses.empty());
    auto modifierA = Make<game::ModifierAResultApplier>(0, 0, {hit, missed}, 1, 0);
    (*modifierA->GetResults())[missed] = std::make_shared<BasicActionResult>();
    modifierA->GetResults()->at(missed)->Set(0, BasicActionResult::Miss, 0, nullptr, false);
    modifierA->Start();
    for (const auto& [key, amount] : bonuses) {
        EXPECT_EQ(hit->GetModifierTables().GetTableAValue(key), amount);
        EXPECT_EQ(missed->GetModifierTables().GetTableAValue(key), 0);
    }
    // The units work their modifiers out again: the hit unit's attack takes group 1's bonus of its record
    // (record 1, attack), though no condition behaviour of it gives anything; the missed one keeps its own.
    ASSERT_TRUE(bonuses.contains(kAttackRecord));
    EXPECT_EQ(hit->GetParameters()->GetBattleModifier(game::ParameterKind::Attack),
              bonuses.at(kAttackRecord));
    EXPECT_EQ(missed->GetParameters()->GetBattleModifier(game::ParameterKind::Attack), 0);
}

// The group bonuses reach the target's parameters even when none of its condition behaviours gives a
// modifier of its own: the sample's group 2 (the Stone Beetle's Harden) adds 30 to parameter record 2,
// the defence.
TEST_F(EffectSetAppliersTest, TheModifierAppliersGroupBonusesReachTheParametersOfATargetThatWasNotMissed) {
    constexpr int kHardenGroup = 2;
    constexpr int kDefence = static_cast<int>(game::ParameterKind::Defense);
    BattleUnit* hit = foes[0].get();
    BattleUnit* missed = foes[1].get();
    ASSERT_TRUE(hit->GetConditionBehaviours().empty());
    const auto defence = [](const BattleUnit* unit) {
        return game::BattleUtility::GetParameter(*unit->GetParameters(), kDefence);
    };
    const int hitBefore = defence(hit);
    const int missedBefore = defence(missed);
    auto modifierA = Make<game::ModifierAResultApplier>(0, 0, {hit, missed}, kHardenGroup, 0);
    (*modifierA->GetResults())[missed] = std::make_shared<BasicActionResult>();
    modifierA->GetResults()->at(missed)->Set(0, BasicActionResult::Miss, 0, nullptr, false);
    modifierA->Start();
    EXPECT_EQ(defence(hit), hitBefore + 30);
    EXPECT_EQ(defence(missed), missedBefore);
    // A second Harden adds its group again.
    modifierA->Start();
    EXPECT_EQ(defence(hit), hitBefore + 60);
}

}  // namespace
