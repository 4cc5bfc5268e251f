// The story fights' battle commands: the twin bodies, the timed revivals, the linked flags, the pattern
// clock and the hand-off of condition 625, on small fixture rosters with the foes' fixed ids.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour16.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/MemberRollRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/message/MessageWindow.h"

namespace story_commands_test {

using game::BattleScriptCommands;
using master_test::PutRecord;

// A queued action cut down to three facts, so that a whole queue can be compared with one literal.
// The defaulted equality compares actor and target by address, so an expected entry has to name
// the very unit the test added, not another foe with the same monster id.
struct Queued {
    std::int32_t command = 0;
    const game::BattleUnit* actor = nullptr;
    const game::BattleUnit* target = nullptr;
    bool operator==(const Queued&) const = default;
};

// An actor machine that stays in whatever state it is asked for.
class StillActor final : public game::ActorStateMachineBase {};

// The sample party (no formation) against the foes a test adds by monster id; every command record these
// commands force, the conditions they read, and eight script locals.
class StoryBattleCommandsTest : public time_test::TimeSystemTest {
protected:
    // The records go in before any unit is made, because Foe, Hold and GiveBehaviour look theirs
    // up by id. An id a test needs beyond these lists has to be put in by that test or by a
    // derived SetUp.
    void SetUp() override {
        TimeSystemTest::SetUp();
        for (int id :
             {1107, 1108, 1162, 1164, 1165, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 735})
            PutRecord<game::AbilityRecord>({{0, id}, {4, 1}});
        // Int 0 and int 1 carry the same number, so a record's own id and its condition id agree.
        // Copies compares the condition id while Hold looks up by record id, and both can
        // therefore take the same argument.
        for (int id : {5, 602, 625, 670, 673, 506})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        for (int id :
             {116, 210, 268, 269, 276, 287, 292, 295, 320, 321, 322, 323, 326, 327, 329, 353, 354, 355, 56})
            PutRecord<game::EnemyRecord>({{0, id}});
        // Clearing first leaves each member in the roster exactly once and in the order of party.
        // Several tests depend on that order, for instance those that expect the first ready
        // member to be chosen.
        Battle().GetRoster().Clear();
        for (const auto& member : party)
            Battle().GetRoster().AddPartyUnit(member.get());
        // Eight names give the script locals the indexes 0 to 7. The commands report most of their
        // results there, and the enemy pair's saved positions reach up to local 7.
        game::ScriptVariables::Instance().LoadLocals({"l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7"},
                                                     nullptr);
    }

    // Adds a foe with 50 of 50 HP; a revived foe is therefore recognised by reading 50 again. The
    // fixture keeps ownership in foes and the roster gets only a plain pointer, so the returned
    // reference stays good when further foes are added.
    game::BattleUnit& Foe(int monsterId, int slot = 0) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 50);
        status->SetCurrentHp(50);
        auto unit = std::make_unique<game::EnemyBattleUnit>(data->Get<game::EnemyRecord>(monsterId),
                                                            std::move(status));
        // Slot 0 stands for the next free number, counted from foes and not from the roster. After
        // a roster Clear the count goes on: two foes made, cleared and made again stand on slots
        // 1, 2 and then 3, 4. A test that relies on a slot should pass it.
        unit->SetSlotIndex(slot != 0 ? slot : static_cast<int>(foes.size()) + 1);
        Battle().GetRoster().AddEnemyUnit(unit.get());
        foes.push_back(std::move(unit));
        return *foes.back();
    }

    // A view object under one parent, so that draw order and depth can be read.
    static game::BattleUnitView& ViewOf(const game::BattleUnit& unit) {
        // Call it only for a unit that went through GiveView: neither the cast nor the component
        // lookup is checked before it is dereferenced.
        return *dynamic_cast<eng::GameObject*>(unit.GetView().get())->GetComponent<game::BattleUnitView>();
    }
    // The parent is made on the first call and shared afterwards, so views become siblings in the
    // order of the calls: the first gets sibling index 0, the second 1. Draw order checks start
    // from that.
    game::BattleUnitView& GiveView(game::BattleUnit& unit) {
        if (!viewParent)
            viewParent = eng::GameObject::Create("Views");
        auto object = eng::GameObject::Create("View");
        object->transform()->SetParent(viewParent->transform());
        unit.SetView(eng::Ref<eng::Object>(object));
        return *object->AddComponent<game::BattleUnitView>();
    }

    // A motion controller whose actor is in the state.
    game::UnitMotionController& GiveMotion(game::BattleUnit& unit, int state, bool isParty = false) {
        // The controller takes the actor before the state is requested, and StillActor then keeps
        // that state until something asks for another. The reference handed back stays valid after
        // the move, since only the owning pointer moves into the unit; giving the unit a second
        // controller would end it.
        auto motion = std::make_unique<game::UnitMotionController>(isParty);
        auto actor = std::make_shared<StillActor>();
        motion->SetActorStateMachine(actor);
        actor->RequestState(state);
        game::UnitMotionController& held = *motion;
        unit.SetMotionControl(std::move(motion));
        return held;
    }

    // Adds the running behaviour only and leaves the unit's condition list alone. Hold does the
    // reverse. The commands tell the two apart, so a test that needs a condition both running and
    // held has to call both.
    void GiveBehaviour(game::BattleUnit& unit, int conditionId) {
        auto behaviour = std::make_shared<game::IdBehaviourBase>();
        behaviour->Init(&unit, data->Get<game::ConditionRecord>(conditionId));
        unit.ConditionBehaviours().push_back(behaviour);
    }

    // The record of the id (the fixture's records carry their id as the condition id).
    void Hold(game::BattleUnit& unit, int conditionId) {
        // Puts the record in the list without a behaviour and without a check for one already
        // there, so holding twice gives two copies.
        unit.GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(conditionId));
    }

    static int Value(const game::BattleUnit& unit, int index) {
        return unit.GetParameters()->GetScriptValue(index);
    }
    // Writes through the command class's own setter while Value reads from the unit's parameters,
    // so a round trip also covers the path that scripts take.
    static void SetValue(game::BattleUnit& unit, int index, int value) {
        BattleScriptCommands::SetEnemyScriptValue(unit, index, value);
    }
    static int Local(int index) { return BattleScriptCommands::GetLocal(index); }
    static void SetLocal(int index, int value) { BattleScriptCommands::SetLocal(index, value); }
    // Counts instead of asking for presence, because several tests need to tell one copy from two.
    // Null entries in the list are passed over.
    static int Copies(const game::BattleUnit& unit, int conditionId) {
        int count = 0;
        for (const auto* record : unit.GetParameters()->Conditions())
            count += record != nullptr && record->GetConditionId() == conditionId ? 1 : 0;
        return count;
    }

    // Lists the priority line first and the normal line after it, whatever order the actions were
    // queued in. Each entry takes int 0 of the action's first command and its first target;
    // further commands or targets do not show. An action without targets gives a null target,
    // while one without commands must not occur here.
    std::vector<Queued> Queue() {
        std::vector<Queued> queued;
        for (const auto* line :
             {&Battle().GetActionQueue().GetPriorityQueue(), &Battle().GetActionQueue().GetNormalQueue()})
            for (const auto& action : *line)
                queued.push_back({action->commands->front()->GetInt(0), action->actor,
                                  action->targets.empty() ? nullptr : action->targets.front()});
        return queued;
    }

    // Whole-second frames: the engine time and the script timers move a second a frame.
    void SecondFrames() {
        // The limit on a frame's delta has to lie above the one-second frame set next, or each
        // frame would count for less than a second and the frame totals in the timer tests would
        // no longer equal seconds.
        eng::Time::set_maximumDeltaTime(2.0f);
        host.SetFrameDuration(1.0);
    }

    // Handed to every command as it is. The tests put their input into locals, unit values and
    // conditions, and read the outcome from there and from the queue.
    game::EventScriptContext context;
    eng::GameObject* viewParent = nullptr;
};

// --- the twin bodies
// ----------------------------------------------------------------------------------------

TEST_F(StoryBattleCommandsTest, TwinBodiesUpWithoutASignalOnlyFixTheDrawDepth) {
    // The second body is added and given its view first, so it starts at sibling index 0. Reading
    // index 1 after the call proves that it was moved behind its sibling in the list, and is thus
    // drawn later.
    game::BattleUnit& bodyB = Foe(329);
    game::BattleUnit& bodyA = Foe(287);
    game::BattleUnitView& viewB = GiveView(bodyB);
    game::BattleUnitView& viewA = GiveView(bodyA);
    // All three coordinates are non-zero and different, so the check shows that depth alone is
    // rewritten: 7 becomes 0 while 3 and 4 stay.
    viewB.gameObject()->transform()->set_localPosition({3.0f, 4.0f, 7.0f});

    EXPECT_EQ(BattleScriptCommands::RunTwinBodyStep(context), 0);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(viewB.gameObject()->transform()->localPosition(), (eng::Vector3{3.0f, 4.0f, 0.0f}))
        << "the free body keeps x and y and is drawn in front";
    EXPECT_EQ(viewA.gameObject()->transform()->localPosition().z, 1.0f);
    EXPECT_EQ(viewB.gameObject()->transform()->GetSiblingIndex(), 1) << "drawn after its siblings";

    // Linked (behaviour 673): the depths turn round.
    GiveBehaviour(bodyB, 673);
    BattleScriptCommands::RunTwinBodyStep(context);
    EXPECT_EQ(viewB.gameObject()->transform()->localPosition().z, 1.0f);
    EXPECT_EQ(viewA.gameObject()->transform()->localPosition().z, 0.0f);
}

// Both bodies raise value 9 before a single call. One action must come out, and the roster order
// decides whose it is, so each order is tried once.
TEST_F(StoryBattleCommandsTest, WhenBothBodiesSignalInOneFrameTheLaterInRosterOrderWins) {
    struct Case {
        const char* name;
        bool bFirst;
        int command;
        bool bTakesOver;
    };
    // In the first case 329 is walked first and 287 second, so 287 has the last word: 1107 goes
    // from 287 to 329. With the order turned round, 1108 goes from 329 to 287.
    for (const Case& c : {Case{"329 walked first: 287's swap wins", true, 1107, true},
                          Case{"287 walked first: 329's swap wins", false, 1108, false}}) {
        SCOPED_TRACE(c.name);
        // Both cases run on one fixture. Without the reset and the clear, the first case's action
        // and its two bodies would still be there when the second is checked.
        Battle().GetActionQueue().Reset();
        Battle().GetRoster().Clear();
        game::BattleUnit* bodyB = nullptr;
        game::BattleUnit* bodyA = nullptr;
        if (c.bFirst) {
            bodyB = &Foe(329);
            bodyA = &Foe(287);
        } else {
            bodyA = &Foe(287);
            bodyB = &Foe(329);
        }
        GiveView(*bodyA);
        GiveView(*bodyB);
        SetValue(*bodyA, 9, 1);
        SetValue(*bodyB, 9, 1);
        // Different numbers show the direction of the copy. In the first case 287 gives, so 329
        // must end with 11 and no longer with its own 22.
        SetValue(*bodyA, 3, 11);
        SetValue(*bodyB, 3, 22);
        // The link condition goes on the body that will take over, because the call is expected to
        // remove it from there. Held by the giver, it would leave nothing to observe.
        Hold(c.bTakesOver ? *bodyB : *bodyA, 673);

        BattleScriptCommands::RunTwinBodyStep(context);
        game::BattleUnit* giver = c.bTakesOver ? bodyA : bodyB;
        game::BattleUnit* taker = c.bTakesOver ? bodyB : bodyA;
        EXPECT_EQ(Queue(), (std::vector<Queued>{{c.command, giver, taker}}));
        EXPECT_EQ(Value(*bodyA, 9), 0);
        EXPECT_EQ(Value(*bodyB, 9), 0);
        EXPECT_EQ(Value(*taker, 3), Value(*giver, 3)) << "the taker takes the giver's value 3";
        EXPECT_EQ(Copies(*taker, 673), 0) << "its link condition leaves";
    }
}

TEST_F(StoryBattleCommandsTest, TheSecondBodysFallHoldsTheBattleAndPlaysItsActionsOnce) {
    game::BattleUnit& bodyB = Foe(329);
    // The fall is made of two parts: an actor in state 3 and no HP. The first body is left out at
    // this point so that the order of work inside the command can be seen from where it stops.
    GiveMotion(bodyB, 3);
    bodyB.GetParameters()->SetCurrentHp(0);

    // The first body is required once the fall is handled: its absence names it.
    try {
        BattleScriptCommands::RunTwinBodyStep(context);
        FAIL() << "no exception";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("287"), std::string::npos);
    }
    EXPECT_TRUE(Queue().empty()) << "nothing was queued before the error";

    // With the first body present, the same call goes through. It had left nothing behind when it
    // threw, so the three actions now appear once and not twice.
    game::BattleUnit& bodyA = Foe(287);
    Hold(bodyA, 602);
    BattleScriptCommands::RunTwinBodyStep(context);
    EXPECT_EQ(Queue(),
              (std::vector<Queued>{{1164, &bodyB, &bodyB}, {1165, &bodyB, &bodyB}, {1162, &bodyB, &bodyB}}));
    EXPECT_EQ(Value(bodyB, 5), 1);
    EXPECT_EQ(Copies(bodyA, 602), 0) << "the first body's collapse ends";
    EXPECT_FALSE(Battle().GetActionQueue().IsNormalQueueEnabled()) << "held while the body is down";
    // Out of action (a disabling condition): the queue is released and the command ends there.
    PutRecord<game::ConditionRecord>({{0, 961}, {1, 961}, {19, 1}});
    // Record 961 differs from the fixture's plain conditions by its int 19 being 1, and this makes
    // the body count as out of action. From then on the normal queue is open again, although the
    // body still has 0 HP.
    bodyB.GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(961));
    BattleScriptCommands::RunTwinBodyStep(context);
    EXPECT_TRUE(Battle().GetActionQueue().IsNormalQueueEnabled());

    BattleScriptCommands::RunTwinBodyStep(context);
    EXPECT_EQ(Queue().size(), 3u) << "value 5 keeps the actions from being queued again";
}

// --- the timed revivals
// ---------------------------------------------------------------------------------------

TEST_F(StoryBattleCommandsTest, ARevivalPairComesBackOnItsTimersWhileTheBossStandsAndNoMemberPauses) {
    // One-second frames make the timers countable. The test first proves that the timers stand
    // still under two different halts and only then lets them run, so the later counts contain
    // running time alone.
    SecondFrames();
    game::BattleUnit& boss = Foe(268);
    game::BattleUnit& first = Foe(320);
    game::BattleUnit& second = Foe(321);
    GiveBehaviour(first, 5);
    GiveBehaviour(second, 5);
    // The first member gets condition 5 as a held record as well as a behaviour, so that the
    // revival's removal of the record can be checked. Behaviour 5 is what marks both as down.
    Hold(first, 5);
    first.GetParameters()->SetCurrentHp(0);

    BattleScriptCommands::RunRevivalPairA(context);
    EXPECT_EQ(Local(1), 1) << "first frame down: the timer starts";
    EXPECT_EQ(Local(2), 1);

    // A member with behaviour 506 halts both timers.
    GiveBehaviour(*party.front(), 506);
    // Thirty frames are more than the 20 s the first timer needs. If the halt did not work, local
    // 1 would have reached 2 and the member would be standing again before the loop ended.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        BattleScriptCommands::RunRevivalPairA(context);
    }
    EXPECT_EQ(Local(1), 1);
    EXPECT_EQ(first.GetParameters()->GetCurrentHp(), 0);
    party.front()->ConditionBehaviours().clear();

    // So does the boss's fall.
    GiveBehaviour(boss, 5);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        BattleScriptCommands::RunRevivalPairA(context);
    }
    EXPECT_EQ(Local(1), 1);
    boss.ConditionBehaviours().clear();

    int frames = 0;
    // The bound of 100 turns a timer that never fires into a failed check instead of an endless
    // loop. The 60 frames spent halted before are not counted here.
    while (Local(1) != 2 && frames < 100) {
        Frames(1);
        BattleScriptCommands::RunRevivalPairA(context);
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "20 s of scaled time";
    EXPECT_EQ(first.GetParameters()->GetCurrentHp(), 50);
    EXPECT_EQ(Value(first, 9), 1);
    EXPECT_EQ(Copies(first, 5), 0);
    EXPECT_EQ(Local(2), 1) << "the second still waits";

    // The frame count is carried on from the first revival and not reset. The second comes back at
    // 40 in total, 20 frames after the first; a timer started only at the first revival would have
    // to be a shorter one to do that.
    while (Local(2) != 2 && frames < 100) {
        Frames(1);
        BattleScriptCommands::RunRevivalPairA(context);
        ++frames;
    }
    EXPECT_EQ(frames, 40) << "the second's own timer ran beside the first's";
    EXPECT_EQ(Value(second, 9), 1);

    // Up again: 0.
    first.ConditionBehaviours().clear();
    // Local 1 stays at 2 as long as the revived member's behaviour 5 is still there. Once that is
    // cleared, the next call brings the local back to 0.
    BattleScriptCommands::RunRevivalPairA(context);
    EXPECT_EQ(Local(1), 0);
}

TEST_F(StoryBattleCommandsTest, ARevivalPairWithoutItsBossNamesTheMissingFoe) {
    // Both members of the pair are there and only the boss is absent, so the number in the error
    // can come from nothing but the boss lookup.
    Foe(322);
    Foe(323);
    try {
        BattleScriptCommands::RunRevivalPairB(context);
        FAIL() << "no exception";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("269"), std::string::npos);
    }
}

// --- the linked flags, the survival timer, the pattern clock
// ----------------------------------------------------

TEST_F(StoryBattleCommandsTest, TheGuardedAndTriadFlagsFollowTheirFoes) {
    // Slots are given explicitly because the guard's slot doubles as an index: its row, 7, is to
    // arrive in the watcher's value 2, as the guard stands on slot 2.
    game::BattleUnit& guard = Foe(116, 2);
    game::BattleUnit& watcher = Foe(210, 4);
    guard.rowValue = 7;
    BattleScriptCommands::UpdateGuardedFlags(context);
    EXPECT_EQ(Value(watcher, 14), 0) << "a guard is up";
    EXPECT_EQ(Value(watcher, 2), 0) << "rows only in formation kind 5";
    // Two inputs change before the second call, and each has its own result: formation kind 5
    // allows the row to be written, and the guard's behaviour 5 raises the watcher's value 14.
    Battle().SetFormationKind(5);
    GiveBehaviour(guard, 5);
    BattleScriptCommands::UpdateGuardedFlags(context);
    EXPECT_EQ(Value(watcher, 14), 1);
    EXPECT_EQ(Value(watcher, 2), 7) << "the value at the guard's slot is its row";

    Battle().GetRoster().Clear();
    // An empty roster must throw, not be passed over, since the link reads its foes by their ids.
    EXPECT_THROW(BattleScriptCommands::LinkTriadFlags(context), eng::NullReferenceException);
    game::BattleUnit& leader = Foe(276);
    game::BattleUnit& follower = Foe(327);
    game::BattleUnit& third = Foe(326);
    // The two links are independent. The leader's value 8 raises the follower's value 9 at once,
    // whereas the leader's own value 9 waits until the third foe is under behaviour 5.
    SetValue(leader, 8, 1);
    BattleScriptCommands::LinkTriadFlags(context);
    EXPECT_EQ(Value(follower, 9), 1);
    EXPECT_EQ(Value(leader, 9), 0);
    GiveBehaviour(third, 5);
    BattleScriptCommands::LinkTriadFlags(context);
    EXPECT_EQ(Value(leader, 9), 1);
}

TEST_F(StoryBattleCommandsTest, TheSurvivalTimerFiresAfterMoreThanEightySeconds) {
    SecondFrames();
    game::BattleUnit& keeper = Foe(292);
    game::BattleUnit& guard = Foe(353);
    BattleScriptCommands::RunSurvivalTimer(context);
    EXPECT_EQ(Local(1), 0) << "a guard is up";

    GiveBehaviour(guard, 5);
    // Local 1 at 0 means that no timer runs, so the clock should have left 0 before the start is
    // stored; otherwise a running timer could not be told from none.
    Frames(1);
    BattleScriptCommands::RunSurvivalTimer(context);
    const int start = Local(1);
    EXPECT_NE(start, 0);
    // This loop moves the clock without running the command. The limit is exclusive: at a
    // difference of exactly 80 the keeper's value 9 stays 0, and the frame after, at 81, sets it.
    while (BattleScriptCommands::WholeSecondsNow() - start < 80)
        Frames(1);
    BattleScriptCommands::RunSurvivalTimer(context);
    EXPECT_EQ(Value(keeper, 9), 0) << "80 s: not yet";
    Frames(1);
    BattleScriptCommands::RunSurvivalTimer(context);
    EXPECT_EQ(Value(keeper, 9), 1) << "81 s";
}

// Local 5 remembers the last pick for the next one. The second half of the test uses the same set
// of patterns to judge what the clock writes into local 3 while the fight lasts.
TEST_F(StoryBattleCommandsTest, ThePatternPickNeverRepeatsAndTheClockEndsTheFightAtSeventySeconds) {
    const std::set<int> patterns{1, 2, 4, 7, 8};
    for (int round = 0; round < 200; ++round) {
        // A local 5 of 0 counts as pattern 1, so the first pick can't be 1 either. Setting it back
        // to 0 in every tenth round tries this again and again; the round after it must avoid 1.
        const int previous = Local(5) == 0 ? 1 : Local(5);
        const int pick = BattleScriptCommands::PickNextPattern();
        EXPECT_NE(pick, previous);
        EXPECT_TRUE(patterns.contains(pick));
        EXPECT_EQ(Local(5), pick);
        if (round % 10 == 0)
            SetLocal(5, 0);
    }

    SecondFrames();
    Frames(1);
    BattleScriptCommands::RunPatternClock(context);
    EXPECT_EQ(Local(3), 0) << "local 0 clear: nothing";
    SetLocal(0, 1);
    SetLocal(1, 0);
    // The clock starts only from a local 1 of 0. The second call must leave the first start in
    // place, or a script that calls it on every pass would push the end of the fight away for
    // good.
    BattleScriptCommands::StartLocalClock(context);
    const int start = Local(1);
    BattleScriptCommands::StartLocalClock(context);
    EXPECT_EQ(Local(1), start);
    // Each second from 1 to 69 must leave one of the five patterns in local 3. The next frame
    // brings the difference to 70, where 10 takes their place and local 4 becomes 1. The limit is
    // therefore inclusive, unlike the survival timer's.
    while (BattleScriptCommands::WholeSecondsNow() - start < 69) {
        Frames(1);
        BattleScriptCommands::RunPatternClock(context);
        EXPECT_TRUE(patterns.contains(Local(3)));
    }
    Frames(1);
    BattleScriptCommands::RunPatternClock(context);
    EXPECT_EQ(Local(3), 10) << "70 s";
    EXPECT_EQ(Local(4), 1);
    // The 10 lasts for one call: without any time passing, the next one puts local 3 back to 0.
    BattleScriptCommands::RunPatternClock(context);
    EXPECT_EQ(Local(3), 0);
}

TEST_F(StoryBattleCommandsTest, TheHighestActiveSlotIsTrackedAndHandedToThePattern) {
    Foe(56, 5);
    // The removed foe has the higher slot on purpose. A search that ignored the removal would
    // answer 8 and not 5.
    Foe(56, 8).SetRemoved(true);
    BattleScriptCommands::TrackHighestActiveSlot(context);
    EXPECT_EQ(Local(5), 5) << "the foe on slot 8 is out of the battle";
    // Local 0 asks for the hand-over. The call then moves the tracked 5 from local 5 to local 3
    // and clears both the request and the tracker, so the same request is not served twice.
    SetLocal(0, 1);
    BattleScriptCommands::TrackHighestActiveSlot(context);
    EXPECT_EQ(Local(3), 5);
    EXPECT_EQ(Local(0), 0);
    EXPECT_EQ(Local(5), 0);
}

// --- the hand-off of condition 625
// -----------------------------------------------------------------------------

TEST_F(StoryBattleCommandsTest, Condition625IsAppliedOnceAndHandedOnBySignal) {
    game::BattleUnit& holder = Foe(56, 1);
    game::BattleUnit& other = Foe(56, 2);
    // The holder gets the behaviour without a held record. A count of 0 on it later therefore
    // shows that the command added nothing there.
    GiveBehaviour(holder, 625);
    BattleScriptCommands::ApplyCondition625ToEnemies(context);
    BattleScriptCommands::ApplyCondition625ToEnemies(context);
    EXPECT_EQ(Copies(other, 625), 1) << "a second call adds no second copy";
    EXPECT_EQ(Value(other, 14), 1);
    EXPECT_EQ(Copies(holder, 625), 0) << "the holder is passed over";
    EXPECT_FALSE(Battle().GetActionQueue().IsNormalQueueEnabled());

    // Local 2 names the slot to free, here the other foe's. Because one removal must bring the
    // count from 1 to 0, this also confirms that the double call before it added only one copy.
    SetLocal(2, 2);
    BattleScriptCommands::RemoveCondition625AtLocalSlot(context);
    EXPECT_EQ(Copies(other, 625), 0) << "one removal frees it";
    EXPECT_EQ(Local(1), 0);
    EXPECT_EQ(Local(2), 0);

    // Value 9 is the signal and is used up by the call. The foe that was just freed gets 625
    // again, and the locals tell the script that a hand-over took place and which slot it
    // concerns.
    SetValue(other, 9, 1);
    BattleScriptCommands::PassCondition625OnSignal(context);
    EXPECT_EQ(Local(2), 1) << "the holder's slot";
    EXPECT_EQ(Local(1), 1);
    EXPECT_EQ(Value(other, 9), 0);
    EXPECT_EQ(Copies(other, 625), 1);
}

TEST_F(StoryBattleCommandsTest, ScriptValuesAreCopiedToTheNamedSlotEvenTheFoesOwn) {
    game::BattleUnit& self = Foe(56, 1);
    // Each value is its index plus 20, so a misplaced copy is visible: value 8 is 28 and value 10
    // is 30. Value 9 is then overwritten, since it names the destination slot, here the foe's own.
    for (int index = 0; index <= 10; ++index)
        SetValue(self, index, index + 20);
    SetValue(self, 9, 1);
    BattleScriptCommands::CopyScriptValuesToSlot(context);
    EXPECT_EQ(Local(1), 1);
    EXPECT_EQ(Local(2), 1);
    // Local 3 holds 28, which is value 8 as it was before the zeroing. The order matters: clearing
    // first and storing afterwards would lose the number, because source and destination are the
    // same foe here.
    EXPECT_EQ(Local(3), 28);
    EXPECT_EQ(Value(self, 8), 0) << "zeroed before the copy onto itself";
    EXPECT_EQ(Value(self, 9), 0);
    EXPECT_EQ(Value(self, 10), 30);

    game::BattleUnit& target = Foe(56, 3);
    // Now the destination is another foe. All eleven values must match the source after the call,
    // including value 9, which has been cleared on both sides and so doesn't trigger a further
    // copy from the target.
    SetValue(self, 9, 3);
    SetValue(self, 8, 4);
    BattleScriptCommands::CopyScriptValuesToSlot(context);
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(Value(target, index), Value(self, index)) << index;
    EXPECT_EQ(Value(target, 9), 0);

    // A slot number without a foe is an error and not a request to skip, so a wrong number in
    // value 9 shows at once.
    SetValue(self, 9, 6);
    EXPECT_THROW(BattleScriptCommands::CopyScriptValuesToSlot(context), eng::NullReferenceException)
        << "nobody on slot 6";
}

TEST_F(StoryBattleCommandsTest, APatternQueuesItsCommandsForTheFinalFoeWithoutCondition625) {
    // Each row pairs a pattern from local 3 with the commands it must queue, in order. Some
    // patterns share a row's result: 1 and 6 both give 1118, 2 and 7 give 1116 then 1117, and 0
    // and 9 give 1115.
    const std::vector<std::pair<int, std::vector<int>>> table{
        {0, {1115}}, {1, {1118}}, {6, {1118}},       {2, {1116, 1117}}, {7, {1116, 1117}},
        {3, {1122}}, {4, {1121}}, {5, {1119, 1120}}, {9, {1115}}};
    game::BattleUnit& actor = Foe(56);
    // The later foe is under behaviour 625, so the choice has to fall back to the earlier one.
    // Taking simply the last foe in the roster would put the wrong actor into every expected
    // entry.
    GiveBehaviour(Foe(56), 625);
    for (const auto& [pattern, commands] : table) {
        SCOPED_TRACE(pattern);
        // Every round starts with an empty queue, a closed normal line and value 8 raised. The
        // checks can then see the command open the line and clear the value each time and not only
        // in the first round.
        Battle().GetActionQueue().Reset();
        Battle().GetActionQueue().SetNormalQueueEnabled(false);
        SetValue(actor, 8, 1);
        SetLocal(3, pattern);
        BattleScriptCommands::QueuePatternActions(context);
        std::vector<Queued> expected;
        for (int command : commands)
            expected.push_back({command, &actor, &actor});
        EXPECT_EQ(Queue(), expected);
        EXPECT_TRUE(Battle().GetActionQueue().IsNormalQueueEnabled());
        EXPECT_EQ(Value(actor, 8), 0);
    }
}

TEST_F(StoryBattleCommandsTest, ADownedFoesPhaseActsOnOneFoePerCall) {
    game::BattleUnit& first = Foe(56);
    game::BattleUnit& second = Foe(56);
    // Both foes have no HP, but they are in different actor states: 3 for the first and 23 for the
    // second. The two calls below pick their foe by that state.
    game::UnitMotionController& motion = GiveMotion(first, 3);
    GiveMotion(second, 23);
    first.GetParameters()->SetCurrentHp(0);
    second.GetParameters()->SetCurrentHp(0);

    BattleScriptCommands::HandleDownedEnemyPhase(context);
    EXPECT_EQ(Queue(), (std::vector<Queued>{{1123, &first, &first}, {1124, &first, &first}}));
    // Value 11 is the phase and moves on for both foes together, though only the first had actions
    // queued. The next call shows the same thing from the other side: the second acts, and the
    // first reads phase 2.
    EXPECT_EQ(Value(first, 11), 1);
    EXPECT_EQ(Value(second, 11), 1);
    EXPECT_FALSE(Battle().GetActionQueue().IsNormalQueueEnabled());

    // Phase 1: the first is not in state 23 yet, so the walk goes on to the second.
    Battle().GetActionQueue().Reset();
    BattleScriptCommands::HandleDownedEnemyPhase(context);
    EXPECT_EQ(Queue(), (std::vector<Queued>{{735, &second, &second}}));
    EXPECT_EQ(Value(first, 11), 2);
    (void)motion;
}

TEST_F(StoryBattleCommandsTest, ThePartyWideCommandsReachEveryMember) {
    std::vector<game::UnitMotionController*> motions;
    for (const auto& member : party)
        motions.push_back(&GiveMotion(*member, 0, true));
    ASSERT_GE(motions.size(), 2u);
    // The first member is locked while the commands run and unlocked before the checks. The flag
    // must have passed it by, while condition 670 reaches it all the same, twice like the others.
    motions.front()->PushLock(true);
    BattleScriptCommands::SetPartyAltIdleFlag(context);
    BattleScriptCommands::AddCondition670ToParty(context);
    BattleScriptCommands::AddCondition670ToParty(context);
    motions.front()->PushLock(false);
    for (std::size_t index = 0; index < motions.size(); ++index) {
        SCOPED_TRACE(index);
        // Facing forward again resolves the standing motion: 5 with the alternate flag, 6 without.
        motions[index]->SetTurned(false);
        EXPECT_EQ(motions[index]->GetMotionOverride(), index == 0 ? 6 : 5) << "a locked member is left alone";
        EXPECT_EQ(Copies(*party[index], 670), 2) << "appended without a presence test";
    }
}

}  // namespace story_commands_test

namespace story_commands_test {

// A task that never ends its first phase: the queue stays busy with it.
class EndlessTask final : public game::BattleTaskBase {
public:
    void SetupPhaseStates() override {}
    void UpdatePhase1() override {}
    // Phase 1 never reports its end, so the task stays there and the later phases are not reached.
    // Their empty bodies exist because the base class asks for them.
    bool IsPhase1Done() override { return false; }
    void BeginPhase2() override {}
    void UpdatePhase2() override {}
    bool IsPhase2Done() override { return true; }
    void BeginPhase3() override {}
    void UpdatePhase3() override {}
    bool IsPhase3Done() override { return true; }
};

// The boss 282 (and its partner 128) against a party whose members all have motion controllers and views.
class TwoStageBossTest : public StoryBattleCommandsTest {
protected:
    void SetUp() override {
        StoryBattleCommandsTest::SetUp();
        for (int id : {1188, 1189, 1206, 1210, 900})
            PutRecord<game::AbilityRecord>({{0, id}, {4, 1}});
        for (int id : {17, 662, 669})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        // A record for 128 exists but no foe is added with it. The later stages can thus be run
        // first without the partner and then with it.
        for (int id : {282, 128})
            PutRecord<game::EnemyRecord>({{0, id}});
        // The controllers are stored in the order of party, so motions and party can be read with
        // the same index: the front of one belongs to the front of the other.
        for (const auto& member : party) {
            motions.push_back(&GiveMotion(*member, 0, true));
            GiveView(*member);
        }
        boss = &Foe(282);
        GiveMotion(*boss, 0);
        GiveView(*boss);
    }
    // The boss keeps its stage in value 7. Tests also write that value directly to begin at a
    // later stage without playing the earlier ones.
    int Stage() const { return Value(*boss, 7); }

    game::BattleUnit* boss = nullptr;
    std::vector<game::UnitMotionController*> motions;
};

TEST_F(TwoStageBossTest, TheBossFallsOnceWaitsForThePosesAndQueuesOnlyWhileTheQueueIsIdle) {
    // Two calls in a row show that the opening work is done once: a second copy of 669 or a stage
    // beyond 1 would mean that the command had not noticed its own first pass.
    BattleScriptCommands::RunTwoStageBossSequence(context);
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Copies(*boss, 669), 1) << "added once";
    EXPECT_EQ(Stage(), 1);
    EXPECT_TRUE(Queue().empty());

    // Down while holding 662: 17 and 602 leave, local 2 = 1, the stage stays.
    Hold(*boss, 17);
    Hold(*boss, 602);
    Hold(*boss, 662);
    boss->GetParameters()->SetCurrentHp(0);
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Copies(*boss, 17), 0);
    EXPECT_EQ(Copies(*boss, 602), 0);
    EXPECT_EQ(Local(2), 1);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Copies(*boss, 625), 0);

    // Without 662 but a member in pose 4: 625, and the stage waits for the pose.
    game::BattleUtility::RemoveUnitCondition(boss, 662);
    SetLocal(2, 0);
    // One member in pose 4 is enough to hold the stage back, and it is the last one, so a check of
    // the first member alone would not pass.
    motions.back()->poseValue = 4;
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Copies(*boss, 625), 1);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Local(2), 1);

    // An action runs: the pose frees the stage, but nothing is queued until the queue is idle.
    game::BattleLoopSeams::Current().createTask = [](game::BattleAction&) {
        return std::make_unique<EndlessTask>();
    };
    Battle().GetActionQueue().SetAfterActionCallback([] {});
    // The update takes this action out of its line and starts it with the endless task. That is
    // why the queue is busy while Queue() lists nothing, and why an empty list after the next call
    // means that the sequence added no action.
    BattleScriptCommands::QueueScriptedAction(900, party.front().get(), boss, 1, 0);
    Battle().GetActionQueue().Update();
    ASSERT_TRUE(Battle().GetActionQueue().IsBusy());
    motions.back()->poseValue = 0;
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Stage(), 2);
    EXPECT_TRUE(Queue().empty());

    // The reset drops the running action, which makes the queue idle. Stage 2 can now queue its
    // two actions, both aimed at the first party member.
    Battle().GetActionQueue().Reset();
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Queue(),
              (std::vector<Queued>{{1188, boss, party.front().get()}, {1206, boss, party.front().get()}}));
}

TEST_F(TwoStageBossTest, TheLaterStagesPlayTheStatesQueueOnceAndTurnTheBattlefieldRound) {
    // Starting at stage 3 leads to 4 in one call, and the work of stage 4 is done in the same
    // call. The three actions are therefore checked directly after it.
    SetValue(*boss, 7, 3);
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Stage(), 4);
    for (auto* motion : motions) {
        EXPECT_EQ(motion->GetActorStateMachine()->GetCurrentState(), 80);
        EXPECT_EQ(motion->GetSpecialMotion(), 0) << "playing the state sets no special motion";
    }
    EXPECT_EQ(Queue(), (std::vector<Queued>{{1189, boss, boss}, {1210, boss, boss}, {1206, boss, boss}}))
        << "the party stands, so stage 4 follows in the same call";
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Queue().size(), 3u) << "value 10 keeps it to once";

    // Stage 5 without the partner: the party's states play, then the missing partner is named.
    SetValue(*boss, 7, 5);
    try {
        BattleScriptCommands::RunTwoStageBossSequence(context);
        FAIL() << "no exception";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("128"), std::string::npos);
    }
    EXPECT_EQ(Stage(), 5);

    game::BattleUnit& partner = Foe(128);
    GiveMotion(partner, 0);
    // The partner's body starts with facing mode 1. Reading 0 at the end then proves a change,
    // which a body left at its starting value might not.
    GiveView(partner).body = eng::GameObject::Create("Body")->AddComponent<game::BattleSpriteRenderer>();
    ViewOf(partner).body->facingMode = 1;
    // Motion 16 shows as special motion 80 in the controller. The assertion makes sure that the
    // member is really playing something, since otherwise the wait at stage 5 would be tested
    // against nothing.
    motions.front()->SetMotion(16);
    ASSERT_EQ(motions.front()->GetSpecialMotion(), 80);
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Stage(), 5) << "a member still plays motion 16";

    motions.front()->SetMotion(0);
    // Local 2 and a copy of 669 are put in place only so that their removal can be seen when stage
    // 6 is reached.
    SetLocal(2, 1);
    Hold(*boss, 669);
    BattleScriptCommands::RunTwoStageBossSequence(context);
    EXPECT_EQ(Stage(), 6);
    EXPECT_EQ(Battle().GetFormationKind(), 2);
    // A horizontal scale of -1 mirrors the scene object, and the formation kind and the partner's
    // facing change in the same call. All of them belong to one turn of the battlefield.
    EXPECT_EQ(dynamic_cast<eng::GameObject*>(Battle().sceneObject.get())->transform()->localScale().x, -1.0f);
    EXPECT_EQ(ViewOf(partner).body->facingMode, 0) << "turned round";
    EXPECT_EQ(partner.GetMotionControl()->GetActorStateKey(), 81);
    EXPECT_EQ(Copies(*boss, 669), 0);
    EXPECT_EQ(Local(2), 0);
}

// --- the guard group and the stun
// -------------------------------------------------------------------------------

TEST_F(StoryBattleCommandsTest, TheGroupRulesShareValuesThreeAndFive) {
    // Values 3 and 5 of three foes before the rules run and the values wanted afterwards, with one
    // entry per foe in the same order.
    struct Case {
        std::vector<int> three, five, wantThree, wantFive;
    };
    // A 4 with no value 5 set raises all fives to 1; a 4 with only some fives set clears both
    // values everywhere; a 4 with all fives set changes nothing. Without a 4, the threes 2, 3, 1
    // all become 3, the largest, but only while no five is set: in the last row a single one
    // leaves everything as it was.
    const Case cases[] = {
        {{4, 0, 0}, {0, 0, 0}, {4, 0, 0}, {1, 1, 1}}, {{4, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{4, 0, 0}, {1, 1, 1}, {4, 0, 0}, {1, 1, 1}}, {{2, 3, 1}, {0, 0, 0}, {3, 3, 3}, {0, 0, 0}},
        {{2, 3, 1}, {0, 1, 0}, {2, 3, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.three) + " " + ::testing::PrintToString(c.five));
        // The vector has its full size from the start, so the addresses collected for the call
        // stay valid.
        std::vector<game::BattleUnitStatus> statuses(3);
        std::vector<game::BattleUnitStatus*> pointers;
        for (std::size_t index = 0; index < 3; ++index) {
            statuses[index].SetScriptValue(3, c.three[index]);
            statuses[index].SetScriptValue(5, c.five[index]);
            pointers.push_back(&statuses[index]);
        }
        BattleScriptCommands::ApplyGuardGroupRules(pointers);
        for (std::size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(statuses[index].GetScriptValue(3), c.wantThree[index]) << index;
            EXPECT_EQ(statuses[index].GetScriptValue(5), c.wantFive[index]) << index;
        }
    }
    BattleScriptCommands::ApplyGuardGroupRules({});  // no foe: no group, no error
    EXPECT_EQ(BattleScriptCommands::RunGuardAndStunSequence(context), 0) << "an empty roster";
}

}  // namespace story_commands_test

namespace story_commands_test {

// A battle without an event of its own (formation 1), the Thornling on slot 1 with its slot script and foe
// 289 on slot 2, an event manager holding the command table, and the message window the stun's messages
// show in.
class GuardAndStunEventTest : public StoryBattleCommandsTest {
protected:
    void SetUp() override {
        StoryBattleCommandsTest::SetUp();
        for (int id : {696, 413})
            PutRecord<game::AbilityRecord>({{0, id}, {4, 1}});
        PutRecord<game::EnemyRecord>({{0, 289}});
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::MessageTable>();
        events = managers->AddComponent<game::EventManager>();
        game::BattleScriptCommands::Register();
        events->SetCommandTable();

        eng::GameObject* root = eng::GameObject::CreateUI("UiRoots");
        // The root is inactive while the window is added and given its two layers, so it is
        // switched on with both parents already set. Only after that is it initialised.
        root->SetActive(false);
        eng::GameObject* layerA = eng::GameObject::CreateUI("LayerA");
        eng::GameObject* layerB = eng::GameObject::CreateUI("LayerB");
        layerA->transform()->SetParent(root->transform(), false);
        layerB->transform()->SetParent(root->transform(), false);
        auto* window = root->AddComponent<game::MessageWindow>();
        window->layerAParent = layerA->transform();
        window->layerBParent = layerB->transform();
        root->SetActive(true);
        window->Initialize();

        // The spawner is a member of the fixture because the battle is given its address. The
        // roster is emptied after the encounter has started and filled with the sample party, and
        // foes have to be added later still, or the clear would drop them.
        spawner.Setup(1, 0);
        Battle().StartEncounter(&spawner, false);
        Battle().GetRoster().Clear();
        for (const auto& member : party) {
            Battle().GetRoster().AddPartyUnit(member.get());
            GiveMotion(*member, 0, true);
        }
    }

    game::EventManager* events = nullptr;
    game::BattleObjectSpawner spawner;
};

TEST_F(GuardAndStunEventTest, TheBattleEventStunsAndRevivesFoe289WhileTheSlotScriptsRun) {
    SecondFrames();
    game::BattleUnit& thornling = Foe(2, 1);
    game::BattleUnit& stunned = Foe(289, 2);
    GiveMotion(thornling, 0);
    GiveMotion(stunned, 0);
    // The foe begins with condition 5 and 10 HP. The recovery is later recognised by 50 HP, a
    // number that could not be left over from the start.
    Hold(stunned, 5);
    stunned.GetParameters()->SetCurrentHp(10);
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    bridge.StartBattleEvent();
    ASSERT_TRUE(events->GetSlotContext(1).IsLoaded()) << "the Thornling's slot script";

    // The jump to 0 continues at instruction 1, so one pass contains a single wait and the command
    // runs once a frame. Local 1 is named stunStart and local 2 recoveryDue, which is why the
    // stun's start can be read with Local(1).
    const std::string script =
        R"({"Title": "the guard group", "LocalNames": ["unused", "stunStart", "recoveryDue"], "Instructions": [
        {"Label": "", "Command": "WaitOneFrame", "ContextKind": 1},
        {"Label": "every frame", "Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["RunGuardAndStunSequence"]}},
        {"Label": "", "Command": "WaitOneFrame", "ContextKind": 1},
        {"Label": "a jump goes on after its target", "Command": "Goto", "ContextKind": 1, "Operands": {"Ints": [0]}}]})";
    game::NullEventListener listener;
    ASSERT_TRUE(events->StartEvent(script, &listener, false));
    // The event's start empties the slot contexts: the foes' scripts are loaded after it, as the battle does.
    events->LoadSlotScripts();
    ASSERT_TRUE(events->GetSlotContext(1).IsLoaded());
    // The Thornling's value 3 works as a probe. Once the other foe reads 2 as well, the event must
    // have reached the command, since no line of the test calls it directly.
    SetValue(thornling, 3, 2);
    Frames(2);
    EXPECT_EQ(Value(stunned, 3), 2) << "the group rules ran from the event";
    EXPECT_FALSE(game::BattleUtility::HasCondition(stunned.GetParameters()->Conditions(), 625));

    // The battle core raised the counter to 4: the event's next pass stuns, and its line is logged as every
    // message the window shows is.
    const std::size_t shown = console().Count(eng::LogType::Error, "Message ");
    SetValue(stunned, 2, 4);
    Frames(1);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Message "), shown + 1) << "the stun's line";
    EXPECT_TRUE(game::BattleUtility::HasCondition(stunned.GetParameters()->Conditions(), 625));
    EXPECT_EQ(Value(stunned, 2), 0);
    EXPECT_TRUE(stunned.IsBusy());
    const int start = Local(1);
    EXPECT_NE(start, 0);

    int frames = 0;
    // Value 10 marks the recovery. The loop gives up after 60 frames, twice the time expected, so
    // a recovery that never comes fails the next check and does not hang the test.
    while (Value(stunned, 10) == 0 && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Value(stunned, 10), 1) << "recovered";
    EXPECT_EQ(console().Count(eng::LogType::Error, "Message "), shown + 2) << "the recovery's line";
    // About thirty one-second frames lie between stun and recovery. One frame to either side is
    // accepted, as the stun itself already took up part of a frame's pass.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_FALSE(game::BattleUtility::HasCondition(stunned.GetParameters()->Conditions(), 625));
    EXPECT_EQ(stunned.GetParameters()->GetCurrentHp(), 50);
    EXPECT_FALSE(stunned.IsBusy());
    EXPECT_TRUE(events->IsRunning()) << "the battle event goes on";
    EXPECT_TRUE(events->GetSlotContext(1).IsLoaded()) << "the slot script keeps running";

    // Once recovered, never stunned again.
    SetValue(stunned, 2, 4);
    SetValue(thornling, 3, 2);
    Frames(2);
    EXPECT_EQ(Value(stunned, 3), 2) << "the group rules ran from the event";
    EXPECT_FALSE(game::BattleUtility::HasCondition(stunned.GetParameters()->Conditions(), 625));
    // The event is stopped before the roster is cleared, so no further pass of it looks for foes
    // that have gone.
    events->StopAll();
    Battle().GetRoster().Clear();
}

}  // namespace story_commands_test

namespace story_commands_test {

// Two foes and a party whose members may carry condition 16 with its timed behaviour.
class HoldAndReleaseTest : public StoryBattleCommandsTest {
protected:
    void SetUp() override {
        StoryBattleCommandsTest::SetUp();
        for (int id : {337, 356})
            PutRecord<game::AbilityRecord>({{0, id}, {4, 1}});
        for (int id : {16, 627})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        PutRecord<game::ConditionRecord>({{0, 961}, {1, 961}, {19, 1}});
        // Condition 16's effect loads at once.
        game::ConditionEffectSeams::Current().load = [](game::BattleUnit&, std::int32_t effectId,
                                                        std::int32_t /*variation*/) {
            return std::make_shared<game::ConditionEffectLoad>(effectId);
        };
        // Two foes with the same id stand on slots 1 and 2, and both start free, with 0 in value
        // 3. Either of them can take hold of a member.
        first = &Foe(56);
        second = &Foe(56);
    }

    // The member holds condition 16, whose behaviour has counted the seconds.
    void Grip(game::BattleUnit& member, int seconds) {
        // The record is held as well as the behaviour because the command wants both: later a
        // member whose condition list is cleared no longer counts as ready, although its behaviour
        // remains.
        Hold(member, 16);
        auto behaviour = std::make_shared<game::ConditionBehaviour16>();
        behaviour->Init(&member, data->Get<game::ConditionRecord>(16));
        SecondFrames();
        // The behaviour is updated by hand, once per one-second frame, before it is given to the
        // member. With 3 seconds the tests treat a member as ready, with 1 second not.
        for (int elapsed = 0; elapsed < seconds; ++elapsed) {
            Frames(1);
            behaviour->OnUpdate();
        }
        member.ConditionBehaviours().push_back(behaviour);
    }
    static int IdOf(const game::BattleUnit& member) { return member.GetCharacter()->GetId(); }
    // The sum does not depend on which foe seized whom. A free foe adds 0, so with one member held
    // the sum is that member's id, and with two it is the sum of both.
    int HeldIds() const { return Value(*first, 3) + Value(*second, 3); }

    game::BattleUnit* first = nullptr;
    game::BattleUnit* second = nullptr;
};

TEST_F(HoldAndReleaseTest, OneReadyMemberIsSeizedPerCallAndNeverTwice) {
    ASSERT_GE(party.size(), 3u);
    Grip(*party[0], 1);  // not ready: 1 s
    Grip(*party[1], 3);
    Grip(*party[2], 3);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(HeldIds(), IdOf(*party[1])) << "only the first ready member, in roster order";
    // The test leaves open which foe does the seizing, so it looks for the one with a non-zero
    // value 3 and checks the action and value 7 on that one.
    game::BattleUnit* holder = Value(*first, 3) != 0 ? first : second;
    EXPECT_EQ(Value(*holder, 7), 1);
    EXPECT_EQ(Queue(), (std::vector<Queued>{{337, holder, party[1].get()}}));

    // The next call: member 1 is still the first ready one and is held already, so nobody is seized.
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(HeldIds(), IdOf(*party[1]));
    EXPECT_EQ(Queue().size(), 1u);

    // Member 1 let go of condition 16: member 2 goes to the other, free foe.
    party[1]->GetParameters()->Conditions().clear();
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(HeldIds(), IdOf(*party[1]) + IdOf(*party[2]));
}

TEST_F(HoldAndReleaseTest, NoFreeFoeMeansNoSeizure) {
    Grip(*party[0], 3);
    // The two foes are ruled out for different reasons: one is disabled, and the other already has
    // a non-zero id in value 3. The ready member must then be left alone.
    Hold(*first, 961);
    SetValue(*second, 3, 4711);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(Value(*first, 3), 0) << "out of action";
    EXPECT_EQ(Value(*second, 3), 4711) << "holding someone";
    EXPECT_TRUE(Queue().empty() || Queue().front().command != 337);
}

TEST_F(HoldAndReleaseTest, AHolderReleasesOnceWhenDownAndEveryThirtySeconds) {
    SecondFrames();
    // A hold time of 0 in value 4 means that no period runs. Moving the clock on first gives the
    // start a number that can be told apart from it.
    Frames(1);
    SetValue(*first, 3, 4711);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    const int started = Value(*first, 4);
    EXPECT_NE(started, 0) << "the hold timer starts";
    // The command runs every second up to a difference of 29, so an early release would be caught
    // on the way. At 30 it releases and sets value 4 to 0, and the next call begins a new period
    // with the current second.
    while (BattleScriptCommands::WholeSecondsNow() - started < 29) {
        Frames(1);
        BattleScriptCommands::RunHoldAndReleaseSequence(context);
    }
    EXPECT_TRUE(Queue().empty()) << "29 s";
    Frames(1);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(Queue(), (std::vector<Queued>{{356, first, first}})) << "30 s";
    EXPECT_EQ(Value(*first, 4), 0);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(Value(*first, 4), BattleScriptCommands::WholeSecondsNow()) << "a new period";

    // Down: 356 of kind 6 once.
    Battle().GetActionQueue().Reset();
    // The queue was emptied just before, so one action after two calls shows that the release of a
    // fallen holder is not repeated. Value 2 records that it was done.
    first->GetParameters()->SetCurrentHp(0);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    ASSERT_EQ(Battle().GetActionQueue().GetPriorityQueue().size(), 1u);
    EXPECT_EQ(Battle().GetActionQueue().GetPriorityQueue().front()->kind, 6);
    EXPECT_EQ(Value(*first, 2), 1);
}

TEST_F(HoldAndReleaseTest, TheFoesActOnlyWhileEveryMemberHasBehaviour627) {
    // The second foe holds someone and the first does not. As long as all members have behaviour
    // 627 both read 1 in value 7; when one member loses it, only the holder keeps the 1.
    SetValue(*second, 3, 4711);
    for (const auto& member : party)
        GiveBehaviour(*member, 627);
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(Value(*first, 7), 1);
    EXPECT_EQ(Value(*second, 7), 1);
    party.front()->ConditionBehaviours().clear();
    BattleScriptCommands::RunHoldAndReleaseSequence(context);
    EXPECT_EQ(Value(*first, 7), 0);
    EXPECT_EQ(Value(*second, 7), 1) << "a holder keeps acting";
}

}  // namespace story_commands_test

namespace story_commands_test {

TEST_F(StoryBattleCommandsTest, ThePartyProbesAnswerInTheLocals) {
    PutRecord<game::ConditionRecord>({{0, 3}, {1, 3}});
    PutRecord<game::ConditionRecord>({{0, 961}, {1, 961}, {19, 1}});
    for (int id : {665, 666})
        PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
    ASSERT_GE(party.size(), 2u);
    // One member under condition 3, the rest out of action: all out.
    Hold(*party.front(), 3);
    for (std::size_t index = 1; index < party.size(); ++index)
        Hold(*party[index], 961);
    BattleScriptCommands::CheckPartyAllOut(context);
    EXPECT_EQ(Local(0), -1);
    SetLocal(0, 0);
    party.back()->GetParameters()->Conditions().clear();
    BattleScriptCommands::CheckPartyAllOut(context);
    EXPECT_EQ(Local(0), 0) << "one member is able";

    BattleScriptCommands::CheckPartyCondition3(context);
    EXPECT_EQ(Local(1), 0) << "condition 3 held, but no behaviour of it";
    // For this probe the held record is not enough: the first member has held condition 3 since
    // the start and local 1 stayed 0. The behaviour on another member brings the 1.
    GiveBehaviour(*party.back(), 3);
    BattleScriptCommands::CheckPartyCondition3(context);
    EXPECT_EQ(Local(1), 1);

    // The walk overwrites its answer with every member. The first member's 666 is therefore lost
    // when the last has neither behaviour, and only 665 on the last member gives 1.
    GiveBehaviour(*party.front(), 666);
    BattleScriptCommands::CheckPartyCondition665Or666(context);
    EXPECT_EQ(Local(2), 0) << "the final member's answer stays";
    GiveBehaviour(*party.back(), 665);
    BattleScriptCommands::CheckPartyCondition665Or666(context);
    EXPECT_EQ(Local(2), 1);
}

TEST_F(StoryBattleCommandsTest, EnemyHpIsStoredOnceAndRestoredToEveryFoe) {
    game::BattleUnit& first = Foe(56);
    game::BattleUnit& last = Foe(56);
    // Two different HP values show which one is kept. There is a single stored number, and the
    // last foe's 30 replaces the 40 before it.
    first.GetParameters()->SetCurrentHp(40);
    last.GetParameters()->SetCurrentHp(30);
    BattleScriptCommands::StoreEnemyHp(context);
    first.GetParameters()->SetCurrentHp(5);
    last.GetParameters()->SetCurrentHp(6);
    BattleScriptCommands::RestoreEnemyHp(context);
    EXPECT_EQ(first.GetParameters()->GetCurrentHp(), 30) << "the final foe's HP for all";
    EXPECT_EQ(last.GetParameters()->GetCurrentHp(), 30);

    last.GetParameters()->SetCurrentHp(0);
    BattleScriptCommands::StoreEnemyHp(context);
    first.GetParameters()->SetCurrentHp(12);
    BattleScriptCommands::RestoreEnemyHp(context);
    EXPECT_EQ(first.GetParameters()->GetCurrentHp(), 12) << "a stored 0 restores nothing";
}

TEST_F(StoryBattleCommandsTest, TheItemHistoryScanFindsAPartyItemWithTheFlagAndKeepsItsStart) {
    // Items of kind 1 (int 2 of the content record), the flag in int 7 of the item's own record.
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 5}, {2, 1}});
    const auto flagged = master_test::MakeRecord<game::ItemRecord>({{0, 5}, {7, 1}});
    const auto plain = master_test::MakeRecord<game::ItemRecord>({{0, 6}});
    // Each call adds one history entry with one used item. The item only points to its records, so
    // the three records are declared in the test itself and outlive every scan made here.
    const auto used = [&](game::BattleUnit* actor, const game::ItemRecord* record) {
        auto action = std::make_shared<game::BattleAction>();
        action->actor = actor;
        action->usedItems->push_back(std::make_shared<game::OwnedItem>(content.get(), record, 1));
        game::ActionHistory::Add(action);
    };
    // The history is shared by the whole process and is emptied first, because local 2 is compared
    // with the number of entries in it.
    game::ActionHistory::Clear();
    game::BattleUnit& foe = Foe(56);
    // Two entries that must not count: a party member's item without the flag and a foe's item
    // with it. Local 2 then becomes 2, the number of entries, and later scans begin there.
    used(party.front().get(), plain.get());
    used(&foe, flagged.get());
    BattleScriptCommands::ScanActionHistoryForItemFlag(context);
    EXPECT_EQ(Local(1), 0) << "a foe's item does not count";
    EXPECT_EQ(Local(2), 2);

    // The new entry has index 2, exactly where the scan begins. As a find doesn't move the start
    // to 3, the second call finds the same entry again.
    used(party.front().get(), flagged.get());
    BattleScriptCommands::ScanActionHistoryForItemFlag(context);
    BattleScriptCommands::ScanActionHistoryForItemFlag(context);
    EXPECT_EQ(Local(1), 1);
    EXPECT_EQ(Local(2), 2) << "the start is kept";

    // The battle core cleared the history: nothing is found until it grows past local 2.
    game::ActionHistory::Clear();
    SetLocal(1, 0);
    // The history now holds one entry while the scan still begins at 2, so even a flagged item of
    // a party member is not reached.
    used(party.front().get(), flagged.get());
    BattleScriptCommands::ScanActionHistoryForItemFlag(context);
    EXPECT_EQ(Local(1), 0);
    EXPECT_EQ(Local(2), 2);
}

TEST_F(StoryBattleCommandsTest, ClearingTheBattleActionsEmptiesBothLinesOfBothSides) {
    game::BattleUnit& foe = Foe(56);
    // Each side queues one action of kind 1 and one of kind 4. The count of four beforehand makes
    // sure that the clear has something to remove for both sides.
    BattleScriptCommands::QueueScriptedAction(1115, &foe, &foe, 1, 0);
    BattleScriptCommands::QueueScriptedAction(1116, &foe, &foe, 4, 0);
    BattleScriptCommands::QueueScriptedAction(1117, party.front().get(), &foe, 1, 0);
    BattleScriptCommands::QueueScriptedAction(1118, party.front().get(), &foe, 4, 0);
    ASSERT_EQ(Queue().size(), 4u);
    BattleScriptCommands::ClearBattleActions(context);
    EXPECT_TRUE(Battle().GetActionQueue().IsEmpty()) << "both lines, and no current action";

    // Clearing comes first and setting second, so at least one of the two calls has to change the
    // flag, whatever it was before.
    BattleScriptCommands::ClearHoldInputFlag(context);
    EXPECT_FALSE(Battle().IsHoldSkipAllowed());
    BattleScriptCommands::SetHoldInputFlag(context);
    EXPECT_TRUE(Battle().IsHoldSkipAllowed());
}

TEST_F(StoryBattleCommandsTest, ResettingTheFoesGaugesLeavesThePartysAndNeedsTheGaugeSystem) {
    game::BattleUnit& foe = Foe(56);
    game::BattleUnit& member = *party.front();
    EXPECT_EQ(BattleScriptCommands::ResetEnemyGauges(context), 0) << "no gauge system: nothing to reset";

    auto system = std::make_shared<game::BattleTimeSystemA>();
    Battle().SetBattleSystem(system);
    system->Init();
    // Both gauges are filled, with different amounts. The foe's must fall to 0 while the member's
    // 40 proves that the reset did not simply empty the whole system.
    system->SetGauge(foe, 60.0f);
    system->SetGauge(member, 40.0f);
    BattleScriptCommands::ResetEnemyGauges(context);
    EXPECT_EQ(system->GetGauge(foe), 0.0f);
    EXPECT_EQ(system->GetGauge(member), 40.0f);
}

}  // namespace story_commands_test

namespace story_commands_test {

// The hub's answer for the special member's roll.
class RollAllowed final : public game::MemberRollRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool AllowsMemberRoll() const override { return true; }
};

// The sample party in the active formation (places 0 to 3, member 3 in the back row) and in the battle's
// formation entries, an event manager for the pending events, and fixture character records 4, 12, 17, 18.
class PartyDepartureTest : public StoryBattleCommandsTest {
protected:
    void SetUp() override {
        StoryBattleCommandsTest::SetUp();
        for (int id : {3, 5, 608, 614})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        PutRecord<game::EnemyRecord>({{0, 100}});
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        events = managers->AddComponent<game::EventManager>();
        spawner.Setup();
        Battle().StartEncounter(&spawner, false);
        // The facade is a shared instance, so it is reset before the members are entered. Place,
        // party index and battle entry then all have the same number, which lets the tests use one
        // index for the three.
        game::PartyFacade::Instance().Reset();
        for (std::size_t index = 0; index < party.size(); ++index) {
            game::OwnedCharacter& character = *party[index]->GetCharacter();
            character.SetActive(true);
            // Only the member at index 2 stands in row 2. A remembered row of 2 can therefore come
            // from nobody else.
            const int row = index == 2 ? 2 : 1;
            game::PartyFacade::Instance().SetActiveEntry(static_cast<int>(index), character.GetId(), row);
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(character.GetId());
            entry->SetPlacement(row);
            spawner.GetPartySlots().entries.push_back(entry);
        }
    }
    void TearDown() override {
        // The provider and the formation kind outlive the fixture's own objects, so both are put
        // back before the base tears down. A rule left behind would let the roll succeed in a
        // later test that expects no provider.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderB, nullptr);
        Battle().GetFormationKindHolder().SetKind(0);
        StoryBattleCommandsTest::TearDown();
    }

    game::OwnedCharacter& Member(std::size_t index) { return *party[index]->GetCharacter(); }
    // The character number is not the same as the id from GetId, which identifies the owned
    // character in the formation. Renumber changes only this number, so places found by id stay
    // correct.
    int Number(std::size_t index) { return Member(index).GetCharacterId(); }
    // The member takes the character number (its save block's; its record and battle values stay).
    void Renumber(std::size_t index, int number) { Member(index).SaveBlock().CharacterId = number; }
    bool InFormation(std::size_t index) {
        return game::CharacterScriptHelper::FindPlace(Member(index).GetId()).has_value();
    }
    std::vector<game::BattleUnit*> Roster() { return Battle().GetPartyUnits(); }
    // Where the console first names the fragment; npos when it does not.
    std::size_t FirstLine(const std::string& fragment) {
        // Searches the log from its start and gives the position of the first hit, which lets a
        // test compare the order of two messages.
        const auto& entries = console().entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text.find(fragment) != std::string::npos)
                return i;
        return std::string::npos;
    }

    game::EventManager* events = nullptr;
    game::BattleObjectSpawner spawner;
};

TEST_F(PartyDepartureTest, TwoAdjacentLearningMembersDepartInOneCallInRosterOrder) {
    Foe(100);
    // The two members stand next to each other on purpose: taking the first out of the roster
    // moves the second into its place, and a walk that simply stepped on would miss it.
    GiveBehaviour(*party[1], 614);
    GiveBehaviour(*party[2], 614);
    BattleScriptCommands::QueueScriptedAction(1115, party[2].get(), party[2].get(), 1, 0);
    // Remembered earlier by the special member's roll: the first to depart learns from it.
    BattleScriptCommands::SetEnemyIdListOverride({551});
    events->SetPendingEvent("an earlier event");
    // Row 1 is remembered beforehand and the member fights in row 2, so the check for 2 shows that
    // the departure wrote the row anew.
    game::EventCommands::SetRememberedRow(Number(2), 1);

    EXPECT_EQ(BattleScriptCommands::DepartLearningMembers(context), 0);
    EXPECT_EQ(Roster(), (std::vector<game::BattleUnit*>{party[0].get(), party[3].get()}));
    EXPECT_TRUE(Queue().empty()) << "a departed member's actions go";
    for (std::size_t index : {1u, 2u}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(Member(index).IsActive());
        EXPECT_FALSE(InFormation(index));
        EXPECT_EQ(spawner.GetPartySlots().entries[index]->GetCharacterId(), 0) << "its battle place is free";
    }
    EXPECT_TRUE(InFormation(0));
    EXPECT_EQ(game::EventCommands::GetRememberedRow(Number(2)), 2) << "its battle row is remembered";
    EXPECT_EQ(Local(0), -1);
    EXPECT_EQ(events->GetPendingEvent(), BattleScriptCommands::kDepartureEvent);
    // The first learns the remembered foe 551's entry, which is then dropped; the second the foe 100's.
    const std::size_t first = FirstLine("id 960");
    const std::size_t second = FirstLine("id 899");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_FALSE(game::EventCommands::State().EnemyIdListOverride.has_value());
}

TEST_F(PartyDepartureTest, AMemberWithoutABattleFormationEntryStopsTheCommandAndTheEarlierDepartureStays) {
    GiveBehaviour(*party[0], 614);
    GiveBehaviour(*party[2], 614);
    // The third member loses its battle entry, so the walk succeeds for the first and fails at the
    // third. The third is still in the roster afterwards: its entry is looked up before the unit
    // is removed.
    spawner.GetPartySlots().entries.erase(spawner.GetPartySlots().entries.begin() + 2);
    try {
        BattleScriptCommands::DepartLearningMembers(context);
        ADD_FAILURE() << "no error";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("member " + std::to_string(Number(2))), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Roster(), (std::vector<game::BattleUnit*>{party[1].get(), party[2].get(), party[3].get()}));
    EXPECT_FALSE(Member(0).IsActive());
    EXPECT_TRUE(events->GetPendingEvent().empty()) << "the command stopped before its event";
}

TEST_F(PartyDepartureTest, TheNextCondition3MemberLeavesTheFormationOnePerCallSkippingLocal2) {
    GiveBehaviour(*party[0], 3);
    GiveBehaviour(*party[2], 3);
    // The removed member keeps its unit and its behaviour 3, so the next call meets it again.
    // Local 2 holds its number and makes the walk pass on to the third member; local 1 counts the
    // removals.
    BattleScriptCommands::RemoveNextCondition3Member(context);
    EXPECT_FALSE(InFormation(0));
    EXPECT_TRUE(InFormation(2));
    EXPECT_EQ(Local(1), 1);
    EXPECT_EQ(Local(2), Number(0));

    BattleScriptCommands::RemoveNextCondition3Member(context);
    EXPECT_FALSE(InFormation(2)) << "local 2's member is skipped";
    EXPECT_EQ(Local(1), 2);
    EXPECT_EQ(Local(2), Number(2));
    EXPECT_TRUE(InFormation(1));
    EXPECT_TRUE(InFormation(3));
    EXPECT_EQ(Roster().size(), party.size()) << "the battle keeps its units";

    SetLocal(2, 0);
    party[0]->ConditionBehaviours().clear();
    party[2]->ConditionBehaviours().clear();
    BattleScriptCommands::RemoveNextCondition3Member(context);
    EXPECT_EQ(Local(1), 2) << "nobody under 3: nothing";
}

TEST_F(PartyDepartureTest, TheSpecialMembersRollNeedsTheMemberTheRuleAndAFreePlace) {
    Foe(100);
    Foe(56);
    game::ServiceHub& hub = game::ServiceHub::Instance();
    // Looks for a seed whose first draw out of 100 lies below the chance, and keeps that seed. It
    // mirrors the draw the command makes, so it holds only while that draw is the command's first
    // use of the generator.
    const auto seedForSuccess = [] {
        for (int seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if (game::RandomUtil::Range(100) < BattleScriptCommands::kMemberTwelveChance)
                return seed;
        }
    }();
    // Restores everything a roll reads or changes: local 2, the script flag, the remembered list
    // and the seed. Since the draw is bound to succeed, an answer of 0 must come from one of the
    // conditions and not from chance.
    const auto roll = [this, seedForSuccess] {
        SetLocal(2, 0);
        Battle().GetScriptBridge().SetScriptFlag(true);
        BattleScriptCommands::SetEnemyIdListOverride({551});
        eng::Random::InitState(seedForSuccess);
        EXPECT_EQ(BattleScriptCommands::RollMemberTwelveAppearance(context), 0);
        return Local(2);
    };

    EXPECT_EQ(roll(), 0) << "character 12 not owned";
    EXPECT_FALSE(game::EventCommands::State().EnemyIdListOverride.has_value())
        << "the stored list is dropped";
    Renumber(2, 12);
    EXPECT_EQ(roll(), 0) << "no rule provider";
    hub.SetProvider(game::HubSlot::SceneProviderB, std::make_shared<RollAllowed>());
    EXPECT_EQ(roll(), 1) << "12 stands in the active formation";
    EXPECT_EQ(roll(), 1) << "every call";
    EXPECT_TRUE(Battle().GetScriptBridge().GetScriptFlag());

    // From here character 12 is owned, inactive and without a place, and one place is free. Each
    // of the next steps breaks one condition and then mends it, so every 0 has a single cause.
    game::PartyFacade::Instance().ClearActiveEntry(2);
    Member(2).SetActive(false);
    for (int kind : {2, 4, 5}) {
        Battle().GetFormationKindHolder().SetKind(kind);
        EXPECT_EQ(roll(), 0) << "no roll in formation kind " << kind;
    }
    Battle().GetFormationKindHolder().SetKind(1);
    Member(2).SetActive(true);
    EXPECT_EQ(roll(), 0) << "12 already joined";
    Member(2).SetActive(false);
    // An unknown id fills the gap, which is enough to make the party full. The place is cleared
    // again for the successful roll.
    game::PartyFacade::Instance().SetActiveEntry(2, 9999, 1);
    EXPECT_EQ(roll(), 0) << "no free place in the party";
    game::PartyFacade::Instance().ClearActiveEntry(2);

    // Success gives 2, clears the script flag and replaces the stored 551 by the ids of the foes
    // present, in roster order.
    EXPECT_EQ(roll(), 2);
    EXPECT_FALSE(Battle().GetScriptBridge().GetScriptFlag());
    EXPECT_EQ(BattleScriptCommands::GetEnemyIdListOverride(), (std::vector<std::int32_t>{100, 56}))
        << "the foes are remembered for the learning";
}

TEST_F(PartyDepartureTest, TheSpecialMembersRollSucceedsSeventyTimesInAHundredOnTheSeededGenerator) {
    Renumber(2, 12);
    game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderB, std::make_shared<RollAllowed>());
    game::PartyFacade::Instance().ClearActiveEntry(2);
    Member(2).SetActive(false);
    Battle().GetFormationKindHolder().SetKind(1);
    std::set<int> outcomes;
    for (int seed = 1; seed <= 40; ++seed) {
        eng::Random::InitState(seed);
        const bool expected = game::RandomUtil::Range(100) < 70;
        // The generator is seeded again because working out the expected result used up the first
        // draw. The command then meets the same number: 69 still succeeds, 70 does not.
        eng::Random::InitState(seed);
        SetLocal(2, 0);
        BattleScriptCommands::RollMemberTwelveAppearance(context);
        EXPECT_EQ(Local(2), expected ? 2 : 0) << "seed " << seed;
        outcomes.insert(Local(2));
    }
    // If all forty seeds gave the same outcome, the loop could pass without having tested the
    // limit at all.
    EXPECT_EQ(outcomes, (std::set<int>{0, 2})) << "both outcomes show over the seeds";
}

TEST_F(PartyDepartureTest, TheDismissalsTakeTheirNumbersOutOfTheParty) {
    Renumber(0, 17);
    Renumber(1, 18);
    // Only 17 is given a behaviour at first. 18 has the right number but no reason to leave, which
    // shows that the number alone is not enough; with 608 it goes on the next call.
    GiveBehaviour(*party[0], 5);
    BattleScriptCommands::DismissMembers17And18(context);
    EXPECT_FALSE(Member(0).IsActive());
    EXPECT_FALSE(InFormation(0));
    EXPECT_TRUE(Member(1).IsActive()) << "18 without behaviour 5 or 608 stays";
    GiveBehaviour(*party[1], 608);
    BattleScriptCommands::DismissMembers17And18(context);
    EXPECT_FALSE(InFormation(1));
    EXPECT_TRUE(events->GetPendingEvent().empty());

    // The first dismissals left the pending event empty. This one has to replace an event that is
    // already waiting, so an earlier text is put there.
    events->SetPendingEvent("an earlier event");
    ASSERT_EQ(Number(3), 4);
    BattleScriptCommands::DismissMember04(context);
    EXPECT_FALSE(Member(3).IsActive());
    EXPECT_FALSE(InFormation(3));
    EXPECT_TRUE(InFormation(2));
    EXPECT_EQ(events->GetPendingEvent(), BattleScriptCommands::kDismissalEvent);
}

// The battle keeps a dismissed member's unit, knocked out, and its event asks again every frame: a member
// sent home is not sent home again, which would take the copies of its equipment the party keeps in the
// item list, one a frame.
TEST_F(PartyDepartureTest, ADismissedMemberIsNotDismissedAgain) {
    Renumber(0, 18);
    GiveBehaviour(*party[0], 5);
    BattleScriptCommands::DismissMembers17And18(context);
    ASSERT_FALSE(Member(0).IsActive());
    ASSERT_FALSE(InFormation(0));
    // The counts are taken after the real dismissal, so only messages from the three repeated
    // calls can change them. A second attempt to leave would show up as a warning here.
    const std::size_t warnings = console().Count(eng::LogType::Warning, "");
    const std::size_t errors = console().Count(eng::LogType::Error, "");
    for (int frame = 0; frame < 3; ++frame)
        BattleScriptCommands::DismissMembers17And18(context);
    EXPECT_EQ(console().Count(eng::LogType::Warning, ""), warnings) << "no second leave from no place";
    EXPECT_EQ(console().Count(eng::LogType::Error, ""), errors);
    EXPECT_FALSE(Member(0).IsActive());
}

}  // namespace story_commands_test

namespace story_commands_test {

// The pair of foes 360 on slots 1 and 3, each with a view and a body sprite.
class EnemyPairTest : public StoryBattleCommandsTest {
protected:
    void SetUp() override {
        StoryBattleCommandsTest::SetUp();
        for (int id : {360, 258, 310})
            PutRecord<game::EnemyRecord>({{0, id}});
        for (int id : {68, 659})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        // The loop runs over the addresses of the two fixture pointers, so it can fill them and at
        // the same time tell by address which slot to give: 1 for the first, 3 for the second.
        for (game::BattleUnit** unit : {&first, &second}) {
            *unit = &Foe(360, unit == &first ? 1 : 3);
            game::BattleUnitView& view = GiveView(**unit);
            view.body = eng::GameObject::Create("Body")->AddComponent<game::BattleSpriteRenderer>();
        }
    }
    eng::Transform& TransformOf(const game::BattleUnit& unit) {
        return *ViewOf(unit).gameObject()->transform();
    }

    game::BattleUnit* first = nullptr;
    game::BattleUnit* second = nullptr;
};

TEST_F(EnemyPairTest, ThePairComesBackTogetherAtItsSavedPlacesASecondAfterBothFell) {
    SecondFrames();
    Frames(1);
    // The fractions show how positions are saved: they are cut towards zero, so -4.2 becomes -4
    // and 8.9 becomes 8. Locals 4 and 5 take the first foe's x and y, locals 6 and 7 the second's.
    TransformOf(*first).set_localPosition({10.7f, -4.2f, 3.0f});
    TransformOf(*second).set_localPosition({-20.0f, 8.9f, 5.0f});
    BattleScriptCommands::SaveEnemyPairPositions(context);
    EXPECT_EQ((std::vector<int>{Local(4), Local(5), Local(6), Local(7)}), (std::vector<int>{10, -4, -20, 8}));

    // One down, the other neither 5 nor 659: local 2 back to 0 within the call, nothing signalled.
    GiveBehaviour(*first, 5);
    BattleScriptCommands::RunEnemyPairRecovery(context);
    EXPECT_EQ(Local(2), 0);
    EXPECT_EQ(Local(3), 0);
    EXPECT_EQ(Battle().GetScriptBridge().GetSlotSignal(1), 0);

    // Both down (5 and 659): the first call notes the second and signals both slots.
    GiveBehaviour(*second, 659);
    // Each foe holds a record that the recovery must remove, 5 on one and 68 on the other. Their
    // behaviours, 5 and 659, are what make the pair count as down.
    Hold(*first, 5);
    Hold(*second, 68);
    // The first foe is moved, shrunk and hidden so that each part of the recovery has something to
    // undo.
    TransformOf(*first).set_localPosition({0.0f, 0.0f, 3.0f});
    TransformOf(*first).set_localScale({0.5f, 0.5f, 1.0f});
    ViewOf(*first).body->gameObject()->SetActive(false);
    BattleScriptCommands::RunEnemyPairRecovery(context);
    EXPECT_EQ(Local(2), 1);
    EXPECT_EQ(Local(3), BattleScriptCommands::WholeSecondsNow());
    EXPECT_EQ(Battle().GetScriptBridge().GetSlotSignal(1), 5);
    EXPECT_EQ(Battle().GetScriptBridge().GetSlotSignal(3), 5);
    EXPECT_EQ(Copies(*first, 5), 1) << "not before a whole second";

    Frames(1);
    BattleScriptCommands::RunEnemyPairRecovery(context);
    EXPECT_EQ(Local(2), 0);
    // The place comes back from the whole numbers in the locals, so x is 10 and not 10.7. Depth
    // was never saved and stays at the foe's own 3.
    EXPECT_EQ(TransformOf(*first).localPosition(), (eng::Vector3{10.0f, -4.0f, 3.0f}));
    EXPECT_EQ(TransformOf(*first).localScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(TransformOf(*second).localPosition(), (eng::Vector3{-20.0f, 8.0f, 5.0f}));
    EXPECT_TRUE(ViewOf(*first).body->gameObject()->activeSelf());
    EXPECT_EQ(Copies(*first, 5), 0);
    EXPECT_EQ(Copies(*second, 68), 0);
}

TEST_F(EnemyPairTest, TheGuardiansTimerAndStateFollowTheirConditions) {
    game::BattleUnit& keeper = Foe(258);
    game::BattleUnit& guardian = Foe(310);
    // Two sources give different answers here: value 1 at 2 leads to 1, behaviour 625 leads to 2.
    // With both present, the value's answer has to be the one that remains.
    SetValue(guardian, 1, 2);
    GiveBehaviour(guardian, 625);
    BattleScriptCommands::ReadGuardianState(context);
    EXPECT_EQ(Local(2), 1) << "the value test overrides behaviour 625's 2";

    SecondFrames();
    SetLocal(2, 0);
    BattleScriptCommands::RunTimedGuardRelease(context);
    EXPECT_EQ(Local(3), 1) << "the timer starts";
    GiveBehaviour(*party.front(), 506);
    // Thirty halted frames exceed the 20 the release needs. The timer slot still at 0 shows that
    // no time was gathered meanwhile, so the count below starts from nothing.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        BattleScriptCommands::RunTimedGuardRelease(context);
    }
    EXPECT_EQ(Value(guardian, 1), 2) << "a member with behaviour 506 halts the timer";
    EXPECT_EQ(game::EventCommands::State().TimerSlots[0], 0.0f);

    party.front()->ConditionBehaviours().clear();
    int frames = 0;
    // After 20 running frames the guardian's value 1 drops to 0, local 2 becomes 3 and local 3
    // goes back to 0. The bound of 60 ends the loop if the release never comes.
    while (Local(2) != 3 && frames < 60) {
        Frames(1);
        BattleScriptCommands::RunTimedGuardRelease(context);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(Value(guardian, 1), 0);
    EXPECT_EQ(Local(3), 0);
    (void)keeper;
}

TEST_F(EnemyPairTest, Condition602MovesBetweenTheGuardiansByTheirExcludedConditions) {
    // Condition 700 is one of those that do not disable beside 602 (id set 11 of the rule data).
    PutRecord<game::Table79Record>({{0, 9901}, {1, 11}, {2, 700}});
    PutRecord<game::ConditionRecord>({{0, 700}, {1, 700}});
    game::BattleUnit& guardian = Foe(310, 5);
    // The guardian holds 700, which belongs to the id set, and no 602. The call still fails at
    // first, because the keeper is needed as well and is not there yet.
    Hold(guardian, 700);
    try {
        BattleScriptCommands::SyncGuardCondition602(context);
        FAIL() << "no exception";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("258"), std::string::npos);
    }

    game::BattleUnit& keeper = Foe(258, 4);
    Hold(keeper, 602);
    BattleScriptCommands::SyncGuardCondition602(context);
    EXPECT_EQ(Copies(keeper, 602), 0) << "the guardian without 602 takes the keeper's away";

    // The roles are turned round: now the guardian holds 602 and the keeper the excluded 700, so
    // the guardian loses it. Its behaviour 625 brings the extra signal on slot 5.
    guardian.GetParameters()->Conditions().clear();
    Hold(guardian, 602);
    GiveBehaviour(guardian, 625);
    Hold(keeper, 700);
    BattleScriptCommands::SyncGuardCondition602(context);
    EXPECT_EQ(Copies(guardian, 602), 0);
    EXPECT_EQ(Battle().GetScriptBridge().GetSlotSignal(5), 5) << "the guardian under 625 is signalled";
}

}  // namespace story_commands_test
