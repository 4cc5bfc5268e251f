/*
 * Drives the chain strike, roulette target and combo command tasks by hand against a sample battle
 * and checks what they queue, whom they target and which stage they reach. A test builds an
 * action, hands it to a task with SetAction and then runs SetupPhaseStates, or BeginPhase2 and
 * UpdatePhase2, itself. Queued strikes are read off the end of the battle's priority line by
 * comparing its size before and after the set-up. Chain starts and ends are counted by a rules
 * object that the fixture installs through the battle seams, so those counts are shared by all the
 * chains of one test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/tasks/ChainStrikeTask.h"
#include "game/battle/tasks/ComboCommandTask.h"
#include "game/battle/tasks/RouletteTargetTask.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::BattleUnit;
using game::ChainStrikeTask;

// Rules under which every unit strikes in chains, counting the chains' starts and ends.
class ChainRules final : public game::BattleRules {
public:
    bool IsChained(const BattleUnit& /*unit*/) const override { return true; }
    void OnChainStart() const override { ++starts; }
    void OnChainEnd() const override { ++ends; }
    // The counters are mutable because the rule hooks that raise them are const.
    mutable int starts = 0;
    mutable int ends = 0;
};

// The sample battle with the chain rules in force.
class AttackVariantTaskTest : public time_test::TimeSystemTest {
protected:
    // The base set-up runs first; then the seam is pointed at this fixture's own rules. The lambda
    // captures this, so it is valid only while the fixture lives.
    void SetUp() override {
        TimeSystemTest::SetUp();
        game::BattleSeams::Current().battleObject = [this]() -> game::BattleRules* { return &rules; };
    }
    // Clears the seam because its lambda captured this fixture, which is destroyed after its test;
    // a later call through it would reach freed rules.
    void TearDown() override { game::BattleSeams::Current().battleObject = nullptr; }

    game::BattleActionQueue& Queue() { return Battle().GetActionQueue(); }
    // The newest action of the priority line, where the queued strikes go; null when it did not grow.
    time_test::ActionPtr Queued(std::size_t before) {
        const auto& line = Queue().GetPriorityQueue();
        // Comparing with the earlier size keeps an action that was already waiting from being
        // taken for the new one.
        return line.size() > before ? line.back() : nullptr;
    }
    // The set-up of a chain strike task for the action; the action it queued (null for none).
    time_test::ActionPtr RunStrike(const time_test::ActionPtr& action) {
        // The size has to be read before SetupPhaseStates, which is the step that queues the next
        // strike. The task gets a raw pointer, so the caller's shared pointer must outlive this
        // call.
        const std::size_t before = Queue().GetPriorityQueue().size();
        ChainStrikeTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        return Queued(before);
    }
    // Aims at the first foe. The mode picks the strike's place in the chain: 0 opens it, 15 is a
    // further strike and 16 the last one.
    time_test::ActionPtr ChainAction(BattleUnit& actor, int mode) {
        auto action = Action(&actor, chainCommand);
        action->targets = {foes[0].get()};
        action->modeValue = mode;
        return action;
    }
    // A chain's first strike by the actor that draws the given count of further strikes; the strike it
    // queued. The seed of the random state is searched for (the first strike's draw is the only choice).
    time_test::ActionPtr StartChain(BattleUnit& actor, int count) {
        // Each try builds a fresh action and task, since the set-up writes the drawn count into
        // chainStrikesLeft. A seed that draws another count is undone before the next one is
        // tried.
        for (int seed = 0; seed < 1000; ++seed) {
            eng::Random::InitState(seed);
            auto first = ChainAction(actor, 0);
            const std::size_t before = Queue().GetPriorityQueue().size();
            ChainStrikeTask task;
            task.SetAction(first.get());
            task.SetupPhaseStates();
            time_test::ActionPtr queued = Queued(before);
            if (first->chainStrikesLeft == count)
                return queued;
            // Removal is by pointer, so strikes of another chain already waiting in the line stay
            // where they are.
            if (queued != nullptr)
                Queue().RemoveFromPriority(queued);
            // Takes back the start this rejected try reported, so a successful search leaves
            // exactly one start counted, however many seeds it went through.
            --rules.starts;
        }
        // ADD_FAILURE does not leave the test, so callers have to check the result for null before
        // using it.
        ADD_FAILURE() << "no seed draws " << count;
        return nullptr;
    }
    // Every foe held by a disabling condition (category 1): nobody is able to act on their side.
    void DisableFoes() {
        // The condition lists keep raw pointers to this one record, so it is owned by the fixture
        // and not by a local. Call this once per test: a second call would free the record the
        // first entries still point to.
        disabling = master_test::MakeRecord<game::ConditionRecord>({{0, 9500}, {1, 950}, {18, 1}});
        for (const auto& foe : foes)
            foe->GetParameters()->Conditions().push_back(
                static_cast<const game::ConditionRecord*>(disabling.get()));
    }
    game::UnitMotionController& GiveMotion(BattleUnit& unit) {
        auto owned = std::make_unique<game::UnitMotionController>(unit.IsPartyUnit());
        // The reference is taken before ownership moves to the unit; it stays good until the unit
        // is given another controller.
        game::UnitMotionController& motion = *owned;
        // The fixture keeps its own share of each state machine, so it stays alive even after the
        // controller that uses it is replaced.
        actors.push_back(std::make_shared<game::ActorStateMachineBase>());
        motion.SetActorStateMachine(actors.back());
        motion.SetMode(1);
        unit.SetMotionControl(std::move(owned));
        return motion;
    }

    ChainRules rules;
    // Fetched while the fixture is being constructed, so it is ready before SetUp runs.
    const game::MasterRecord* chainCommand = Command(1600, 16);
    std::unique_ptr<game::MasterRecord> disabling;
    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actors;
};

// With 3 drawn, the opening strike queues a 15, that one queues another 15, the second queues the
// 16, and the 16 queues nothing, which ends the loop.
TEST_F(AttackVariantTaskTest, AChainStartedAt3QueuesModes15_15_16ThenEnds) {
    time_test::ActionPtr next = StartChain(*party[0], 3);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(rules.starts, 1);
    std::vector<int> modes;
    // The cap of 10 stops a chain that would never close from hanging the test; the mode
    // comparison then fails instead.
    for (int strike = 0; next != nullptr && strike < 10; ++strike) {
        modes.push_back(next->modeValue);
        EXPECT_EQ(next->actor, party[0].get());
        EXPECT_EQ(next->kind, 1);
        next = RunStrike(next);
    }
    EXPECT_EQ(modes, (std::vector<int>{15, 15, 16}));
    EXPECT_EQ(rules.ends, 1) << "the last strike closes the chain";
}

TEST_F(AttackVariantTaskTest, AChainsLastStrikeRollsTheWeaponFollowUpOfItsHand) {
    BattleUnit& ada = *party[0];
    auto weapon = master_test::MakeRecord<game::ContentRecord>({{0, 41}, {2, 2}});
    auto detail = master_test::MakeRecord<game::EquipmentRecord>({{0, 801}, {2, 1}});
    // Slot 1 matches the attackHand of 1 set below; the follow-up is looked up through the weapon
    // in the striking hand.
    ada.GetCharacter()->Equipment()[1] = std::make_shared<game::OwnedItem>(
        static_cast<const game::ContentRecord*>(weapon.get()),
        static_cast<const game::EquipmentRecord*>(detail.get()), 1, nullptr);
    // One entry for the weapon that always passes its roll; its command is the sample's Attack.
    Battle().GetBattleData().SetWeaponFollowUps(
        std::vector<game::BattleDataHolder::WeaponFollowUp>{{41, 14, 101}});
    // Mode 16 closes the chain, so whatever this strike queues has to be the weapon's follow-up
    // and not a further strike.
    auto last = ChainAction(ada, 16);
    last->attackHand = 1;
    const time_test::ActionPtr followUp = RunStrike(last);
    // Cleared before the assertions, because a failing ASSERT returns at once and would leave the
    // table set.
    Battle().GetBattleData().SetWeaponFollowUps(std::nullopt);
    ASSERT_NE(followUp, nullptr) << "the striking hand's weapon queued its follow-up";
    ASSERT_NE(followUp->GetFirstCommand(), nullptr);
    // 14 is the command named in the follow-up entry, whose first number, 41, is the weapon
    // record's own id.
    EXPECT_EQ(followUp->GetFirstCommand()->GetInt(0), 14);
    EXPECT_EQ(followUp->targets, last->targets);
}

TEST_F(AttackVariantTaskTest, TwoOverlappingChainsBothEnd) {
    time_test::ActionPtr a = StartChain(*party[0], 3);
    // The second chain opens while the first one's strike is still waiting, so the two must keep
    // separate counts.
    time_test::ActionPtr b = StartChain(*party[1], 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::vector<int> modesA;
    std::vector<int> modesB;
    // The strikes run in turn, one of each chain.
    for (int round = 0; round < 10 && (a != nullptr || b != nullptr); ++round) {
        if (a != nullptr) {
            modesA.push_back(a->modeValue);
            a = RunStrike(a);
        }
        if (b != nullptr) {
            modesB.push_back(b->modeValue);
            b = RunStrike(b);
        }
    }
    EXPECT_EQ(modesA, (std::vector<int>{15, 15, 16}));
    EXPECT_EQ(modesB, (std::vector<int>{15, 16}));
    EXPECT_EQ(rules.ends, 2);
}

TEST_F(AttackVariantTaskTest, AFurtherStrikeWithNoAbleFoeStrikesNothingAndEndsTheChain) {
    DisableFoes();
    auto action = ChainAction(*party[0], ChainStrikeTask::kFurtherStrike);
    // Two strikes are left on purpose: an empty queue afterwards then comes from the lack of an
    // able foe and not from a used-up chain.
    action->chainStrikesLeft = 2;
    const std::size_t before = Queue().GetPriorityQueue().size();
    // The task is built here instead of through RunStrike because its own state is examined after
    // the set-up.
    ChainStrikeTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    EXPECT_TRUE(task.noTarget);
    // ChainAction had put the first foe in the list, so an empty list shows the set-up dropped a
    // target that can't act.
    EXPECT_TRUE(action->targets.empty());
    EXPECT_EQ(Queued(before), nullptr) << "no further strike";
    EXPECT_EQ(rules.ends, 1);
    task.BeginPhase2();
    task.UpdatePhase2();
    EXPECT_EQ(task.Phase2State(), 6) << "straight to the end wait; the closing phases follow";
}

TEST_F(AttackVariantTaskTest, AChainStrikeAt0HpSkipsItsPose) {
    for (const int hp : {0, 10}) {
        SCOPED_TRACE(testing::Message() << "HP " << hp);
        BattleUnit& actor = *party[0];
        // Each pass gets a fresh controller, so the action phase read below can't be left over
        // from the pass before.
        game::UnitMotionController& motion = GiveMotion(actor);
        actor.GetParameters()->SetCurrentHp(hp);
        auto action = ChainAction(actor, ChainStrikeTask::kLastStrike);
        ChainStrikeTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        task.BeginPhase2();
        task.UpdatePhase2();
        if (hp == 0) {
            EXPECT_EQ(task.Phase2State(), 6);
            EXPECT_NE(motion.GetActionPhase(), 2) << "no pose";
            // The queue's question at the action's end, through the task base, is the same test.
            motion.GetActorStateMachine()->SetHoldA(true);
            EXPECT_TRUE(static_cast<game::BattleTaskBase&>(task).IsActorDisabled());
            EXPECT_FALSE(motion.GetActorStateMachine()->GetHoldA()) << "the down actor's animation may go";
        } else {
            EXPECT_FALSE(static_cast<game::BattleTaskBase&>(task).IsActorDisabled());
            EXPECT_EQ(task.Phase2State(), 1) << "the strike's hit wait";
            EXPECT_EQ(motion.GetActionPhase(), 2) << "the pose";
        }
    }
}

// A roulette whose hit step (the reactions) is counted.
class CountingRoulette final : public game::RouletteTargetTask {
public:
    // Counts entries into the hit step; the override then forwards to the base, so the real step
    // still runs.
    int beforeHits = 0;

protected:
    void OnBeforeHit() override {
        ++beforeHits;
        RouletteTargetTask::OnBeforeHit();
    }
};

TEST_F(AttackVariantTaskTest, TheRouletteStepsFastForASecondThenSlowlyAndLandsOnTheDrawnIndex) {
    auto action = Action(party[0].get(), Command(141, 2));
    CountingRoulette task;
    task.SetAction(action.get());
    // The candidates are gathered and the index drawn within SetAction; no call to
    // SetupPhaseStates is needed.
    const auto count = static_cast<int>(task.Candidates().size());
    ASSERT_EQ(count, static_cast<int>(party.size() + foes.size())) << "every unit is a candidate";
    ASSERT_GE(task.chosenIndex, 0);
    EXPECT_EQ(action->targets,
              (std::vector<BattleUnit*>{task.Candidates()[static_cast<std::size_t>(task.chosenIndex)]}));
    // The run starts on Brann's own entry; it lands on the last foe.
    task.chosenIndex = count - 1;
    task.BeginPhase2();
    // Jumps straight to the stage in which the cursor runs, skipping the ones before it.
    task.ChangePhase2State(3);
    EXPECT_EQ(task.cursorIndex, 0);
    EXPECT_FALSE(task.landed);

    float now = 0.0f;
    float lastMove = 0.0f;
    int previous = task.cursorIndex;
    bool wrapped = false;
    // A negative time means not landed yet, so running out of frames also fails the check for at
    // least one second below.
    float landedAt = -1.0f;
    for (int frame = 0; frame < 60 * 20 && landedAt < 0.0f; ++frame) {
        Frames(1);
        now += eng::Time::deltaTime();
        task.UpdatePhase2();
        if (task.landed) {
            landedAt = now;
            break;
        }
        // Frames on which the cursor stood still are skipped; the gap is measured from one move to
        // the next.
        if (task.cursorIndex == previous)
            continue;
        // The modulo covers the wrap: from the last entry, count - 1, the next is 0.
        EXPECT_EQ(task.cursorIndex, (previous + 1) % count) << "one entry on at a time";
        wrapped = wrapped || (previous == count - 1 && task.cursorIndex == 0);
        const float gap = now - lastMove;
        // Within the first second a step is due every 0.05. The small allowance below covers float
        // rounding; the two frames above are there because the cursor can only move on a frame.
        if (now < 1.0f) {
            EXPECT_GE(gap, 0.05f - 1e-4f) << "at " << now;
            EXPECT_LE(gap, 0.05f + 2.0f * eng::Time::deltaTime()) << "at " << now;
        } else if (lastMove >= 1.0f) {
            EXPECT_GE(gap, 0.5f - 1e-4f) << "at " << now;
            EXPECT_LE(gap, 0.5f + 2.0f * eng::Time::deltaTime()) << "at " << now;
        }
        previous = task.cursorIndex;
        lastMove = now;
        EXPECT_EQ(task.beforeHits, 0) << "no reaction before it lands";
    }
    EXPECT_TRUE(wrapped) << "from the last foe back to the first party candidate";
    ASSERT_GE(landedAt, 1.0f) << "never before a second";
    // The index was overwritten after the draw, so stopping here shows the run follows chosenIndex
    // and not the target drawn earlier.
    EXPECT_EQ(task.cursorIndex, count - 1);
    EXPECT_EQ(task.beforeHits, 1) << "the hit step runs when it lands";
}

TEST_F(AttackVariantTaskTest, ASkippedRouletteShowsNoCursorAndRunsNoReactionStep) {
    auto action = Action(foes[0].get(), Command(141, 2));
    // The actor is itself a foe, yet the target must still come from the foes' side when the
    // action is controlled.
    action->controlled = true;
    CountingRoulette task;
    task.SetAction(action.get());
    ASSERT_EQ(action->targets.size(), 1u);
    EXPECT_FALSE(action->targets.front()->IsPartyUnit()) << "one random foe";
    EXPECT_TRUE(task.Candidates().empty()) << "no candidates gathered";
    task.BeginPhase2();
    task.ChangePhase2State(3);
    // Already landed on entering the stage, before any update: there is no run to wait for.
    EXPECT_TRUE(task.landed);
    // Updates until the task leaves stage 3 by itself; the limit of 120 frames keeps a stuck stage
    // from looping forever.
    for (int frame = 0; frame < 120 && task.Phase2State() == 3; ++frame) {
        Frames(1);
        task.UpdatePhase2();
    }
    EXPECT_EQ(task.beforeHits, 0);
    EXPECT_FALSE(task.cursor) << "no cursor";
    EXPECT_EQ(task.Phase2State(), 5) << "the base's hit update runs on to the follow stage";
}

TEST_F(AttackVariantTaskTest, ARouletteWithNoCandidateDrawsNothingAndLandsAtOnce) {
    // Every party unit held by a condition of category 1 (int 6), every foe unable to act.
    auto held = master_test::MakeRecord<game::ConditionRecord>({{0, 9600}, {1, 960}, {6, 1}});
    for (const auto& member : party)
        member->GetParameters()->Conditions().push_back(
            static_cast<const game::ConditionRecord*>(held.get()));
    DisableFoes();
    auto action = Action(party[0].get(), Command(141, 2));
    action->targets = {foes[0].get()};
    CountingRoulette task;
    task.SetAction(action.get());
    EXPECT_TRUE(task.Candidates().empty());
    // With an empty list no index is drawn and -1 remains, which must not be used to index the
    // candidates.
    EXPECT_EQ(task.chosenIndex, -1);
    task.BeginPhase2();
    task.ChangePhase2State(3);
    EXPECT_TRUE(task.landed);
    for (int frame = 0; frame < 120 && task.Phase2State() == 3; ++frame) {
        Frames(1);
        task.UpdatePhase2();
    }
    EXPECT_EQ(task.beforeHits, 0) << "the strike is skipped";
    EXPECT_EQ(task.Phase2State(), 5) << "the closing stages still follow";
}

TEST_F(AttackVariantTaskTest, ABattlesStartResetsTheChainCounter) {
    // The counter is static and so outlives a single battle; a leftover value is planted to show
    // that starting one clears it.
    ChainStrikeTask::chainCounter = 2;
    RunAsVariant6WithItsTasks();
    EXPECT_EQ(ChainStrikeTask::chainCounter, 0);
}

// The combo of command 6010: table A's follow-ups 6011 to 6013.
class ComboCommandTaskTest : public AttackVariantTaskTest {
protected:
    void SetUp() override {
        AttackVariantTaskTest::SetUp();
        // The lookup hands out a read-only dictionary, so the const is cast away to add the
        // follow-up abilities the combo needs.
        auto* abilities = const_cast<game::RecordDictionary<game::AbilityRecord>*>(
            game::RecordLookup::All<game::AbilityRecord>());
        ASSERT_NE(abilities, nullptr);
        for (const int id : {6011, 6012, 6013})
            abilities->Put(master_test::MakeRecord<game::AbilityRecord>({{0, id}, {4, 4}}));
        // Element 0 is the opening command and elements 1 to 3 are its follow-ups; the tests below
        // rely on this order.
        game::ComboCommandTask::TableA() = {6010, 6011, 6012, 6013};
    }
    std::vector<time_test::ActionPtr> RunCombo(int commandId) {
        auto action = Action(party[0].get(), Command(commandId, 601));
        action->targets = {foes[0].get()};
        const std::size_t before = Queue().GetPriorityQueue().size();
        game::ComboCommandTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        const auto& line = Queue().GetPriorityQueue();
        // Copies only the part of the line added by this run: if 2 actions were waiting and 3
        // came, elements 2 to 4 are returned. The shared pointers keep them alive for the caller.
        return {line.begin() + static_cast<std::ptrdiff_t>(before), line.end()};
    }
};

TEST_F(ComboCommandTaskTest, TheOpeningCommandQueuesTheTablesThreeFollowUps) {
    const std::vector<time_test::ActionPtr> queued = RunCombo(6010);
    ASSERT_EQ(queued.size(), 3u);
    const std::vector<int> ids{6011, 6012, 6013};
    // The first two follow-ups carry mode 1 and the final one mode 2, which sets the closing
    // strike apart.
    const std::vector<int> modes{1, 1, 2};
    for (std::size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(queued[i]->GetFirstCommand()->GetInt(0), ids[i]);
        EXPECT_EQ(queued[i]->modeValue, modes[i]);
        ASSERT_EQ(queued[i]->targets.size(), 1u);
        EXPECT_FALSE(queued[i]->targets.front()->IsPartyUnit());
    }
    EXPECT_EQ(rules.starts, 1);
    // The follow-ups have only been queued and none has run, so the chain is still open.
    EXPECT_EQ(rules.ends, 0);
}

// 6013 is the table's last element: it has nothing after it to queue, and it closes a chain
// without opening one, hence no start and one end.
TEST_F(ComboCommandTaskTest, TheCommandOfElement3QueuesNothingAndEndsTheChain) {
    EXPECT_TRUE(RunCombo(6013).empty());
    EXPECT_EQ(rules.starts, 0);
    EXPECT_EQ(rules.ends, 1);
}

TEST_F(ComboCommandTaskTest, WithNoAbleFoeTheComboQueuesNothing) {
    // The foes are disabled before the set-up runs, since that is when the follow-ups look for
    // their targets.
    DisableFoes();
    EXPECT_TRUE(RunCombo(6010).empty());
}

}  // namespace
