/*
 * Runs the attack applier against the sample battle and checks how it redraws its targets, that
 * these actors bring no extra appliers, and how long its display lasts. The fixture's Applier
 * builds an applier and replaces the shared action in the same call, so the action a test reads or
 * changes belongs to the applier made last. Redrawn targets are read back from that action's list,
 * and the display length is judged by a count of polls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/apply/AttackResultApplier.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace {

using game::AttackResultApplier;

constexpr int kPhysicalHitKind = 11;

// The sample battle: a strike at a single foe, against formation 1's two Mire Rats.
class AttackResultApplierTest : public time_test::TimeSystemTest {
protected:
    std::unique_ptr<AttackResultApplier> Applier(game::BattleUnit* actor, const game::MasterRecord* command,
                                                 int a, int b) {
        // Replaces the action of an earlier call, so finish the checks on one applier before
        // making the next.
        action = Action(actor, command);
        // The list starts filled, so a redraw has something to replace and a kept list can be told
        // from an empty one.
        action->targets = {foes[0].get()};
        auto applier = std::make_unique<AttackResultApplier>();
        applier->Setup(*action, std::make_shared<AttackResultApplier::ResultMap>(),
                       std::make_shared<AttackResultApplier::ResultMap>());
        applier->SetValues(a, b, 0, kPhysicalHitKind);
        return applier;
    }
    // How many polls of the display, one frame apart, until it is finished.
    int PollsUntilFinished(AttackResultApplier& applier) {
        // The count starts at 1, the lowest result. A result of 1000 means that the cap ended the
        // loop and not the display.
        Frames(1);
        int polls = 1;
        while (!applier.IsDisplayFinished() && polls < 1000)
            ++polls;
        return polls;
    }
    // A strike at one foe drawn afresh: side 0 (the foes), scope 3.
    const game::MasterRecord* Strike() {
        // The record is kept in commands because the caller gets a bare pointer to it.
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 950}, {4, 4}, {7, 0}, {18, 3}}));
        return commands.back().get();
    }

    // Held by the fixture so that a test can set the hand after Setup and read the targets after a
    // redraw.
    std::shared_ptr<game::BattleAction> action;
};

TEST_F(AttackResultApplierTest, RandomTargetingDrawsBTimesKeepingDuplicates) {
    // A fixed seed makes the draws repeatable, though the checks below hold for any draw of three
    // from two foes.
    eng::Random::InitState(7);
    auto applier = Applier(party[0].get(), Strike(), AttackResultApplier::kRandomTargets, 3);
    applier->RetargetIfEmpty();
    ASSERT_EQ(action->targets.size(), 3u);
    for (const game::BattleUnit* target : action->targets)
        EXPECT_TRUE(target == foes[0].get() || target == foes[1].get());
    // Three draws over two foes: some foe stands twice.
    EXPECT_TRUE(action->targets[0] == action->targets[1] || action->targets[0] == action->targets[2] ||
                action->targets[1] == action->targets[2]);

    // With B at 0 the preset foe is dropped too, which tells a redraw with no draws from no
    // redraw.
    auto none = Applier(party[0].get(), Strike(), AttackResultApplier::kRandomTargets, 0);
    none->RetargetIfEmpty();
    EXPECT_TRUE(action->targets.empty()) << "no draw, no target";

    // Without the random flag in A, the 3 in B has no effect and the preset target stays.
    auto kept = Applier(party[0].get(), Strike(), 0, 3);
    kept->RetargetIfEmpty();
    EXPECT_EQ(action->targets, (game::BattleAction::UnitList{foes[0].get()}));
}

TEST_F(AttackResultApplierTest, AFoeOrAPartyActorWhoseEquipmentNamesNoEffectSetBringsNoExtraAppliers) {
    auto foe = Applier(foes[0].get(), Strike(), 0, 0);
    EXPECT_TRUE(foe->GetExtraAppliers(*action).empty());
    auto member = Applier(party[0].get(), Strike(), 0, 0);
    EXPECT_TRUE(member->GetExtraAppliers(*action).empty()) << "the sample's equipment names no effect set";
}

// The quick display needs variant 6, the basic attack and hand 1 together. The four appliers here
// each lack one of the three or none.
TEST_F(AttackResultApplierTest, TheBasicAttackWithTheFirstHandEndsItsDisplayEarlyOnlyInVariant6) {
    auto standard = Applier(party[0].get(), Command(AttackResultApplier::kBasicAttackCommand, 4), 0, 0);
    // The hand is set after Setup but before the timer is armed, since the applier is already
    // built when the test picks a hand.
    action->attackHand = 1;
    standard->ResetDisplayTimer();
    standard->ArmDisplayTimer();
    EXPECT_FALSE(standard->IsQuickDisplay());
    const int standardPolls = PollsUntilFinished(*standard);

    RunAsVariant(6);
    auto quick = Applier(party[0].get(), Command(AttackResultApplier::kBasicAttackCommand, 4), 0, 0);
    action->attackHand = 1;
    quick->ResetDisplayTimer();
    quick->ArmDisplayTimer();
    EXPECT_TRUE(quick->IsQuickDisplay());
    // The factor of ten fits the two times: 0.15 s times 10 is 1.5 s, still under 2 s, with room
    // left for rounding to whole polls.
    const int quickPolls = PollsUntilFinished(*quick);
    // One frame apart: 0.15 s against the standard 2 s.
    EXPECT_LT(quickPolls * 10, standardPolls);
    // Rules out a standard count that is large only because the cap was reached.
    EXPECT_LT(standardPolls, 1000);

    // Variant 6 is still in force, so here the hand alone differs from the quick case, and below
    // it the command alone.
    auto otherHand = Applier(party[0].get(), Command(AttackResultApplier::kBasicAttackCommand, 4), 0, 0);
    action->attackHand = 2;
    otherHand->ArmDisplayTimer();
    EXPECT_FALSE(otherHand->IsQuickDisplay());
    auto otherCommand = Applier(party[0].get(), Command(2, 4), 0, 0);
    action->attackHand = 1;
    otherCommand->ArmDisplayTimer();
    EXPECT_FALSE(otherCommand->IsQuickDisplay());
}

}  // namespace
