/*
 * Drives a TurnOrderSystem by hand through the stages of a turn: units submit their choices, the
 * system reports collecting once those who must choose have done so, the collected actions are
 * taken once, and the turn ends through EndTurn or a turn step. A submitted choice also puts its
 * actor in a chosen motion that outlasts the turn, which is why the fixture gives the party and
 * the foes motion controls. The tests also cover the opening phases, the reordering and cutting of
 * the list, taking a choice back, and the hook through which a variant rewrites the collected
 * turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/hooks/BattleActionProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace {

using game::TurnOrderSystem;
using OrderActionPtr = std::shared_ptr<game::BattleAction>;

// The sample battle (four party members, two Mire Rats) run in turns. The actions' commands name the
// sample's effect set 1 (no take-back in it).
class TurnOrderSystemTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // Has to come first: the loops below work on the party and foes that the base set-up
        // provides.
        TimeSystemTest::SetUp();
        for (auto& member : party)
            GiveMotion(*member, true);
        for (auto& foe : foes)
            GiveMotion(*foe, false);
    }
    // The fixture keeps a shared reference to the state machine, so it lives on whatever the
    // motion control itself holds.
    void GiveMotion(game::BattleUnit& unit, bool isParty) {
        auto motion = std::make_unique<game::UnitMotionController>(isParty);
        actorStates.push_back(std::make_shared<game::ActorStateMachineBase>());
        motion->SetActorStateMachine(actorStates.back());
        unit.SetMotionControl(std::move(motion));
    }
    // The kind goes into the command record (int 4), while the action's own kind stays 0. The
    // action points at the record without owning it; commands keeps it alive for the test.
    OrderActionPtr Chosen(game::BattleUnit* actor, std::int32_t kind = 4) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, kind}, {29, 1}}));
        return Action(actor, commands.back().get());
    }
    std::vector<game::BattleUnit*> ActorsOf(const std::vector<OrderActionPtr>& actions) {
        std::vector<game::BattleUnit*> actors;
        for (const OrderActionPtr& action : actions)
            actors.push_back(action->actor);
        return actors;
    }

    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actorStates;
    TurnOrderSystem turns;
};

TEST_F(TurnOrderSystemTest, PartyMembersChooseInOrderThenTheFoes) {
    ASSERT_EQ(party.size(), 4u);
    for (std::size_t i = 0; i < party.size(); ++i) {
        // With i = 2, members 0 and 1 have chosen and member 3 has to wait its turn, so member 2
        // alone is admitted.
        for (std::size_t j = 0; j < party.size(); ++j)
            EXPECT_EQ(turns.CanStartAction(*party[j]), i == j)
                << "member " << j << " while " << i << " chooses";
        EXPECT_FALSE(turns.CanStartAction(*foes[0])) << "a foe waits for every idle member";
        turns.SubmitAction(Chosen(party[i].get()));
        // Holds after the fourth member too, since the foes still have to choose.
        EXPECT_FALSE(turns.IsCollecting());
    }
    EXPECT_FALSE(turns.CanStartAction(*party[0])) << "a member chooses once a turn";
    EXPECT_TRUE(turns.CanStartAction(*foes[0]));
    turns.SubmitAction(Chosen(foes[0].get()));
    EXPECT_TRUE(turns.IsUnitWaiting(*foes[0]));
    turns.SubmitAction(Chosen(foes[1].get()));
    EXPECT_TRUE(turns.IsCollecting()) << "everyone has chosen";
    EXPECT_FALSE(turns.CanChoose(*foes[1]));

    const std::vector<OrderActionPtr> collected = turns.CollectReadyActions();
    // Four members and two foes: no action is left out.
    EXPECT_EQ(collected.size(), 6u);
    EXPECT_TRUE(turns.GetActionList().empty());
    EXPECT_TRUE(turns.CollectReadyActions().empty()) << "one collection a turn";

    turns.EndTurn();
    EXPECT_FALSE(turns.IsCollecting());
    EXPECT_FALSE(turns.CanStartAction(*party[0])) << "the chosen motion is still in force";
    // Ending the turn leaves the motion alone. In a played battle the action's task puts the actor
    // back in its plain motion; no task runs here, so the test does it.
    party[0]->SetMotion(0);
    EXPECT_TRUE(turns.CanStartAction(*party[0])) << "the next turn starts with the first member again";
}

TEST_F(TurnOrderSystemTest, TheOpeningPhaseLetsOneSideChooseFirst) {
    turns.SetPhase(1);
    EXPECT_TRUE(turns.CanStartAction(*party[0]));
    for (auto& member : party)
        turns.SubmitAction(Chosen(member.get()));
    EXPECT_FALSE(turns.CanStartAction(*foes[0])) << "phase 1: the foes sit out the first turn";
    EXPECT_TRUE(turns.IsCollecting()) << "phase 1: the party alone chooses";

    // A new system starts without choices. Foe 1 submitted nothing to the first one, so it is
    // still in its plain motion and can be admitted; it need not wait for foe 0 either.
    TurnOrderSystem ambush;
    ambush.SetPhase(3);
    EXPECT_FALSE(ambush.CanStartAction(*party[0])) << "phases 2 to 4: no member is admitted";
    EXPECT_TRUE(ambush.CanStartAction(*foes[1]));
}

// Three states are stepped through: not yet collected, collected with the queue still busy, and
// collected with the queue empty. The last one alone ends the turn.
TEST_F(TurnOrderSystemTest, TheTurnStepEndsATurnOnlyOnceItsCollectedActionsHavePlayed) {
    // The opening phase holds through the turn steps of the first turn while it is chosen.
    turns.SetPhase(1);
    for (int step = 0; step < 3; ++step)
        turns.OnTurnStep();
    EXPECT_EQ(turns.GetPhase(), 1);
    for (auto& member : party)
        turns.SubmitAction(Chosen(member.get()));
    ASSERT_TRUE(turns.IsCollecting());
    // A collection held back (the units not idle yet) is still there at the next steps.
    turns.OnTurnStep();
    EXPECT_TRUE(turns.IsCollecting());
    EXPECT_EQ(turns.GetPhase(), 1);

    const std::vector<OrderActionPtr> collected = turns.CollectReadyActions();
    ASSERT_EQ(collected.size(), 4u);
    // The turn step looks at the battle's own queue, so the collected actions must be put there to
    // count as still playing.
    Battle().GetActionQueue().EnqueueAll(collected);
    turns.OnTurnStep();
    EXPECT_TRUE(turns.IsCollecting()) << "the queue still plays the turn";
    // Emptying the queue stands in for the actions having been played.
    Battle().GetActionQueue().Reset();
    turns.OnTurnStep();
    EXPECT_FALSE(turns.IsCollecting()) << "played out: the turn ends";
    EXPECT_EQ(turns.GetPhase(), 0) << "and the opening phase with it";
}

TEST_F(TurnOrderSystemTest, PriorityActionsLeadInReverseAndFoeRunsAreCut) {
    // Priority actions A (Ada's) and B (Dorn's) end up as B, A at the front.
    turns.SubmitAction(Chosen(party[2].get()));
    turns.SubmitAction(Chosen(party[0].get(), TurnOrderSystem::kPriorityKind));
    turns.SubmitAction(Chosen(party[3].get()));
    turns.SubmitAction(Chosen(party[1].get(), TurnOrderSystem::kPriorityKind));
    // The result is that of moving each priority action to the front in list order: [2, 0, 3, 1]
    // becomes [0, 2, 3, 1] and then [1, 0, 2, 3]. The other two keep their order.
    turns.MovePriorityFirst();
    EXPECT_EQ(
        ActorsOf(turns.GetActionList()),
        (std::vector<game::BattleUnit*>{party[1].get(), party[0].get(), party[2].get(), party[3].get()}));

    // One idle foe: a limit of 1. [foe, foe, party, foe] keeps [foe, party, foe].
    TurnOrderSystem limited;
    // A busy foe is not idle, which brings the limit down to 1.
    foes[1]->SetBusyCount(1);
    // Foe 0 is submitted twice on purpose: SubmitAction does not turn a second action away.
    // Keeping a unit to one choice is the work of CanStartAction, which callers ask first.
    for (game::BattleUnit* actor :
         {static_cast<game::BattleUnit*>(foes[0].get()), static_cast<game::BattleUnit*>(foes[1].get()),
          static_cast<game::BattleUnit*>(party[0].get()), static_cast<game::BattleUnit*>(foes[0].get())})
        limited.SubmitAction(Chosen(actor));
    // The limit applies to foe actions in a row, not to the whole list. The second action exceeds
    // the run and goes; the member's action starts a new run, so the last foe action stays.
    limited.LimitEnemyActions();
    EXPECT_EQ(ActorsOf(limited.GetActionList()),
              (std::vector<game::BattleUnit*>{foes[0].get(), party[0].get(), foes[0].get()}));
    foes[1]->SetBusyCount(0);
}

// Only a choice made through the command menu is taken back: the member commanded by the party controller
// chose it. A member whose will a condition took (another controller) keeps its later choice.
TEST_F(TurnOrderSystemTest, ATakeBackUndoesTheLatestCommandMenuChoice) {
    party[0]->SetController(std::make_unique<game::PartyUnitController>());
    party[1]->SetController(std::make_unique<game::BattleUnit::Controller>());
    turns.SubmitAction(Chosen(party[0].get()));
    turns.SubmitAction(Chosen(party[1].get()));
    turns.SubmitAction(Chosen(foes[0].get()));
    // The search runs back from the end of the list, past the foe and the member with the plain
    // controller, and removes member 0's action although it was submitted first.
    turns.UndoRecentChoice();
    EXPECT_EQ(ActorsOf(turns.GetActionList()),
              (std::vector<game::BattleUnit*>{party[1].get(), foes[0].get()}))
        << "the menu choice goes; the taken-over member's later choice and the foe's stay";
    turns.UndoRecentChoice();
    EXPECT_EQ(turns.GetActionList().size(), 2u) << "no command-menu choice left: nothing goes";
    // Reset drops the remaining choices without a collection or a turn's end.
    turns.Reset();
    EXPECT_TRUE(turns.GetActionList().empty());
    turns.UndoRecentChoice();
    EXPECT_TRUE(turns.GetActionList().empty()) << "nothing to undo changes nothing";
    party[0]->SetController(nullptr);
    party[1]->SetController(nullptr);
}

}  // namespace

namespace {

// A variant's battle rules that keep only the party's chosen actions of a turn.
class PartyOnlyTurns final : public game::BattleActionProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Edits the list in place, so what it erases is missing from the result of
    // CollectReadyActions.
    void RewriteTurnActions(std::vector<std::shared_ptr<game::BattleAction>>& actions) const override {
        ++calls;
        std::erase_if(actions, [](const auto& action) { return !action->actor->IsPartyUnit(); });
    }
    // Mutable because the hook is const but has to count its calls.
    mutable int calls = 0;
};

// The collected turn is sorted, then the variant's battle rules may rewrite it in place.
TEST_F(TurnOrderSystemTest, TheVariantsBattleRulesMayRewriteTheSortedTurn) {
    auto rules = std::make_shared<PartyOnlyTurns>();
    game::ServiceHub::Instance().SetProvider(game::HubSlot::BattleHookA, rules);
    for (auto& member : party)
        turns.SubmitAction(Chosen(member.get()));
    for (auto& foe : foes)
        turns.SubmitAction(Chosen(foe.get()));
    ASSERT_TRUE(turns.IsCollecting());
    const std::vector<OrderActionPtr> collected = turns.CollectReadyActions();
    EXPECT_EQ(rules->calls, 1);
    // Six actions were submitted; the hook removed the two foes' actions, which leaves the party's
    // four.
    ASSERT_EQ(collected.size(), party.size());
    for (const OrderActionPtr& action : collected)
        EXPECT_TRUE(action->actor->IsPartyUnit());
    // The hub is a singleton that outlives the test, so the rules are taken out again to keep
    // later tests from having their turns rewritten.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::BattleHookA, nullptr);
}

}  // namespace
