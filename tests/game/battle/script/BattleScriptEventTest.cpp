// The battle script bridge and the battle's script commands together, through the event manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptException.h"

namespace {

using master_test::PutRecord;

// A task that notes the command it plays and is done at once.
class NotingTask final : public game::BattleTaskBase {
public:
    // The list is held by reference, so it must outlive the task; here it is a field of the
    // fixture. The command number is copied when the task is made.
    NotingTask(std::vector<int>& played, int command) : played_(played), command_(command) {}
    // The note is taken as the phases are set up, before anything is played, so the list shows the
    // order in which the queue starts its tasks.
    void SetupPhaseStates() override { played_.push_back(command_); }
    void UpdatePhase1() override {}
    // The three done checks answer true straight away and the begin and update steps are empty, so
    // no phase makes the queue wait on graphics or time.
    bool IsPhase1Done() override { return true; }
    void BeginPhase2() override {}
    void UpdatePhase2() override {}
    bool IsPhase2Done() override { return true; }
    void BeginPhase3() override {}
    void UpdatePhase3() override {}
    bool IsPhase3Done() override { return true; }

private:
    std::vector<int>& played_;
    int command_;
};

// The sample battle with an event manager holding the command table (the battle's commands added) and the
// queue's tasks noting the commands they play.
class BattleScriptEventTest : public time_test::TimeSystemTest {
protected:
    // The base set-up comes first because the lines after it use its battle. The battle's commands
    // are registered before the manager takes its table, so that scripts can call them by name.
    void SetUp() override {
        TimeSystemTest::SetUp();
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        game::BattleScriptCommands::Register();
        events->SetCommandTable();
        // The lambda captures the fixture, so tasks of any action the queue starts in a test write
        // to the one list. It is called when a task is wanted, not here.
        game::BattleLoopSeams::Current().createTask = [this](game::BattleAction& action) {
            // Column 0 of the first command record is the number noted, so a record stored as {0,
            // 1056} shows up as 1056. An action with no commands is noted as 0 instead of reading
            // the front of an empty list.
            const int command = action.commands->empty() ? 0 : action.commands->front()->GetInt(0);
            return std::make_unique<NotingTask>(played, command);
        };
        Battle().GetActionQueue().SetAfterActionCallback([] {});
    }

    // Queue updates, a frame each, until the queue is idle and empty (or the limit).
    void RunQueue(int limit = 120) {
        // Both conditions are needed to stop: an idle queue can still hold waiting actions, and an
        // empty one can still be playing its last. Reaching the limit is no failure by itself; the
        // caller's check of the played list shows it.
        game::BattleActionQueue& queue = Battle().GetActionQueue();
        for (int frame = 0; frame < limit && !(queue.IsIdle() && queue.IsEmpty()); ++frame) {
            queue.Update();
            Frames(1);
        }
    }

    // Not owned here: the component belongs to the game object made in SetUp.
    game::EventManager* events = nullptr;
    std::vector<int> played;
};

TEST_F(BattleScriptEventTest, TheWardensBattleStartsItsEventAndLoadsHisSlotScript) {
    game::BattleObjectSpawner spawner;
    // The 6 given here is the number from which the expected event address is built further down,
    // so the two must be changed together.
    spawner.Setup(6, 0);
    Battle().StartEncounter(&spawner, false);
    // The warden stands on slot 1 of formation 6.
    Battle().GetRoster().Clear();
    const game::EnemyRecord* warden = data->Get<game::EnemyRecord>(6);
    ASSERT_NE(warden, nullptr);
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->InitFromMaster(*warden);
    game::EnemyBattleUnit unit(warden, std::move(status));
    unit.SetSlotIndex(1);
    // The roster gets the address of a local unit. That is why the roster is emptied at the end of
    // the test, before the unit goes out of scope.
    Battle().GetRoster().AddEnemyUnit(&unit);

    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    // One call makes the bridge the manager's battle host, slot script source and slot script
    // host, starts the battle event and loads the scripts of the occupied slots. The foe must
    // therefore be in the roster with its slot number before it.
    bridge.StartBattleEvent();
    EXPECT_EQ(events->GetBattleScriptHost(), &bridge);
    EXPECT_EQ(events->GetSlotScriptAssets(), &bridge);
    EXPECT_EQ(events->GetSlotScriptHost(), &bridge);
    EXPECT_TRUE(events->IsRunning());
    EXPECT_EQ(events->GetCurrentEventName(), game::BattleObjectSpawner::BattleEventAddress(6));
    EXPECT_TRUE(events->GetSlotContext(1).IsLoaded()) << "the warden's slot script";
    EXPECT_TRUE(events->GetSlotContext(2).IsIdle()) << "no foe on slot 2";

    // An event that ran straight through to its end would have stopped within these frames.
    Frames(5);
    EXPECT_TRUE(events->IsRunning()) << "the battle event keeps watch while the battle lasts";
    EXPECT_TRUE(events->IsMainRunnable());

    // Ending the battle events also withdraws the bridge as host, so the manager keeps no pointer
    // to it.
    events->EndBattleEvents();
    EXPECT_FALSE(events->IsRunning());
    EXPECT_EQ(events->GetBattleScriptHost(), nullptr);
    Battle().GetRoster().Clear();
}

TEST_F(BattleScriptEventTest, ABattleWithoutAnEventOnlyRegistersTheBridge) {
    game::BattleObjectSpawner spawner;
    // Formation 1 has no battle event. The bridge must still be registered as host, but nothing
    // may start running.
    spawner.Setup(1, 0);
    Battle().StartEncounter(&spawner, false);
    Battle().GetScriptBridge().StartBattleEvent();
    EXPECT_EQ(events->GetBattleScriptHost(), &Battle().GetScriptBridge());
    EXPECT_FALSE(events->IsRunning());
}

TEST_F(BattleScriptEventTest, AFollowUpTriggerFromTheBattleEventIsServedBeforeAWaitingNormalAction) {
    // The number goes in column 0, which is where the noting task reads it back. Numbers 1056, 733
    // and 1155 are the follow-up's commands, and 140 is the ordinary action.
    for (int id : {1056, 733, 1155, 140})
        PutRecord<game::AbilityRecord>({{0, id}, {4, 1}});
    PutRecord<game::EnemyRecord>({{0, 296}});
    auto status = std::make_unique<game::BattleUnitStatus>();
    // Script value 9 arms the trigger. The script below loops, so the command has to put the value
    // back to 0 once served; otherwise the next round would queue the same three commands again.
    status->SetScriptValue(9, 1);
    game::EnemyBattleUnit foe(data->Get<game::EnemyRecord>(296), std::move(status));
    foe.SetSlotIndex(3);
    Battle().GetRoster().AddEnemyUnit(&foe);
    // A member's ordinary action already waits in the normal line.
    game::BattleScriptCommands::QueueScriptedAction(140, party.front().get(), &foe, 4, 0);

    // The Goto closes the loop, so this event does not end by itself and the test has to stop it.
    const std::string script = R"({"Title": "a follow-up", "Instructions": [
        {"Label": "", "Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["RunFollowUpTrigger"]}},
        {"Label": "", "Command": "WaitOneFrame", "ContextKind": 1},
        {"Label": "", "Command": "Goto", "ContextKind": 1, "Operands": {"Ints": [0]}}]})";
    game::NullEventListener listener;
    ASSERT_TRUE(events->StartEvent(script, &listener, false));
    Frames(2);
    EXPECT_EQ(foe.GetParameters()->GetScriptValue(9), 0);

    RunQueue();
    // Action 140 was queued first and yet comes last, which shows that the follow-up line is
    // served ahead of the normal one. Each number appears once, so the trigger fired once over the
    // looping frames.
    EXPECT_EQ(played, (std::vector<int>{1056, 733, 1155, 140}));
    // The event is stopped and the roster emptied while the listener and the foe, both locals,
    // still exist.
    events->StopAll();
    Battle().GetRoster().Clear();
}

TEST_F(BattleScriptEventTest, AMissingCommandRecordStopsTheBattleEventNamingTheId) {
    // The drums' order 5 (local 3) queues commands 1119 and 1120, which no record of the sample holds.
    PutRecord<game::EnemyRecord>({{0, 296}});
    auto status = std::make_unique<game::BattleUnitStatus>();
    game::EnemyBattleUnit foe(data->Get<game::EnemyRecord>(296), std::move(status));
    foe.SetSlotIndex(3);
    Battle().GetRoster().AddEnemyUnit(&foe);

    class Recorder final : public game::IEventListener {
    public:
        void OnEnded(std::int32_t, std::int64_t, std::int64_t) override {}
        // Only the error text is kept. If no error arrives it stays empty, and the search for the
        // number below fails.
        void OnError(const game::ScriptException& error) override { problem = error.what(); }
        void OnWarning(const game::ScriptWarningException&) override {}
        std::string problem;
    } listener;
    // The fourth local value, index 3, is the 5 that selects the order with the two unknown
    // commands.
    const std::string script = R"({"Title": "a pattern", "LocalNames": ["a", "b", "c", "order"],
        "LocalValues": [0, 0, 0, 5], "Instructions": [
        {"Label": "", "Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["QueuePatternActions"]}},
        {"Label": "", "Command": "End", "ContextKind": 1}]})";
    // Starting succeeds because the script itself is well formed; the error comes up only when the
    // instruction runs in the frames that follow.
    ASSERT_TRUE(events->StartEvent(script, &listener, false));
    Frames(2);
    EXPECT_NE(listener.problem.find("1119"), std::string::npos) << listener.problem;
    // The failed order must leave nothing behind in the queue, not even part of its pair.
    EXPECT_TRUE(Battle().GetActionQueue().IsEmpty());
    EXPECT_FALSE(events->IsRunning());
    Battle().GetRoster().Clear();
}

TEST_F(BattleScriptEventTest, TheBattleEventCommandsStageTheBattleThroughTheBridge) {
    PutRecord<game::ConditionRecord>({{0, 907}});
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    // This test starts its script directly and not through StartBattleEvent, so it has to register
    // the bridge itself.
    events->SetBattleScriptHost(&bridge);
    ASSERT_GE(party.size(), 2u);
    ASSERT_GE(foes.size(), 1u);
    game::EnemyBattleUnit& foe = *foes.front();
    const int foeSlot = foe.GetSlotIndex();
    // Party slot 2 is the second member; the condition goes to it and to the first foe, which then leaves.
    const std::string script = fmt::format(R"({{"Instructions": [
        {{"Command": "SetPartyActing", "ContextKind": 1, "Operands": {{"Ints": [0]}}}},
        {{"Command": "ChangeUnitCondition", "ContextKind": 1, "Operands": {{"Ints": [1, 2, 907, 1]}}}},
        {{"Command": "ChangeUnitCondition", "ContextKind": 1, "Operands": {{"Ints": [2, {0}, 907, 1]}}}},
        {{"Command": "RemoveEnemy", "ContextKind": 1, "Operands": {{"Ints": [1, {0}]}}}},
        {{"Command": "SetBattleRunning", "ContextKind": 1, "Operands": {{"Ints": [0]}}}},
        {{"Command": "End", "ContextKind": 1}}]}})",
                                           foeSlot);
    game::NullEventListener listener;
    ASSERT_TRUE(events->StartEvent(script, &listener, false));
    Frames(3);
    EXPECT_FALSE(events->IsRunning()) << "the removal's wait ends once the battle has settled";
    // The hold is the reverse of the operand: SetPartyActing with 0 leaves the party held.
    EXPECT_TRUE(bridge.GetPartyHold());
    EXPECT_FALSE(bridge.GetEnemyHold()) << "the removal's hold is put back";
    // The condition list may contain empty entries, so they are passed over before column 0 is
    // compared with 907.
    auto holds = [](const game::BattleUnit& unit) {
        const auto& list = unit.GetParameters()->Conditions();
        return std::any_of(list.begin(), list.end(),
                           [](const auto* r) { return r != nullptr && r->GetInt(0) == 907; });
    };
    // Party slots count from one. If slot 2 were taken as an index, or the whole side were
    // addressed, this would not come out as it does.
    EXPECT_FALSE(holds(*party[0]));
    EXPECT_TRUE(holds(*party[1]));
    EXPECT_TRUE(holds(foe));
    EXPECT_TRUE(foe.IsRemoved());
    // The request stays listed after the removal is done, as the pair of numbers the script gave.
    EXPECT_EQ(bridge.GetRemovalRequests(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, foeSlot}}));
    ASSERT_NE(Battle().GetBattleSystem(), nullptr);
    EXPECT_FALSE(Battle().GetBattleSystem()->IsRunning()) << "the battle's actions are held";
    Battle().GetRoster().Clear();
}

TEST_F(BattleScriptEventTest, TheBridgeAddressesMembersByPartySlotAndSettlesOnceNothingWaits) {
    PutRecord<game::AbilityRecord>({{0, 140}, {4, 1}});
    // The battle's action requests go to the queue, as the command flow hands them on.
    std::vector<game::BattleUnit*> targets;
    // The targets are copied before the action is moved on, since the pointer is empty after the
    // move.
    Battle().GetRoster().SetActionHandler([&](std::shared_ptr<game::BattleAction> action) {
        targets = action->targets;
        Battle().GetActionQueue().Enqueue(std::move(action));
    });
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    ASSERT_GE(party.size(), 2u);
    // Slot 2 is index 1 of the party. A slot nobody stands on answers with null and not with an
    // error.
    EXPECT_EQ(bridge.GetPartyParameters(2), party[1]->GetParameters());
    EXPECT_EQ(bridge.GetPartyParameters(99), nullptr);
    const int foeSlot = foes.front()->GetSlotIndex();
    EXPECT_TRUE(bridge.IsSettled());
    // Nobody stands on party slot 99: nothing is ordered.
    bridge.OrderEnemyOnParty(foeSlot, 99, 140);
    EXPECT_TRUE(bridge.IsActionQueueIdle());
    bridge.OrderEnemyOnParty(foeSlot, 2, 140);
    EXPECT_FALSE(bridge.IsHostIdle()) << "the ordered action waits in the queue";
    EXPECT_EQ(targets, std::vector<game::BattleUnit*>{party[1].get()}) << "party slot 2";
    RunQueue();
    EXPECT_EQ(played, std::vector<int>{140});
    EXPECT_TRUE(bridge.IsSettled());
    // A step that answers false is not finished, so this one holds the host back for as long as it
    // is asked.
    bridge.AddDeferredStep([] { return false; });
    EXPECT_FALSE(bridge.IsHostReady()) << "a deferred step still waits";
    Battle().GetRoster().Clear();
}

}  // namespace
