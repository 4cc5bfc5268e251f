/*
 * Checks effects that make the acting unit pay HP, with and without a visible number, and a
 * display that shows misses only. The cost is worked out from a mode and a factor, which the
 * fixture passes as the first two effect values. For the logged cost, Prepare stores the amount as
 * a result of the actor, Start takes it from the HP and ShowFirst turns it into a number. The
 * plain cost takes the HP without a number, and a foe pays in neither form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/apply/HpCostResultApplier.h"
#include "game/battle/apply/LoggedHpCostResultApplier.h"
#include "game/battle/apply/MissOnlyDisplayResultApplier.h"
#include "game/battle/apply/ResultTableTestSupport.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::BasicActionResult;
using game::HpCostResultApplier;
using game::LoggedHpCostResultApplier;
using game::MissOnlyDisplayResultApplier;

// The sample battle: a party member or a Mire Rat acts with an effect of one of the cost and display kinds.
class HpCostResultApplierTest : public time_test::TimeSystemTest {
protected:
    // The fixture holds one action at a time, and each call replaces it. A test therefore finishes
    // with one applier before it makes the next.
    template <class Applier>
    std::unique_ptr<Applier> Make(game::BattleUnit* actor, int a, int b) {
        action = Action(actor, nullptr);
        auto applier = std::make_unique<Applier>();
        applier->Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(a, b, 0, Applier::kKind);
        return applier;
    }
    static void Put(game::ActionResultHandler& applier, game::BattleUnit* unit, int value, int status) {
        apply_test::PutResult(applier, unit, value, status);
    }
    static int Hp(const game::BattleUnit* unit) { return unit->GetParameters()->GetCurrentHp(); }
    static void SetHp(game::BattleUnit* unit, int hp) { unit->GetParameters()->SetCurrentHp(hp); }

    std::shared_ptr<game::BattleAction> action;
};

TEST_F(HpCostResultApplierTest, TheFactoryGivesEachKindItsApplier) {
    game::BattleActionTaskFactory factory;
    EXPECT_NE(dynamic_cast<HpCostResultApplier*>(factory.CreateEffectEntry(HpCostResultApplier::kKind).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<LoggedHpCostResultApplier*>(
                  factory.CreateEffectEntry(LoggedHpCostResultApplier::kKind).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<MissOnlyDisplayResultApplier*>(
                  factory.CreateEffectEntry(MissOnlyDisplayResultApplier::kKind).get()),
              nullptr);
}

TEST_F(HpCostResultApplierTest, TheCostFollowsTheModeWithQuotientsTruncatedAndNoDivisionByZero) {
    struct Case {
        int mode;
        int factor;
        int hp;
        int max;
        int cost;
    };
    // Mode 1 takes all current HP. Modes 2 and 4 take a percentage of current and maximum HP: 77 *
    // 30 / 100 gives 23, 400 * 25 / 100 gives 100. Modes 3 and 5 divide them by the factor: 77 / 4
    // gives 19, 400 / 3 gives 133. A divisor of 0 costs nothing, and neither do modes 0 and 6, on
    // either side of the known range.
    for (const Case& c : {Case{1, 0, 77, 400, 77}, Case{2, 30, 77, 400, 23}, Case{3, 4, 77, 400, 19},
                          Case{4, 25, 77, 400, 100}, Case{5, 3, 77, 400, 133}, Case{3, 0, 77, 400, 0},
                          Case{5, 0, 77, 400, 0}, Case{0, 50, 77, 400, 0}, Case{6, 50, 77, 400, 0}}) {
        EXPECT_EQ(HpCostResultApplier::ComputeCost(c.mode, c.factor, c.hp, c.max), c.cost)
            << "mode " << c.mode << " factor " << c.factor;
    }
}

TEST_F(HpCostResultApplierTest, APartyActorPaysAfterTheEffectsAndAFoePaysNothing) {
    game::BattleUnit* member = party[0].get();
    ASSERT_GT(Hp(member), 0);
    // Mode 1 ignores the factor, so 0 is fine here.
    auto all = Make<HpCostResultApplier>(member, 1, 0);
    all->Prepare();
    all->Start();
    EXPECT_EQ(Hp(member), 0) << "mode 1 takes all the HP and leaves 0";
    all->ShowFirst();
    EXPECT_TRUE(all->GetPopups().empty()) << "the cost shows no number";

    game::BattleUnit* rat = foes[0].get();
    const int ratHp = Hp(rat);
    // The same mode that emptied the party member leaves the rat's HP untouched.
    auto foeCost = Make<HpCostResultApplier>(rat, 1, 0);
    foeCost->Prepare();
    foeCost->Start();
    EXPECT_EQ(Hp(rat), ratHp);

    auto logged = Make<LoggedHpCostResultApplier>(rat, 1, 0);
    logged->Prepare();
    logged->Start();
    EXPECT_EQ(Hp(rat), ratHp);
    EXPECT_TRUE(logged->GetResults()->empty()) << "a foe gets no cost result";
}

TEST_F(HpCostResultApplierTest, TheLoggedCostIsTheActorsShownResultHeldToTheCapAndPaidOnce) {
    game::BattleUnit* member = party[0].get();
    const int hp = Hp(member);
    // With at least 4 HP, half of it is at least 2, so the cost, the stored result and the popup
    // are all clearly above 0.
    ASSERT_GE(hp, 4);
    // Mode 3 with factor 2 costs half the current HP, rounded down. From 45 HP the actor pays 22
    // and keeps 23, which is why the remainder below is written as hp - hp / 2 and not as hp / 2.
    auto applier = Make<LoggedHpCostResultApplier>(member, 3, 2);
    Put(*applier, member, 999, BasicActionResult::Recovery);  // replaced by the cost
    applier->Prepare();
    ASSERT_NE(applier->FindResult(member), nullptr);
    EXPECT_EQ(applier->FindResult(member)->GetValue(false), hp / 2);
    EXPECT_EQ(applier->FindResult(member)->GetKind(), BasicActionResult::Hit);
    applier->Start();
    EXPECT_EQ(Hp(member), hp - hp / 2);
    applier->ShowFirst();
    ASSERT_EQ(applier->GetPopups().size(), 1u);
    EXPECT_EQ(applier->GetPopups()[0]->unit, member);
    EXPECT_EQ(applier->GetPopups()[0]->value, hp / 2);

    // A share far above the damage cap is stored at the cap.
    auto huge = Make<LoggedHpCostResultApplier>(member, 2, 10000000);
    // The first applier has already taken half, so the HP is put back. This has to happen before
    // Prepare, where the cost is worked out.
    SetHp(member, hp);
    huge->Prepare();
    // Even 4 HP at 10000000 percent would come to 400000, far over the cap, so the stored value
    // does not depend on the member's exact HP.
    EXPECT_EQ(huge->FindResult(member)->GetValue(false), 9999);
    huge->Start();
    // Paying more than the member has stops at 0 and does not go negative.
    EXPECT_EQ(Hp(member), 0);
}

TEST_F(HpCostResultApplierTest, MissOnlyDisplayShowsAMissNumberForEachMissedUnitAndNothingElse) {
    auto none = Make<MissOnlyDisplayResultApplier>(party[0].get(), 0, 0);
    // A hit and a recovery, one on each side, both have values to show, yet neither may produce a
    // number.
    Put(*none, foes[0].get(), 12, BasicActionResult::Hit);
    Put(*none, party[1].get(), 5, BasicActionResult::Recovery);
    none->ShowFirst();
    EXPECT_TRUE(none->GetPopups().empty());

    auto some = Make<MissOnlyDisplayResultApplier>(party[0].get(), 0, 0);
    Put(*some, foes[0].get(), 12, BasicActionResult::Hit);
    // The foe's miss is stored before the party member's, so the order of the popups below cannot
    // come from the order of storing.
    Put(*some, foes[1].get(), 0, BasicActionResult::Miss);
    Put(*some, party[1].get(), 0, BasicActionResult::Miss);
    some->ShowFirst();
    ASSERT_EQ(some->GetPopups().size(), 2u);
    EXPECT_EQ(some->GetPopups()[0]->unit, party[1].get()) << "the party's numbers come first";
    EXPECT_EQ(some->GetPopups()[1]->unit, foes[1].get());
    for (const auto& popup : some->GetPopups())
        EXPECT_TRUE(popup->miss);
}

}  // namespace
