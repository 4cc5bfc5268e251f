/*
 * Runs the effect handlers one by one on a sample battle and checks the result they report and the
 * change they make. Handler() gives a handler its parameters A, B and C and then calls Setup,
 * where the result is decided; Apply() later changes the units. Formula answers come from one
 * ScriptedRules object that the registry holds and the fixture reaches through `rules`, so a test
 * must script it before it builds a handler. Conditions are compared as lists of record ids, where
 * order and duplicates count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/apply/CommandHookEffectHandler.h"
#include "game/battle/apply/ConditionCureEffectHandler.h"
#include "game/battle/apply/ConditionEffectHandlers.h"
#include "game/battle/apply/ConditionRemovalEffectHandler.h"
#include "game/battle/apply/ConditionStripEffectHandler.h"
#include "game/battle/apply/ConditionSwapEffectHandler.h"
#include "game/battle/apply/ConditionToggleEffectHandler.h"
#include "game/battle/apply/ParameterEffectHandlers.h"
#include "game/battle/apply/RandomConditionEffectHandler.h"
#include "game/battle/apply/ReviveEffectHandler.h"
#include "game/battle/apply/RowEffectHandlers.h"
#include "game/battle/apply/SetActorHpEffectHandler.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/ConditionRuleProvider.h"
#include "game/data/hooks/ParameterRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::BasicActionResult;

// Formula rules that answer what the test sets: every value operation gives `value` of `kind` (the fixed
// and recovery operations their amount), condition rolls land `landed`; it keeps what it was asked.
class ScriptedRules final : public game::BattleFormulaRules {
public:
    // Matches the variant the fixture runs as, which lets the registry pick this class as its
    // current rules.
    std::int32_t GetVariantId() const override { return 6; }
    void SetDefaultActor(game::CharacterParameter*) override {}
    void Init(game::CharacterParameter* a, game::CharacterParameter*, const game::MasterRecord*,
              const game::OwnedItem*) override {
        actor = a;
    }
    void SetCalcInfo(const game::CalcInfo& given) override { info = given; }
    game::CalcInfo GetCalcInfo() const override { return info; }
    void SetRate(float) override {}
    // The callback runs in the middle of the calculation, so a test can read the actor's
    // parameters as they stand at that moment and not just before or after it.
    std::unique_ptr<game::ActionResult> CalcPhysicalDamage() override {
        if (onAttack)
            onAttack();
        return Make(value, kind);
    }
    std::unique_ptr<game::ActionResult> CalcAbilityDamageEx(std::int32_t, std::int32_t,
                                                            std::int32_t) override {
        return Make(value, kind);
    }
    std::unique_ptr<game::ActionResult> CalcRecovery() override { return Make(value, kind); }
    std::unique_ptr<game::ActionResult> CalcColumnRecovery() override { return Make(value, kind); }
    std::unique_ptr<game::ActionResult> TryKnockOut(std::int32_t) override { return Make(0, kind); }
    // The ids asked for are kept in `rolled`, but `landed` decides the outcome: empty gives a
    // miss, anything else a hit that carries the records of the landed ids, whether or not they
    // were asked for.
    std::unique_ptr<game::ActionResult> TryInflictConditions(const std::vector<std::int32_t>& ids) override {
        rolled.insert(rolled.end(), ids.begin(), ids.end());
        auto result = Make(0, landed.empty() ? BasicActionResult::Miss : BasicActionResult::Hit);
        game::ActionResult::Records records;
        for (int id : landed)
            records.push_back(game::RecordLookup::Find<game::ConditionRecord>(id));
        result->Set(0, result->GetKind(), 0, &records, false);
        return result;
    }
    // The id is noted but not compared with `landed`: with `landed` = {2}, a roll for 3 is a hit
    // as well.
    std::unique_ptr<game::ActionResult> TryInflictCondition(std::int32_t id) override {
        rolled.push_back(id);
        return Make(0, landed.empty() ? BasicActionResult::Miss : BasicActionResult::Hit);
    }
    std::unique_ptr<game::ActionResult> MakeResult(std::int32_t k) override { return Make(0, k); }
    std::unique_ptr<game::ActionResult> CalcKeyedEffect() override { return Make(value, kind); }
    std::unique_ptr<game::ActionResult> CalcAbilityDamage(std::int32_t power) override {
        return Make(power, 0);
    }
    std::unique_ptr<game::ActionResult> CalcRecoveryWithPower(std::int32_t power) override {
        return Make(power, BasicActionResult::Recovery);
    }
    std::unique_ptr<game::ActionResult> CalcFixedRecovery(std::int32_t amount) override {
        return Make(amount, BasicActionResult::Recovery);
    }
    std::unique_ptr<game::ActionResult> CalcDividedDamage(std::int32_t) override { return Make(value, kind); }
    std::unique_ptr<game::ActionResult> CalcLevelDamage() override { return Make(value, kind); }
    std::unique_ptr<game::ActionResult> CalcSteal() override { return Make(0, kind); }
    std::unique_ptr<game::ActionResult> CalcEighthMpRecovery() override { return Make(0, kind); }

    static std::unique_ptr<BasicActionResult> Make(std::int32_t v, std::int32_t k) {
        auto result = std::make_unique<BasicActionResult>();
        const game::ActionResult::Records* none = nullptr;
        result->Set(0, k, 0, none, true);
        result->SetValue(v);
        return result;
    }

    std::int32_t value = 0;
    std::int32_t kind = BasicActionResult::Hit;
    std::vector<int> landed;
    // Grows with each roll and is not cleared between handlers, so a test that expects one id also
    // proves that the handlers built before took no roll.
    std::vector<int> rolled;
    // May stay empty; the attack calculation calls it only when it is set.
    std::function<void()> onAttack;
    game::CharacterParameter* actor = nullptr;
    game::CalcInfo info;
};

using master_test::PutRecord;

// The sample battle in build variant 6 with scripted formula rules; Ada acts on the first Mire Rat.
class EffectHandlerClassesTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // Every member's party parameters come from a provider.
        provider = std::make_shared<party_test::TestRules>();
        // The provider has to be in the hub before the base SetUp runs, because the party is ready
        // for use once that returns.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        // The variant is chosen and the scripted class registered before Init(), so that Current()
        // is a ScriptedRules. The cast and the assertion confirm it, and a failed assertion here
        // keeps the test body from running with a null `rules`.
        RunAsVariant(6);
        game::VariantTypes<game::BattleFormulaRules>::Register<ScriptedRules>();
        game::BattleRulesRegistry::Instance().Init();
        rules = dynamic_cast<ScriptedRules*>(game::BattleRulesRegistry::Instance().Current());
        ASSERT_NE(rules, nullptr);
        // Some hub rules count only while the battle is active; tests switch this off again to
        // show the difference.
        Battle().SetActive(true);
        ada = party[0]->GetParameters();
        rat = foes[0]->GetParameters();
    }

    template <class H>
    std::unique_ptr<H> Handler(int a, int b, int c, const game::MasterRecord* command = nullptr) {
        // Parameters go in before Setup, which already computes with them. Ada is the actor and
        // the first rat the target, so a test that needs other units has to build its handler by
        // hand. The command may be null, and no item is passed.
        auto handler = std::make_unique<H>();
        handler->SetParameters(a, b, c);
        handler->Setup(ada, rat, command, nullptr);
        return handler;
    }
    // `max` is the total the unit should end up with. A battle modifier is added to the base
    // value, so it is taken off first: for a maximum of 300 with a modifier of 20 the base becomes
    // 280.
    static void Hp(game::CharacterParameter* unit, int max, int current) {
        unit->SetBaseValue(game::ParameterKind::MaxHp,
                           max - unit->GetBattleModifier(game::ParameterKind::MaxHp));
        unit->SetCurrentHp(current);
    }
    // Keeps the list's order and its duplicates, so a test can tell which of two equal conditions
    // was removed.
    static std::vector<int> RecordIds(const game::CharacterParameter* unit) {
        std::vector<int> ids;
        for (const auto* record : unit->Conditions())
            ids.push_back(record->GetId());
        return ids;
    }

    std::shared_ptr<party_test::TestRules> provider;
    // Belongs to the registry, and `ada` and `rat` belong to their battle units; the fixture holds
    // plain pointers to them.
    ScriptedRules* rules = nullptr;
    game::BattleUnitStatus* ada = nullptr;
    game::BattleUnitStatus* rat = nullptr;
};

TEST_F(EffectHandlerClassesTest, ADrainTakesWhatTheTargetHasAndShowsItsShareForTheActor) {
    Hp(rat, 500, 120);
    Hp(ada, 500, 10);
    // The scripted 500 is more than the rat's 120 HP, so the drain is held to 120. B 50 makes the
    // shown share half of that, 60, but Apply() gives the actor the whole 120: 10 + 120 = 130.
    rules->value = 500;
    auto drain = Handler<game::DrainEffectHandler>(1, 50, 0);
    EXPECT_EQ(drain->Result().GetValue(true), 120);
    ASSERT_NE(drain->SecondaryResult(), nullptr);
    EXPECT_EQ(drain->SecondaryResult()->GetValue(true), 60);
    EXPECT_EQ(drain->SecondaryResult()->GetKind(), BasicActionResult::Recovery);
    drain->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 0);
    EXPECT_EQ(ada->GetCurrentHp(), 130) << "the actor gains the whole drained amount";
}

TEST_F(EffectHandlerClassesTest, AConditionLandsWithoutARollForB1AndAGuardOrAHeldConditionMisses) {
    auto certain = Handler<game::ConditionEffectHandler>(2, 1, 0);
    EXPECT_EQ(certain->Result().GetKind(), BasicActionResult::Hit);
    EXPECT_TRUE(rules->rolled.empty()) << "B 1 takes no roll";
    certain->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));

    // The rat still holds poison from the Apply() above, so even the certain form misses.
    auto again = Handler<game::ConditionEffectHandler>(2, 1, 0);
    EXPECT_EQ(again->Result().GetKind(), BasicActionResult::Miss) << "poison does not stack";

    // `landed` is empty, so a roll fails. The list holding just 3 also shows that the miss on a
    // held condition was decided without a roll.
    auto rolled = Handler<game::ConditionEffectHandler>(3, 0, 0);
    EXPECT_EQ(rules->rolled, (std::vector<int>{3}));
    EXPECT_EQ(rolled->Result().GetKind(), BasicActionResult::Miss) << "the roll did not land";

    // An unknown id is a miss and not an error, although B 1 would otherwise make it certain.
    auto missing = Handler<game::ConditionEffectHandler>(999, 1, 0);
    EXPECT_EQ(missing->Result().GetKind(), BasicActionResult::Miss) << "no such record";
}

// The link (record 706, condition 515) ties its target to the actor, and the actor keeps the unit it tied as
// its first linked unit, where its own link condition (501) looks for it: once, however often it ties it
// again, and never itself.
TEST_F(EffectHandlerClassesTest, ALinkTiesTheTargetToTheActorAndTheActorKeepsTheTiedUnit) {
    game::BattleUnit& actor = *party[0];
    game::BattleUnit& tied = *foes[0];
    auto link = Handler<game::ConditionEffectHandler>(706, 1, 0);
    ASSERT_EQ(link->Result().GetKind(), BasicActionResult::Hit);
    link->Apply();
    EXPECT_EQ(tied.GetLinkedUnit(), &actor);
    EXPECT_EQ(actor.auxObjectA, (std::vector<game::BattleUnit*>{&tied}));

    // The target's conditions are emptied so that the link can be inflicted afresh, while the
    // actor's list of tied units stays as it is. That is what would expose a second entry for the
    // same unit.
    rat->Conditions().clear();
    auto again = Handler<game::ConditionEffectHandler>(706, 1, 0);
    again->Apply();
    EXPECT_EQ(actor.auxObjectA, (std::vector<game::BattleUnit*>{&tied})) << "the same unit is kept once";

    // Built by hand because Handler() aims at the rat, and here actor and target must be the same
    // unit.
    auto self = std::make_unique<game::ConditionEffectHandler>();
    self->SetParameters(706, 1, 0);
    self->Setup(ada, ada, nullptr, nullptr);
    self->Apply();
    EXPECT_EQ(actor.auxObjectA, (std::vector<game::BattleUnit*>{&tied}))
        << "a unit tied to itself keeps nothing";
}

// The hub's condition rules: poison (record 2) may not be inflicted, and a knock-out turns into a recovery.
class HubConditionRules final : public game::ConditionRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Answers true whatever it is asked, so the handler itself decides where the inversion
    // applies: of the conditions tried below, the knock-out is the one that turns.
    bool IsInverted(const game::CharacterParameter*, const game::CharacterParameter*,
                    const game::MasterRecord*, const game::OwnedItem*) const override {
        return true;
    }
    bool BlocksCondition(const game::CharacterParameter*, const game::CharacterParameter*,
                         const game::ConditionRecord& record) const override {
        return record.GetId() == 2;
    }
};

TEST_F(EffectHandlerClassesTest, TheHubsConditionRulesBlockAConditionAndTurnAKnockOutIntoARecovery) {
    // The provider must be installed before the handlers are built, since the block and the
    // inversion already show in Result(). Without it poison with B 1 would be a hit.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<HubConditionRules>());
    auto blocked = Handler<game::ConditionEffectHandler>(2, 1, 0);
    EXPECT_EQ(blocked->Result().GetKind(), BasicActionResult::Miss) << "the hub blocks poison";
    Hp(rat, 300, 40);
    // Record 1 is the knock-out. The recovery is worth the full maximum of 300, so from 40 HP the
    // rat is brought to 300 and not to 340.
    auto knockOut = Handler<game::ConditionEffectHandler>(1, 1, 0);
    EXPECT_EQ(knockOut->Result().GetKind(), BasicActionResult::Recovery);
    EXPECT_EQ(knockOut->Result().GetValue(true), 300) << "a recovery of the target's maximum HP";
    knockOut->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 300);
    EXPECT_TRUE(RecordIds(rat).empty()) << "no knock-out";
    // Once the battle is inactive the provider is still installed but no longer asked, and the
    // knock-out is a plain hit.
    Battle().SetActive(false);
    auto outside = Handler<game::ConditionEffectHandler>(1, 1, 0);
    EXPECT_EQ(outside->Result().GetKind(), BasicActionResult::Hit) << "only while the battle runs";
}

// The hub's parameter rule: every parameter change keeps its sense against a reversed target.
class HubParameterRule final : public game::ParameterRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool IsInverted(const game::CharacterParameter*, const game::CharacterParameter*,
                    const game::MasterRecord*, const game::OwnedItem*) const override {
        return true;
    }
};

TEST_F(EffectHandlerClassesTest, AParameterChangeTakesItsInvertedStateFromTheHubWhileTheBattleRuns) {
    rules->kind = BasicActionResult::Hit;
    // The temporary handler lives to the end of the statement. Its exemption is settled when it is
    // set up, so each check needs a newly built one.
    EXPECT_FALSE(Handler<game::ParameterChangeEffectHandler>(1, 2, 0)->IsReversalExempt()) << "no provider";
    game::ServiceHub::Instance().InstallProvider(std::make_shared<HubParameterRule>());
    EXPECT_TRUE(Handler<game::ParameterChangeEffectHandler>(1, 2, 0)->IsReversalExempt());
    Battle().SetActive(false);
    EXPECT_FALSE(Handler<game::ParameterChangeEffectHandler>(1, 2, 0)->IsReversalExempt())
        << "only while the battle runs";
}

TEST_F(EffectHandlerClassesTest, ARandomPartyConditionNeedsThreeAbleMembers) {
    // One landed id is enough to make the scripted rolls succeed, so a miss further down comes
    // from the number of able members.
    rules->landed = {2};
    auto four = Handler<game::RandomPartyConditionEffectHandler>(2, 1, 0);
    EXPECT_EQ(four->Result().GetKind(), BasicActionResult::Hit);
    // The member is drawn at random, so the test asks the handler whom it chose. The pointer must
    // be there before it is used below.
    ASSERT_NE(four->GetDrawnMember(), nullptr);
    four->Apply();
    EXPECT_EQ(RecordIds(four->GetDrawnMember()->GetParameters()), (std::vector<int>{2}));

    // Here 5 is the condition's key, not a record id: it is the key of the knock-out, which is
    // record 1. With two members knocked out, too few able ones are left.
    game::BattleUtility::AddConditionByKey(party[1]->GetParameters(), 5, false);
    game::BattleUtility::AddConditionByKey(party[2]->GetParameters(), 5, false);
    auto two = Handler<game::RandomPartyConditionEffectHandler>(2, 1, 0);
    EXPECT_EQ(two->Result().GetKind(), BasicActionResult::Miss);
}

TEST_F(EffectHandlerClassesTest, TheFixedAmountFormulaByB) {
    Hp(rat, 300, 100);
    Hp(ada, 120, 80);
    struct Case {
        int a, b, c, amount;
    };
    // A 1 reads Ada, A 2 the rat at 100 of 300 HP. B 1 is current HP, B 2 is C itself, B 3 current
    // HP / C (100 / 3 = 33), B 4 C percent of the maximum, B 5 maximum / C, B 6 the missing HP. B
    // 9 reads C as digits after a decimal point: 5 is 0.5 and gives 50, 125 is 0.125 and gives 12.
    // A C of 0 gives 0 instead of dividing by zero, and so do B 7 and B 10.
    const std::vector<Case> cases{
        {2, 1, 0, 100}, {1, 1, 0, 80},  {2, 2, 30, 30}, {2, 3, 3, 33},   {2, 4, 50, 150},
        {2, 5, 4, 75},  {2, 6, 0, 200}, {2, 9, 5, 50},  {2, 9, 125, 12}, {2, 9, 0, 0},
        {2, 3, 0, 0},   {2, 5, 0, 0},   {2, 7, 0, 0},   {2, 10, 9, 0},
    };
    for (const Case& c : cases) {
        // No Setup is needed: the formula reads A, B and C from the handler and gets both units as
        // arguments.
        game::EffectHandler handler;
        handler.SetParameters(c.a, c.b, c.c);
        EXPECT_EQ(game::FixedAmountFormula::Compute(handler, *ada, *rat), c.amount)
            << "A " << c.a << " B " << c.b << " C " << c.c;
    }
}

TEST_F(EffectHandlerClassesTest, FixedDamageNeverLeavesHpBelow0) {
    Hp(rat, 300, 40);
    // B 6 is the HP the rat is missing: 300 - 40 = 260. That is more than the 40 it has left, so
    // Apply() stops at 0.
    auto damage = Handler<game::FixedDamageEffectHandler>(2, 6, 0);
    EXPECT_EQ(damage->Result().GetValue(true), 260);
    damage->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 0);
}

TEST_F(EffectHandlerClassesTest, SwappingHpAndMpClampsEachToItsHoldersMaxima) {
    Hp(ada, 120, 50);
    ada->SetBaseValue(game::ParameterKind::MaxMp, 40 - ada->GetBattleModifier(game::ParameterKind::MaxMp));
    ada->SetCurrentMp(10);
    Hp(rat, 300, 300);
    rat->SetBaseValue(game::ParameterKind::MaxMp, 5);
    rat->SetCurrentMp(0);
    // HP trades with HP and MP with MP between the two units. Ada would get the rat's 300 HP but
    // is held to 120, and takes its 0 MP. The rat gets Ada's 50 HP, and of her 10 MP it can hold
    // 5.
    auto swap = Handler<game::HpMpSwapHandler>(0, 0, 0);
    EXPECT_EQ(swap->Result().GetKind(), BasicActionResult::RecordList) << "no result";
    swap->Apply();
    EXPECT_EQ(ada->GetCurrentHp(), 120);
    EXPECT_EQ(ada->GetCurrentMp(), 0);
    EXPECT_EQ(rat->GetCurrentHp(), 50);
    EXPECT_EQ(rat->GetCurrentMp(), 5);
}

TEST_F(EffectHandlerClassesTest, ACureTakesOneEntryPerConditionOfItsGroupThenClampsAgain) {
    // Group 1 of table45: poison (407) and blind (681).
    auto& list = rat->Conditions();
    const auto* poison = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* blind = game::RecordLookup::Find<game::ConditionRecord>(3);
    // Poison is in the list twice. The cure takes one entry for poison and one for blind, so the
    // later poison remains.
    list = {poison, blind, poison};
    Hp(rat, 300, 300);
    // Lowering the maximum does not touch current HP, which stays at 300 of 200 until the cure
    // clamps it. The assertion makes sure that this gap exists before the cure runs.
    rat->SetBaseValue(game::ParameterKind::MaxHp, 200);
    ASSERT_EQ(rat->GetCurrentHp(), 300);
    auto cure = Handler<game::ConditionCureHandler>(1, 0, 0);
    cure->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));
    EXPECT_EQ(rat->GetCurrentHp(), 200) << "HP held to the new maximum";
}

TEST_F(EffectHandlerClassesTest, ABoostedHitComputesWithTheMultipliedParameterAndRestoresIt) {
    // Parameter record 1 is the attack.
    const int before = game::BattleUtility::GetParameterByRecord(*ada, 1);
    int during = 0;
    // The lambda writes to a local by reference, so attacks that trigger it must be computed
    // before this test ends.
    rules->onAttack = [&] { during = game::BattleUtility::GetParameterByRecord(*ada, 1); };
    rules->value = 7;
    // A names the parameter record and B the factor. The hit is calculated while the handler is
    // set up, so the raised attack is visible in the callback alone and is back to normal when
    // Handler() returns.
    auto hit = Handler<game::BoostedHitEffectHandler>(1, 3, 0);
    EXPECT_EQ(during, 3 * before);
    EXPECT_EQ(game::BattleUtility::GetParameterByRecord(*ada, 1), before);
    // The damage of 7 was fixed at setup; setting the rat to 5 HP afterwards shows that Apply()
    // stops at 0.
    Hp(rat, 300, 5);
    hit->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 0);

    // Cleared so that the value left by the first hit cannot satisfy the next check. Building the
    // handler is enough to run the calculation, so its result is not kept.
    during = 0;
    Handler<game::BoostedHitEffectHandler>(1, 1, 0);
    EXPECT_EQ(during, before) << "B 1 leaves it as it is";
}

TEST_F(EffectHandlerClassesTest, ACappedDrainOnAnActorAtFullHpChangesNothing) {
    Hp(ada, 120, 120);
    Hp(rat, 300, 200);
    // The scripted 40 is more than Ada can take in both cases. At full HP she misses 0 and the
    // drain is nullified; at 100 of 120 she misses 20, so the drain is 20 and the rat falls from
    // 200 to 180.
    rules->value = 40;
    auto drain = Handler<game::CappedDrainEffectHandler>(1, 0, 0);
    EXPECT_EQ(drain->Result().GetKind(), BasicActionResult::Nullified);
    EXPECT_EQ(drain->Result().GetValue(true), 0);
    drain->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 200);

    Hp(ada, 120, 100);
    auto capped = Handler<game::CappedDrainEffectHandler>(1, 0, 0);
    EXPECT_EQ(capped->Result().GetValue(true), 20) << "what the actor misses";
    capped->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 180);
}

TEST_F(EffectHandlerClassesTest, SettingHpByModes) {
    struct Case {
        int a, b, c, hp, result;
    };
    // A 1 sets HP to B. A 2 takes B / C of current HP but leaves at least 1: 100 * 1 / 2 is 50,
    // while 1 * 1 / 2 would round down to 0 and becomes 1, as does a C of 0. A 3 gives the 7 that
    // B and C both hold, and the unknown mode 9 leaves 0.
    const std::vector<Case> cases{{1, 40, 0, 100, 40}, {2, 1, 2, 1, 1},   {2, 1, 2, 100, 50},
                                  {2, 3, 0, 100, 1},   {3, 7, 7, 100, 7}, {9, 5, 5, 100, 0}};
    for (const Case& c : cases) {
        Hp(rat, 300, c.hp);
        auto set = Handler<game::SetHpEffectHandler>(c.a, c.b, c.c);
        set->Apply();
        EXPECT_EQ(rat->GetCurrentHp(), c.result) << "A " << c.a << " B " << c.b << " C " << c.c;
    }
}

TEST_F(EffectHandlerClassesTest, AnHpChangeRecoversItsFixedAmountPastTheCap) {
    Hp(rat, 300, 10);
    // B 4 with C 50 is half of the target's maximum, 150, so 10 HP becomes 160. The uncapped flag
    // is set even though this amount is well under the cap.
    auto change = Handler<game::HpChangeEffectHandler>(2, 4, 50);
    EXPECT_EQ(change->Result().GetKind(), BasicActionResult::Recovery);
    EXPECT_EQ(change->Result().GetValue(true), 150);
    EXPECT_TRUE(change->Result().IsUncapped());
    change->Apply();
    EXPECT_EQ(rat->GetCurrentHp(), 160);
}

TEST_F(EffectHandlerClassesTest, TheBattleEndHandlerAsksForOutcome5) {
    // Apply() is not called: setting the handler up is enough to ask the judge for the outcome.
    auto end = Handler<game::BattleEndEffectHandler>(0, 0, 0);
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 5);
    EXPECT_EQ(end->Result().GetKind(), BasicActionResult::RecordList) << "no result of its own";
}

TEST_F(EffectHandlerClassesTest, TheTaskFactoryGivesTheClassesTheirKinds) {
    struct Case {
        int kind;
        // A type cannot be stored in a table, so each row carries a check that casts to the class
        // it expects. A class derived from that one would pass too.
        std::function<bool(game::EffectHandler*)> is;
    };
    const std::vector<Case> cases{
        {1, [](auto* h) { return dynamic_cast<game::RecoveryHandler*>(h) != nullptr; }},
        {2, [](auto* h) { return dynamic_cast<game::MpRestoreEffectHandler*>(h) != nullptr; }},
        {3, [](auto* h) { return dynamic_cast<game::ConditionRemovalEffectHandler*>(h) != nullptr; }},
        {4, [](auto* h) { return dynamic_cast<game::ReviveEffectHandler*>(h) != nullptr; }},
        {6, [](auto* h) { return dynamic_cast<game::DrainEffectHandler*>(h) != nullptr; }},
        {7, [](auto* h) { return dynamic_cast<game::ConditionEffectHandler*>(h) != nullptr; }},
        {8, [](auto* h) { return dynamic_cast<game::HpRestoreEffectHandler*>(h) != nullptr; }},
        {11, [](auto* h) { return dynamic_cast<game::BoostedHitEffectHandler*>(h) != nullptr; }},
        {27, [](auto* h) { return dynamic_cast<game::HpChangeEffectHandler*>(h) != nullptr; }},
        {63, [](auto* h) { return dynamic_cast<game::ConditionGroupIfHeldEffectHandler*>(h) != nullptr; }},
        {14, [](auto* h) { return dynamic_cast<game::ValueMapAHandler*>(h) != nullptr; }},
        {35, [](auto* h) { return dynamic_cast<game::FlagRowsHandler*>(h) != nullptr; }},
        {47, [](auto* h) { return dynamic_cast<game::PercentParameterRowsHandler*>(h) != nullptr; }},
        {55, [](auto* h) { return dynamic_cast<game::LevelGatedConditionHandler*>(h) != nullptr; }},
    };
    game::BattleActionTaskFactory factory;
    for (const Case& c : cases) {
        auto handler = factory.CreateResultEntry(c.kind);
        EXPECT_TRUE(c.is(handler.get())) << "kind " << c.kind;
        // The factory also has to tell the handler which kind it was made for, because one class
        // could serve more than one kind.
        EXPECT_EQ(handler->GetKind(), c.kind);
    }
}

TEST_F(EffectHandlerClassesTest, ValueMapsAndTheAccumulatedValueTakeParametersAAndB) {
    Handler<game::ValueMapAHandler>(3, 7, 0)->Apply();
    Handler<game::ValueMapBHandler>(4, 9, 0)->Apply();
    // Key 3 already holds 7 from the first handler, so this shows that a later value replaces the
    // earlier one and is not added to it.
    Handler<game::ValueMapAHandler>(3, 8, 0)->Apply();
    EXPECT_EQ(rat->ValueMapA(), (game::CharacterParameter::IdTable{{3, 8}})) << "a key is overwritten";
    EXPECT_EQ(rat->ValueMapB(), (game::CharacterParameter::IdTable{{4, 9}}));
    // The accumulated value, unlike the maps, adds up and takes negative amounts: 5 - 2 = 3.
    Handler<game::AccumulateHandler>(5, 0, 0)->Apply();
    Handler<game::AccumulateHandler>(-2, 0, 0)->Apply();
    EXPECT_EQ(rat->GetAccumulatedValue(), 3);
    EXPECT_EQ(ada->GetAccumulatedValue(), 0) << "only the target";
}

TEST_F(EffectHandlerClassesTest, ValueAndFlagRowsWriteTheRowsOfTheirGroupOnly) {
    // Field 1 is the group, field 2 the key and field 3 the value. Row 91 uses the same key 1 as
    // row 90 but belongs to group 78; if the group were ignored, it would turn the expected 2 into
    // 4.
    PutRecord<game::Table39Record>({{0, 90}, {1, 77}, {2, 1}, {3, 2}});
    PutRecord<game::Table39Record>({{0, 91}, {1, 78}, {2, 1}, {3, 4}});
    PutRecord<game::Table39Record>({{0, 92}, {1, 77}, {2, 5}, {3, 3}});
    // In these rows field 2 is the key that gets the flag 1. Row 92, with key 53, belongs to
    // another group and must leave no entry.
    PutRecord<game::Table46Record>({{0, 90}, {1, 77}, {2, 51}, {3, 0}});
    PutRecord<game::Table46Record>({{0, 91}, {1, 77}, {2, 52}, {3, 0}});
    PutRecord<game::Table46Record>({{0, 92}, {1, 78}, {2, 53}, {3, 0}});
    auto values = Handler<game::ValueRowsHandler>(77, 0, 0);
    EXPECT_TRUE(values->MatchesGroup(*game::RecordLookup::Find<game::Table39Record>(90)));
    EXPECT_FALSE(values->MatchesGroup(*game::RecordLookup::Find<game::Table39Record>(91)));
    values->Apply();
    Handler<game::FlagRowsHandler>(77, 0, 0)->Apply();
    EXPECT_EQ(rat->ValueMapA(), (game::CharacterParameter::IdTable{{1, 2}, {5, 3}}));
    EXPECT_EQ(rat->ValueMapB(), (game::CharacterParameter::IdTable{{51, 1}, {52, 1}}));
    EXPECT_EQ(rat->GetFlagMap(), rat->ValueMapB()) << "the flag map is value map B";
}

TEST_F(EffectHandlerClassesTest, ParameterRowsAddTheirAmountsAndPercentRowsDivideFirst) {
    // Group 1 of table63: record 30 (the HP kind) +20, attack (record 1) -5.
    rat->SetBaseValue(game::ParameterKind::Attack, 10);
    Hp(rat, 300, 100);
    // Attack goes from 10 to 5, while the row for the HP kind changes current HP from 100 to 120.
    Handler<game::ParameterRowsHandler>(1, 0, 0)->Apply();
    EXPECT_EQ(game::BattleUtility::GetParameterByRecord(*rat, 1), 5);
    EXPECT_EQ(rat->GetCurrentHp(), 120);

    struct Case {
        int mode, amount, factor;
    };
    // The amount is divided by 100 as a whole number before it multiplies, so 150 counts as 1 and
    // 50 or 99 as 0. With an attack of 10, 150 in mode 1 gives 20 and not 25. Mode 2 subtracts, so
    // 100 takes the attack down to 0.
    const std::vector<Case> cases{{1, 50, 0}, {1, 150, 1}, {1, 200, 2}, {2, 100, -1}, {2, 99, 0}};
    int group = 80;
    for (const Case& c : cases) {
        // A group of its own keeps the rows of earlier cases from being applied again.
        ++group;
        PutRecord<game::Table63Record>({{0, group}, {1, group}, {2, 1}, {3, c.mode}, {4, c.amount}});
        // Clears what the previous case may have left behind, so that the attack starts from 10
        // again.
        rat->SetBattleModifier(game::ParameterKind::Attack, 0);
        rat->SetBaseValue(game::ParameterKind::Attack, 10);
        const int before = game::BattleUtility::GetParameterByRecord(*rat, 1);
        Handler<game::PercentParameterRowsHandler>(group, 0, 0)->Apply();
        EXPECT_EQ(game::BattleUtility::GetParameterByRecord(*rat, 1), before + c.factor * before)
            << "mode " << c.mode << " amount " << c.amount;
    }
}

TEST_F(EffectHandlerClassesTest, AParameterRowNamingNoParameterRecordChangesNothing) {
    // Row 90 is valid and comes before row 91, which names parameter record 9999. The unchanged
    // attack shows that the rows are looked up before the first of them is written.
    PutRecord<game::Table63Record>({{0, 90}, {1, 90}, {2, 1}, {3, 1}, {4, 5}});
    PutRecord<game::Table63Record>({{0, 91}, {1, 90}, {2, 9999}, {3, 1}, {4, 5}});
    const int attack = game::BattleUtility::GetParameterByRecord(*rat, 1);
    for (auto apply : std::vector<std::function<void()>>{
             [&] { Handler<game::ParameterRowsHandler>(90, 0, 0)->Apply(); },
             [&] { Handler<game::PercentParameterRowsHandler>(90, 0, 0)->Apply(); }}) {
        try {
            apply();
            // Reached only if no exception came. It records a failure without throwing, so the
            // attack is still checked. An exception of another type is not caught here and fails
            // the test.
            ADD_FAILURE() << "no error";
        } catch (const game::DataNotFoundException& error) {
            EXPECT_NE(std::string(error.what()).find("9999"), std::string::npos) << error.what();
        }
        EXPECT_EQ(game::BattleUtility::GetParameterByRecord(*rat, 1), attack)
            << "the first row was kept back";
    }
}

TEST_F(EffectHandlerClassesTest, LevelGatedConditionsJoinUnlessTheFlagMapBlocksTheirGroup) {
    // Group 77 of table46 links condition records 2 (poison) and 3 (blind).
    PutRecord<game::Table46Record>({{0, 90}, {1, 77}, {2, 2}, {3, 0}});
    PutRecord<game::Table46Record>({{0, 91}, {1, 77}, {2, 3}, {3, 0}});
    // The first rat (level 30) acts on the second (level 1): the limit is 20.
    game::BattleUnitStatus* target = foes[1]->GetParameters();
    rat->SetBaseValue(game::ParameterKind::Level, 30);
    target->SetBaseValue(game::ParameterKind::Level, 1);
    // The fixture's Handler() would make Ada the actor and the rat the target. Here the rat acts,
    // so that the levels set above decide the gate.
    const auto gated = [this, target] {
        auto handler = std::make_unique<game::LevelGatedConditionHandler>();
        handler->SetParameters(77, 0, 0);
        handler->Setup(rat, target, nullptr, nullptr);
        return handler;
    };
    target->Conditions().clear();
    auto landing = gated();
    EXPECT_EQ(landing->GetConditionIds(), (std::vector<std::int32_t>{2, 3}));
    landing->Apply();
    EXPECT_EQ(RecordIds(target), (std::vector<int>{2, 3}));

    target->Conditions().clear();
    // The block is keyed by the group, 77, and not by the condition records in it, so one entry
    // keeps both conditions out.
    target->ValueMapB()[77] = 1;
    gated()->Apply();
    EXPECT_TRUE(target->Conditions().empty()) << "the flag map holds 1 under the group";

    target->ValueMapB().clear();
    // The flag is cleared first, since a blocked group would hide the error. The two good rows
    // come before the bad one, yet neither condition may join.
    PutRecord<game::Table46Record>({{0, 92}, {1, 77}, {2, 99999}, {3, 0}});
    // The unknown id does not disturb Setup; the lookup that throws belongs to Apply().
    auto broken = gated();
    EXPECT_THROW(broken->Apply(), game::DataNotFoundException);
    EXPECT_TRUE(target->Conditions().empty()) << "nothing joins when one id has no record";
}

// --- the random, removal and cure condition handlers

// A foe whose recovery works in reverse: the target of the deadly removals.
struct ReversedFoe : game::BattleUnitStatus {
    bool IsHealingReversed() const override { return true; }
};

TEST_F(EffectHandlerClassesTest, ARandomConditionIsDrawnFromItsGroupAndDecidedForTheGroupItself) {
    // Group 7: only poison (key 407, record 2) can be drawn; group 8 has no rows.
    PutRecord<game::Table45Record>({{0, 90}, {1, 7}, {2, 407}, {4, 1}});
    // The 0 in field 4 keeps this row out of the draw. One candidate is left, so the random pick
    // is predictable.
    PutRecord<game::Table45Record>({{0, 91}, {1, 7}, {2, 52}, {4, 0}});
    auto certain = Handler<game::RandomConditionEffectHandler>(7, 1, 0);
    ASSERT_NE(certain->GetPicked(), nullptr);
    EXPECT_EQ(certain->GetPicked()->GetId(), 2);
    EXPECT_EQ(certain->Result().GetKind(), BasicActionResult::Hit);
    EXPECT_TRUE(rules->rolled.empty()) << "B 1 takes no roll";
    certain->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));

    rat->Conditions().clear();
    // The guard is looked up under the group in A and not under record 2, the condition drawn. The
    // entry counts by being there, which is why a 0 is enough.
    rat->BaseTableB()[7] = 0;
    EXPECT_EQ(Handler<game::RandomConditionEffectHandler>(7, 1, 0)->Result().GetKind(),
              BasicActionResult::Miss)
        << "any guard entry for the group misses, whatever its code";
    rat->BaseTableB().clear();

    // `landed` is empty, so the roll misses; what matters is the id it was asked for, 7.
    auto rolled = Handler<game::RandomConditionEffectHandler>(7, 0, 0);
    EXPECT_EQ(rules->rolled, (std::vector<int>{7})) << "the roll is for A, not for the drawn condition";
    EXPECT_EQ(rolled->Result().GetKind(), BasicActionResult::Miss);

    auto empty = Handler<game::RandomConditionEffectHandler>(8, 1, 0);
    // With no row to draw from there is no picked record, and Apply() has to cope with that and
    // leave the target as it is.
    EXPECT_EQ(empty->GetPicked(), nullptr);
    EXPECT_EQ(empty->Result().GetKind(), BasicActionResult::Miss) << "nothing to draw";
    empty->Apply();
    EXPECT_TRUE(rat->Conditions().empty());
}

TEST_F(EffectHandlerClassesTest, ARemovalTakesTheFirstHeldRecordAndCommand290ReportsNoEffect) {
    const auto* poison = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* blind = game::RecordLookup::Find<game::ConditionRecord>(3);
    // This scripted kind is what a handler reports when the target does not hold the condition;
    // once it is held, the handler reports its own hit.
    rules->kind = BasicActionResult::Nullified;
    auto notHeld = Handler<game::ConditionRemovalEffectHandler>(2, 0, 0);
    EXPECT_EQ(notHeld->Result().GetKind(), BasicActionResult::Nullified) << "the rules' not-held answer";
    EXPECT_TRUE(notHeld->IgnoresEvasion());

    // Poison stands first and last. Taking the first one leaves blind, then poison, while taking
    // the last would leave {2, 3}.
    rat->Conditions() = {poison, blind, poison};
    auto held = Handler<game::ConditionRemovalEffectHandler>(2, 0, 0);
    EXPECT_EQ(held->Result().GetKind(), BasicActionResult::Hit);
    held->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{3, 2})) << "only the first record leaves";

    // Field 0 is the record's id. The handlers get a plain pointer to the command, so the record
    // is kept in a local until they are done.
    const auto silent = master_test::MakeRecord<game::AbilityRecord>({{0, 290}});
    auto quiet = Handler<game::ConditionRemovalEffectHandler>(3, 0, 0, silent.get());
    EXPECT_EQ(quiet->Result().GetKind(), BasicActionResult::RecordList);
    quiet->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2})) << "the removal still happens";
    // Blind belongs to group 1, so the cure has something to remove and the silent result cannot
    // come from an empty-handed cure.
    rat->Conditions() = {blind};
    auto cure = Handler<game::ConditionCureEffectHandler>(1, 0, 0, silent.get());
    EXPECT_EQ(cure->Result().GetKind(), BasicActionResult::RecordList);
    cure->Apply();
    EXPECT_TRUE(rat->Conditions().empty());
}

TEST_F(EffectHandlerClassesTest, RemovingAKnockOutFromAReversedTargetIsADeadlyBlowPastTheCap) {
    ReversedFoe foe;
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 10}, {2, 1}});
    const auto detail = master_test::MakeRecord<game::ItemRecord>({{0, 10}});
    // The item is built on plain pointers to the two records above, which therefore have to be
    // declared before it and outlive it.
    const game::OwnedItem striking(content.get(), detail.get(), 1);
    // The target is `foe`, which Handler() cannot aim at, and the item varies from case to case.
    const auto removal = [&](const game::OwnedItem* extra) {
        auto handler = std::make_unique<game::ConditionRemovalEffectHandler>();
        handler->SetParameters(1, 0, 0);  // record 1: the knock-out (kind 5)
        handler->Setup(ada, &foe, nullptr, extra);
        return handler;
    };
    Hp(&foe, 12000, 500);
    auto blow = removal(nullptr);
    EXPECT_TRUE(blow->IsReversalExempt());
    EXPECT_EQ(blow->Result().GetValue(true), 12000) << "the whole maximum, above the 9999 cap";
    blow->Apply();
    EXPECT_EQ(foe.GetCurrentHp(), 0);

    // The blow left the foe at 0 HP, and a dead target misses for a reason of its own. Restoring
    // the HP makes the guard the cause of the next miss.
    Hp(&foe, 12000, 500);
    foe.BaseTableB()[1] = 1;
    EXPECT_EQ(removal(nullptr)->Result().GetKind(), BasicActionResult::Miss) << "guarded against it";
    // The guard under key 1 is still set, so the same removal hits again solely because of key
    // 100.
    foe.BaseTableB()[100] = 1;
    EXPECT_EQ(removal(nullptr)->Result().GetValue(true), 12000) << "key 100 lifts every other guard";
    foe.BaseTableB().clear();

    foe.SetCurrentHp(0);
    EXPECT_EQ(removal(nullptr)->Result().GetKind(), BasicActionResult::Miss) << "a dead target";
    EXPECT_EQ(removal(&striking)->Result().GetValue(true), 12000) << "except a foe struck through item 10";

    RunAsVariant(0);
    // Raised from 0 HP again, so that the missing exemption is due to the variant and not to a
    // dead target.
    Hp(&foe, 12000, 500);
    EXPECT_FALSE(removal(nullptr)->IsReversalExempt()) << "variant 6 only";
}

TEST_F(EffectHandlerClassesTest, EffectKind12CuresItsGroupAndOnlyTheFinalIdsGuardWeighsOnTheBlow) {
    std::unique_ptr<game::EffectHandler> made = game::BattleActionTaskFactory().CreateResultEntry(12);
    ASSERT_NE(dynamic_cast<game::ConditionCureEffectHandler*>(made.get()), nullptr);
    const auto* poison = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* blind = game::RecordLookup::Find<game::ConditionRecord>(3);
    rat->Conditions() = {poison, blind, poison};
    auto cure = Handler<game::ConditionCureEffectHandler>(1, 0, 0);
    EXPECT_EQ(cure->GetIds(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(cure->Result().GetKind(), BasicActionResult::Hit);
    cure->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));
    // With nothing from the group to cure, the result is a miss.
    rat->Conditions().clear();
    EXPECT_EQ(Handler<game::ConditionCureEffectHandler>(1, 0, 0)->Result().GetKind(),
              BasicActionResult::Miss);

    // Group 9: the knock-out (key 5, record 1), then poison (record 2).
    PutRecord<game::Table45Record>({{0, 92}, {1, 9}, {2, 5}, {4, 1}});
    // The rows' order fixes the order of the ids: the knock-out makes the cure a blow, and poison,
    // coming last, is the id whose guard is looked at.
    PutRecord<game::Table45Record>({{0, 93}, {1, 9}, {2, 407}, {4, 1}});
    ReversedFoe foe;
    Hp(&foe, 300, 100);
    const auto reversedCure = [&] {
        auto handler = std::make_unique<game::ConditionCureEffectHandler>();
        handler->SetParameters(9, 0, 0);
        handler->Setup(ada, &foe, nullptr, nullptr);
        return handler;
    };
    foe.BaseTableB()[1] = 1;
    // The blow is worth the maximum of 300, not the 100 HP the foe has. It is never applied, so
    // the foe needs no reset before the next check.
    EXPECT_EQ(reversedCure()->Result().GetValue(true), 300) << "the knock-out's own guard does not count";
    foe.BaseTableB()[2] = 1;
    EXPECT_EQ(reversedCure()->Result().GetKind(), BasicActionResult::Miss) << "the final id's does";
}

// --- HP setting, parameter tables, the condition swap and the command hook

TEST_F(EffectHandlerClassesTest, TheSwapMissesAGuardedTargetAndKeepsWhatEquipmentProtects) {
    std::unique_ptr<game::EffectHandler> made = game::BattleActionTaskFactory().CreateResultEntry(64);
    ASSERT_NE(dynamic_cast<game::ConditionSwapEffectHandler*>(made.get()), nullptr);
    std::vector<std::string> log;
    // The view writes into a local by reference. The guarded miss is expected to log three lines,
    // which are counted right after that handler is built.
    Battle().SetLogView([&log](std::string_view line) { log.emplace_back(line); });
    // Being present is enough to guard the target; the stored value is 0.
    rat->BaseTableB()[13] = 0;
    auto guarded = Handler<game::ConditionSwapEffectHandler>(0, 0, 0);
    EXPECT_EQ(guarded->Result().GetKind(), BasicActionResult::Miss);
    EXPECT_EQ(log.size(), 3u);
    rat->BaseTableB().clear();

    // Record 6 (key 60) is protected by item 17, which Ada wears in slot 3; blind (record 3) is not.
    PutRecord<game::ConditionRecord>({{0, 6}, {1, 60}});
    // The list is reached through the class and not through one handler, so what is written here
    // is not tied to the handler built below. Both conditions of this test have to be in it: 60 is
    // the key of record 6 and 681 that of blind.
    game::ConditionSwapEffectHandler::TransferableKeys() = {60, 681};
    const auto* held = game::RecordLookup::Find<game::ConditionRecord>(6);
    const auto* blind = game::RecordLookup::Find<game::ConditionRecord>(3);
    party[0]->GetCharacter()->SetEquipment(
        3, game::PartyRules::CreateOwnedItem(game::RecordLookup::Find<game::ContentRecord>(17), 1));
    ada->Conditions() = {held};
    rat->Conditions() = {blind};
    // Ada starts with {6} and the rat with {3}. Blind leaves the rat and joins Ada; record 6 is
    // copied to the rat, because the item Ada wears keeps it on her as well.
    auto swap = Handler<game::ConditionSwapEffectHandler>(0, 0, 0);
    EXPECT_EQ(swap->Result().GetKind(), BasicActionResult::Hit);
    swap->Apply();
    EXPECT_EQ(RecordIds(ada), (std::vector<int>{6, 3})) << "the protected condition stays";
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{6})) << "and the target gets it too";
}

TEST_F(EffectHandlerClassesTest, TheToggleWorksOnTheUnitBNamesAndTheStripTakesTheRecordOff) {
    // A is the condition record, B picks the unit (0 the target, 1 the actor) and C whether the
    // condition is put on (0) or taken off (1).
    auto onTarget = Handler<game::ConditionToggleEffectHandler>(2, 0, 0);
    onTarget->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));
    EXPECT_EQ(onTarget->Result().GetKind(), BasicActionResult::Hit);
    Handler<game::ConditionToggleEffectHandler>(2, 1, 0)->Apply();
    EXPECT_EQ(RecordIds(ada), (std::vector<int>{2})) << "B 1: the actor";
    Handler<game::ConditionToggleEffectHandler>(2, 1, 1)->Apply();
    EXPECT_TRUE(ada->Conditions().empty()) << "C 1 takes it away";
    // B 2 names neither unit. The rat's poison is left over from the first handler, and the
    // handler keeps the result kind of one that decided nothing.
    auto other = Handler<game::ConditionToggleEffectHandler>(2, 2, 0);
    other->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{2}));
    EXPECT_TRUE(ada->Conditions().empty()) << "B 2 changes nothing";
    EXPECT_EQ(other->Result().GetKind(), BasicActionResult::RecordList);

    // Blind is added behind the poison the rat still holds, so the strip has a second condition it
    // must leave in place.
    rat->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(3));
    Handler<game::ConditionStripEffectHandler>(2, 0, 0)->Apply();
    EXPECT_EQ(RecordIds(rat), (std::vector<int>{3}));
}

TEST_F(EffectHandlerClassesTest, TheHooksStandardChangeMovesHpOrMpByTheResultsStatus) {
    // A `secondKind` of -1 means that the result has no second part.
    struct Case {
        int kind, secondKind, hp, mp;
    };
    // The target starts at 100 HP and 10 MP (of 200 and 100); the result is worth 30, its second 5 (MP damage
    // empties the MP before the second adds its 5).
    const std::vector<Case> cases{
        {BasicActionResult::MpRecovery, -1, 100, 40},
        {BasicActionResult::Hit, -1, 70, 10},
        {BasicActionResult::Recovery, -1, 130, 10},
        {BasicActionResult::MpDamage, BasicActionResult::MpRecovery, 100, 5},
    };
    for (const Case& c : cases) {
        // HP and MP are set anew for each case, so the expected values do not build on the case
        // before.
        Hp(rat, 200, 100);
        rat->SetBaseValue(game::ParameterKind::MaxMp, 100);
        rat->SetCurrentMp(10);
        rules->value = 30;
        rules->kind = c.kind;
        auto hook = Handler<game::CommandHookEffectHandler>(0, 0, 0);
        // The second part is added after Setup and before Apply(), which works through the parts
        // in order: MP 10 - 30 stops at 0, then 5 is added. The other way round, 15 - 30 would end
        // at 0.
        if (c.secondKind != -1)
            hook->Result().SetSecond(5, c.secondKind, false);
        hook->Apply();
        EXPECT_EQ(rat->GetCurrentHp(), c.hp) << "status " << c.kind;
        EXPECT_EQ(rat->GetCurrentMp(), c.mp) << "status " << c.kind;
    }
}

TEST_F(EffectHandlerClassesTest, TheActorsHpSetterLeavesTheTargetAlone) {
    Hp(ada, 120, 80);
    Hp(rat, 300, 200);
    // A 1 sets HP to B, as in the handler for the target's HP, but here the value goes to the
    // actor: Ada drops from 80 to 7.
    Handler<game::SetActorHpEffectHandler>(1, 7, 0)->Apply();
    EXPECT_EQ(ada->GetCurrentHp(), 7);
    EXPECT_EQ(rat->GetCurrentHp(), 200);
}

}  // namespace
