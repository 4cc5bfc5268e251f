#include "game/battle/windows/GameBattleRuleSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/BattleTimeSystemB.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/battle/windows/GameBattleRuleSetProvider.h"
#include "game/battle/windows/ResultCandidate.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace {

using game::BattleAction;
using game::GameBattleRuleSet;

// The rule set with the repeat tests the battle side fixes answered for the units a test names.
class RuleSetRepeatingRules final : public GameBattleRuleSet {
public:
    const game::BattleUnit* doubled = nullptr;
    const game::BattleUnit* quadrupled = nullptr;
    bool DoublesRepeats(const game::BattleUnit& unit) const override { return &unit == doubled; }
    bool QuadruplesRepeats(const game::BattleUnit& unit) const override { return &unit == quadrupled; }
};

// The configuration's rule variant flag as given, with the battle-system rule naming the flag's other system.
class RuleVariantFlag final : public game::VariantRules {
public:
    explicit RuleVariantFlag(std::int32_t flag) : flag_(flag) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetRuleVariantFlag() const override { return flag_; }
    std::int32_t GetRuleMode3() const override { return flag_ == 0 ? 1 : 0; }

private:
    std::int32_t flag_;
};

class GameBattleRuleSetTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        game::BattleSeams::Current().battleObject = [this]() -> game::BattleRules* { return &rules; };
    }
    void TearDown() override {
        game::BattleSeams::Current().battleObject = nullptr;
        TimeSystemTest::TearDown();
    }
    // The extra actions the queue holds, in order.
    std::vector<std::shared_ptr<BattleAction>> Extras() {
        const auto& line = Battle().GetActionQueue().GetPriorityQueue();
        return {line.begin(), line.end()};
    }
    static bool HoldsChainCondition(const game::BattleUnit& unit) {
        return game::BattleUtility::HasConditionRecordId(*unit.GetParameters(),
                                                         GameBattleRuleSet::kChainCondition);
    }
    RuleSetRepeatingRules rules;
};

// The doubling and quadrupling tests set the repeat count (2, then x 4), and the expansion makes one extra
// strike per repeat after the first: alternating hands for both, the striking hand for quad alone, one
// off-hand strike for dual alone; the final strike closes the chain.
TEST_F(GameBattleRuleSetTest, DualAndQuadExpandIntoTheirStrikes) {
    struct Case {
        bool dual;
        bool quad;
        int strikes;
    };
    for (const Case c : {Case{true, true, 8}, Case{false, true, 4}, Case{true, false, 2}}) {
        Battle().GetActionQueue().Reset();
        rules.doubled = c.dual ? party[0].get() : nullptr;
        rules.quadrupled = c.quad ? party[0].get() : nullptr;
        auto action = Action(party[0].get(), Command(1, 1));
        action->targets = {foes[0].get()};
        const bool dual = rules.ApplyDoubleRepeat(*action);
        const bool quad = rules.ApplyQuadRepeat(*action);
        ASSERT_EQ(dual, c.dual);
        ASSERT_EQ(quad, c.quad);
        EXPECT_EQ(action->repeatCount, c.strikes);
        const game::MasterRecord* source = Command(900, 1);
        rules.ExpandRepeats(*action, action->GetFirstCommand(), source, dual, quad);

        const auto extras = Extras();
        ASSERT_EQ(static_cast<int>(extras.size()) + 1, c.strikes) << c.dual << c.quad;
        EXPECT_EQ(action->followUpMode, GameBattleRuleSet::kChainFirst);
        for (std::size_t i = 0; i < extras.size(); ++i) {
            const BattleAction& extra = *extras[i];
            EXPECT_EQ(extra.actor, party[0].get());
            EXPECT_EQ(extra.targets, std::vector<game::BattleUnit*>{foes[0].get()});
            EXPECT_EQ(extra.kind, 1);
            EXPECT_EQ(extra.sourceRecord, source);
            EXPECT_EQ(extra.GetFirstCommand(), action->GetFirstCommand());
            const bool final = i + 1 == extras.size();
            if (c.dual && !c.quad) {
                EXPECT_EQ(extra.modeValue, GameBattleRuleSet::kStrikeOffHand);
            } else {
                EXPECT_EQ(extra.modeValue,
                          final ? GameBattleRuleSet::kStrikeFinal : GameBattleRuleSet::kStrikeMiddle);
                EXPECT_EQ(extra.followUpMode,
                          final ? GameBattleRuleSet::kChainFinal : GameBattleRuleSet::kChainMiddle);
            }
            if (i > 0 && c.dual && c.quad)
                EXPECT_NE(extra.attackHand, extras[i - 1]->attackHand) << "the hands alternate";
            if (i > 0 && c.quad && !c.dual)
                EXPECT_EQ(extra.attackHand, extras[0]->attackHand) << "quad alone keeps one hand";
        }
        EXPECT_EQ(extras.back()->followUpMode, GameBattleRuleSet::kChainFinal);
    }
}

TEST_F(GameBattleRuleSetTest, WithoutAbilityOrCommandNothingIsExpanded) {
    auto action = Action(party[0].get(), Command(1, 1));
    action->repeatCount = 8;
    rules.ExpandRepeats(*action, nullptr, Command(900, 1), true, true);
    EXPECT_EQ(action->repeatCount, 1);
    EXPECT_TRUE(Extras().empty());
    // A strike expansion of an action that is not of kind 0 adds nothing either.
    auto follow = Action(party[0].get(), Command(1, 1), 1);
    rules.ExpandStrikes(*follow, Command(900, 1), follow->GetFirstCommand(), true, true, true, 1, false);
    EXPECT_TRUE(Extras().empty());
    EXPECT_EQ(follow->followUpMode, GameBattleRuleSet::kChainFirst);
}

// The chain start gives every able foe the chain condition once; the chain end, run when an actor that can
// no longer strike has a quadrupled action waiting, takes it away again, and the waiting action keeps the
// repeat count its own expansion gave it however often the rule looks.
TEST_F(GameBattleRuleSetTest, ABlockedChainEndsWithoutTouchingTheWaitingAction) {
    master_test::PutRecord<game::ConditionRecord>({{0, GameBattleRuleSet::kChainCondition}});
    const std::size_t held = foes[0]->GetParameters()->Conditions().size();
    rules.AfterAdjust();
    rules.AfterAdjust();
    for (const auto& foe : foes)
        ASSERT_TRUE(HoldsChainCondition(*foe));
    EXPECT_EQ(foes[0]->GetParameters()->Conditions().size(), held + 1) << "added once";

    rules.quadrupled = party[1].get();
    auto waiting = Action(party[1].get(), Command(1, 1));
    waiting->repeatCount = 4;
    Battle().GetActionQueue().Enqueue(waiting);
    auto striking = Action(party[0].get(), Command(1, 1));
    striking->followUpMode = GameBattleRuleSet::kChainFirst;
    // Without condition 680 on the striking actor the chain goes on.
    rules.EndChainIfBlocked(*striking);
    EXPECT_TRUE(HoldsChainCondition(*foes[0]));

    const auto holding = master_test::MakeRecord<game::ConditionRecord>(
        {{0, GameBattleRuleSet::kQuadChainCondition}, {1, GameBattleRuleSet::kQuadChainCondition}});
    party[0]->GetParameters()->Conditions().push_back(holding.get());
    for (int call = 0; call < 3; ++call)
        rules.EndChainIfBlocked(*striking);
    EXPECT_EQ(waiting->repeatCount, 4);
    for (const auto& foe : foes)
        EXPECT_FALSE(HoldsChainCondition(*foe));
    party[0]->GetParameters()->Conditions().clear();
}

TEST_F(GameBattleRuleSetTest, CostsArePaidFromTheNamedCurrency) {
    game::PartyMemberStatus& member = *dynamic_cast<game::PartyMemberStatus*>(party[0]->GetParameters());
    member.SetCurrentMp(member.GetMaxMp());
    const int mp = member.GetCurrentMp();
    member.CurrentCharges().clear();
    member.SetCurrentCharges(game::ChargeKind::Charge1, 3);
    const int foeMp = foes[0]->GetParameters()->GetCurrentMp();
    const auto ability = [](int currency, int cost) {
        return master_test::MakeRecord<game::AbilityRecord>({{0, 50}, {2, currency}, {8, cost}});
    };
    struct Case {
        const game::BattleUnit* unit;
        int currency;
        int cost;
        bool pays;
    };
    const std::vector<Case> cases{
        {party[0].get(), 0, mp, true},   {party[0].get(), 0, mp + 1, false},
        {party[0].get(), 1, 3, true},    {party[0].get(), 1, 4, false},  // the count, not the MP
        {foes[0].get(), 0, foeMp, true}, {foes[0].get(), 0, foeMp + 1, false},
        {foes[0].get(), 1, 500, true},  // a foe pays other currencies whatever they cost
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.CanPayCost(*c.unit, *ability(c.currency, c.cost)), c.pays)
            << "currency " << c.currency << " cost " << c.cost;

    // A currency the member keeps no count of cannot be paid, even at no cost, and the log says which.
    EXPECT_FALSE(rules.CanPayCost(*party[0], *ability(2, 0)));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no count of currency 2"), 1U);
}

TEST_F(GameBattleRuleSetTest, TheTwoAbilitiesOverrideTheResult) {
    const auto entry = [] { return std::make_shared<game::BasicActionResult>(); };
    const auto carried = std::make_shared<game::BasicActionResult>();
    carried->Set(120, 7, 3, nullptr, false);
    std::vector<game::ResultCandidate> results(2);
    results[1].entryFlag = 1;
    for (auto& result : results) {
        result.entries[foes[0].get()] = entry();
        result.entries[foes[1].get()] = entry();
        result.entries[party[0].get()] = entry();
    }
    results[1].records[foes[0].get()] = {carried};

    auto plain = Action(party[0].get(), Command(5, 1));
    EXPECT_EQ(rules.SelectResult(*plain, results), &results[0]);

    auto copying = Action(party[0].get(), Command(158, 1));
    copying->targets = {foes[0].get(), foes[1].get()};
    ASSERT_EQ(rules.SelectResult(*copying, results), &results[1]);
    const auto& first = *results[1].entries[foes[0].get()];
    EXPECT_EQ((std::vector<int>{first.GetValue(false), first.GetKind(), first.GetSubValue()}),
              (std::vector<int>{120, 7, 3}));
    const auto& second = *results[1].entries[foes[1].get()];
    EXPECT_EQ((std::vector<int>{second.GetValue(false), second.GetKind()}), (std::vector<int>{0, 4}))
        << "a target without a record recovers nothing";

    // Without a flagged result the first one stands as it is.
    results[1].entryFlag = 0;
    results[0].records[foes[0].get()] = {carried};
    EXPECT_EQ(rules.SelectResult(*copying, results), &results[0]);
    EXPECT_EQ(results[0].entries[foes[0].get()]->GetValue(false), 0);
    results[1].entryFlag = 1;

    auto healing = Action(party[0].get(), Command(138, 1));
    healing->targets = {party[0].get(), foes[1].get()};
    ASSERT_EQ(rules.SelectResult(*healing, results), &results[1]);
    EXPECT_EQ(results[1].entries[foes[1].get()]->GetValue(true), 9999);
    EXPECT_EQ(results[1].entries[party[0].get()]->GetValue(true), 0) << "the actor is left out";
    results[1].entryFlag = 0;
    EXPECT_EQ(rules.SelectResult(*healing, results), nullptr) << "no flagged result is the answer";
}

TEST_F(GameBattleRuleSetTest, FixedAnswersAndTheSubstitutedRecord) {
    EXPECT_EQ(rules.GetVariantNumber(), 6);
    EXPECT_EQ(GameBattleRuleSet::GetFixedValue(), 350);
    EXPECT_TRUE(GameBattleRuleSet::GetFixedAnswer());
    EXPECT_EQ(GameBattleRuleSet::GetExtraIds(), std::vector<std::int32_t>{3});
    for (int id : {710, 712, 713})
        EXPECT_TRUE(GameBattleRuleSet::IsSpecialId(id)) << id;
    for (int id : {0, 711, 714})
        EXPECT_FALSE(GameBattleRuleSet::IsSpecialId(id)) << id;

    const auto marked = master_test::MakeRecord<game::AbilityRecord>({{0, 40}, {1, 659}});
    EXPECT_EQ(rules.SubstituteRecord(marked.get()), game::RecordLookup::Find<game::AbilityRecord>(5));
    const auto plain = master_test::MakeRecord<game::AbilityRecord>({{0, 40}, {1, 658}});
    EXPECT_EQ(rules.SubstituteRecord(plain.get()), plain.get());
}

// What the battle asks of the rules object in force: a party member inflicted with a condition of condition
// id 659 receives condition record 5 (the first of that id in the condition table), any other condition as it
// is; the battle's end removes the variant's battle-wide effect 3.
TEST_F(GameBattleRuleSetTest, TheBattleGetsTheSubstitutedConditionAndTheEffectsToRemove) {
    master_test::PutRecord<game::ConditionRecord>({{0, 5}, {1, 11}});
    const game::ConditionRecord* substitute = game::RecordLookup::Find<game::ConditionRecord>(5);
    ASSERT_NE(substitute, nullptr);
    const auto inflicted = master_test::MakeRecord<game::ConditionRecord>({{0, 40}, {1, 659}});
    const auto plain = master_test::MakeRecord<game::ConditionRecord>({{0, 41}, {1, 658}});
    const game::BattleRules& current = game::BattleRules::Current();
    EXPECT_EQ(&current.MapCondition(*inflicted), substitute);
    EXPECT_EQ(&current.MapCondition(*plain), plain.get());
    EXPECT_EQ(&current.MapCondition(*substitute), substitute);
    EXPECT_EQ(current.GetEndOfBattleEffectIds(), std::vector<std::int32_t>{3});
}

// The configuration's rule variant flag picks the time system, whatever the battle-system rule says (set to
// the other system here); each battle start names the rule set.
TEST_F(GameBattleRuleSetTest, TheRuleVariantFlagPicksTheTimeSystem) {
    struct Case {
        std::int32_t flag;
        bool gauges;
        bool turns;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        game::ServiceHub::Instance().SetVariantRules(std::make_shared<RuleVariantFlag>(c.flag));
        const std::shared_ptr<game::BattleSystemBase> system = rules.CreateTimeSystem();
        EXPECT_EQ(dynamic_cast<game::BattleTimeSystemB*>(system.get()) != nullptr, c.gauges) << c.flag;
        EXPECT_EQ(dynamic_cast<game::TurnOrderSystem*>(system.get()) != nullptr, c.turns) << c.flag;
        EXPECT_EQ(system == nullptr, !c.gauges && !c.turns) << c.flag;
    }
    EXPECT_EQ(console().Count(eng::LogType::Error, "the battle runs with the game's rule set"), 3U);
}

// Offered after the default rules, the provider is the selector's rules object in variant 6 only.
TEST_F(GameBattleRuleSetTest, TheSelectorKeepsTheRuleSetInVariant6Only) {
    game::BattleImplementations::Register();
    game::GameBattleRuleSetProvider::Register();
    game::GameBattleRuleSetProvider::Register();
    for (int variant : {6, 3}) {
        RunAsVariant(variant);
        game::VariantSelectorD::InitD();
        const auto* found =
            dynamic_cast<const GameBattleRuleSet*>(game::VariantSelectorD::InstanceD().FindBattleObject());
        EXPECT_EQ(found != nullptr, variant == 6) << variant;
    }
}

}  // namespace

namespace {

// The rule set's chain hooks, which the chained strike and the combo tasks run, are its chain-start and
// chain-end operations: the chain condition goes onto every foe able to act and off again.
TEST_F(GameBattleRuleSetTest, TheChainHooksPutTheChainConditionOnTheFoesAndTakeItOff) {
    master_test::PutRecord<game::ConditionRecord>({{0, GameBattleRuleSet::kChainCondition}});
    const game::BattleRules& asRules = rules;
    asRules.OnChainStart();
    for (const auto& foe : foes)
        EXPECT_TRUE(HoldsChainCondition(*foe));
    asRules.OnChainEnd();
    for (const auto& foe : foes)
        EXPECT_FALSE(HoldsChainCondition(*foe));
}

}  // namespace
