/*
 * Checks how a drain turns the main results of an action into heals and how it moves HP. The
 * helper Applier() takes an applier through Setup, SetValues and Init, a test writes results into
 * it with Put, ComputeDrain() works out the shares, and ApplyDrain() moves the HP. The order
 * matters because the cap rests on the HP a target had when the applier was set up. The tests
 * change HP between these steps to show which moment a value is taken from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/apply/DrainResultApplier.h"
#include "game/battle/apply/ResultTableTestSupport.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

// A foe whose parameters turn a drain against its drainer.
class DrainReversingStatus : public game::BattleUnitStatus {
public:
    bool IsHealingReversed() const override { return true; }
};

using game::BasicActionResult;
using game::DrainResultApplier;

// The sample battle: a party member drains the formation's Mire Rats; each test writes the main results the
// action worked out before the drain runs.
class DrainResultApplierTest : public time_test::TimeSystemTest {
protected:
    // The HP of the actor and the targets must be set before this call, since the cap is taken
    // from the state found here. B and C stay 0, so A alone picks the mode. Setup receives the
    // action by reference, and the fixture's member keeps that object alive after the helper
    // returns.
    std::unique_ptr<DrainResultApplier> Applier(game::BattleUnit* actor,
                                                std::vector<game::BattleUnit*> targets, int a) {
        action = Action(actor, nullptr);
        action->targets = std::move(targets);
        auto applier = std::make_unique<DrainResultApplier>();
        applier->Setup(*action, std::make_shared<DrainResultApplier::ResultMap>(),
                       std::make_shared<DrainResultApplier::ResultMap>());
        applier->SetValues(a, 0, 0, DrainResultApplier::kKind);
        applier->Init();
        return applier;
    }
    static void Put(game::ActionResultHandler& applier, game::BattleUnit* unit, int value, int status) {
        apply_test::PutResult(applier, unit, value, status);
    }
    static int Hp(const game::BattleUnit* unit) { return unit->GetParameters()->GetCurrentHp(); }
    static void SetHp(game::BattleUnit* unit, int hp) { unit->GetParameters()->SetCurrentHp(hp); }
    // Returns -1 for a unit without a share. A reversed drain also gives negative shares, so -1
    // can stand for "no share" only in a test that expects no real share of -1.
    static int Share(const DrainResultApplier& applier, const game::BattleUnit* unit) {
        for (const auto& [receiver, result] : applier.GetShareResults())
            if (receiver == unit)
                return result->GetValue(false);
        return -1;
    }

    // Replaced by each call of Applier(), so a test finishes with one applier before it makes the
    // next.
    std::shared_ptr<game::BattleAction> action;
};

TEST_F(DrainResultApplierTest, TheFactoryGivesKind13TheDrainAndParameterADecodesTheMode) {
    EXPECT_NE(dynamic_cast<DrainResultApplier*>(game::BattleActionTaskFactory().CreateEffectEntry(13).get()),
              nullptr);
    struct Case {
        int a;
        int resource;
        bool shared;
        bool capped;
    };
    // A 1 and A 4 are capped, A 6 and A 7 are not, and A 4 and A 7 share with the allies. A 0 and
    // A 9 lie outside the known modes and fall back to resource 0, unshared and uncapped.
    for (const Case& c : {Case{1, 0, false, true}, Case{4, 1, true, true}, Case{6, 1, false, false},
                          Case{7, 0, true, false}, Case{0, 0, false, false}, Case{9, 0, false, false}}) {
        auto applier = Applier(party[0].get(), {foes[0].get()}, c.a);
        EXPECT_EQ(applier->GetResource(), c.resource) << "A " << c.a;
        EXPECT_EQ(applier->SharesWithAllies(), c.shared) << "A " << c.a;
        EXPECT_EQ(applier->IsCapped(), c.capped) << "A " << c.a;
    }
}

TEST_F(DrainResultApplierTest, ASharedDrainSplitsEvenlyAmongTheActorAndItsAbleAlliesAndLosesTheRest) {
    ASSERT_GE(party.size(), 3u);
    // A drain of 30 among the whole party leaves a remainder that nobody receives.
    ASSERT_GE(Hp(foes[0].get()), 30);
    // At 1 HP a member is still able to receive, and the HP read at the end is simply 1 plus its
    // share.
    for (auto& member : party)
        SetHp(member.get(), 1);
    auto applier = Applier(party[0].get(), {foes[0].get()}, 3);
    Put(*applier, foes[0].get(), 30, BasicActionResult::Hit);
    applier->ComputeDrain();
    ASSERT_EQ(applier->GetShareResults().size(), party.size());
    const int share = 30 / static_cast<int>(party.size());
    // The party size must not divide 30, or there would be no remainder to lose. With four members
    // the share is 30 / 4 = 7, which hands out 28 and drops 2.
    ASSERT_NE(share * static_cast<int>(party.size()), 30);
    for (auto& member : party) {
        EXPECT_EQ(Share(*applier, member.get()), share);
        ASSERT_NE(applier->GetSecondaryResults()->count(member.get()), 0u);
        EXPECT_EQ(applier->GetSecondaryResults()->at(member.get())->GetKind(), BasicActionResult::Recovery);
    }
    EXPECT_EQ(applier->GetShareResults().back().first, party[0].get()) << "the actor comes after its allies";
    applier->ApplyDrain();
    for (auto& member : party)
        EXPECT_EQ(Hp(member.get()), 1 + share);
}

// The receivers' heals are shown allies first, in party order, then the actor, whatever the units' places in
// memory: the actor is the member at the lowest address, so an order by address would show it first.
TEST_F(DrainResultApplierTest, ASharedDrainShowsItsHealsInTheReceiversOrderNotByAddress) {
    const std::vector<game::BattleUnit*> members = Battle().GetPartyUnits();
    ASSERT_GE(members.size(), 3u);
    // std::less orders pointers to unrelated objects consistently, which the built-in < does not
    // promise.
    game::BattleUnit* actor =
        *std::min_element(members.begin(), members.end(), std::less<game::BattleUnit*>());
    std::vector<const game::BattleUnit*> expected;
    for (game::BattleUnit* member : members) {
        SetHp(member, 1);
        if (member != actor)
            expected.push_back(member);
    }
    expected.push_back(actor);
    ASSERT_GE(Hp(foes[0].get()), 30);
    auto applier = Applier(actor, {foes[0].get()}, 3);
    Put(*applier, foes[0].get(), 30, BasicActionResult::Hit);
    applier->ComputeDrain();
    applier->ShowAllResults();
    std::vector<const game::BattleUnit*> healed;
    // Popups that are not heals, such as one for the drained target, are left out, so the list
    // holds the receivers alone.
    for (const auto& popup : applier->GetPopups())
        if (popup->heal)
            healed.push_back(popup->unit);
    EXPECT_EQ(healed, expected);
}

TEST_F(DrainResultApplierTest, ACappedDrainTakesAtMostWhatTheTargetHadBeforeTheAction) {
    // The 20 HP must be in place before Applier() runs. The later drop to 0 must not lower the
    // cap: the hit of 100 is cut to 20, not to 0.
    SetHp(foes[0].get(), 20);
    SetHp(party[0].get(), 1);
    auto capped = Applier(party[0].get(), {foes[0].get()}, 1);
    SetHp(foes[0].get(), 0);  // the standard flow's loss lands before the drain is worked out
    Put(*capped, foes[0].get(), 100, BasicActionResult::Hit);
    capped->ComputeDrain();
    EXPECT_EQ(capped->FindResult(foes[0].get())->GetValue(false), 20);
    EXPECT_EQ(Share(*capped, party[0].get()), 20);
    EXPECT_TRUE(capped->GetAllies().empty()) << "mode 1 shares with no ally";

    SetHp(foes[0].get(), 20);
    // The target again has 20 HP, but this mode leaves the result at 100 and the actor's share
    // follows it.
    auto uncapped = Applier(party[0].get(), {foes[0].get()}, 42);
    Put(*uncapped, foes[0].get(), 100, BasicActionResult::Hit);
    uncapped->ComputeDrain();
    EXPECT_EQ(uncapped->FindResult(foes[0].get())->GetValue(false), 100) << "A outside 1 to 8: no cap";
    EXPECT_EQ(Share(*uncapped, party[0].get()), 100);
}

TEST_F(DrainResultApplierTest, MissesAndTheNoDrainConditionGiveNoShares) {
    // With 500 HP on both foes the cap cannot cut the hits of 60, so a result of 0 further down
    // comes from the condition alone.
    SetHp(foes[0].get(), 500);
    SetHp(foes[1].get(), 500);
    auto missed = Applier(party[0].get(), {foes[0].get(), foes[1].get()}, 3);
    Put(*missed, foes[0].get(), 0, BasicActionResult::Miss);
    Put(*missed, foes[1].get(), 0, BasicActionResult::Miss);
    missed->ComputeDrain();
    EXPECT_TRUE(missed->GetShareResults().empty());
    EXPECT_TRUE(missed->GetSecondaryResults()->empty());

    ASSERT_GE(party.size(), 2u);
    // The condition lists hold plain pointers to this record, so noDrain has to outlive their use
    // in the rest of the test.
    auto noDrain = master_test::MakeRecord<game::ConditionRecord>({{0, 9656}, {1, 656}});
    party[1]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(noDrain.get()));
    foes[1]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(noDrain.get()));
    auto shared = Applier(party[0].get(), {foes[0].get(), foes[1].get()}, 3);
    Put(*shared, foes[0].get(), 60, BasicActionResult::Hit);
    Put(*shared, foes[1].get(), 60, BasicActionResult::Hit);
    shared->ComputeDrain();
    EXPECT_EQ(Share(*shared, party[1].get()), -1) << "a holder of the condition receives nothing";
    EXPECT_EQ(shared->FindResult(foes[1].get())->GetKind(), BasicActionResult::Nullified)
        << "nor is it drained";
    EXPECT_EQ(shared->FindResult(foes[1].get())->GetValue(false), 0);

    // A receiver that gains the condition before the apply step is skipped.
    const int before = Hp(party[0].get());
    // ComputeDrain() has already run without this condition on the actor. ApplyDrain() therefore
    // has to look at the receiver's conditions again and cannot rely on the shares alone.
    party[0]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(noDrain.get()));
    shared->ApplyDrain();
    EXPECT_EQ(Hp(party[0].get()), before);
}

TEST_F(DrainResultApplierTest, AReversedTargetGainsAtMostTheDrainersPoolAndTheDrainerLosesIt) {
    auto status = std::make_unique<DrainReversingStatus>();
    // The status takes its parameters from the first foe's record, then moves into the new unit.
    // The fixture's foes own that unit, while the roster is given a plain pointer to it.
    status->InitFromMaster(*static_cast<const game::EnemyRecord*>(foes[0]->GetSourceRecord()));
    foes.push_back(std::make_unique<game::EnemyBattleUnit>(foes[0]->GetSourceRecord(), std::move(status)));
    game::BattleUnit* reversing = foes.back().get();
    Battle().GetRoster().AddEnemyUnit(foes.back().get());
    SetHp(reversing, 5);
    SetHp(party[0].get(), 10);
    auto applier = Applier(party[0].get(), {reversing}, 1);
    Put(*applier, reversing, 50, BasicActionResult::Hit);
    applier->ComputeDrain();
    // The drain runs backwards, so its limit is what the drainer has: the smaller of 50 and 10,
    // written as a negative value for target and actor alike.
    EXPECT_EQ(applier->FindResult(reversing)->GetValue(false), -10) << "the pool is the actor's 10 HP";
    EXPECT_EQ(Share(*applier, party[0].get()), -10);
    // Apply starts from the 5 HP recorded at setup, so the target ends at 5 + 10 = 15. Starting
    // from the current 0 would give 10. The actor pays the same 10 and falls to 0.
    SetHp(reversing, 0);  // whatever the standard flow did, the target starts again from what it had
    applier->ApplyDrain();
    EXPECT_EQ(Hp(reversing), 15);
    EXPECT_EQ(Hp(party[0].get()), 0);
}

}  // namespace
