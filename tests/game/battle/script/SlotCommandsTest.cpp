// The slot commands of the action choices, enemy actions and values, and turn flow, run in a slot context
// of the sample battle against a recording fake of the enemy behaviour (and once against the real one).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/battle/script/SlotCommandTable.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptException.h"

namespace {

using master_test::PutRecord;
using SlotUnits = std::vector<game::BattleUnit*>;

// One call the slot commands made on the behaviour: the operation, the command id and the targets.
struct Call {
    std::string op;
    // For "Start" this holds the number of commands to start, not an id, so Commands() would mix
    // that count in with the ids.
    std::int32_t command = 0;
    SlotUnits targets;
    // Tells a null target list from an empty one. Note() stores an empty list for both, so without
    // this flag "aims by itself" and "aimed at nobody" would compare equal.
    bool hadTargets = false;

    // Lets whole call lists be compared with EXPECT_EQ. Targets match by pointer and order, so two
    // different units with the same values are not equal.
    bool operator==(const Call& other) const {
        return op == other.op && command == other.command && targets == other.targets &&
               hadTargets == other.hadTargets;
    }
};

// The behaviour interface with flags the test sets and the calls it hears.
class FakeBehaviour final : public game::EnemyBehaviourBase {
public:
    // The entry points and hit notices do nothing here. The tests raise the pending flags
    // themselves, so a script sees just the state a test has set.
    void Act() override {}
    void ActAlt() override {}
    void OnHitA(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                const game::MasterRecord*) override {}
    void OnHitB(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                const game::MasterRecord*) override {}
    void OnResult(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                  const game::MasterRecord*) override {}
    void OnOutcome(const UnitList&, const game::MasterRecord*, const game::MasterRecord*) override {}
    void OnNotice() override {}

    // These queries return the public flags as they stand. Choosing a command does not lower a
    // flag, unlike in the real behaviour, so a turn or counter stays pending over several
    // instructions until the test or one of the setters below changes it.
    bool IsTurnPending() override { return turn; }
    bool IsCounterPending() override { return counter; }
    bool IsTriggerPending() override { return trigger; }
    bool IsPendingD() override { return pendingD; }
    bool IsPendingE() override { return pendingE; }
    bool IsPendingF() override { return pendingF; }
    bool IsChoicePending() override { return choice; }
    void SetPendingD(bool pending) override { pendingD = pending; }
    // Counts the calls and leaves the pending flags alone, so a test can check how often a script
    // clears its triggers without losing the flags it has set.
    void ClearTriggers() override { ++clears; }
    bool IsChoiceLocked() override { return locked; }
    bool HasActionStarted() override { return started; }
    bool HasActionFinished() override { return finished; }
    void SetActionStarted(bool value) override { started = value; }
    void SetActionFinished(bool value) override { finished = value; }
    // The extra list goes into its own record, and only when there is one. Entry n of extras
    // therefore belongs to the nth call that brought a list, not to entry n of calls.
    void UseCommandOn(std::int32_t id, const UnitList* targets,
                      const std::vector<std::int32_t>* extra) override {
        Note("UseCommandOn", id, targets);
        if (extra != nullptr)
            extras.push_back(*extra);
    }
    void ChooseCommand(std::int32_t id, const UnitList* targets) override {
        Note("ChooseCommand", id, targets);
    }
    void ChooseTriggerCommand(std::int32_t id, const UnitList* targets) override {
        Note("Trigger", id, targets);
    }
    void ChooseCommandD(std::int32_t id, const UnitList* targets) override { Note("D", id, targets); }
    void ChooseTimedCommand(std::int32_t id) override { Note("Timed", id, nullptr); }
    void AddCommand(std::int32_t id) override { Note("Add", id, nullptr); }
    // The count is stored in the command field. A call Start(2) is recorded as {"Start", 2, {},
    // false}.
    void StartCommands(std::int32_t count, game::BattleUnit*) override { Note("Start", count, nullptr); }
    std::int32_t GetTurnNumber() override { return turnNumber; }
    // Takes over the number as well as recording it, so GetTurnNumber() answers the new turn from
    // then on. A test that loops over cases has to set turnNumber again each time.
    void ResetPhase(std::int32_t number) override {
        turnNumber = number;
        phaseResets.push_back(number);
    }
    game::BattleUnit* GetDefaultTarget() override { return defaultTarget; }
    game::BattleUnit* GetSecondTarget() override { return secondTarget; }
    bool IsCounterSpecial() override { return special; }
    std::int32_t GetReactionValueA() override { return valueA; }
    std::int32_t GetReactionValueB() override { return valueB; }
    std::int32_t GetReactionValueC() override { return valueC; }
    std::int32_t GetReactionCode() override { return code; }
    std::vector<std::int32_t> GetReactionIdList() override { return ids; }

    // The ids of all calls in the order they came, whatever the operation. Tests that care which
    // operation was used compare calls instead.
    std::vector<std::int32_t> Commands() const {
        std::vector<std::int32_t> out;
        for (const Call& call : calls)
            out.push_back(call.command);
        return out;
    }

    bool turn = false, counter = false, trigger = false, pendingD = false, pendingE = false, pendingF = false;
    bool choice = false, locked = false, started = false, finished = false, special = false;
    int clears = 0;
    std::int32_t turnNumber = 0, valueA = 0, valueB = 0, valueC = 0, code = 0;
    std::vector<std::int32_t> ids;
    game::BattleUnit* defaultTarget = nullptr;
    game::BattleUnit* secondTarget = nullptr;
    std::vector<Call> calls;
    std::vector<std::vector<std::int32_t>> extras;
    std::vector<std::int32_t> phaseResets;

private:
    // Copies the target list, because the caller's list may be gone by the time the test looks at
    // the record.
    void Note(const char* op, std::int32_t id, const UnitList* targets) {
        calls.push_back({op, id, targets == nullptr ? SlotUnits{} : *targets, targets != nullptr});
    }
};

// One instruction of a slot script, as the script files write it.
std::string I(const std::string& command, const std::string& ints = "", const std::string& floats = "",
              const std::string& texts = "") {
    // The arguments are pasted unquoted between the JSON brackets, so numbers are written as a
    // comma-separated list and texts must bring their own quotes. I("ActOnUnitOrSide", "1, 2, 10",
    // "", R"("line")") gives Ints [1, 2, 10], Floats [] and Texts ["line"].
    return R"({"Label": "", "Command": ")" + command + R"(", "ContextKind": 0, "Operands": {"Ints": [)" +
           ints + R"(], "Floats": [)" + floats + R"(], "Texts": [)" + texts + "]}}";
}

// Puts the first foe of the sample battle under a controller that holds the fake, and gives the
// test a slot context for that foe's slot. A test sets flags on the fake, loads instructions, runs
// frames by hand and then reads the recorded calls and the context's own state.
class SlotCommandsTest : public time_test::TimeSystemTest {
protected:
    // The base set-up comes first because it makes the battle whose script bridge, foes and roster
    // are used here. The commands are registered and the ability records stored before a script
    // can ask for them.
    void SetUp() override {
        TimeSystemTest::SetUp();
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        events->SetBattleScriptHost(&Battle().GetScriptBridge());
        game::SlotCommandTable::Register();
        // Commands aimed by the script (scope 3) and one that aims by itself (scope 5).
        for (int id : {10, 20, 30, 40})
            PutRecord<game::AbilityRecord>({{0, id}, {18, 3}});
        PutRecord<game::AbilityRecord>({{0, 50}, {18, 5}});
        // A behaviour reads its condition lists from the data when it is made.
        fake = std::make_shared<FakeBehaviour>();
        foe = foes.front().get();
        Bind(*foe, fake);
        // The context is made with an index one below the foe's slot index.
        // EventManager::GetSlotContext, used by the last tests, takes the slot index itself.
        context = std::make_unique<game::SlotScriptContext>(foe->GetSlotIndex() - 1);
    }

    void TearDown() override {
        Battle().GetRoster().Clear();
        TimeSystemTest::TearDown();
    }

    // Gives the unit a new controller. With a null behaviour the one that Init leaves in the
    // controller stays, which the last tests use to get a real EnemyBehaviour. The behaviour is
    // shared, so the fixture's pointer to the fake stays usable after the controller has taken its
    // copy.
    static void Bind(game::BattleUnit& unit, std::shared_ptr<game::AiBehaviourBase> behaviour) {
        auto controller = std::make_unique<game::EnemyAiController>();
        controller->Init(&unit, &game::BattleManager::Instance().GetRoster());
        if (behaviour != nullptr)
            controller->SetBehaviour(std::move(behaviour), false, 0);
        // The unit owns the controller from here on, so tests reach it through GetController().
        unit.SetController(std::move(controller));
    }

    // Loads the instructions (an End follows them) into the foe's slot context and starts it.
    void Load(const std::vector<std::string>& instructions) {
        std::string text = R"({"Title": "test", "Instructions": [)";
        for (const std::string& instruction : instructions)
            text += instruction + ",";
        // Each instruction before it ends in a comma, so the End is also what keeps the JSON list
        // valid, even when the list of instructions is empty.
        text += I("End") + "]}";
        // Starting again forgets which once commands have acted, but TurnCounter is kept.
        // QueueCommandsOnTurn relies on that by loading twice and counting to 1 and then 2. Tests
        // that need another counter set it themselves, after Load where they plant a value.
        context->Clear(false);
        context->Load(game::ScriptProgram::Parse(text, "test").Instructions);
        context->Resume();
    }
    // One frame of the context; answers whether it is still running (it yielded rather than ended).
    bool Frame() {
        context->Run(0);
        return context->IsRunnable();
    }
    // Loads and runs the instructions for one frame.
    void RunOnce(const std::vector<std::string>& instructions) {
        Load(instructions);
        Frame();
    }

    game::EventManager* events = nullptr;
    std::shared_ptr<FakeBehaviour> fake;
    // Not owned: it points at the first unit in the base fixture's foes.
    game::EnemyBattleUnit* foe = nullptr;
    std::unique_ptr<game::SlotScriptContext> context;
};

// --- picks, keys and the gates ---------------------------------------------------------------------------

TEST_F(SlotCommandsTest, APickIsUniformOverTheIntsFromFirstOrFollowsTheWeights) {
    fake->choice = true;
    std::set<std::int32_t> seen;
    // Seeding anew for each pick makes the sixty picks the same on each run. The set then shows
    // that all three ids turn up and nothing else does.
    for (int seed = 0; seed < 60; ++seed) {
        eng::Random::InitState(seed);
        RunOnce({I("ChooseCommandAtRandom", "10, 20, 30")});
    }
    for (const std::int32_t id : fake->Commands())
        seen.insert(id);
    EXPECT_EQ(seen, (std::set<std::int32_t>{10, 20, 30}));

    // From first = 1 on: the responses' pick(1) never takes operand 0 (the tag they test).
    fake->calls.clear();
    // The tag response needs a pending counter and its first int, 7, among the reaction ids. With
    // both in place each seed queues a command, and the pick is between 20 and 30.
    fake->counter = true;
    fake->ids = {7};
    for (int seed = 0; seed < 30; ++seed) {
        eng::Random::InitState(seed);
        RunOnce({I("RespondOnTagPick", "7, 20, 30")});
    }
    for (const std::int32_t id : fake->Commands())
        EXPECT_TRUE(id == 20 || id == 30) << id;

    fake->calls.clear();
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        RunOnce({I("ChooseCommandAtRandom", "10, 20, 30", "0.0, 0.0, 1.0")});
    }
    // The parentheses matter: this is a vector of twenty 30s, one for each seed, not the pair 20
    // and 30.
    EXPECT_EQ(fake->Commands(), std::vector<std::int32_t>(20, 30)) << "weights {0, 0, 1} always pick index 2";
}

TEST_F(SlotCommandsTest, ARandomChoiceWithNothingToChooseFromQueuesNothing) {
    fake->choice = true;
    fake->turn = true;
    // The single int of ChooseTimedCommand is the time, so no ids are left to draw from, just as
    // in the first instruction without operands.
    RunOnce({I("ChooseCommandAtRandom"), I("ChooseTimedCommand", "0")});
    EXPECT_TRUE(context->IsEnded()) << "both went on to the end";
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(SlotCommandsTest, KeysStoredTwiceKeepTheSecondSetAndNoTextsStoreAnEmptyList) {
    fake->counter = true;
    fake->code = 3;
    // The first int is the code to match and the second the command whose keys are stored. The
    // second instruction replaces the two texts of the first instead of adding to them, and the
    // third creates an entry for 20 that holds no text.
    RunOnce({I("RespondOnCode", "3, 10", "", R"("first", "second")"),
             I("RespondOnCode", "3, 10", "", R"("third")"), I("RespondOnCode", "3, 20")});
    EXPECT_EQ(context->ReactionKeys.at(10), std::vector<std::string>{"third"});
    // Stops the test here if there is no entry, since at(20) below would throw.
    ASSERT_TRUE(context->ReactionKeys.contains(20));
    EXPECT_TRUE(context->ReactionKeys.at(20).empty());
}

TEST_F(SlotCommandsTest, TheTurnGateLetsOnlyTheCommandOfTheTurnAct) {
    fake->turn = true;
    // The counter starts at 0 and the turn number is 1. The first instruction finds 0, does not
    // act and counts to 1. The second finds 1, acts and counts to 2.
    fake->turnNumber = 1;
    RunOnce({I("ActOnUnitOrSide", "1, 0, 10"), I("ActOnUnitOrSide", "2, 0, 20")});
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].command, 20);
    // Mode 2 aims at the enemy side, and mode 1, in the next test, at the party.
    EXPECT_EQ(fake->calls[0].targets, Battle().GetEnemyUnits()) << "slot 0: the whole enemy side";
    EXPECT_EQ(context->TurnCounter, 2);
}

TEST_F(SlotCommandsTest, ActOnUnitOrSideAimsAtTheUnitOnTheSlotAndKeepsTheKeysFirst) {
    fake->turn = true;
    // The turn number is left at 0, which equals the fresh counter, so the first instruction may
    // act at once. Slots count from 1 and the party list from 0, so slot 2 is party[1].
    RunOnce({I("ActOnUnitOrSide", "1, 2, 10", "", R"("line")")});
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].targets, SlotUnits{party[1].get()}) << "the member on party slot 2";
    EXPECT_EQ(context->ReactionKeys.at(10), std::vector<std::string>{"line"});
}

TEST_F(SlotCommandsTest, OnceCommandsActOncePerInstructionUntilTheContextStartsAgain) {
    // A loop: the once command, a frame's wait, and the jump back (JumpAndQueueE, with E pending).
    fake->pendingE = true;
    for (const char* command : {"RespondGOnce", "ChooseCommandAtRandomOnce"}) {
        SCOPED_TRACE(command);
        // The Nop puts the once command at position 1, which is the value later expected in
        // DonePcs. The first frame stops at WaitOneFrame. Each later frame jumps back to 0, passes
        // the once command again and stops at the same wait.
        const std::vector<std::string> loop{I("Nop"), I(command, "10"), I("WaitOneFrame"),
                                            I("JumpAndQueueE", "0")};
        // Keeps just the ChooseCommand calls, so anything else the loop makes the behaviour record
        // does not disturb the count.
        const auto chosen = [this] {
            std::vector<std::int32_t> ids;
            for (const Call& call : fake->calls)
                if (call.op == "ChooseCommand")
                    ids.push_back(call.command);
            return ids;
        };
        fake->calls.clear();
        // With no choice pending the first pass is declined. That pass must leave DonePcs empty,
        // or the command could not act once a choice comes up.
        fake->choice = false;
        Load(loop);
        Frame();
        EXPECT_TRUE(context->DonePcs.empty()) << "a declined once command is not remembered";
        fake->choice = true;
        Frame();
        EXPECT_EQ(chosen(), std::vector<std::int32_t>{10}) << "run again, it may act";
        EXPECT_EQ(context->DonePcs, std::vector<std::int32_t>{1});
        Frame();
        Frame();
        EXPECT_EQ(chosen(), std::vector<std::int32_t>{10}) << "once it acted, the instruction asks nothing";
        // The calls are not cleared here, so the second 10 adds to the first and shows that the
        // reload made the instruction act again.
        Load(loop);
        Frame();
        EXPECT_EQ(chosen(), (std::vector<std::int32_t>{10, 10})) << "a new start forgets it";
    }
}

TEST_F(SlotCommandsTest, ResponsesOnAFoeWithoutHpDoNothing) {
    fake->counter = true;
    fake->choice = true;
    fake->code = 3;
    fake->valueA = 9;
    fake->ids = {7};
    fake->defaultTarget = party[0].get();
    // The flags and values above satisfy the conditions tested below, such as code 3, value A 9
    // and tag 7. That leaves the missing HP as the reason why nothing is queued.
    foe->GetParameters()->SetCurrentHp(0);
    RunOnce({I("RespondPick", "10"), I("RespondOnCode", "3, 10"), I("RespondOnCommand", "9, 10"),
             I("RespondOnTag", "7, 10"), I("RespondOnCodeCompare", "3, 2, 10"), I("RespondG", "10"),
             I("ChooseCommandAtRandom", "10")});
    EXPECT_TRUE(context->IsEnded());
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(SlotCommandsTest, ResponsesAnswerTheirConditions) {
    // Value B stays at 0 here, so the kind that the responses refuse does not get in the way. The
    // second half of the test changes it.
    fake->counter = true;
    fake->code = 3;
    fake->valueA = 9;
    fake->valueC = 4;
    fake->ids = {7, 8};
    fake->defaultTarget = party[0].get();
    fake->secondTarget = party[1].get();
    RunOnce({
        I("RespondOnCodeCompare", "5, 2, 11"),  // no test: queued
        I("RespondOnCodeCompare", "3, 0, 12"),  // code == 3: queued
        I("RespondOnCodeCompare", "3, 1, 13"),  // code != 3: not
        I("RespondOnCommand", "8, 14"),         // value A is 9: not
        I("RespondOnTagAndCode", "8, 3, 15"),   // tag and code: queued
        I("RespondOnValuePick", "4, 16"),       // value C: queued
        I("RespondOnFlagPick", "17"),           // not special: not
        I("RespondPick", "10"),                 // aimed at the default target
        I("RespondPick", "50"),                 // aims by itself: no targets
        I("RespondOnSecondTarget", "20"),
    });
    // The calls come in script order, without 13, 14 and 17, whose conditions fail. Command 10 has
    // scope 3 and is handed the default target. Command 50 has scope 5 and gets a null list, hence
    // the false.
    const std::vector<Call> expected{
        {"ChooseCommand", 11, {}, false},
        {"ChooseCommand", 12, {}, false},
        {"ChooseCommand", 15, {}, false},
        {"ChooseCommand", 16, {}, false},
        {"ChooseCommand", 10, {party[0].get()}, true},
        {"ChooseCommand", 50, {}, false},
        {"ChooseCommand", 20, {party[1].get()}, true},
    };
    EXPECT_EQ(fake->calls, expected);
    EXPECT_TRUE(context->ReactionKeys.contains(11)) << "the untested compare keeps its keys under i[2]";

    // A side the responses never answer (value B 2 or 5).
    fake->calls.clear();
    // The counter and both targets are still set, so value B is what has changed since the
    // responses above queued their commands.
    fake->valueB = 5;
    RunOnce({I("RespondUnlessKindPick", "10"), I("RespondUnlessKindOnTarget", "10"),
             I("RespondOnAfflictedUnit", "1, 1, 10")});
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(SlotCommandsTest, AdvanceTurnWrapsAtTheTurnCounter) {
    struct Case {
        // The turn the behaviour is in, the context's turn counter, and the number AdvanceTurn
        // should hand to ResetPhase.
        std::int32_t turnNumber, counter, handed;
    };
    // From turn 1 the next turn is 2. With a counter of 2 that has reached the counter, so 0 is
    // handed on and the turns start over. With a counter of 3 it is still below, so 2 is handed
    // on.
    for (const Case& c : {Case{1, 2, 0}, Case{1, 3, 2}}) {
        fake->turn = true;
        fake->turnNumber = c.turnNumber;
        fake->phaseResets.clear();
        Load({I("AdvanceTurn")});
        context->TurnCounter = c.counter;
        Frame();
        EXPECT_EQ(fake->phaseResets, std::vector<std::int32_t>{c.handed}) << "counter " << c.counter;
    }
}

TEST_F(SlotCommandsTest, ActUnlessHostBusyWaitsWhileTheFoesCommandIsQueued) {
    fake->turn = true;
    const game::MasterRecord* command = data->Get<game::AbilityRecord>(10);
    // The queued action has the foe as its actor, which is what makes the foe count as busy.
    Battle().GetActionQueue().Enqueue(Action(foe, command));
    Load({I("ActUnlessHostBusy", "10")});
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame()) << "the same instruction runs again next frame";
    EXPECT_TRUE(fake->calls.empty());
    // Waiting must not count. If it did, the counter would run past turn 0 and the command would
    // miss its turn once the queue is free.
    EXPECT_EQ(context->TurnCounter, 0);
    Battle().GetActionQueue().Reset();
    Frame();
    EXPECT_EQ(fake->Commands(), std::vector<std::int32_t>{10});
    EXPECT_EQ(context->TurnCounter, 1);
}

TEST_F(SlotCommandsTest, RepeatedDChoicesQueueEachCommandItsCount) {
    fake->pendingD = true;
    // The floats are counts that go with the ints by position: 10 twice and 20 once.
    RunOnce({I("ActDRepeated", "10, 20", "2.0, 1.0")});
    EXPECT_EQ(fake->Commands(), (std::vector<std::int32_t>{10, 10, 20}));
    // The counter ends at 2, although three choices were queued.
    EXPECT_EQ(context->TurnCounter, 2);
    // The script command lowered the flag through SetPendingD, as the fake does not lower it when
    // a command is chosen.
    EXPECT_FALSE(fake->pendingD);

    fake->pendingD = true;
    Load({I("ActDRepeated", "10, 10", "1.0, 1.0")});
    EXPECT_THROW(Frame(), eng::ArgumentException) << "a command listed twice stops the script";
}

TEST_F(SlotCommandsTest, ChoicesOnAfflictedUnitsDrawAmongThoseHoldingTheCondition) {
    PutRecord<game::ConditionRecord>({{0, 900}, {1, 900}});
    const game::ConditionRecord* poison = data->Get<game::ConditionRecord>(900);
    ASSERT_NE(poison, nullptr);
    // One holder makes the draw certain, so no seed is needed.
    party[2]->GetParameters()->Conditions().push_back(poison);
    fake->turn = true;
    // The ints are the side (1 for the party), the condition value to look for and the command.
    // The condition value also reaches the behaviour as the extra list, which the check on extras
    // below confirms.
    RunOnce({I("ActOnAfflictedUnitWithData", "1, " + std::to_string(poison->GetInt(1)) + ", 10")});
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].targets, SlotUnits{party[2].get()});
    EXPECT_EQ(fake->extras, (std::vector<std::vector<std::int32_t>>{{poison->GetInt(1)}}));

    // Nobody holds it: nothing is queued.
    fake->calls.clear();
    party[2]->GetParameters()->Conditions().clear();
    // The first run left the counter at 1 and Load keeps it. Without this it would not match turn
    // 0, and the empty result would come from the turn gate and not from the missing condition.
    context->TurnCounter = 0;
    RunOnce({I("ActOnAfflictedPartyMember", std::to_string(poison->GetInt(1)) + ", 10")});
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(context->TurnCounter, 1) << "the gate counts in every case";
}

// --- errors -----------------------------------------------------------------------------------------------

TEST_F(SlotCommandsTest, BadOperandsStopTheScriptWithAnErrorNamingWhatWasWrong) {
    fake->turn = true;
    fake->counter = true;
    Load({I("ActOnUnitOrSide", "3, 0, 10")});
    // Caught by hand because the text is checked too: it has to name the context and the mode, so
    // that a script's author can find the instruction.
    try {
        Frame();
        FAIL() << "no mode error";
    } catch (const game::ScriptException& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("context " + std::to_string(context->Index)), std::string::npos) << text;
        EXPECT_NE(text.find("mode 3"), std::string::npos) << text;
    }
    Load({I("RespondOnCode", "3")});
    // The code has to match, so that the command goes on to read its second int, which is not
    // there. Setting it after Load is early enough, as the fake is asked when the frame runs.
    fake->code = 3;
    EXPECT_THROW(Frame(), eng::IndexOutOfRangeException) << "a missing operand";
    Load({I("RespondPick", "999")});
    try {
        Frame();
        FAIL() << "no error for the missing command";
    } catch (const game::ScriptException& e) {
        EXPECT_NE(std::string(e.what()).find("999"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fake->calls.empty());
}

// --- enemy actions and values --------------------------------------------------------------------------

TEST_F(SlotCommandsTest, SetPhaseResetsTheTurnCounterAndOnlyANewPhaseTheBehaviour) {
    // Phase 0 is already set, so the first instruction does not reach the behaviour. The second
    // changes the phase to 2 and resets the turn once. The third has no operand and leaves the
    // phase at 2.
    Load({I("SetPhase", "0"), I("SetPhase", "2"), I("SetPhase")});
    // Set after loading and away from 0, so the checks below see real resets: the counter goes
    // from 5 to 0, and the behaviour is handed 0 in place of turn 4.
    context->TurnCounter = 5;
    fake->turnNumber = 4;
    Frame();
    EXPECT_EQ(context->Phase, 2);
    EXPECT_EQ(context->TurnCounter, 0);
    EXPECT_EQ(fake->phaseResets, std::vector<std::int32_t>{0}) << "only the change of phase resets the turn";
}

TEST_F(SlotCommandsTest, ScriptValuesAreKeptOnTheFoesStatus) {
    game::BattleUnitStatus& status = *foe->GetParameters();
    // Traced: the single value is set to 4 and raised to 5. Index -3 writes 7 to entry 0. Entry 5
    // is set to 2 and then multiplied by 3, which gives 6.
    RunOnce({I("SetScriptValue", "4"), I("IncrementScriptValue"), I("SetScriptValueAt", "-3, 7"),
             I("SetScriptValueAt", "5, 2"), I("UpdateScriptValueAt", "5, 3", "", R"("*")")});
    EXPECT_EQ(status.GetStatusValueC(), 5);
    EXPECT_EQ(status.GetScriptValue(0), 7) << "a negative index writes entry 0";
    EXPECT_EQ(status.GetScriptValue(5), 6);
    // A negative index is brought up to 0, but one beyond the last entry is an error.
    Load({I("SetScriptValueAt", "15, 1")});
    EXPECT_THROW(Frame(), eng::IndexOutOfRangeException);
}

TEST_F(SlotCommandsTest, TimedChoicesWaitForTheClockNeverQueueTheTimeAndFreezeIt) {
    fake->turn = true;
    Load({I("ChooseTimedCommand", "5, 10, 20")});
    Frame();
    EXPECT_TRUE(fake->calls.empty()) << "the clock has not reached 5 s";
    for (int seed = 0; seed < 30; ++seed) {
        eng::Random::InitState(seed);
        // The choice of the pass before froze the clock, and a frozen clock does not take the time
        // added next. Without this just the first pass would reach 5 s.
        Battle().SetClockFrozen(false);
        Battle().AddBattleTime(6.0f, false);
        Load({I("ChooseTimedCommand", "5, 10, 20")});
        Frame();
        EXPECT_TRUE(Battle().IsClockFrozen());
        // A timed choice also sets the clock back to 0, so the next one has to wait its full time
        // again.
        EXPECT_EQ(Battle().GetBattleClock(), 0.0f);
    }
    // One call for each seed. The first int, 5, is the time and must not turn up among the picked
    // ids.
    ASSERT_EQ(fake->calls.size(), 30u);
    for (const Call& call : fake->calls)
        EXPECT_TRUE(call.op == "Timed" && (call.command == 10 || call.command == 20)) << call.command;

    // The value at a time fires once: the frozen clock stays at 0.
    Battle().SetClockFrozen(false);
    Battle().AddBattleTime(3.0f, false);
    // The ints are the time and the index of the value. The clock stands at 3, so the first
    // instruction passes its 2 s, raises entry 4 and leaves the clock frozen at 0. The second then
    // finds 0 and does nothing.
    RunOnce({I("IncrementScriptValueAtTime", "2, 4"), I("IncrementScriptValueAtTime", "2, 4")});
    EXPECT_EQ(foe->GetParameters()->GetScriptValue(4), 1);
}

// --- turn flow ------------------------------------------------------------------------------------------

TEST_F(SlotCommandsTest, WaitForTriggerYieldsUntilATriggerAndEndsWithTheFoeOrTheBattle) {
    Load({I("WaitForTrigger")});
    EXPECT_TRUE(Frame()) << "nothing pending: it yields";
    EXPECT_EQ(fake->clears, 1) << "the triggers are cleared on the first frame only";
    // A started action counts as a trigger for the wait. Clearing again on this frame could wipe
    // out a trigger raised since the last one, which is why the count must stay at 1.
    fake->started = true;
    EXPECT_FALSE(Frame()) << "the trigger is up: the script goes on (to its end)";
    EXPECT_EQ(fake->clears, 1);

    // With the turn up the wait would let the script go on, so the script's end here comes from
    // the foe being removed.
    fake->turn = true;
    Load({I("WaitForTrigger"), I("ChooseCommandAtRandom", "10")});
    foe->MarkRemoved();
    Frame();
    EXPECT_TRUE(context->IsEnded()) << "an inactive foe ends its script";
    EXPECT_TRUE(fake->calls.empty());

    // Brings the foe back, so that the decided outcome alone is what ends the script next.
    foe->SetRemoved(false);
    Battle().GetOutcomeJudge().SetOutcome(1);
    Load({I("WaitForTrigger"), I("ChooseCommandAtRandom", "10")});
    Frame();
    EXPECT_TRUE(context->IsEnded()) << "a decided battle ends it, though a trigger is up";
}

TEST_F(SlotCommandsTest, QueueCommandsOnTurnAddsEachCountOnItsTurn) {
    fake->turn = true;
    fake->turnNumber = 1;
    // The counts go with the commands by position: 10 twice and 20 not at all. The turn number is
    // 1 and the counter 0, so this first pass just counts.
    Load({I("QueueCommandsOnTurn", "10, 20", "2.0, 0.0", R"("line")")});
    Frame();
    EXPECT_TRUE(fake->calls.empty()) << "the counter is behind the turn: one step a pass";
    EXPECT_EQ(context->TurnCounter, 1);
    Load({I("QueueCommandsOnTurn", "10, 20", "2.0, 0.0", R"("line")")});
    Frame();
    // The command is added once for each count, and a single start follows with the total of 2.
    const std::vector<Call> expected{{"Add", 10, {}, false}, {"Add", 10, {}, false}, {"Start", 2, {}, false}};
    EXPECT_EQ(fake->calls, expected);
    EXPECT_EQ(context->ReactionKeys.at(20), std::vector<std::string>{"line"})
        << "a count of 0 keeps its keys";
    EXPECT_EQ(context->TurnCounter, 2);
}

TEST_F(SlotCommandsTest, ReactionMessagesAfterTheActionSkipUnlistedKeysAndTheLastKeyResets) {
    // No action runs: the current command id is 0.
    Load({I("Nop")});
    // The helper is called directly and not from a running script, so the current instruction has
    // to be fetched by hand first.
    context->FetchCurrent();
    context->ReactionKeys[0] = {"before.a", "before.b"};
    fake->started = true;
    fake->finished = true;
    // True asks for the pass after the action. AfterActionKeys is empty, so neither key is shown.
    // Each call steps over one key: the first moves the index to 1 and holds the queue, the second
    // passes the last key, lowers both action flags and lets the queue go.
    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, true), 0);
    EXPECT_EQ(context->ReactionIndex, 1);
    EXPECT_TRUE(Battle().GetActionQueue().IsHeldByScript()) << "the queue waits while a list is shown";
    EXPECT_TRUE(fake->started);
    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, true), 0);
    EXPECT_EQ(context->ReactionIndex, 0);
    EXPECT_FALSE(fake->started);
    EXPECT_FALSE(fake->finished);
    EXPECT_FALSE(Battle().GetActionQueue().IsHeldByScript());
}

// What the message command was handed, and what it answers, while a test stands in for it.
struct MessageCall {
    std::vector<std::string> texts;
    std::vector<std::int32_t> ints;
};
// At namespace scope because the command table holds plain functions, which cannot capture a
// test's locals. Each test that uses them has to clear the list and set the answer first.
std::vector<MessageCall> messageCalls;
// 1 means the message is still showing, 0 that it is done.
int messageAnswer = 0;

int RecordMessage(game::ScriptContext& context) {
    const game::ScriptOperands& operands = context.GetInstructionOperands();
    messageCalls.push_back({operands.Texts, operands.Ints});
    return messageAnswer;
}

TEST_F(SlotCommandsTest, ReactionMessagesHandTheMessageCommandOperandsOfTheirOwn) {
    auto& table = game::SlotScriptCommands::Table();
    // The table is shared by all slot contexts and outlives the test, so the real command is kept
    // here to be put back.
    const game::EventCommandFunc shown = table.at("ShowMessage");
    table.insert_or_assign("ShowMessage", &RecordMessage);
    messageCalls.clear();
    messageAnswer = 1;
    // The two ints tell apart what is replaced and what is passed on: 7 gives way to the style,
    // while 3 reaches the message command.
    Load({I("Nop", "7, 3")});
    context->FetchCurrent();
    context->ReactionKeys[0] = {"plain", "styled"};
    context->SecondStyleKeys = {"styled"};

    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, false), 1) << "still showing";
    EXPECT_EQ(context->ReactionIndex, 0) << "the same key is polled again";
    messageAnswer = 0;
    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, false), 0);
    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, false), 0);
    // Put back before the first ASSERT, which would leave the test early and keep the recorder in
    // the table for later tests.
    table.insert_or_assign("ShowMessage", shown);

    // Three calls for two keys: "plain" was asked for twice, since the first answer was 1, and
    // "styled" once.
    ASSERT_EQ(messageCalls.size(), 3u);
    EXPECT_EQ(messageCalls[0].texts, std::vector<std::string>{"plain"});
    EXPECT_EQ(messageCalls[0].ints, (std::vector<std::int32_t>{1, 3})) << "style 1, the instruction's int 1";
    EXPECT_EQ(messageCalls[2].texts, std::vector<std::string>{"styled"});
    EXPECT_EQ(messageCalls[2].ints, (std::vector<std::int32_t>{2, 3})) << "the second style";
    EXPECT_EQ(context->GetInstructionOperands().Ints, (std::vector<std::int32_t>{7, 3}))
        << "the program stays";
    EXPECT_TRUE(context->GetInstructionOperands().Texts.empty());
    EXPECT_EQ(context->ReactionIndex, 0) << "all shown";
}

// Once the foe's action has finished the queue runs the next action or none: the keys shown after the action
// are still those of the command that played, which the pass before it walked.
TEST_F(SlotCommandsTest, KeysShownAfterAnActionAreThoseOfTheCommandThatPlayed) {
    auto& table = game::SlotScriptCommands::Table();
    const game::EventCommandFunc shown = table.at("ShowMessage");
    table.insert_or_assign("ShowMessage", &RecordMessage);
    messageCalls.clear();
    messageAnswer = 0;
    Load({I("Nop", "1, 0")});
    context->FetchCurrent();
    context->ReactionKeys[10] = {"bravo"};
    // Marks the key for the pass after the action, so the pass before it has to step over it.
    context->AfterActionKeys = {"bravo"};
    const game::BattleAction::CommandList commands{
        game::MasterData::Instance()->Get<game::AbilityRecord>(10)};
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    // Makes command 10 the one being played, so its keys are looked up and not those of id 0.
    queue.SetCurrentAction(std::make_shared<game::BattleAction>(foe, game::BattleAction::UnitList{}, nullptr,
                                                                &commands, 0, 0, 0, 0, 1, false));
    fake->started = true;
    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, false), 0);
    EXPECT_TRUE(messageCalls.empty()) << "a key kept for after the action waits";
    EXPECT_EQ(context->ReactionCommandId, 10);

    // With no current action the id would read as 0, which has no keys. The id 10 remembered in
    // ReactionCommandId is what leads to "bravo".
    queue.SetCurrentAction(nullptr);
    fake->finished = true;
    EXPECT_EQ(game::SlotCommandSupport::ShowReactionMessages(*context, true), 0);
    table.insert_or_assign("ShowMessage", shown);
    ASSERT_EQ(messageCalls.size(), 1u) << "the finished command's key, though no command runs now";
    EXPECT_EQ(messageCalls[0].texts, std::vector<std::string>{"bravo"});
    EXPECT_EQ(context->ReactionCommandId, 0) << "all shown: the next action's pass starts afresh";
    EXPECT_FALSE(fake->finished);
}

// --- the real behaviour ---------------------------------------------------------------------------------

TEST_F(SlotCommandsTest, TheEnemyBehaviourTakesItsTurnFromItsSlotScript) {
    // Replaces the fake's controller with one that keeps its own behaviour, so nothing below is
    // recorded in fake.
    Bind(*foe, nullptr);
    auto* controller = dynamic_cast<game::EnemyAiController*>(foe->GetController());
    auto* behaviour = dynamic_cast<game::EnemyBehaviour*>(controller->GetBehaviour());
    ASSERT_NE(behaviour, nullptr);
    std::vector<std::shared_ptr<game::BattleAction>> posted;
    // The handler writes to the local list by reference, so the list must outlive the actions
    // posted in this test. Nothing is queued or played; the actions are just collected.
    Battle().GetRoster().SetActionHandler(
        [&posted](std::shared_ptr<game::BattleAction> action) { posted.push_back(std::move(action)); });

    // The foe's slot script runs in the event manager's context of its slot.
    game::SlotScriptContext& slot = events->GetSlotContext(foe->GetSlotIndex());
    // The fixture's own context for this slot is not needed, as the script runs in the event
    // manager's.
    context.reset();
    const std::string text = R"({"Title": "t", "Instructions": [)" + I("WaitForTrigger") + "," +
                             I("ChooseCommandAtRandom", "10") + "," + I("WaitForTrigger") + "," + I("End") +
                             "]}";
    slot.Load(game::ScriptProgram::Parse(text, "test").Instructions);
    slot.Resume();
    EXPECT_TRUE(behaviour->IsScripted());

    // The script reaches its first WaitForTrigger and yields. The turn has to be asked for after
    // this, because the wait clears the triggers on its first frame.
    slot.Run(0);
    EXPECT_TRUE(posted.empty()) << "no turn yet";
    controller->Act();
    controller->Act();
    EXPECT_EQ(behaviour->GetTurnNumber(), 1) << "a turn counts once however often it is asked";
    EXPECT_TRUE(behaviour->IsTurnPending());
    // The wait now lets the script go on, the choice posts command 10 and uses up the turn, and
    // the second wait yields.
    slot.Run(0);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->GetFirstCommand()->GetId(), 10);
    EXPECT_EQ(posted[0]->kind, game::EnemyBehaviour::kTurnActionKind);
    EXPECT_FALSE(behaviour->IsTurnPending());
    EXPECT_FALSE(behaviour->IsChoicePending());

    // A due reaction waits for the script; its answer is a counter.
    EXPECT_FALSE(behaviour->React(true));
    EXPECT_TRUE(behaviour->IsCounterPending());
    // Called directly, in the place of a script's answer. Because a counter is pending, the same
    // method that answered the turn now posts a counter of the reaction kind.
    behaviour->ChooseCommand(20, nullptr);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_TRUE(posted[1]->counter);
    EXPECT_EQ(posted[1]->kind, game::EnemyBehaviour::kReactionActionKind);
    EXPECT_FALSE(behaviour->IsCounterPending());

    behaviour->UseCommandOn(0, nullptr, nullptr);
    EXPECT_EQ(posted.size(), 2u) << "ids of 0 or less are ignored";
    EXPECT_THROW(behaviour->ChooseTimedCommand(999), game::ScriptException);
    // The earlier turn has been answered, so this request counts as a new one, unlike the repeated
    // one above.
    controller->Act();
    EXPECT_EQ(behaviour->GetTurnNumber(), 2) << "the next turn";

    // A blow that leaves the foe without HP raises the trigger its script answers a defeat on.
    foe->GetParameters()->SetCurrentHp(0);
    behaviour->OnOutcome({}, nullptr, nullptr);
    EXPECT_TRUE(behaviour->IsTriggerPending());
    behaviour->ChooseTriggerCommand(30, nullptr);
    EXPECT_FALSE(behaviour->IsTriggerPending());
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[2]->kind, game::EnemyBehaviour::kReactionActionKind);
    // The context belongs to the event manager, so the script loaded here is taken out again.
    slot.Clear(false);
}

TEST_F(SlotCommandsTest, InTheRunningEventAFoeActsByItsScriptAndABrokenScriptStopsAlone) {
    ASSERT_GE(foes.size(), 2u);
    Bind(*foe, nullptr);
    game::BattleUnit& other = *foes[1];
    Bind(other, nullptr);
    std::vector<std::shared_ptr<game::BattleAction>> posted;
    Battle().GetRoster().SetActionHandler(
        [&posted](std::shared_ptr<game::BattleAction> action) { posted.push_back(std::move(action)); });
    events->SetCommandTable();
    // An endless loop that waits a frame on each round. It keeps the battle's event running, so
    // the test can tell a stopped slot script from a stopped event.
    const std::string watch = R"({"Title": "watch", "Instructions": [
        {"Label": "", "Command": "Nop", "ContextKind": 1},
        {"Label": "", "Command": "WaitOneFrame", "ContextKind": 1},
        {"Label": "", "Command": "Goto", "ContextKind": 1, "Operands": {"Ints": [0]}}]})";
    game::NullEventListener listener;
    ASSERT_TRUE(events->StartEvent(watch, &listener, false));
    // Loads a script into the event manager's context for the unit's slot. It is not run here: the
    // frames of the running event do that.
    const auto start = [this](const game::BattleUnit& unit, const std::vector<std::string>& instructions) {
        std::string text = R"({"Title": "slot", "Instructions": [)";
        for (const std::string& instruction : instructions)
            text += instruction + ",";
        game::SlotScriptContext& slot = events->GetSlotContext(unit.GetSlotIndex());
        slot.Load(game::ScriptProgram::Parse(text + I("End") + "]}", "slot").Instructions);
        slot.Resume();
    };
    start(*foe, {I("WaitForTrigger"), I("ChooseCommandAtRandom", "10"), I("WaitForTrigger")});
    // Mode 7 does not exist, so this script breaks when it goes on after its one-frame wait. Two
    // frames are enough to get there.
    start(other, {I("WaitOneFrame"), I("ActOnUnitOrSide", "7, 0, 10")});
    Frames(2);
    EXPECT_TRUE(events->GetSlotContext(other.GetSlotIndex()).IsIdle()) << "the broken script stopped";
    EXPECT_TRUE(events->IsRunning()) << "the battle's event goes on";
    EXPECT_TRUE(events->GetSlotContext(foe->GetSlotIndex()).IsRunnable()) << "and the other foe's script";
    EXPECT_TRUE(posted.empty());

    // Gives the foe its turn, which raises the trigger its script has been waiting for since the
    // first frames.
    foe->GetController()->OnTurnFree();
    Frames(2);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->GetFirstCommand()->GetId(), 10);
    EXPECT_EQ(posted[0]->actor, foe);
    // Stops the endless event before the listener, a local of this test, goes away.
    events->StopAll();
}

}  // namespace
