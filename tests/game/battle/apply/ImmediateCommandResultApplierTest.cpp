/*
 * Checks an effect that makes units act at once by submitting new actions to the battle system.
 * Prepare sets aside the targets that already had a result as pending, and Start builds the
 * actions and submits them. Normally that is one action by the original actor against the original
 * targets; for command 104 in variant 6, each pending unit that is not busy acts instead, fastest
 * first. A recording battle system keeps the submitted actions without running them, so the tests
 * can read their actors, targets and commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/apply/ImmediateCommandResultApplier.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ParameterKind.h"

namespace {

using game::BattleAction;
using game::BattleUnit;
using game::ImmediateCommandResultApplier;

// A battle system that keeps what it is handed.
class RecordingSystem : public game::BattleSystemBase {
public:
    // The action is only stored, in order of arrival, so nothing it would do can disturb the units
    // under test.
    void SubmitAction(ActionPtr action) override { submitted.push_back(std::move(action)); }
    std::vector<ActionPtr> submitted;
};

// The sample battle with a recording battle system: an actor's kind-41 effect of the sample's command 1.
class ImmediateCommandResultApplierTest : public time_test::TimeSystemTest {
protected:
    static constexpr int kSampleCommand = 1;

    void SetUp() override {
        TimeSystemTest::SetUp();
        UseVariant(6);
    }
    // The build variant with the battle's implementations selected as a battle's start selects them.
    void UseVariant(int id) {
        // The variant has to be set first, because the implementations and rules are selected for
        // it. The new recording system comes last and starts with an empty list, so a test that
        // switches variants in a loop counts only the actions of the current pass.
        RunAsVariant(id);
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        game::BattleRulesRegistry::Instance().Init();
        system = std::make_shared<RecordingSystem>();
        Battle().SetBattleSystem(system);
    }

    std::unique_ptr<ImmediateCommandResultApplier> Applier(BattleUnit* actor,
                                                           std::vector<BattleUnit*> targets, int a,
                                                           const std::vector<BattleUnit*>& alreadyHit) {
        action = Action(actor, Command(900, 3));
        action->targets = std::move(targets);
        auto results = std::make_shared<ImmediateCommandResultApplier::ResultMap>();
        // A result already in the map is what makes a unit pending at Prepare. Its content does
        // not matter here, so a default one will do.
        for (BattleUnit* unit : alreadyHit)
            (*results)[unit] = std::make_shared<game::BasicActionResult>();
        auto applier = std::make_unique<ImmediateCommandResultApplier>();
        applier->Setup(*action, results, std::make_shared<ImmediateCommandResultApplier::ResultMap>());
        applier->SetValues(a, 0, 0, ImmediateCommandResultApplier::kKind);
        return applier;
    }
    // The modifier is cleared first so that the effective value read next is free of an earlier
    // call. With a base of 25, speed 40 needs +15. Without the reset, a later call for 10 would
    // read 40, store -30 and end at -5 instead of 10.
    static void SetSpeed(BattleUnit& unit, int speed) {
        game::BattleUnitStatus& status = *unit.GetParameters();
        status.SetBattleModifier(game::ParameterKind::Kind6, 0);
        status.SetBattleModifier(game::ParameterKind::Kind6,
                                 speed - status.GetEffectiveValue(game::ParameterKind::Kind6));
    }
    // The actors come in the order of submission, which lets a test check who acts first.
    std::vector<BattleUnit*> Actors() const {
        std::vector<BattleUnit*> actors;
        for (const auto& queued : system->submitted)
            actors.push_back(queued->actor);
        return actors;
    }

    std::shared_ptr<RecordingSystem> system;
    std::shared_ptr<BattleAction> action;
};

TEST_F(ImmediateCommandResultApplierTest,
       OutsideTheSideFormOneActionOfCommandAByTheActorHitsTheActionsTargets) {
    ASSERT_NE(
        dynamic_cast<ImmediateCommandResultApplier*>(
            game::BattleActionTaskFactory().CreateEffectEntry(ImmediateCommandResultApplier::kKind).get()),
        nullptr);
    struct Case {
        int variant;
        int command;
    };
    // The side command needs a record of its own, or the variant 0 pass would run into the unknown
    // command case, where nothing is queued.
    master_test::PutRecord<game::AbilityRecord>({{0, ImmediateCommandResultApplier::kSideCommand}, {4, 3}});
    // Command 104 is only side-wide in variant 6.
    for (const Case c : {Case{0, ImmediateCommandResultApplier::kSideCommand}, Case{6, kSampleCommand}}) {
        SCOPED_TRACE(c.variant);
        UseVariant(c.variant);
        BattleUnit* actor = party[0].get();
        // Only the first foe has a result beforehand, so one call covers both a pending target and
        // one that still needs a result.
        auto applier = Applier(actor, {foes[0].get(), foes[1].get()}, c.command, {foes[0].get()});
        applier->Prepare();
        // The target that had a result is pending; the other got a plain one.
        EXPECT_EQ(applier->GetPendingResults().size(), 1u);
        EXPECT_TRUE(applier->GetPendingResults().contains(foes[0].get()));
        ASSERT_TRUE(applier->GetResults()->contains(foes[1].get()));
        EXPECT_EQ(applier->GetResults()->at(foes[1].get())->GetKind(), game::BasicActionResult::Hit);
        applier->Start();
        // This must stop the test on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(system->submitted.size(), 1u);
        const BattleAction& queued = *system->submitted.front();
        EXPECT_EQ(queued.actor, actor);
        // The queued action aims at both foes, not just at the pending one.
        EXPECT_EQ(queued.targets, (std::vector<BattleUnit*>{foes[0].get(), foes[1].get()}));
        ASSERT_NE(queued.GetFirstCommand(), nullptr);
        EXPECT_EQ(queued.GetFirstCommand()->GetInt(0), c.command);
        EXPECT_EQ(queued.kind, 0);
    }
}

TEST_F(ImmediateCommandResultApplierTest, AnUnknownCommandQueuesNothing) {
    // No record has this id. Prepare and Start must still run through, and nothing may be
    // submitted.
    auto applier = Applier(party[0].get(), {foes[0].get()}, 987654, {});
    applier->Prepare();
    applier->Start();
    EXPECT_TRUE(system->submitted.empty());
}

TEST_F(ImmediateCommandResultApplierTest, PendingFreeUnitsOfTheSideComeFastestFirst) {
    ASSERT_GE(party.size(), 3u);
    // Two members tie at 40 and one has 10. The expected order is party[1], party[2], party[0], so
    // sorting has to be stable and descending.
    SetSpeed(*party[0], 10);
    SetSpeed(*party[1], 40);
    SetSpeed(*party[2], 40);
    auto applier = Applier(party[0].get(), {party[0].get(), party[1].get(), party[2].get()}, kSampleCommand,
                           {party[0].get(), party[1].get(), party[2].get()});
    applier->Prepare();
    // Equal speeds keep the roster order.
    EXPECT_EQ(applier->PendingSideUnits(Battle().GetPartyUnits()),
              (std::vector<BattleUnit*>{party[1].get(), party[2].get(), party[0].get()}));
    // A busy unit drops out while the others keep their order. The list is worked out anew on each
    // call, so no second Prepare is needed.
    party[1]->SetBusyCount(1);
    EXPECT_EQ(applier->PendingSideUnits(Battle().GetPartyUnits()),
              (std::vector<BattleUnit*>{party[2].get(), party[0].get()}));
}

TEST_F(ImmediateCommandResultApplierTest, InVariant6Command104HasEveryPendingFreeUnitActAgainstTheGroup) {
    UseVariant(6);
    ASSERT_GE(party.size(), 3u);
    master_test::PutRecord<game::AbilityRecord>({{0, ImmediateCommandResultApplier::kSideCommand}, {4, 3}});
    SetSpeed(*party[0], 10);
    SetSpeed(*party[1], 50);
    // At 90 this member would lead the group if speed alone decided, so its absence below shows
    // that pending status is checked as well.
    SetSpeed(*party[2], 90);
    // The fastest member had no result: it is not pending and stays out.
    auto applier = Applier(party[0].get(), {party[0].get(), party[1].get(), party[2].get()},
                           ImmediateCommandResultApplier::kSideCommand, {party[0].get(), party[1].get()});
    applier->Prepare();
    applier->Start();
    // Of the two pending members, the one with speed 50 comes before the one with speed 10.
    const std::vector<BattleUnit*> group{party[1].get(), party[0].get()};
    EXPECT_EQ(Actors(), group);
    // The original action is changed too: its targets shrink from three members to the group.
    EXPECT_EQ(action->targets, group);
    // Every queued action gets the full group as its targets, so each actor is among its own
    // targets.
    for (const auto& queued : system->submitted)
        EXPECT_EQ(queued->targets, group);
}

}  // namespace
