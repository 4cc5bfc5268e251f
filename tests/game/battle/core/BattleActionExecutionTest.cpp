/*
 * Runs battle actions through the queue and checks what they leave behind: the task phases called,
 * costs paid, items used up, marks on targets, deferred knock-outs and paused conditions. A test
 * builds units and commands with the fixture's helpers, swaps in its own rules, providers or task
 * factory where needed, enqueues an action, then either steps the queue once or runs it until it
 * is idle. The replacements go into shared seams and singletons, so they must be in place before
 * the action runs, and objects they refer to must outlive their use. Costs and item counts are
 * read back from the units and items, while phases are read from the string trace that the
 * recording task fills. Later tests attach condition behaviours directly to units, where the order
 * of enqueuing and attaching decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResultDisplay.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/core/ConditionBehaviour5.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/IdBehaviourFactory.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/units/ConditionBehaviour10.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/BattleMessageProvider.h"
#include "game/data/hooks/BattlePresentationProvider.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/hooks/RecordValueSelectorProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/CommandCheckHandler.h"
#include "game/state/owned/CommandCheckResult.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace {

using loop_test::LoopTest;

using Trace = std::vector<std::string>;

class BattleActionExecutionTest : public LoopTest {};

// Reports whatever variant id it was built with, so that a test can put the code under a chosen
// variant by installing one in the variant holder, which takes over ownership.
class FixedVariant final : public game::BuildVariantSource {
public:
    explicit FixedVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

TEST_F(BattleActionExecutionTest, AnActionWalksItsTaskThroughThePhasesAndTheMachineBackToIdle) {
    game::EnemyBattleUnit& actor = Enemy(1);
    Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
    std::vector<int> seen;
    // Record every state the machine enters, also those it leaves within one update.
    for (int frame = 0; frame < 600; ++frame) {
        Queue().Update();
        Frames(1);
        seen.push_back(Queue().GetState());
        if (Queue().IsIdle())
            break;
    }
    EXPECT_EQ(trace,
              (Trace{"Start", "UpdateAction", "BeginResult", "UpdateResult", "BeginEnd", "UpdateEnd"}));
    EXPECT_TRUE(Queue().IsIdle());
    EXPECT_EQ(Queue().GetCurrentAction(), nullptr);
    EXPECT_EQ(afterActions, 1);
    // Only neighbouring repeats are folded, so samples such as 1, 1, 2, 3, 3 become 1, 2, 3, while
    // a state entered again later would show up a second time. The expected list also shows that
    // the state numbers do not follow the walk: 6 comes before 5, and 0 is idle.
    std::vector<int> distinct;
    for (int state : seen)
        if (distinct.empty() || distinct.back() != state)
            distinct.push_back(state);
    EXPECT_EQ(distinct, (std::vector<int>{1, 2, 3, 4, 6, 5, 0}));
}

TEST_F(BattleActionExecutionTest, AThrowingPhaseIsReportedAndTheMachineMovesOn) {
    struct Case {
        const char* phase;
        Trace expected;
    };
    // The phase that throws is still in the expected trace because the task notes its name before
    // failing. What goes missing is the rest of that stage: a failed Start drops UpdateAction, and
    // a failed BeginResult drops UpdateResult, but the stages after it still run.
    const std::vector<Case> cases = {
        {"Start", {"Start", "BeginResult", "UpdateResult", "BeginEnd", "UpdateEnd"}},
        {"BeginResult", {"Start", "UpdateAction", "BeginResult", "BeginEnd", "UpdateEnd"}},
        // A broken end phase skips the reactions: wrap-up follows at once.
        {"BeginEnd", {"Start", "UpdateAction", "BeginResult", "UpdateResult", "BeginEnd"}},
    };
    game::EnemyBattleUnit& actor = Enemy(1);
    for (const Case& c : cases) {
        trace.clear();
        // The hook holds the case by reference, which works because the case is an element of the
        // list above and the action is run to idle within the same pass.
        configureTask = [&c](loop_test::RecordingTask& task) { task.throwIn = c.phase; };
        Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
        RunQueueUntilIdle();
        EXPECT_EQ(trace, c.expected) << c.phase;
        EXPECT_TRUE(Queue().IsIdle()) << c.phase;
    }
    // One for each of the three cases: a failed phase does not keep an action from being counted
    // as finished.
    EXPECT_EQ(afterActions, 3);
}

// A foe a script's formation change takes out of the battle while its blow is in its action phase has no view
// left to show a result with: its action phase fails, and the action ends there rather than waiting in the
// result phase for good. An actor still in the battle goes on to its result as ever.
TEST_F(BattleActionExecutionTest, AnActionWhoseActorLeftTheBattleEndsAfterItsFailedActionPhase) {
    struct Case {
        bool inBattle;
        Trace expected;
    };
    const std::vector<Case> cases = {
        {true, {"Start", "UpdateAction", "BeginResult", "UpdateResult", "BeginEnd", "UpdateEnd"}},
        {false, {"Start", "UpdateAction"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inBattle ? "in the battle" : "taken out of the battle");
        trace.clear();
        // Each case starts from an empty roster, so the actor is in the battle only where the next
        // step adds it. The task fails in the same phase in both cases, which leaves the roster as
        // the only difference between them.
        Battle().GetRoster().RemoveAllEnemies();
        game::EnemyBattleUnit& actor = Enemy(1);
        if (c.inBattle)
            Battle().GetRoster().AddEnemyUnit(&actor);
        configureTask = [](loop_test::RecordingTask& task) { task.throwIn = "UpdateAction"; };
        Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
        const int frames = RunQueueUntilIdle();
        EXPECT_EQ(trace, c.expected);
        EXPECT_TRUE(Queue().IsIdle());
        EXPECT_LT(frames, 600) << "the queue came back to idle";
        EXPECT_EQ(Queue().GetCurrentAction(), nullptr);
    }
    // The roster was given the address of a unit that belongs to the fixture, so it is emptied
    // before the test ends.
    Battle().GetRoster().RemoveAllEnemies();
}

// The caption that holds the result phase a second is the battle caption play's (it needs the menu host).
TEST_F(BattleActionExecutionTest, WithoutACaptionTheTaskAloneDecidesTheResultPhase) {
    game::EnemyBattleUnit& actor = Enemy(1);
    Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
    // Ten frames is far below the roughly ninety an action message takes, so a hold of that kind
    // slipping in here would be noticed.
    EXPECT_LT(RunQueueUntilIdle(), 10) << "without a caption only the task decides";
}

// A variant's battle presentation and message services: it hears the result phases (the commands' ids),
// lets an action proceed unless the value is 3, and composes the item message.
class RecordingPresentation final : public game::BattlePresentationProvider,
                                    public game::BattleMessageProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Notes the id of the action's first command, so an action announced here must have at least
    // one command.
    void OnResultPhaseStarted(const game::BattleAction& action) override {
        announced.push_back(action.GetFirstCommand()->GetId());
    }
    // Records the question before answering it, so refused and accepted values both appear in the
    // list. The method is const, which is why the list is mutable.
    bool MayProceed(const game::BattleAction* action, std::int32_t value) const override {
        asked.emplace_back(action, value);
        return value != 3;
    }
    // Replaces the text rather than adding to it, and reads the item's id, so it needs an item.
    void ComposeItemMessage(const game::OwnedCharacter*, const game::OwnedItem* item,
                            std::string& text) const override {
        text = "used item " + std::to_string(item->GetId());
    }
    std::vector<std::int32_t> announced;
    mutable std::vector<std::pair<const game::BattleAction*, std::int32_t>> asked;
};

TEST_F(BattleActionExecutionTest, TheResultPhaseIsAnnouncedAndHandsTheMainResultsToTheResultDisplay) {
    game::BattleResultDisplay& display = game::BattleResultDisplay::Instance();
    // The display is a singleton and may still hold entries from before. Clearing it here makes
    // the counts of one and two below exact, and clearing it at the end leaves nothing for later
    // tests.
    display.Clear();
    auto presentation = std::make_shared<RecordingPresentation>();
    game::ServiceHub::Instance().InstallProvider(presentation);
    const std::vector<std::int32_t>& announced = presentation->announced;
    game::BattleLoopSeams& seams = game::BattleLoopSeams::Current();
    // A task with an effect player, whose result table the display must share, not copy.
    std::shared_ptr<game::BattleTaskBase::ResultMap> mainResults;
    // The action is assigned first because the effect players are read right after it. The factory
    // keeps a second shared pointer to the first player's table, so the table outlives the task
    // and can still be compared once the queue is idle.
    seams.createTask = [this, &mainResults](game::BattleAction& action) {
        auto task = std::make_unique<loop_test::RecordingTask>(trace);
        task->AssignAction(&action);
        mainResults = task->GetAllEffectPlayers().front()->Results();
        return task;
    };
    game::EnemyBattleUnit& actor = Enemy(1);
    // A command without an effect set (int 29 of 0): its effect player holds no applier.
    Queue().Enqueue(Action(&actor, 1, Command(10, 1, 0, 0)));
    RunQueueUntilIdle();
    EXPECT_EQ(announced, (std::vector<std::int32_t>{10}));
    ASSERT_EQ(display.GetEntries().size(), 1u);
    EXPECT_EQ(display.GetEntries()[0].commandId, 10);
    // Compares addresses, not contents: an equal copy of the table would fail here.
    EXPECT_EQ(display.GetEntries()[0].results.get(), mainResults.get());

    // A task without an effect player hands an empty table; nothing is left unrecorded.
    seams.createTask = [this](game::BattleAction&) {
        // Unlike the first factory, this one does not assign the action to the task, which leaves
        // the task without an effect player.
        return std::make_unique<loop_test::RecordingTask>(trace);
    };
    Queue().Enqueue(Action(&actor, 1, Command(11, 1)));
    RunQueueUntilIdle();
    ASSERT_EQ(display.GetEntries().size(), 2u);
    // The table has to exist before the next line can look inside it; a missing table and an empty
    // one are different results.
    ASSERT_NE(display.GetEntries()[1].results, nullptr);
    EXPECT_TRUE(display.GetEntries()[1].results->empty());
    display.Clear();
}

TEST_F(BattleActionExecutionTest, TheWrapUpWaitsForAConditionsRemovalHoldAndItsMessagePanel) {
    game::EnemyBattleUnit& actor = Enemy(1);
    game::EnemyBattleUnit& held = Enemy(2);
    Battle().GetRoster().AddEnemyUnit(&actor);
    Battle().GetRoster().AddEnemyUnit(&held);
    // The behaviour sits on the second enemy, not on the actor, so the test also shows that the
    // wrap-up looks at units that took no part in the action.
    auto behaviour = std::make_shared<game::IdBehaviourBase>();
    held.ConditionBehaviours().push_back(behaviour);
    // Sends the queue's question about idle units to the battle manager's own check, so that
    // behaviours on the units in the roster can hold the queue back.
    game::BattleLoopSeams::Current().allUnitsIdle = [] { return game::BattleManager::AllUnitsIdle(); };

    // Nothing held: the action ends within a few frames.
    Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
    EXPECT_LT(RunQueueUntilIdle(), 10);

    // A removal hold of 3 s keeps the queue in its wrap-up until it is over (60 frames a second).
    behaviour->StartRemovalHold();
    Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
    const int frames = RunQueueUntilIdle();
    // Three seconds at 60 frames are 180 frames, and the lower bound of 170 leaves ten frames of
    // slack. The same action took fewer than ten frames without the hold, so nearly all of this
    // time comes from it.
    EXPECT_GT(frames, 3 * 60 - 10) << "the hold keeps the battle";
    EXPECT_LT(frames, 600);
    EXPECT_FALSE(behaviour->IsHoldRunning());
    EXPECT_TRUE(game::BattleManager::AllUnitsIdle());
}

TEST_F(BattleActionExecutionTest, ThePresenterIsAskedAboutTheCurrentActionAndAgreesWhileAbsent) {
    EXPECT_TRUE(Queue().AskPresenter(3)) << "no presentation service";
    auto presentation = std::make_shared<RecordingPresentation>();
    game::ServiceHub::Instance().InstallProvider(presentation);
    const auto& asked = presentation->asked;
    EXPECT_FALSE(Queue().AskPresenter(3));
    EXPECT_TRUE(Queue().AskPresenter(4));
    // The first question of the test was asked before the service was installed, so only the two
    // later ones were recorded.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, nullptr) << "no current action while idle";
    EXPECT_EQ(asked[1].second, 4);
}

TEST_F(BattleActionExecutionTest, TheActionMessageStaysOneAndAHalfSecondsBeforeTheQueueIsIdle) {
    game::EnemyBattleUnit& actor = Enemy(1);
    std::vector<std::string> shown;
    // Each call adds an entry, so the length of this list measures how long the message was on
    // show, not how many different messages there were.
    game::BattleLoopSeams::Current().showMessageText = [&shown](const std::string& text) {
        shown.push_back(text);
    };
    game::ServiceHub::Instance().InstallProvider(std::make_shared<RecordingPresentation>());
    Queue().Enqueue(Action(&actor, 1, Command(10, 1), Item(7, 3)));
    const int frames = RunQueueUntilIdle();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "used item 7") << "the message service's item message";
    // One and a half seconds at 60 frames are 90 calls; the range from 89 to 92 allows for the
    // frames at which the message starts and ends.
    EXPECT_GE(shown.size(), 89u);
    EXPECT_LE(shown.size(), 92u);
    EXPECT_GT(frames, 90);
    EXPECT_TRUE(Queue().GetMessageText().empty());
}

TEST_F(BattleActionExecutionTest, ACommandCostIsPaidOnceAndNeverBelowZero) {
    game::EnemyBattleUnit& actor = Enemy(1, 4);
    // The cost of 10 is more than the 4 MP the actor has. Subtracting it would give -6, and the
    // payment stops at 0. The action still runs although it cannot be paid in full.
    Queue().Enqueue(Action(&actor, 1, Command(10, 1, 10)));
    RunQueueUntilIdle();
    EXPECT_EQ(actor.GetParameters()->GetCurrentMp(), 0);

    game::EnemyBattleUnit& rich = Enemy(2, 30);
    Queue().Enqueue(Action(&rich, 1, Command(11, 1, 10)));
    auto free = Action(&rich, 1, Command(12, 1, 10));
    free->costFree = true;
    Queue().Enqueue(free);
    // A run ends as soon as the queue is idle, which can happen between the two queued actions, so
    // the second run takes whatever is left. Of the 30 MP, 10 go to the first action and none to
    // the second.
    RunQueueUntilIdle();
    RunQueueUntilIdle();
    EXPECT_EQ(rich.GetParameters()->GetCurrentMp(), 20) << "the cost-free action pays nothing";
}

// Rules with the variant's use-count mode on or off.
class UseCountRules : public game::BattleRules {
public:
    explicit UseCountRules(bool on) : on_(on) {}
    bool IsUseCountMode() const override { return on_; }

private:
    bool on_;
};

// Prices every command at three times its stored cost and remembers the id it was asked for.
class TripleCost final : public game::RecordValueSelectorProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Hands back three times the given value, so a stored cost of 10 becomes 30. The method is
    // const, hence the mutable id.
    std::int32_t SelectValue(std::int32_t id, std::int32_t value) const override {
        askedId = id;
        return value * 3;
    }
    mutable std::int32_t askedId = 0;
};

// A party member's status with room for 99 MP whatever the game constants say.
class RoomyStatus final : public game::PartyMemberStatus {
public:
    RoomyStatus() : PartyMemberStatus(nullptr, BaseValues{}) {}
    // Replaces the MP maximum alone and leaves other kinds to the base class. With 99 as the
    // maximum, the 30 MP the test sets fit, even though the status is built from empty base
    // values.
    std::int32_t GetEffectiveValue(game::ParameterKind kind, bool asValue = true) const override {
        return kind == game::ParameterKind::MaxMp ? 99 : PartyMemberStatus::GetEffectiveValue(kind, asValue);
    }
};

TEST_F(BattleActionExecutionTest, ACostFromAnotherPoolIsPaidFromTheMembersUseCountsOnlyUnderTheUseCountMode) {
    struct Case {
        const char* name;
        bool partyStatus;
        bool useCountMode;
        int pool;
        int expectedMp;
        int expectedCharges;
    };
    // Each case starts with 30 MP, 5 use counts and a cost of 10. Paid from MP that leaves 20.
    // Paid from use counts, 5 less 10 stops at 0 and MP stays at 30. Pool 9 matches neither under
    // the mode, so nothing is taken. For the foe, a pool other than MP costs nothing, with the
    // mode or without it.
    const std::vector<Case> cases = {
        {"MP pool, party", true, true, 0, 20, 5},
        {"pool 2, use counts stop at 0", true, true, 2, 30, 0},
        {"pool 2, no use counts: MP", true, false, 2, 20, 5},
        {"pool 9 has no use count", true, true, 9, 30, 5},
        {"pool 2, foe pays nothing", false, true, 2, 30, 5},
        {"pool 2, foe without the mode", false, false, 2, 30, 5},
    };
    for (const Case& c : cases) {
        UseCountRules rules(c.useCountMode);
        // The seam returns the address of a local rules object that lives for one pass, so it is
        // set anew in each pass and cleared at the end of the pass.
        game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
        // What pays is the kind of the actor's status: a party member's, or a foe's.
        auto owned = std::make_unique<RoomyStatus>();
        // The reference is taken before the status moves into the unit, since the pointer is empty
        // afterwards. It stays valid as long as the unit owns the status.
        RoomyStatus& status = *owned;
        status.SetCurrentMp(30);
        status.SetCurrentCharges(game::ChargeKind::Charge2, 5);
        game::EnemyBattleUnit member(nullptr, std::move(owned));
        // An enemy unit carrying a party member's status stands in for the party side, which shows
        // that the status and not the unit's class decides who pays. The cast gives both branches
        // one type, and the plain foe is created only when its branch is chosen.
        game::BattleUnit* actor = c.partyStatus ? static_cast<game::BattleUnit*>(&member) : &Enemy(1, 30);
        // Int 2 holds the pool and int 8 the cost. The record is kept in the fixture's list
        // because the action is given only a raw pointer to it.
        commands.push_back(
            master_test::MakeRecord<game::AbilityRecord>({{0, 10}, {2, c.pool}, {4, 1}, {8, 10}}));
        Queue().Enqueue(Action(actor, 1, commands.back().get()));
        RunQueueUntilIdle();
        EXPECT_EQ(actor->GetParameters()->GetCurrentMp(), c.expectedMp) << c.name;
        // In the foe cases the party status belongs to a unit that does not act, so its use counts
        // would prove nothing.
        if (c.partyStatus) {
            EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge2), c.expectedCharges) << c.name;
        }
        game::BattleSeams::Current().battleObject = nullptr;
    }
}

TEST_F(BattleActionExecutionTest, TheVariantsRecordValueProviderPricesTheCommand) {
    auto provider = std::make_shared<TripleCost>();
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookE, provider);
    game::EnemyBattleUnit& actor = Enemy(1, 50);
    Queue().Enqueue(Action(&actor, 1, Command(14, 1, 10)));
    RunQueueUntilIdle();
    EXPECT_EQ(provider->askedId, 14);
    // The stored cost of 10 is priced at 30, and 50 less 30 leaves 20. At the stored cost the
    // actor would still have 40.
    EXPECT_EQ(actor.GetParameters()->GetCurrentMp(), 20);
}

TEST_F(BattleActionExecutionTest,
       AnItemIsConsumedOnTheRollsBelowItsRateAndOtherwiseKeepsItsCountFromBeforeTheChoice) {
    game::EnemyBattleUnit& actor = Enemy(1);
    // The seeded rolls decide; the expectation is the same roll drawn again from the same seed.
    int consumed = 0;
    for (int use = 0; use < 40; ++use) {
        auto item = Item(7, 5, 30);
        // The action is built while the item still has its count of 5, and the reservation comes
        // afterwards. A failed roll must bring back that 5, while a successful one keeps the
        // reserved count of 4.
        auto action = Action(&actor, 0, Command(10, 1), item);
        // As the command flow reserves it when the command is chosen.
        item->SetCount(4);
        action->itemReserved = true;
        // The generator is seeded twice with the same number: once to learn the result, once so
        // that the queue draws the same roll. This only works while ApplyItemUse draws no other
        // random number before its own roll.
        eng::Random::InitState(100 + use);
        const bool expectConsumed = game::RandomUtil::Chance(30, 100);
        eng::Random::InitState(100 + use);
        Queue().ApplyItemUse(*action);
        EXPECT_EQ(item->GetCount(), expectConsumed ? 4 : 5) << use;
        EXPECT_FALSE(action->itemReserved);
        consumed += expectConsumed ? 1 : 0;
    }
    // Both outcomes have to occur among the 40 seeds, otherwise the loop would have tested just
    // one branch.
    EXPECT_GT(consumed, 0);
    EXPECT_LT(consumed, 40);

    // The rate of 0 rules out a lucky roll, so a lowered count can only come from the command's
    // kind. Nothing is reserved here either: ApplyItemUse itself takes the count from 5 to 4.
    for (int sureKind : {20, 609}) {
        auto item = Item(8, 5, 0);
        auto action = Action(&actor, 0, Command(11, sureKind), item);
        Queue().ApplyItemUse(*action);
        EXPECT_EQ(item->GetCount(), 4) << "column 4 = " << sureKind << " always consumes";
    }
    // Both passes use a fresh item object with id 8, and the counter still reaches 2, so uses are
    // added up by item id and not by object.
    EXPECT_EQ(Battle().GetCounterTable().GetUseCount(8), 2);
}

TEST_F(BattleActionExecutionTest, AnActionLeavesItsTargetsOnTheActorAndTheActorAndCommandOnEachTarget) {
    game::EnemyBattleUnit& actor = Enemy(1);
    game::EnemyBattleUnit& first = Enemy(2);
    game::EnemyBattleUnit& second = Enemy(3);
    game::EnemyBattleUnit& bystander = Enemy(4);
    const game::MasterRecord* command = Command(20, 1);
    auto action = Action(&actor, 1, command);
    // The empty entry sits between two real targets, so the test would notice if handling stopped
    // at the gap.
    action->targets = {&first, nullptr, &second};
    Queue().Enqueue(action);
    // A single update is enough, because the marks are set as the action starts and not when it
    // ends.
    Queue().Update();
    // The actor keeps the list exactly as given, with the empty entry in its place.
    EXPECT_EQ(actor.GetRecentTargets(), (std::vector<game::BattleUnit*>{&first, nullptr, &second}));
    for (game::EnemyBattleUnit* target : {&first, &second}) {
        EXPECT_EQ(target->GetRecentAttacker(), &actor);
        EXPECT_EQ(target->GetRecentCommand(), command);
    }
    EXPECT_EQ(bystander.GetRecentAttacker(), nullptr);
    EXPECT_TRUE(console().Contains("command 20 has a null target"));
    RunQueueUntilIdle();
    EXPECT_TRUE(Queue().IsIdle()) << "the hole in the list does not stall the queue";
}

// A party member whose hand (slot 1) holds a weapon that breaks on every roll, and the battle's item stock
// holding three of it.
class EquipmentUseTest : public BattleActionExecutionTest {
protected:
    // The base set-up comes first, since the battle and the item helper used below belong to it.
    void SetUp() override {
        BattleActionExecutionTest::SetUp();
        character.SetParameters(game::PartyMemberStatus(&character, {}));
        weaponRecord = master_test::MakeRecord<game::EquipmentRecord>({{0, 40}, {13, 100}});
        weaponContent = master_test::MakeRecord<game::ContentRecord>({{0, 40}, {2, 2}});
        // The equipped weapon and the stock entry are two separate objects built on the same
        // records with id 40, so a change to one does not show in the other by itself. The weapon
        // starts with a count of 1 and the stock with 3.
        weapon = std::make_shared<game::OwnedItem>(weaponContent.get(), weaponRecord.get(), 1, nullptr);
        character.Equipment()[1] = weapon;
        stocked = std::make_shared<game::OwnedItem>(weaponContent.get(), weaponRecord.get(), 3, nullptr);
        // The unrelated item comes first, so code that simply lowered the front entry would be
        // caught.
        Battle().GetCounterTable().Items() = {Item(8, 5), stocked};
    }
    // The records are declared ahead of the items because the items receive raw pointers to them;
    // members are destroyed in reverse order, so the fixture lets go of its items first.
    std::unique_ptr<game::EquipmentRecord> weaponRecord;
    std::unique_ptr<game::ContentRecord> weaponContent;
    std::shared_ptr<game::OwnedItem> weapon;
    std::shared_ptr<game::OwnedItem> stocked;
    game::OwnedCharacter character;
};

TEST_F(EquipmentUseTest, ABrokenWeaponLowersItsBattleStockEntryAndCountsOneUse) {
    game::PartyBattleUnit member(&character);
    Queue().Enqueue(Action(&member, 1, Command(30, 4)));
    RunQueueUntilIdle();
    // One use lowers both objects: the equipped weapon goes from 1 to 0 and the stock from 3 to 2,
    // yet the counter for id 40 rises only by one.
    EXPECT_EQ(weapon->GetCount(), 0);
    EXPECT_EQ(stocked->GetCount(), 2) << "the stock's entry of the weapon";
    EXPECT_EQ(Battle().GetCounterTable().Items().front()->GetCount(), 5) << "other stock entries stay";
    EXPECT_EQ(Battle().GetCounterTable().GetUseCount(40), 1);
}

TEST_F(EquipmentUseTest, AnEquippedItemUsedAsAnItemLeavesTheStockOnlyInVariant6) {
    for (const int variant : {1, 6}) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<FixedVariant>(variant));
        // The pass before has already spent the weapon and may have lowered the stock, so counts
        // and flag are put back before the next variant is tried.
        stocked->SetCount(3);
        weapon->SetCount(1);
        weapon->SetFlag(true);
        game::PartyBattleUnit member(&character);
        auto action = Action(&member, 0, Command(31, 20), weapon);
        Queue().ApplyItemUse(*action);
        EXPECT_EQ(weapon->GetCount(), 0) << variant;
        // The equipped weapon is spent under both variants; only variant 6 also takes one from the
        // stock, 3 to 2.
        EXPECT_EQ(stocked->GetCount(), variant == 6 ? 2 : 3) << variant;
    }
}

TEST_F(BattleActionExecutionTest, WithTheNormalLineDisabledOnlyPriorityActionsStart) {
    game::EnemyBattleUnit& actor = Enemy(1);
    Queue().SetNormalQueueEnabled(false);
    // The 0 puts this action in the normal line, whereas the tests that pass 1 use the priority
    // line.
    Queue().Enqueue(Action(&actor, 0, Command(10, 1)));
    Queue().Update();
    EXPECT_TRUE(Queue().IsIdle());
    // The action is held back, not thrown away: it is still in line after the update.
    EXPECT_EQ(Queue().GetNormalQueue().size(), 1u);
}

// Rules whose queue-check mode asks each normal action's command before one is taken.
class CheckingRules : public game::BattleRules {
public:
    std::int32_t GetQueueCheckMode() const override { return 1; }
};

// The build variant's command check handler: it refuses the commands whose int 10 is 11, and notes each
// int 10 it is asked about.
class RefusingCheckHandler final : public game::CommandCheckHandler {
public:
    // The handler is registered by type and the tests never hold an instance, so the notes live in
    // a static list. It outlasts a single test and must be cleared before its contents are
    // compared.
    static std::vector<int>& Asked() {
        static std::vector<int> asked;
        return asked;
    }
    // Answers with whichever variant is configured at the moment, so the handler matches without
    // the test having to set one.
    std::int32_t GetVariantId() const override { return game::ConfigManager::GetVariantId(); }
    game::CommandCheckResult Evaluate(game::BattleUnit*, game::CharacterParameter&,
                                      const game::MasterRecord*) override {
        return {};
    }
    std::int32_t EvaluateForMode(game::BattleUnit*, game::CharacterParameter&,
                                 const game::MasterRecord*) override {
        return 0;
    }
    std::int32_t ComputeValue(game::BattleUnit*, game::CharacterParameter&, std::int32_t,
                              std::int32_t) override {
        return 0;
    }
    // The one check with a real answer here; the other overrides return empty or zero results.
    // Column 10 is noted before the decision, so refused commands are listed too.
    std::int32_t Test(game::BattleUnit*, game::CharacterParameter&, std::int32_t column10,
                      std::int32_t) override {
        Asked().push_back(column10);
        return column10 == 11 ? game::CommandCheckResult::kRefused : game::CommandCheckResult::kUsable;
    }
    game::CommandCheckResult EvaluateNamed(game::BattleUnit*, game::CharacterParameter&, const std::string&,
                                           std::int32_t) override {
        return {};
    }
};

TEST_F(BattleActionExecutionTest, UnderQueueCheckModeOneActorsThatMayNotUseTheirCommandLoseTheirActions) {
    CheckingRules rules;
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
    game::VariantTypes<game::CommandCheckHandler>::Register<RefusingCheckHandler>();
    RefusingCheckHandler::Asked().clear();
    // Writes the same number into the command's id and its int 10, so the handler's notes can be
    // read as command ids.
    const auto checked = [this](int id) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, id}, {4, 1}, {10, id}}));
        return commands.back().get();
    };
    game::EnemyBattleUnit& barred = Enemy(1);
    game::EnemyBattleUnit& free = Enemy(2);
    const game::MasterRecord* forbidden = checked(11);
    Queue().Enqueue(Action(&barred, 0, checked(10)));
    Queue().Enqueue(Action(&free, 0, checked(12)));
    Queue().Enqueue(Action(&barred, 0, forbidden));
    Queue().Update();
    // The line holds 10, 12 and 11, and checking starts at the back. Command 11 is refused, which
    // removes the barred actor's first action, command 10. Command 12 is usable and is the one
    // taken. Command 10 has gone by then, so it never reaches the handler.
    EXPECT_EQ(RefusingCheckHandler::Asked(), (std::vector<int>{11, 12}))
        << "from the last action; the cancelled one is not asked";
    ASSERT_NE(Queue().GetCurrentAction(), nullptr);
    EXPECT_EQ(Queue().GetCurrentAction()->actor, &free) << "the barred actor's first queued action went";
    ASSERT_EQ(Queue().GetNormalQueue().size(), 1u);
    EXPECT_EQ(Queue().GetNormalQueue().front()->GetFirstCommand(), forbidden) << "CancelActionsOf takes one";
}

TEST_F(BattleActionExecutionTest, UnderQueueCheckModeOneALineLeftEmptyReturnsToIdle) {
    CheckingRules rules;
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
    game::VariantTypes<game::CommandCheckHandler>::Register<RefusingCheckHandler>();
    // With a single action in line, the refused command and the actor's first queued action are
    // the same, so cancelling one action empties the line.
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 11}, {4, 1}, {10, 11}}));
    game::EnemyBattleUnit& actor = Enemy(1);
    Queue().Enqueue(Action(&actor, 0, commands.back().get()));
    Queue().Update();
    EXPECT_TRUE(Queue().IsIdle());
    EXPECT_EQ(Queue().GetCurrentAction(), nullptr);
    EXPECT_TRUE(Queue().GetNormalQueue().empty());
    EXPECT_TRUE(trace.empty()) << "no task started";
}

}  // namespace

namespace {

// Binds a behaviour to its unit without a condition record (its class gives the condition id) and puts it
// on the unit's behaviour list.
template <typename Behaviour>
Behaviour& AddBehaviour(game::BattleUnit& unit) {
    // Condition 10 raises its unit's motion counter as it starts.
    if constexpr (std::is_same_v<Behaviour, game::ConditionBehaviour10>) {
        // A controller the unit already has is kept; a new one is made only where none exists, and
        // it gets a state machine before the unit receives it.
        if (unit.GetMotionControl() == nullptr) {
            auto motion = std::make_unique<game::UnitMotionController>(unit.IsPartyUnit());
            motion->SetActorStateMachine(std::make_shared<game::ActorStateMachineBase>());
            unit.SetMotionControl(std::move(motion));
        }
    }
    auto behaviour = std::make_shared<Behaviour>();
    // A condition can act on its unit as soon as it is added. Whatever it should find, such as a
    // queued action or a motion control, therefore has to be set up before this helper is called.
    behaviour->Init(&unit, nullptr);
    unit.ConditionBehaviours().push_back(behaviour);
    return *behaviour;
}

}  // namespace

TEST_F(BattleActionExecutionTest, AKnockOutDeferredUntilItsActorsKind6ActionEndsFallsThenOnce) {
    struct Case {
        const char* name;
        int kind;
        bool firstDeferred;
        bool falls;
    };
    const std::vector<Case> cases = {
        {"kind 6 with the first knock-out deferred", 6, true, true},
        {"another kind leaves the knock-out waiting", 1, true, false},
        // Only the first behaviour of condition 5 is asked; a deferred one behind it waits.
        {"the first knock-out is not deferred", 6, false, false},
    };
    for (const Case& c : cases) {
        game::EnemyBattleUnit& actor = Enemy(1);
        // The entry of 5 serves as a marker: a fall clears it to 0, and a unit left standing keeps
        // it.
        actor.GetModifierTables().AddToTableA(3, 5);
        // The foe still has its action queued, so both knock-outs wait for it.
        Queue().Enqueue(Action(&actor, c.kind, Command(10, 1)));
        auto& first = AddBehaviour<game::ConditionBehaviour5>(actor);
        auto& second = AddBehaviour<game::ConditionBehaviour5>(actor);
        ASSERT_TRUE(first.IsKnockOutDeferred()) << c.name;
        // Both behaviours defer themselves because of the queued action. Overwriting the flag of
        // the first one creates the case where the only waiting knock-out is behind it.
        first.SetKnockOutDeferred(c.firstDeferred);
        RunQueueUntilIdle();
        EXPECT_TRUE(Queue().IsIdle()) << c.name;
        EXPECT_EQ(actor.GetParameters()->GetCurrentHp(), c.falls ? 0 : 100) << c.name;
        // The count is 1 and not 2 even though two knock-outs were waiting, so the end of the
        // action carries out just one of them.
        EXPECT_EQ(actor.GetBusyCount(), c.falls ? 1 : 0) << c.name;
        EXPECT_EQ(actor.GetModifierTables().GetTableAValue(3), c.falls ? 0 : 5) << c.name;
        // Says something only for the case that falls; in the others the left side is false and
        // the check passes by itself.
        EXPECT_FALSE(c.falls && first.IsKnockOutDeferred()) << c.name << ": the flag is cleared";
        EXPECT_TRUE(second.IsKnockOutDeferred()) << c.name;
    }
}

namespace {

// A unit's motion reduced to the collapsed standing state it is held in.
class CollapseMotion final : public game::BattleUnit::MotionControl {
public:
    bool SetMotion(std::int32_t) override { return true; }
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t, bool) override {}
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return 0; }
    std::int32_t GetPendingMotion() const override { return 0; }
    // The only call the double remembers; the others do nothing or return a fixed value.
    void SetForceState22(bool value) override { collapsed = value; }

    bool collapsed = false;
};

}  // namespace

// The fall counts a foe's record and money in the battle's defeat tally once, however often it is knocked
// out, and holds the unit in its collapsed look; a party member falls without being counted.
TEST_F(BattleActionExecutionTest, AKnockOutCountsAFoeOnceAndShowsItCollapsed) {
    game::EnemyBattleUnit& rat = Enemy(1);
    rat.SetExtraMoney(7);
    rat.SetTakenMoney(2);
    auto motion = std::make_unique<CollapseMotion>();
    // The reference is taken before ownership passes to the unit, and the motion has to be in
    // place before the condition is added, because the fall happens right then.
    CollapseMotion& look = *motion;
    rat.SetMotionControl(std::move(motion));
    // Added to a foe without an action, the condition knocks it out at once.
    auto& knockOut = AddBehaviour<game::ConditionBehaviour5>(rat);
    game::BattleManager& battle = game::BattleManager::Instance();
    // A second fall on a unit that is already down. The busy counter goes up to 2, while the
    // tally, the money and the drop list keep their values from the first fall.
    knockOut.KnockOut();
    const auto& tally = battle.GetRewardTally();
    ASSERT_EQ(tally.GetDefeated().size(), 1U) << "counted once";
    EXPECT_EQ(tally.GetDefeated().front(), rat.GetUnitRecord());
    EXPECT_EQ(tally.GetExtraMoney(), 7);
    EXPECT_EQ(tally.GetStolenMoney(), 2);
    EXPECT_EQ(battle.GetDropTable().GetDefeated().size(), 1U);
    EXPECT_TRUE(rat.GetParameters()->IsDefeatReported());
    EXPECT_TRUE(look.collapsed);
    EXPECT_EQ(rat.GetBusyCount(), 2) << "each fall raises the busy counter";
    // The condition manager's path counts through the same flag.
    game::BattleConditionManager::RecordDefeatedFoe(rat);
    EXPECT_EQ(tally.GetDefeated().size(), 1U);
}

// Added to a unit, the knock-out takes hold at once unless a foe that can still act has its action queued;
// that foe falls only after the action.
TEST_F(BattleActionExecutionTest, TheKnockOutConditionFellsTheUnitAsItIsAddedUnlessAFoeStillActs) {
    struct Case {
        const char* name;
        bool party;
        bool queued;
        int hp;
        bool falls;
    };
    // The queued action delays only a foe that can still act. At 0 HP the foe falls despite its
    // action, and so does a party member. The HP column is applied to foes alone.
    const std::vector<Case> cases = {
        {"a foe without an action", false, false, 100, true},
        {"a foe with its action queued", false, true, 100, false},
        {"a foe at 0 HP with its action queued", false, true, 0, true},
        {"a party member with its action queued", true, true, 100, true},
    };
    game::OwnedCharacter character;
    for (const Case& c : cases) {
        game::BattleUnit* unit = nullptr;
        if (c.party) {
            units.push_back(std::make_unique<game::PartyBattleUnit>(&character));
            unit = units.back().get();
        } else {
            unit = &Enemy(1);
            unit->GetParameters()->SetCurrentHp(c.hp);
        }
        auto motion = std::make_unique<CollapseMotion>();
        CollapseMotion& look = *motion;
        unit->SetMotionControl(std::move(motion));
        // The action must be in the queue before the condition is added, since the condition
        // decides at that moment whether to wait.
        if (c.queued)
            Queue().Enqueue(Action(unit, 1, Command(10, 1)));
        auto& knockOut = AddBehaviour<game::ConditionBehaviour5>(*unit);
        EXPECT_EQ(look.collapsed, c.falls) << c.name;
        EXPECT_EQ(unit->GetBusyCount(), c.falls ? 1 : 0) << c.name;
        EXPECT_EQ(knockOut.IsKnockOutDeferred(), !c.falls) << c.name;
        if (!c.party)
            EXPECT_EQ(unit->GetParameters()->GetCurrentHp(), c.falls ? 0 : 100) << c.name;
        // The action was queued but never run, so it is dropped here; otherwise the next case
        // would not start with an empty queue.
        Queue().Reset();
    }
}

TEST_F(BattleActionExecutionTest, TheSpecialCommandOfVariant6PausesItsActorsTimedConditions) {
    struct Case {
        int variant;
        int commandId;
        bool paused;
    };
    // Variant and command id must both match: 6 with command 17 and 1 with command 16 each meet
    // one half of the rule and pause nothing.
    const std::vector<Case> cases = {{6, 16, true}, {6, 17, false}, {1, 16, false}};
    for (const Case& c : cases) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<FixedVariant>(c.variant));
        game::EnemyBattleUnit& actor = Enemy(1);
        game::EnemyBattleUnit& other = Enemy(2);
        auto& regen = AddBehaviour<game::ConditionBehaviour10>(actor);
        auto& poison = AddBehaviour<game::ConditionBehaviour407>(actor);
        // The same kind of condition as on the actor, but on another unit, so a pause applied by
        // condition type across the battle would show.
        auto& othersPoison = AddBehaviour<game::ConditionBehaviour407>(other);
        Queue().Enqueue(Action(&actor, 1, Command(c.commandId, 1)));
        RunQueueUntilIdle();
        EXPECT_EQ(regen.IsPaused(), c.paused) << c.variant << " " << c.commandId;
        EXPECT_EQ(poison.IsPaused(), c.paused) << c.variant << " " << c.commandId;
        EXPECT_FALSE(othersPoison.IsPaused()) << "only the actor's conditions";
    }
}

TEST_F(BattleActionExecutionTest, ARecordLeavingAUnitOutsideTheManagerEndsItsTimedBehaviours) {
    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().EnemyUnits().push_back(&foe);
    auto& regen = AddBehaviour<game::ConditionBehaviour10>(foe);
    auto& poison = AddBehaviour<game::ConditionBehaviour407>(foe);
    // Int 0 is the record's own id and int 1 its condition. The records 44 and 45 differ in both,
    // and it is the condition that picks the behaviours: 10 ends the first one, while 11 matches
    // neither that nor 407.
    const auto regenRecord = master_test::MakeRecord<game::ConditionRecord>({{0, 44}, {1, 10}});
    const auto otherRecord = master_test::MakeRecord<game::ConditionRecord>({{0, 45}, {1, 11}});
    game::BattleUtility::MarkBehavioursOfCondition(*foe.GetParameters(), *otherRecord);
    EXPECT_FALSE(regen.IsEnded()) << "condition 11 ends no behaviour";
    game::BattleUtility::MarkBehavioursOfCondition(*foe.GetParameters(), *regenRecord);
    EXPECT_TRUE(regen.IsEnded());
    EXPECT_FALSE(poison.IsEnded()) << "only the behaviours of the record's condition";
    // Takes the address of the fixture's unit out of the roster again once the checks are done.
    Battle().GetRoster().EnemyUnits().clear();
}

namespace {

// A task that records when the queue asks whether its actor is down.
class DownAskingTask final : public game::BattleTaskBase {
public:
    // Keeps a reference to the caller's list, so that list has to outlive the task.
    explicit DownAskingTask(std::vector<std::string>& trace) : trace_(trace) {}
    void SetupPhaseStates() override { trace_.push_back("Start"); }
    void UpdatePhase1() override {}
    // Each phase reports that it is done the first time it is asked, so the queue moves through
    // the task without waiting.
    bool IsPhase1Done() override { return true; }
    void BeginPhase2() override {}
    void UpdatePhase2() override {}
    bool IsPhase2Done() override { return true; }
    void BeginPhase3() override {}
    void UpdatePhase3() override { trace_.push_back("UpdateEnd"); }
    bool IsPhase3Done() override { return true; }
    bool IsActorDisabled() override {
        trace_.push_back("IsActorDisabled");
        return true;
    }

private:
    std::vector<std::string>& trace_;
};

}  // namespace

// The queue asks the task it ran whether the actor is down (the chain strike's test, which lets a down
// actor's animation go) once, as the action ends after the task's end phase.
TEST_F(BattleActionExecutionTest, TheQueueAsksTheEndedTaskOnceWhetherItsActorIsDown) {
    std::vector<std::string> asked;
    game::BattleLoopSeams::Current().createTask = [&asked](game::BattleAction& action) {
        auto task = std::make_unique<DownAskingTask>(asked);
        task->SetAction(&action);
        return task;
    };
    game::EnemyBattleUnit& actor = Enemy(1);
    Queue().Enqueue(Action(&actor, 1, Command(10, 1)));
    RunQueueUntilIdle();
    // Start and UpdateEnd mark the beginning and the end of the task. The question comes after
    // both and appears once; asked earlier or a second time, it would change this list.
    EXPECT_EQ(asked, (std::vector<std::string>{"Start", "UpdateEnd", "IsActorDisabled"}));
}
