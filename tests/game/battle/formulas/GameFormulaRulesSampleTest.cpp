/*
 * Runs the battle formulas against the sample game's own master data, so the expected figures rest
 * on its ability and enemy records and not on hand-made ones. The fixture loads the data, then
 * builds party members and foes from records by id. A test hands an actor, a target and an ability
 * to Init and then calls a Calc method, which works on what Init was given. Damage carries a
 * random spread, so the tests reseed the generator and either check bounds or compare two
 * calculations made on the same seed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Random.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/DamageCalculator.h"
#include "game/battle/formulas/GameFormulaRules.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::BasicActionResult;
using game::DamageCalculator;
using game::GameFormulaRules;

// "The Lantern Road" as it ships: its master tables untouched, the record groups filled as start-up fills
// them, build variant 6, and a party-parameter provider giving every member a hit rate of 100.
class GameFormulaRulesSampleTest : public CopiedDataTest {
protected:
    GameFormulaRulesSampleTest() : provider(std::make_shared<party_test::TestRules>()) {
        provider->base16 = 100;
        // The provider and the build variant go in before the data is loaded, and the members are
        // built last because Member looks up its record in the loaded tables.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
        EXPECT_TRUE(LoadAll());
        EXPECT_TRUE(data->IsLoaded()) << data->LoadError();
        battle_test::FillSampleRecordGroups();
        ada = Member(1);
        cela = Member(3);
        dorn = Member(4);
    }
    std::unique_ptr<game::OwnedCharacter> Member(std::int32_t id) {
        auto character = std::make_unique<game::OwnedCharacter>();
        character->SetCharacterRecord(data->Get<game::CharacterRecord>(id), true);
        return character;
    }
    std::unique_ptr<game::BattleUnitStatus> Foe(std::int32_t id) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        // The id must name an existing enemy record, because the pointer is dereferenced right
        // away.
        status->InitFromMaster(*data->Get<game::EnemyRecord>(id));
        return status;
    }
    const game::AbilityRecord* Ability(std::int32_t id) { return data->Get<game::AbilityRecord>(id); }

    std::shared_ptr<party_test::TestRules> provider;
    GameFormulaRules rules;
    std::unique_ptr<game::OwnedCharacter> ada;
    std::unique_ptr<game::OwnedCharacter> cela;
    std::unique_ptr<game::OwnedCharacter> dorn;
};

TEST_F(GameFormulaRulesSampleTest, AdasAttackLandsWithinItsSpreadAndDoesLessToAStoneBeetle) {
    const auto rat = Foe(1);
    const auto beetle = Foe(4);
    EXPECT_EQ(beetle->GetDefense(), 120) << "the beetle's high defence";
    game::PartyMemberStatus& attacker = *ada->GetParameters();
    const game::AbilityRecord* attack = Ability(14);
    const std::int32_t base =
        DamageCalculator::PartyBaseDamage(2 * attacker.GetStrength(), attack->GetInt(9), attacker.GetLevel());
    // The spread factor runs from 224 to 255 in 256ths, so these two figures bound what the rat
    // can take. Defence is applied after the spread, since integer rounding could make the other
    // order give a different number.
    const std::int32_t lowest =
        DamageCalculator::AfterDefense(DamageCalculator::Spread(base, 224), rat->GetDefense());
    const std::int32_t highest =
        DamageCalculator::AfterDefense(DamageCalculator::Spread(base, 255), rat->GetDefense());
    int hits = 0;
    for (int seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        rules.Init(&attacker, rat.get(), attack, nullptr);
        const auto onRat = rules.CalcPhysicalDamage();
        // Going back to the same seed gives the beetle the same random numbers as the rat, so the
        // difference in damage comes from the foe and not from luck.
        eng::Random::InitState(seed);
        rules.Init(&attacker, beetle.get(), attack, nullptr);
        const auto onBeetle = rules.CalcPhysicalDamage();
        // A miss does no damage and would break the lower bound, so it is left out here and the
        // count of hits is checked after the loop.
        if (onRat->GetKind() == BasicActionResult::Miss)
            continue;
        ++hits;
        EXPECT_GE(onRat->GetValue(false), lowest) << "seed " << seed;
        EXPECT_LE(onRat->GetValue(false), highest) << "seed " << seed;
        EXPECT_LT(onBeetle->GetValue(false), onRat->GetValue(false)) << "seed " << seed;
    }
    // At 96 in 100 about 38 of the 40 seeds should hit, so a limit of 30 leaves ample room.
    EXPECT_GT(hits, 30) << "a hit rate of 100 against evasion 5 hits 96 rolls in 100";
}

TEST_F(GameFormulaRulesSampleTest, DornsFrostIsDoubledOnAnAshWispAndHisEmberHealsIt) {
    const auto wisp = Foe(3);
    EXPECT_EQ(wisp->GetElementAffinities(), (game::CharacterParameter::IdTable{{1, 4}, {2, 1}}))
        << "absorbs Ember (1), weak to Frost (2)";
    const auto plainWisp = Foe(3);
    // With its affinity table emptied, this second wisp is the same foe without weakness or
    // absorption and serves as the baseline.
    plainWisp->BaseTableA().clear();
    game::PartyMemberStatus& caster = *dorn->GetParameters();
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        rules.Init(&caster, wisp.get(), Ability(8), nullptr);
        const auto frost = rules.CalcAbilityDamageEx(0, 0, 0);
        eng::Random::InitState(seed);
        rules.Init(&caster, plainWisp.get(), Ability(8), nullptr);
        const auto unaffected = rules.CalcAbilityDamageEx(0, 0, 0);
        EXPECT_EQ(frost->GetKind(), BasicActionResult::Hit);
        EXPECT_GT(unaffected->GetValue(false), 0);
        // The exact factor of 2 holds because both amounts come from the same seed; with different
        // spread rolls it could only be approximate.
        EXPECT_EQ(frost->GetValue(false), 2 * unaffected->GetValue(false)) << "seed " << seed;

        eng::Random::InitState(seed);
        rules.Init(&caster, wisp.get(), Ability(7), nullptr);
        const auto ember = rules.CalcAbilityDamageEx(0, 0, 0);
        EXPECT_EQ(ember->GetKind(), BasicActionResult::Hit);
        // Absorption keeps the kind Hit and shows itself in the sign alone, so code that reads a
        // result must look at the value to tell healing from harm.
        EXPECT_LT(ember->GetValue(false), 0) << "absorbed: it heals";
    }
}

TEST_F(GameFormulaRulesSampleTest, CelasMendIsARecoveryAndPurifyCuresPoison) {
    game::PartyMemberStatus& healer = *cela->GetParameters();
    game::PartyMemberStatus& patient = *ada->GetParameters();
    rules.Init(&healer, &patient, Ability(5), nullptr);
    const auto mend = rules.CalcRecovery();
    EXPECT_EQ(mend->GetKind(), BasicActionResult::Recovery);
    // The bound works out as 48 * 224 / 256 = 42, the lowest spread factor applied to a power of
    // 48.
    EXPECT_GE(mend->GetValue(false), 48 * 224 / 256) << "at least the power's part, spread";

    const game::ConditionRecord* poison = data->Get<game::ConditionRecord>(2);
    patient.Conditions().push_back(poison);
    rules.Init(&healer, &patient, Ability(6), nullptr);
    const auto purify = rules.CalcKeyedEffect();
    EXPECT_EQ(purify->GetKind(), BasicActionResult::Recovery) << "a cure";
    EXPECT_TRUE(patient.Conditions().empty()) << "the poison is gone";
    // Init is not called again: the rules still point at the same patient, whose condition list
    // the first call emptied.
    EXPECT_EQ(rules.CalcKeyedEffect()->GetKind(), BasicActionResult::Miss) << "nothing left to cure";
}

}  // namespace
