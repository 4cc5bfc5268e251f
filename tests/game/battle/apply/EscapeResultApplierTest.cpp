/*
 * Drives the escape applier step by step on the sample battle: a helper builds an action and hands
 * the applier fresh result tables, then the tests call its roll, prepare and show steps by hand.
 * Preparing settles the targets' results and showing acts on them, so the order matters. The
 * captured battle log tells whether a roll was made, and seeding the shared random generator fixes
 * what it gives. One test installs a time system to see what an escape does to later turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/apply/EscapeResultApplier.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionBehaviour3.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleTimeSystemB.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/core/RandomUtil.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace {

using game::BasicActionResult;
using game::EscapeResultApplier;

// The sample battle (no encounter, so the escape rule is 0): a party member's escape command on the party.
class EscapeResultApplierTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // Each line is copied into a string, as the view need not outlive the call.
        Battle().SetLogView([this](std::string_view line) { log.emplace_back(line); });
    }

    // A further call replaces the fixture's action, so finish with one applier before making the
    // next. The result tables are new each time, and no outcome carries over.
    std::unique_ptr<EscapeResultApplier> Applier(game::BattleUnit* actor,
                                                 std::vector<game::BattleUnit*> targets, int a = 0) {
        action = Action(actor, Command(900, 3));
        action->targets = std::move(targets);
        auto applier = std::make_unique<EscapeResultApplier>();
        applier->Setup(*action, std::make_shared<EscapeResultApplier::ResultMap>(),
                       std::make_shared<EscapeResultApplier::ResultMap>());
        applier->SetValues(a, 0, 0, EscapeResultApplier::kKind);
        return applier;
    }
    // A target without a result gives -99 instead of a null dereference, so a failed comparison
    // shows the value.
    int StatusOf(const EscapeResultApplier& applier, const game::BattleUnit* unit) const {
        const game::ActionResult* result = applier.FindResult(unit);
        return result == nullptr ? -99 : result->GetKind();
    }
    // The first seed whose 0-100 draw is the value.
    static unsigned SeedForRoll(int roll) {
        // The search has no upper limit, so the roll must lie within 0 to 100.
        for (unsigned seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if (game::RandomUtil::RangeInclusive(100) == roll) {
                // The check used up the draw; seeding again makes the next draw give the roll. Any
                // other draw in between would shift it.
                eng::Random::InitState(seed);
                return seed;
            }
        }
    }

    std::shared_ptr<game::BattleAction> action;
    std::vector<std::string> log;
};

TEST_F(EscapeResultApplierTest, TheFactoryGivesKind16TheEscapeAndARollOf100NeedsAChanceOf100) {
    EXPECT_NE(dynamic_cast<EscapeResultApplier*>(game::BattleActionTaskFactory().CreateEffectEntry(16).get()),
              nullptr);
    auto applier = Applier(party[0].get(), {party[0].get()});
    // Rolls of 100 against 99 and 100 pin the comparison: a roll equal to the chance succeeds, so
    // even a chance of 0 passes on a roll of 0. Each attempt draws anew and needs its own seeding.
    SeedForRoll(100);
    EXPECT_FALSE(applier->RollAgainstChance(99));
    SeedForRoll(100);
    EXPECT_TRUE(applier->RollAgainstChance(100));
    SeedForRoll(0);
    EXPECT_TRUE(applier->RollAgainstChance(0));
    // The earlier rolls may have logged too; only this one's lines should be searched.
    log.clear();
    SeedForRoll(40);
    EXPECT_TRUE(applier->RollAgainstChance(500));
    EXPECT_NE(std::find(log.begin(), log.end(), "40 against 500"), log.end()) << "no cap constant: no cap";
    EXPECT_EQ(std::find(log.begin(), log.end(), "chance capped"), log.end());
}

TEST_F(EscapeResultApplierTest, ASurroundedPartyFailsWithoutARollAndParameterA2NeedsNone) {
    // One foe on each side is what surrounds the party here.
    foes[0]->SetSideKind(game::BattleUnit::kPartySide);
    foes[1]->SetSideKind(game::BattleUnit::kEnemySide);
    auto surrounded = Applier(party[0].get(), {party[0].get(), party[1].get()});
    surrounded->Prepare();
    EXPECT_EQ(StatusOf(*surrounded, party[0].get()), BasicActionResult::Miss);
    EXPECT_EQ(StatusOf(*surrounded, party[1].get()), BasicActionResult::Miss);
    EXPECT_TRUE(log.empty()) << "no roll was made";

    // The foes still stand on both sides, so this hit shows that the value overrides the
    // surrounding as well as the roll.
    auto certain = Applier(party[0].get(), {party[0].get()}, EscapeResultApplier::kNoRollValue);
    certain->Prepare();
    EXPECT_EQ(StatusOf(*certain, party[0].get()), BasicActionResult::Hit);
    EXPECT_TRUE(log.empty());
    certain->ShowFirst();
    EXPECT_TRUE(game::BattleUtility::HasCondition3(*party[0]->GetParameters()))
        << "the actor leaves the battle";
    EXPECT_FALSE(game::BattleUtility::HasCondition3(*party[1]->GetParameters()));
}

// An escape reported as one must take its unit out: no turn for it however full its gauge, and no foe's
// target. Before, the escaped member kept getting his menu and attacking.
TEST_F(EscapeResultApplierTest, AnEscapedMemberTakesNoMoreTurnsAndIsNoLongerATarget) {
    RunAsVariant6WithItsTasks();
    auto system = std::make_shared<game::BattleTimeSystemB>();
    Battle().SetBattleSystem(system);
    system->Init();
    game::BattleUnit& brann = *party[1];
    // The actor is second among the targets, which tells leaving as the actor from leaving as the
    // first target.
    auto escape = Applier(&brann, {party[0].get(), &brann, party[2].get(), party[3].get()},
                          EscapeResultApplier::kNoRollValue);
    escape->Prepare();
    escape->ShowFirst();
    ASSERT_TRUE(game::BattleUtility::HasCondition3(*brann.GetParameters()));
    ASSERT_EQ(brann.GetConditionBehaviours().size(), 1u);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour3*>(brann.GetConditionBehaviours().front().get()),
              nullptr);
    EXPECT_FALSE(brann.IsIdle()) << "the escape holds its unit";

    // With equal full gauges, only the escape can explain why one member is refused and another is
    // not.
    for (auto& member : party)
        system->SetGauge(*member, game::BattleTimeSystem::kFullGauge);
    EXPECT_FALSE(system->CanStartAction(brann)) << "no turn, though the gauge is full";
    EXPECT_TRUE(system->CanStartAction(*party[0])) << "the others go on";
    EXPECT_TRUE(game::BattleUtility::IsUnableToAct(brann.GetParameters(), nullptr));
    const auto able = Battle().GetRoster().GetActivePartyUnits();
    EXPECT_EQ(std::find(able.begin(), able.end(), &brann), able.end()) << "the foes no longer aim at him";
    // One fewer than the party: nobody else was dropped.
    EXPECT_EQ(able.size(), party.size() - 1);
}

TEST_F(EscapeResultApplierTest, MissesShowUpToTheFirstEscapedTargetAndAnEmptySideAveragesNothing) {
    auto applier = Applier(foes[0].get(), {foes[0].get(), foes[1].get(), party[0].get()});
    auto& results = *applier->GetResults();
    const auto status = [](int kind) {
        auto result = std::make_shared<BasicActionResult>();
        const game::ActionResult::Records none;
        result->Set(0, kind, 0, &none, false);
        return result;
    };
    // Results are written by hand in place of preparing. The first foe's miss gets a popup, the
    // second foe's hit ends the showing, and the party member's later miss gets none.
    results[foes[0].get()] = status(BasicActionResult::Miss);
    results[foes[1].get()] = status(BasicActionResult::Hit);
    results[party[0].get()] = status(BasicActionResult::Miss);
    applier->ShowMisses();
    ASSERT_EQ(applier->GetPopups().size(), 1u);
    EXPECT_EQ(applier->GetPopups().front()->unit, foes[0].get());
    EXPECT_TRUE(applier->GetPopups().front()->miss);

    EXPECT_EQ(EscapeResultApplier::AveragePrimaryValue({}), 0.0);
    // A null entry counts for nothing, so this list averages like an empty one; dividing zero by
    // zero would give NaN and fail the comparison.
    EXPECT_EQ(EscapeResultApplier::AveragePrimaryValue({nullptr}), 0.0);
}

}  // namespace
