/*
 * Runs sample commands from target resolution to the changed HP. Use builds an action,
 * BattleActionFactory::ResolveTargets settles whom it falls on, and an ActionEffectPlayer made
 * from that action works the result out and applies it on Start. FormulaHandler supplies the
 * number through the current formula rules, and its sign decides the direction: positive is loss,
 * negative is recovery. The random seed is fixed, so the hit and damage draws of a test repeat
 * from run to run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Random.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::BasicActionResult;

// Until each effect kind has its own handler class: a handler that works the sample commands out through
// the formula rules (a physical attack for a command of kind 4, the ability formula otherwise) and writes the
// result into the target's HP.
struct FormulaHandler : game::EffectHandler {
    void Calculate(game::CharacterParameter* actor, game::CharacterParameter* target,
                   const game::MasterRecord* command, const game::OwnedItem* extra) override {
        // The two fours are unrelated: the first picks the column of the command record, the
        // second is the value looked for in it.
        constexpr int kKindColumn = 4;
        constexpr int kPhysicalKind = 4;
        SetTarget(target);
        game::BattleFormulaRules& rules = game::CurrentFormulaRules();
        // Init has to come first, as the Calc calls name no actor, target or command and work on
        // what the rules were given here.
        rules.Init(actor, target, command, extra);
        TakeResult(ColumnOr0(command, kKindColumn) == kPhysicalKind ? rules.CalcPhysicalDamage()
                                                                    : rules.CalcAbilityDamageEx(0, 0, 0));
    }
    // AddToParameter adds, so the value is negated: a loss of 12 goes in as -12, an absorbed -12
    // as +12.
    void Apply() override { game::BattleUtility::AddToParameter(GetTarget(), 2, -Result().GetValue(true)); }
};

struct FormulaFactory : game::BattleActionTaskFactory {
    // The kind is ignored, so one handler class serves every result entry. CreateEffectEntry is
    // left to the base class, which is where the applier the test looks for comes from.
    std::unique_ptr<game::EffectHandler> CreateResultEntry(std::int32_t /*kind*/) override {
        return std::make_unique<FormulaHandler>();
    }
};

// The sample party against formation 1's two Mire Rats and an Ash Wisp, in build variant 6 with its formula
// rules and task factory.
class SampleResultApplicationTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // Every member's party parameters come from a provider giving a hit rate of 100.
        provider = std::make_shared<party_test::TestRules>();
        provider->base16 = 100;
        // The provider is in place before the base SetUp runs, so whatever that builds already
        // finds its hit rate.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        game::BattleActionTaskFactory::Register();
        // FormulaFactory is registered after the stock factory and before the registry's Init,
        // since the tests need it to be the one in use.
        game::VariantTypes<game::ActionTaskFactory>::Register<FormulaFactory>();
        game::ActionTaskFactoryRegistry::Instance().Init();
        // The record groups as start-up fills them (the wisp's element affinities among them).
        battle_test::FillSampleRecordGroups();
        const game::EnemyRecord* record = data->Get<game::EnemyRecord>(kAshWisp);
        ASSERT_NE(record, nullptr);
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->InitFromMaster(*record);
        wisp = std::make_unique<game::EnemyBattleUnit>(record, std::move(status));
        wisp->SetSlotIndex(3);
        // The roster takes a plain pointer; the wisp member of the fixture keeps the unit alive.
        Battle().GetRoster().AddEnemyUnit(wisp.get());
        Battle().SetActive(true);
        // Seeding comes last, so draws made during the set-up cannot shift the sequence a test
        // sees.
        eng::Random::InitState(11);
    }

    std::shared_ptr<game::BattleAction> Use(game::BattleUnit* actor, int abilityId,
                                            game::BattleUnit* target) {
        const auto* command = data->Get<game::AbilityRecord>(abilityId);
        auto action = Action(actor, command);
        action->targets = {target};
        action->targetType = game::BattleAction::kOneEnemyUnit;
        return action;
    }

    static constexpr int kAttack = 14;
    static constexpr int kEmber = 7;
    static constexpr int kAshWisp = 3;
    std::unique_ptr<game::EnemyBattleUnit> wisp;
    std::shared_ptr<party_test::TestRules> provider;
};

TEST_F(SampleResultApplicationTest, AttackAndEmberGoThroughTheirAppliersAndTheFormulas) {
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* dorn = party[3].get();
    game::BattleUnit* rat = foes[0].get();

    auto attack = Use(ada, kAttack, rat);
    game::BattleActionFactory::ResolveTargets(*attack);
    ASSERT_EQ(attack->targets, (game::BattleAction::UnitList{rat}));
    const int ratHp = rat->GetParameters()->GetCurrentHp();
    game::ActionEffectPlayer hit(*attack);
    ASSERT_EQ(hit.Entries().size(), 1u);
    EXPECT_NE(dynamic_cast<game::StandardResultApplier*>(hit.Entries().front().get()), nullptr);
    hit.Start();
    const game::ActionResult* loss = hit.GetResult(rat);
    ASSERT_NE(loss, nullptr);
    // A changed number or order of draws since the seeding could turn this into a miss, on which
    // the checks below would say nothing.
    ASSERT_NE(loss->GetKind(), BasicActionResult::Miss) << "the seed gives a hit";
    EXPECT_GT(loss->GetValue(true), 0) << "the rat loses HP";
    // HP stops at 0: a rat at 10 that loses 15 is expected at 0, not at -5.
    EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), std::max(0, ratHp - loss->GetValue(true)));

    auto ember = Use(dorn, kEmber, wisp.get());
    game::BattleActionFactory::ResolveTargets(*ember);
    game::ActionEffectPlayer burn(*ember);
    burn.Start();
    const game::ActionResult* absorbed = burn.GetResult(wisp.get());
    ASSERT_NE(absorbed, nullptr);
    EXPECT_LT(absorbed->GetValue(true), 0) << "the wisp absorbs Ember";
    const auto* applier = dynamic_cast<game::StandardResultApplier*>(burn.Entries().front().get());
    ASSERT_NE(applier, nullptr);
    ASSERT_FALSE(applier->GetPopups().empty());
    EXPECT_TRUE(applier->GetPopups().front()->heal) << "a negative amount shows as recovery";
    EXPECT_LE(wisp->GetParameters()->GetCurrentHp(), wisp->GetParameters()->GetMaxHp());
}

TEST_F(SampleResultApplicationTest, AnAttackOnARatThatFellMovesToTheOther) {
    // Condition 5 leaves the first rat unable to act, which is what makes ResolveTargets pick the
    // other one.
    game::BattleUtility::AddConditionByKey(foes[0]->GetParameters(), 5, false);
    ASSERT_TRUE(game::BattleUtility::IsUnitUnableToAct(foes[0].get()));
    auto attack = Use(party[0].get(), kAttack, foes[0].get());
    game::BattleActionFactory::ResolveTargets(*attack);
    EXPECT_EQ(attack->targets, (game::BattleAction::UnitList{foes[1].get()}));
}

}  // namespace
