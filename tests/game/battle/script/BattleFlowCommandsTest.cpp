// The battle hooks, the battle flow and story checks, the camera shake and the music cue of the story
// battles' commands, on the sample party against small fixture rosters.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/battle/effects/WaveStripMesh.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/core/ScreenEffect.h"
#include "game/data/hooks/MemberRollRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/SoundRecord.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/ScreenAndSoundStage.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace battle_flow_test {

using game::BattleScriptCommands;
using master_test::PutRecord;

// The field knows a script for each of the given event names (one that waits a frame).
class NamedScripts final : public game::IEventScriptProvider {
public:
    // The set is searched by exact name, so an empty set refuses any event, which is how a failing
    // start is provoked below.
    explicit NamedScripts(std::set<std::string> names) : names_(std::move(names)) {}
    // A known name yields a one-instruction script titled with that name, and an unknown one
    // yields nullopt. The name is pasted into the JSON as it is, so it must hold no quote or
    // backslash.
    std::optional<std::string> GetScriptText(const std::string& eventName) override {
        if (names_.count(eventName) == 0)
            return std::nullopt;
        return R"({"Title": ")" + eventName +
               R"(", "LocalNames": [], "Instructions": [{"Label": "", "Command": "WaitOneFrame", "ContextKind": 1}]})";
    }
    bool IsPrefixFlagSet() const override { return false; }

private:
    std::set<std::string> names_;
};

// The hub's rule for member 4's chance.
class ChanceSkipped final : public game::MemberRollRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Returning true switches the roll off even when its other conditions hold; the test puts this
    // rule into the hub slot and takes it out again.
    bool SkipsMemberChance() const override { return true; }
};

// The sample party (in the active formation and the battle's formation entries) against the foes a test
// adds, an event manager, and eight script locals.
class BattleFlowCommandsTest : public time_test::TimeSystemTest {
protected:
    // The base fixture goes first, because the party, the record data and the battle used here
    // come from it. The records follow before a test looks them up by id.
    void SetUp() override {
        TimeSystemTest::SetUp();
        for (int id : {5, 76})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        PutRecord<game::EnemyRecord>({{0, 100}});
        // The roster is emptied and refilled from the party, so the foes in it are those a test
        // adds through Foe. It is given plain pointers; the units stay owned by the fixture.
        Battle().GetRoster().Clear();
        for (const auto& member : party)
            Battle().GetRoster().AddPartyUnit(member.get());
        // Eight names give the valid local indices 0 to 7. The tests use locals 1 to 5 as the
        // commands' flags and stores.
        game::ScriptVariables::Instance().LoadLocals({"l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7"},
                                                     nullptr);
        managers = eng::GameObject::Create("Managers");
        events = managers->AddComponent<game::EventManager>();
        // The spawner is set up before the encounter gets its address. Its formation record is
        // read again by the countdown test.
        spawner.Setup(1, 0);
        Battle().StartEncounter(&spawner, false);
        // The facade is a process-wide singleton, so formation entries of an earlier test are
        // dropped before this party's are written.
        game::PartyFacade::Instance().Reset();
        // Member n is entered twice under the same instance id: at place n of the active formation
        // and as the n-th party slot of the spawner. The commands under test look at the party
        // through both kinds of state.
        for (std::size_t index = 0; index < party.size(); ++index) {
            game::OwnedCharacter& character = Member(index);
            character.SetActive(true);
            game::PartyFacade::Instance().SetActiveEntry(static_cast<int>(index), character.GetId(), 1);
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(character.GetId());
            spawner.GetPartySlots().entries.push_back(entry);
        }
    }
    // The hub's rule and the formation kind are set by single tests and are put back here, also
    // when such a test stopped early at a failed assertion. Otherwise the next test would start
    // with the chance skipped or with another kind.
    void TearDown() override {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderB, nullptr);
        Battle().GetFormationKindHolder().SetKind(0);
        TimeSystemTest::TearDown();
    }

    // Builds a foe with 50 of 50 HP in the given slot and enters it in the roster. The roster gets
    // a plain pointer while addedFoes owns the unit; the returned reference survives later calls,
    // since growing the vector moves the owning pointers and not the units.
    game::BattleUnit& Foe(int slot) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 50);
        status->SetCurrentHp(50);
        auto unit =
            std::make_unique<game::EnemyBattleUnit>(data->Get<game::EnemyRecord>(100), std::move(status));
        unit->SetSlotIndex(slot);
        Battle().GetRoster().AddEnemyUnit(unit.get());
        addedFoes.push_back(std::move(unit));
        return *addedFoes.back();
    }
    // Attaches the behaviour alone and leaves the unit's condition list as it is. Tests that need
    // the condition itself push the record into Conditions() instead, so the two must not be
    // swapped.
    void GiveBehaviour(game::BattleUnit& unit, int conditionId) {
        auto behaviour = std::make_shared<game::IdBehaviourBase>();
        behaviour->Init(&unit, data->Get<game::ConditionRecord>(conditionId));
        unit.ConditionBehaviours().push_back(behaviour);
    }

    // The camera manager with its cameras.
    static game::CameraManager& AddCameras() {
        // The list is filled by index from 0 to 26, because the manager's accessors hand out
        // cameras from it. Call this once per test: a second call would make a second manager.
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        return *cameras;
    }
    game::OwnedCharacter& Member(std::size_t index) { return *party[index]->GetCharacter(); }
    // Overwrites the character number in the save block only. The unit, its place in the party and
    // its instance id stay, so a test can make any sample member pass for number 2, 5, 9 or 33.
    void Renumber(std::size_t index, int number) { Member(index).SaveBlock().CharacterId = number; }
    static int Local(int index) { return BattleScriptCommands::GetLocal(index); }
    static void SetLocal(int index, int value) { BattleScriptCommands::SetLocal(index, value); }
    // Shared integers are the VInt script variables. Unlike the locals they are addressed by kind
    // and index, and commands use them to pass state on, as integer 8 does between the flow event
    // and the formation id.
    static int Shared(int index) {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, index);
    }
    static void SetShared(int index, int value) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, index, value);
    }

    game::EventScriptContext context;
    eng::GameObject* managers = nullptr;
    game::EventManager* events = nullptr;
    // The battle holds this object's address from StartEncounter on, so it lives in the fixture
    // and not in SetUp.
    game::BattleObjectSpawner spawner;
    // Owner of the foes whose plain pointers are in the roster; emptying it during a test would
    // leave those pointers dangling.
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> addedFoes;
};

// --- the battle host, the countdown and the follow-up events

TEST_F(BattleFlowCommandsTest, WaitingForTheBattleHostYieldsUntilItHasNoDeferredStep) {
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    // The return value is the script's wait signal: 0 lets it go on, 1 makes it yield and ask
    // again on the next frame.
    EXPECT_EQ(BattleScriptCommands::WaitBattleHostReady(context), 0) << "nothing waits";
    bool done = false;
    // A deferred step reports by its return value whether it has finished. This one reads the
    // local flag by reference, so the test decides the frame on which it ends.
    bridge.AddDeferredStep([&done] { return done; });
    for (int frame = 0; frame < 3; ++frame) {
        bridge.Update();
        EXPECT_EQ(BattleScriptCommands::WaitBattleHostReady(context), 1) << "frame " << frame;
    }
    done = true;
    // The step is run by the bridge's Update and not by the command, so Update comes before the
    // last check.
    bridge.Update();
    EXPECT_EQ(BattleScriptCommands::WaitBattleHostReady(context), 0);
}

TEST_F(BattleFlowCommandsTest, TheCountdownsFlagIsItsValuesLowByteAndItsEndReplacesThePendingEvent) {
    game::TimerManager& timers = game::TimerManager::Instance();
    timers.Init();
    // Without a main timer both commands must return quietly and leave their locals, 2 for the
    // flag and 1 for the started event, at 0.
    BattleScriptCommands::CheckCountdownFlag(context);
    BattleScriptCommands::StartCountdownEvent(context);
    EXPECT_EQ(Local(2), 0) << "no countdown: nothing";
    EXPECT_EQ(Local(1), 0);

    struct Case {
        int value;
        int flag;
    };
    // The flag tells whether the low byte is non-zero. 0x100 has the low byte 0x00 and gives 0,
    // although the whole value is not zero; 0x101 has 0x01 and gives 1; 7 also gives 1, so the
    // byte itself is not copied.
    for (const Case& c : {Case{0, 0}, Case{0x100, 0}, Case{0x101, 1}, Case{7, 1}}) {
        // Cleared on every pass, so a 1 left by the case before cannot pass for this one's result.
        SetLocal(2, 0);
        timers.SetMainTimer(30.0f, {3}, std::vector<std::string>{"the countdown's end"}, c.value);
        BattleScriptCommands::CheckCountdownFlag(context);
        EXPECT_EQ(Local(2), c.flag) << "value " << c.value;
    }

    // The timer of the last case is still in place with its 30 seconds untouched, so the command
    // finds a countdown that has not expired and must leave the pending event alone.
    events->SetPendingEvent("an earlier event");
    BattleScriptCommands::StartCountdownEvent(context);
    EXPECT_EQ(events->GetPendingEvent(), "an earlier event") << "the countdown has not run out";
    EXPECT_EQ(Local(1), 0);
    // Advancing the timer itself by 31 of its 30 seconds expires it without running frames, so
    // nothing but the command can have replaced the pending event.
    timers.GetMainEntry()->timer->Advance(31.0f);
    ASSERT_TRUE(timers.GetMainEntry()->timer->IsExpired());
    BattleScriptCommands::StartCountdownEvent(context);
    EXPECT_EQ(events->GetPendingEvent(), "the countdown's end");
    EXPECT_EQ(Local(1), 1);
}

TEST_F(BattleFlowCommandsTest, TheFormationEventFollowsTheFormationKindAndARefusedStartNamesTheEvent) {
    // The provider knows the three events the commands may start, so in the first half no start is
    // refused for want of a script.
    NamedScripts scripts({BattleScriptCommands::kFixedBattleEvent, BattleScriptCommands::kFormationEventB,
                          BattleScriptCommands::kFormationEventC});
    events->SetScriptProvider(&scripts);
    struct Case {
        int kind;
        std::string started;
    };
    // Kinds 4 and 5 start nothing, 2 starts event B, and 0 and 1 both start event C. An empty name
    // in the table stands for "nothing starts".
    for (const Case& c :
         {Case{4, ""}, Case{5, ""}, Case{2, BattleScriptCommands::kFormationEventB},
          Case{0, BattleScriptCommands::kFormationEventC}, Case{1, BattleScriptCommands::kFormationEventC}}) {
        // The event started by the case before is dropped first, so a running script neither
        // blocks the next start nor passes for it.
        events->ResetAllContexts();
        Battle().GetFormationKindHolder().SetKind(c.kind);
        // Taken after the reset, since for kinds 4 and 5 the name has to stay what it was just
        // before the command.
        const std::string before = events->GetCurrentEventName();
        EXPECT_EQ(BattleScriptCommands::StartFormationEvent(context), 0);
        EXPECT_EQ(events->GetCurrentEventName(), c.started.empty() ? before : c.started) << "kind " << c.kind;
    }
    BattleScriptCommands::StartFixedBattleEvent(context);
    EXPECT_EQ(events->GetCurrentEventName(), BattleScriptCommands::kFixedBattleEvent);

    // A provider without names refuses every start. Kind 2 is chosen so that the command does try
    // one; with 4 or 5 it would return without asking.
    NamedScripts none({});
    events->SetScriptProvider(&none);
    Battle().GetFormationKindHolder().SetKind(2);
    // Caught by hand and not with EXPECT_THROW, because the text matters too: it must contain the
    // event's name, so that a stopped script can be traced to it.
    try {
        BattleScriptCommands::StartFormationEvent(context);
        FAIL() << "a refused start stops the script";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find(BattleScriptCommands::kFormationEventB), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(BattleScriptCommands::StartFixedBattleEvent(context), game::ScriptException);
    // The manager was given the address of a local provider, so it is detached before that object
    // goes out of scope.
    events->SetScriptProvider(nullptr);
}

// --- the battle flow and story checks

TEST_F(BattleFlowCommandsTest, BeforeTheFormationChangeThePartysActionsLeaveAndCondition420PlaysItsEffect) {
    PutRecord<game::AbilityRecord>({{0, 900}, {4, 1}});
    PutRecord<game::ConditionRecord>({{0, 420}, {1, 420}});
    game::BattleUnit& foe = Foe(1);
    // Three actions are queued, two by party members and one by the foe, all aimed at the foe. The
    // casts give the list one element type, which the range-for needs.
    for (game::BattleUnit* actor : {static_cast<game::BattleUnit*>(party[0].get()),
                                    static_cast<game::BattleUnit*>(party[1].get()), &foe})
        BattleScriptCommands::QueueScriptedAction(900, actor, &foe, BattleScriptCommands::kOrdinaryAction,
                                                  BattleScriptCommands::kDerivedTargetType);
    // Only the second member carries 420, though both members lose an action. One effect task, and
    // not two, therefore shows that the effect depends on the condition and not on the removed
    // action.
    party[1]->GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(420));

    BattleScriptCommands::ClearPartyActionsForFormationChange();
    std::vector<const game::BattleUnit*> actors;
    // Both lines of the queue are gathered into one list, so a party action left behind in either
    // of them would show.
    for (const auto* line :
         {&Battle().GetActionQueue().GetPriorityQueue(), &Battle().GetActionQueue().GetNormalQueue()})
        for (const auto& action : *line)
            actors.push_back(action->actor);
    EXPECT_EQ(actors, (std::vector<const game::BattleUnit*>{&foe})) << "the foe's action stays";
    EXPECT_EQ(Battle().GetScriptBridge().GetEffectTasks().size(), 1u)
        << "effect 1189 for the member under 420";

    // The id follows shared integer 8: 522 while it is 0, 523 once it is 1.
    // SetVariable8AndQueueEvent is the command that sets it to 1.
    EXPECT_EQ(BattleScriptCommands::PartyClearFormationId(), 522);
    SetShared(8, 1);
    EXPECT_EQ(BattleScriptCommands::PartyClearFormationId(), 523);
}

TEST_F(BattleFlowCommandsTest, TheFlowEventSetsSharedInteger8AndReplacesThePendingEvent) {
    // An event is already waiting, so the test shows that the command overwrites it.
    // StartCountdownEvent does the same, but only after its timer has expired.
    events->SetPendingEvent("an earlier event");
    BattleScriptCommands::SetVariable8AndQueueEvent(context);
    EXPECT_EQ(Shared(8), 1);
    EXPECT_EQ(events->GetPendingEvent(), BattleScriptCommands::kQueuedFlowEvent);
}

TEST_F(BattleFlowCommandsTest, TheKeptGaugesOfMembers2And5AreTruncatedAndComeBack) {
    // The command picks its members by character number, so the first and third get the numbers 2
    // and 5, whatever the sample gave them.
    Renumber(0, 2);
    Renumber(2, 5);
    auto system = std::make_shared<game::BattleTimeSystemA>();
    Battle().SetBattleSystem(system);
    system->Init();
    // The locals hold whole numbers and the fraction is cut, not rounded: 99.9 is kept as 99 and
    // 40.5 as 40.
    system->SetGauge(*party[0], 99.9f);
    system->SetGauge(*party[2], 40.5f);
    system->SetGauge(*party[1], 70.0f);
    BattleScriptCommands::SaveGaugesOfMembers02And05(context);
    EXPECT_EQ(Local(4), 99);
    EXPECT_EQ(Local(5), 40);

    // Both gauges are moved to 10 so that the restore has something to change. They return as 99.0
    // and 40.0, without the lost fractions, while the second member's 70 was neither saved nor
    // touched.
    system->SetGauge(*party[0], 10.0f);
    system->SetGauge(*party[2], 10.0f);
    BattleScriptCommands::RestoreGaugesOfMembers02And05(context);
    EXPECT_EQ(system->GetGauge(*party[0]), 99.0f);
    EXPECT_EQ(system->GetGauge(*party[2]), 40.0f);
    EXPECT_EQ(system->GetGauge(*party[1]), 70.0f) << "other members keep theirs";
}

TEST_F(BattleFlowCommandsTest, TheFirstFoesGaugeIsEmptiedOnlyUnderTheGaugeTimeSystem) {
    game::BattleUnit& first = Foe(1);
    game::BattleUnit& second = Foe(2);
    // Two foes are present but the battle does not yet run on BattleTimeSystemA, so the command
    // has no gauge to empty and still lets the script go on.
    EXPECT_EQ(BattleScriptCommands::ResetFirstEnemyGauge(context), 0) << "another time system: nothing";
    auto system = std::make_shared<game::BattleTimeSystemA>();
    Battle().SetBattleSystem(system);
    system->Init();
    // Both foes start at the same 60, so the difference afterwards comes from the command alone,
    // which empties the first one and stops there.
    system->SetGauge(first, 60.0f);
    system->SetGauge(second, 60.0f);
    BattleScriptCommands::ResetFirstEnemyGauge(context);
    EXPECT_EQ(system->GetGauge(first), 0.0f);
    EXPECT_EQ(system->GetGauge(second), 60.0f);
}

TEST_F(BattleFlowCommandsTest, Condition76LeavesSlot9OnlyWithExactlyTwoFoesUnderBehaviour5) {
    std::vector<game::BattleUnit*> down;
    for (int slot : {1, 2, 3})
        down.push_back(&Foe(slot));
    game::BattleUnit& ninth = Foe(9);
    // Reads the list afresh on each call, since the command changes it between the checks.
    const auto holds76 = [&ninth] {
        return game::BattleUtility::HasCondition(ninth.GetParameters()->Conditions(), 76);
    };
    // The foe in slot 9 holds 76 as a condition and has no behaviour 5 itself, so it does not add
    // to the number of foes counted.
    ninth.GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(76));

    // The count is taken through one, three and two foes under behaviour 5. Three must fail as
    // well as one, which tells "exactly two" from "at least two".
    GiveBehaviour(*down[0], 5);
    BattleScriptCommands::RemoveEnemyCondition76WhenTwoDown(context);
    EXPECT_TRUE(holds76()) << "one foe under 5";
    EXPECT_EQ(Local(3), 0);
    GiveBehaviour(*down[1], 5);
    GiveBehaviour(*down[2], 5);
    BattleScriptCommands::RemoveEnemyCondition76WhenTwoDown(context);
    EXPECT_TRUE(holds76()) << "three foes under 5";

    // Taking the behaviour from the third foe leaves exactly two. With local 3 at 1 the command
    // still does nothing, because that local is its mark for work already done.
    down[2]->ConditionBehaviours().clear();
    SetLocal(3, 1);
    BattleScriptCommands::RemoveEnemyCondition76WhenTwoDown(context);
    EXPECT_TRUE(holds76()) << "local 3 says it is done already";
    // With the mark cleared and the count at two, condition 76 goes and the command sets local 3
    // to 1 itself, so a repeated run changes nothing.
    SetLocal(3, 0);
    BattleScriptCommands::RemoveEnemyCondition76WhenTwoDown(context);
    EXPECT_FALSE(holds76());
    EXPECT_EQ(Local(3), 1);
}

TEST_F(BattleFlowCommandsTest, TheMessagesByLocal2ShowTheThreeKeysInTurn) {
    game::EventCommandData keys;
    // Local 2 is the index into this table of three keys, so 0, 1 and 2 are its valid values.
    keys.TextKeysB = {"battle.flow.first", "battle.flow.second", "battle.flow.third"};
    game::EventCommands::SetData(keys);
    managers->AddComponent<game::MessageTable>();
    eng::GameObject* root = eng::GameObject::CreateUI("UiRoots");
    // The root stays inactive while the window's two layer parents are assigned. It is activated
    // and initialized only when both are set.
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
    // The command shows the key at local 2 and then raises the local by one: the runs start at 0,
    // 1 and 2 and leave 1, 2 and 3.
    for (int index = 0; index < 3; ++index) {
        BattleScriptCommands::ShowMessageByLocal2(context);
        EXPECT_EQ(game::MessageWindowPresenter::Instance().GetCurrentKey(), keys.TextKeysB[index]);
        EXPECT_EQ(Local(2), index + 1);
    }
    // Local 2 is now 3, one past the last key. The index does not wrap round, so a script that
    // wants the messages again must reset the local.
    EXPECT_THROW(BattleScriptCommands::ShowMessageByLocal2(context), eng::IndexOutOfRangeException)
        << "a fourth run without a reset of local 2";
}

TEST_F(BattleFlowCommandsTest, AMessageIndexOutsideTheThreeKeysNamesItAndChangesNothing) {
    // These are the nearest values outside 0 to 2 on either side. No message window is built in
    // this test, so the index has to be refused before anything is shown.
    for (int index : {3, -1}) {
        SetLocal(2, index);
        try {
            BattleScriptCommands::ShowMessageByLocal2(context);
            FAIL() << "index " << index;
        } catch (const eng::IndexOutOfRangeException& error) {
            EXPECT_NE(std::string(error.what()).find("local 2 is " + std::to_string(index)),
                      std::string::npos)
                << error.what();
        }
        // The local is raised only after a message was shown; a refused index stays as it was and
        // matches the number in the error text.
        EXPECT_EQ(Local(2), index);
    }
}

TEST_F(BattleFlowCommandsTest, Effect2084PlaysOnMember4Only) {
    ASSERT_EQ(Member(3).GetCharacterId(), 4);
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    // With its number changed to 9 the fourth member is still in the party but nobody is number 4,
    // so the command must find nobody and add no effect.
    Renumber(3, 9);
    BattleScriptCommands::PlayEffect2084OnMember04(context);
    EXPECT_TRUE(bridge.HasNoEffectTasks()) << "no member 4 in the party";
    Renumber(3, 4);
    BattleScriptCommands::PlayEffect2084OnMember04(context);
    EXPECT_EQ(bridge.GetEffectTasks().size(), 1u);
}

TEST_F(BattleFlowCommandsTest, TheCountdownIsRemovedOnceEveryUnitIsDisabledOutsideTheListedFormations) {
    // Condition 77 is made for this test; a unit holding it counts as disabled for the command.
    PutRecord<game::ConditionRecord>({{0, 77}, {1, 77}, {19, 1}});
    game::TimerManager& timers = game::TimerManager::Instance();
    timers.Init();
    // Sets a new 30-second countdown before each run, so a removal in one check cannot leak into
    // the next. A missing main entry afterwards means that the command removed it.
    const auto removed = [this, &timers] {
        timers.SetMainTimer(30.0f, {3}, std::nullopt, 0);
        BattleScriptCommands::RemoveCountdownWhenUnitsDown(context);
        return timers.GetMainEntry() == nullptr;
    };
    const auto disable = [this](game::BattleUnit& unit) {
        unit.GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(77));
    };
    game::BattleUnit& foe = Foe(1);
    // The bound index + 1 < size leaves out the last member, so one unit can still act and the
    // countdown has to stay.
    for (std::size_t index = 0; index + 1 < party.size(); ++index)
        disable(*party[index]);
    disable(foe);
    EXPECT_FALSE(removed()) << "one member still acts";
    disable(*party.back());
    ASSERT_NE(spawner.GetFormationRecord(), nullptr);
    // The id is read from the spawner's own record, so the test does not depend on which formation
    // the sample data supplies.
    const int formation = spawner.GetFormationRecord()->GetInt(0);
    game::EventCommandData listed;
    // The running formation's id stands second, between two zeros, so a comparison with the first
    // entry alone would miss it.
    listed.IdTableH = {0, formation, 0};
    game::EventCommands::SetData(listed);
    EXPECT_FALSE(removed()) << "a listed formation keeps its countdown";
    // Empty tables take the formation off the list. The units are as disabled as before, so the
    // list alone had kept the countdown.
    game::EventCommands::SetData(game::EventCommandData{});
    EXPECT_TRUE(removed());
}

TEST_F(BattleFlowCommandsTest, Member4sChanceClearsLocal3FirstAndNeedsItsWholeSetting) {
    game::EventCommandData tables;
    // The two tables are read side by side as flag pairs: 10 with 20, 11 with 21, 12 with 22. A
    // pair is open while its first flag is set and its second is not.
    tables.MemberTableA = {10, 11, 12};
    tables.MemberTableB = {20, 21, 22};
    game::EventCommands::SetData(tables);
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    const auto flag = [&variables](int index, int value) {
        variables.Set(game::ScriptVariableKind::VFlagA0, index, value);
    };
    // Tries seeds from 1 upwards until the first draw below 100 falls under the chance. Seeding
    // with the result makes the draw succeed for certain, so a 0 from roll comes from one of the
    // other conditions.
    const int seedForSuccess = [] {
        for (int seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if (game::RandomUtil::Range(100) < BattleScriptCommands::kMember04Chance)
                return seed;
        }
    }();
    // Local 3 starts at 7, a value the command does not write. Reading 0 afterwards proves that it
    // was cleared, and not merely left alone, when a condition failed.
    const auto roll = [this, seedForSuccess] {
        SetLocal(3, 7);
        eng::Random::InitState(seedForSuccess);
        EXPECT_EQ(BattleScriptCommands::RollMember04ChanceFlag(context), 0);
        return Local(3);
    };
    ASSERT_EQ(Member(3).GetCharacterId(), 4);

    // Member 4's finished action with item 1 (the herb tonic).
    auto action = std::make_shared<game::BattleAction>();
    action->actor = party[3].get();
    action->usedItems->push_back(
        game::PartyRules::CreateOwnedItem(game::RecordLookup::Find<game::ContentRecord>(1), 1));
    ASSERT_EQ(action->usedItems->front()->GetId(), 1);
    // The history entry shares the action object, so clearing the used items through the local
    // pointer further down also changes what the command finds in the history.
    game::ActionHistory::Entries()->push_back({action, nullptr, nullptr, nullptr});

    EXPECT_EQ(roll(), 0) << "no flag pair open; local 3 is cleared all the same";
    // Flags 11 and 21 are both set, so the second pair is closed, and the other two pairs have no
    // first flag.
    flag(11, 1);
    flag(21, 1);
    EXPECT_EQ(roll(), 0) << "the pair's second flag is set";
    // Flag 12 is set and 22 is not, which opens the third pair. One open pair is enough, even
    // beside a closed one.
    flag(12, 1);
    EXPECT_EQ(roll(), 1) << "pair 3 open, member 4 placed, its action with item 1, the draw below 1";
    EXPECT_FALSE(BattleScriptCommands::AnyFlagPairOpen() == false);

    // From here on one condition at a time is broken and then restored, and a roll of 1 between
    // some of the steps proves that the restoring worked.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderB,
                                             std::make_shared<ChanceSkipped>());
    EXPECT_EQ(roll(), 0) << "the variant's rule skips the chance";
    game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderB, nullptr);
    // Kinds 2, 4 and 5 rule the chance out. Kind 1, set after the loop, allows it and stays in
    // force for the remaining checks.
    for (int kind : {2, 4, 5}) {
        Battle().GetFormationKindHolder().SetKind(kind);
        EXPECT_EQ(roll(), 0) << "formation kind " << kind;
    }
    Battle().GetFormationKindHolder().SetKind(1);
    EXPECT_EQ(roll(), 1);
    // Places 0 to 2 are emptied and member 4 keeps place 3. The chance needs somebody beside
    // member 4, and putting one member back is enough.
    for (int place = 0; place < 3; ++place)
        game::PartyFacade::Instance().ClearActiveEntry(place);
    EXPECT_EQ(roll(), 0) << "member 4 alone in the formation";
    game::PartyFacade::Instance().SetActiveEntry(0, Member(0).GetId(), 1);
    EXPECT_EQ(roll(), 1);
    // The action stays in the history with member 4 as its actor but no longer lists item 1, so
    // the item is needed as well as the action.
    action->usedItems->clear();
    EXPECT_EQ(roll(), 0) << "no action of member 4 with item 1";
}

TEST_F(BattleFlowCommandsTest, Member4sChanceIsOneInAHundredOnTheSeededGenerator) {
    game::EventCommandData tables;
    tables.MemberTableA = {10, 11, 12};
    tables.MemberTableB = {20, 21, 22};
    game::EventCommands::SetData(tables);
    // Only flag 10 is set, so the first pair is open for the whole run. Together with the action
    // below, this leaves the draw as the one thing that varies.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA0, 10, 1);
    auto action = std::make_shared<game::BattleAction>();
    action->actor = party[3].get();
    action->usedItems->push_back(
        game::PartyRules::CreateOwnedItem(game::RecordLookup::Find<game::ContentRecord>(1), 1));
    game::ActionHistory::Entries()->push_back({action, nullptr, nullptr, nullptr});
    int hits = 0;
    // Each seed is used twice: once to learn what its first draw gives, then again for the
    // command. The results agree only if the command's roll is the first draw after seeding, so
    // another draw ahead of it would break this test.
    for (int seed = 1; seed <= 300; ++seed) {
        eng::Random::InitState(seed);
        const bool expected = game::RandomUtil::Range(100) < 1;
        eng::Random::InitState(seed);
        // Set to 1 beforehand, so a miss has to clear it; otherwise the old value would be counted
        // as a hit.
        SetLocal(3, 1);
        BattleScriptCommands::RollMember04ChanceFlag(context);
        EXPECT_EQ(Local(3), expected ? 1 : 0) << "seed " << seed;
        hits += Local(3);
    }
    // 300 seeds at one in a hundred give about 3 hits. The bounds are wide: they only rule out a
    // chance that never succeeds or one far too high.
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 15) << "about one in a hundred";
}

// Item 213 (a catalogue record on the bronze sword's equipment record) in the item list and held in the right
// hand by the first two members; a test adds item 214 the same way.
class ItemCounterTest : public BattleFlowCommandsTest {
protected:
    void SetUp() override {
        BattleFlowCommandsTest::SetUp();
        // The record has to exist before the item is added and equipped, because both go by its
        // id.
        PutRecord<game::ContentRecord>({{0, 213}, {2, 2}, {3, 1}});
        // Two pieces are added, one for each of the two members who equip it.
        game::PartyRules::AddItemById(213, 2);
        for (std::size_t index : {0u, 1u})
            game::CharacterEquipment::EquipItem(
                Member(index), kHand, game::RecordLookup::Find<game::ContentRecord>(213), false, false);
    }
    // An empty hand reads as 0, so a comparison with 213 or 214 fails plainly instead of reading
    // through a null pointer.
    int Held(std::size_t index) {
        const auto* item = game::CharacterEquipment::InSlot(Member(index), kHand);
        return item == nullptr ? 0 : item->GetId();
    }
    // Kept out of SetUp because the second test needs a table in which record 214 does not exist.
    static void AddItem214() { PutRecord<game::ContentRecord>({{0, 214}, {2, 2}, {3, 1}}); }
    static constexpr int kHand = 1;
};

TEST_F(ItemCounterTest, TwoCarriersCountTwiceAndTheOneReading255TurnsItsItemInto214) {
    AddItem214();
    ASSERT_EQ(Held(0), 213);
    ASSERT_EQ(Held(1), 213);
    BattleScriptCommands::CountItem213Battles(context);
    // The counter rises once per carrier and not once per battle: from 0 the two holders of 213
    // bring it to 2.
    EXPECT_EQ(Shared(9), 2);

    // The first carrier reads 254 and leaves 255, keeping its item. The second reads 255, so its
    // item becomes 214 and the counter returns to 0. The carriers are thus handled one after the
    // other on the same shared counter.
    SetShared(9, 254);
    // Set to 0 so that the -1 written with the exchange can be seen.
    SetLocal(1, 0);
    BattleScriptCommands::CountItem213Battles(context);
    EXPECT_EQ(Held(0), 213) << "the first carrier read 254";
    EXPECT_EQ(Held(1), 214) << "the second read 255";
    EXPECT_EQ(Shared(9), 0);
    EXPECT_EQ(Local(1), -1);

    // With shared integer 2 at -1001 the counting is switched off. The first member still holds
    // 213, so a running counter would have gone from 0 to 1.
    SetShared(2, -1001);
    BattleScriptCommands::CountItem213Battles(context);
    EXPECT_EQ(Shared(9), 0) << "the counter is off";
}

TEST_F(ItemCounterTest, AnItemTableWithoutRecord214StopsTheScriptAndTheItemStays) {
    ASSERT_EQ(game::RecordLookup::Find<game::ContentRecord>(214), nullptr);
    // At 255 the first carrier is due for the exchange at once, so the missing record is met
    // before anything has been counted.
    SetShared(9, 255);
    try {
        BattleScriptCommands::CountItem213Battles(context);
        FAIL() << "no record 214";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("no record 214"), std::string::npos) << error.what();
    }
    // The new record is looked up before the item or the counter is written, so the error leaves
    // both as they were.
    EXPECT_EQ(Held(0), 213);
    EXPECT_EQ(Shared(9), 255) << "the failing carrier's count is not taken";
}

// --- the special member 33

// The battle menu host, the screen's material, and the stage's sprite actor with its strip (camera 5's).
class SpecialMemberTest : public BattleFlowCommandsTest {
protected:
    // Builds what the two member commands touch: the menu, the screen material and the stage. The
    // cameras come before the actor is initialized, since its strip belongs to one of them.
    void SetUp() override {
        BattleFlowCommandsTest::SetUp();
        PutRecord<game::ConditionRecord>({{0, 607}, {1, 607}});
        menu = eng::GameObject::CreateUI("BattleUi")->AddComponent<game::MenuWindowHost>();
        screen = eng::Material::Create("Screen");
        game::ScreenEffect::SetMaterial(screen);
        AddCameras();
        eng::GameObject* stage = eng::GameObject::Create("Stage");
        eng::GameObject* picture = eng::GameObject::Create("StagePicture");
        picture->transform()->SetParent(stage->transform(), false);
        picture->AddComponent<game::WaveStripMesh>();
        actor = picture->AddComponent<game::BattleSpriteActor>();
        actor->body = eng::GameObject::Create("StageBody");
        actor->Initialize();
        // The commands reach the sprite actor from this root, and the actor sits on a child
        // object, so the root has to be the stage and not the picture.
        Battle().stageRoot = eng::Ref<eng::Object>(stage);
    }
    // The screen tint is read back from the overlay colour of the material that was handed to
    // ScreenEffect in SetUp.
    eng::Color Tint() const { return screen->GetColor(eng::Shader::PropertyToID("_OverlayColor")); }
    bool Holds607(std::size_t index) {
        return game::BattleUtility::HasCondition(Member(index).GetParameters()->Conditions(), 607);
    }

    game::MenuWindowHost* menu = nullptr;
    eng::Material* screen = nullptr;
    game::BattleSpriteActor* actor = nullptr;
};

TEST_F(SpecialMemberTest, Member33ComesWithTheTintAndCondition607AndLeavesWithTheStageTintCleared) {
    // A member already in the party takes the number 33, so the command finds an owned character
    // here and need not make one.
    Renumber(2, 33);
    eng::Material& stage = *actor->GetMaterial();
    // The stage tint gets values that differ from the cleared ones, so that the removal has
    // something visible to undo.
    stage.SetFloat(BattleScriptCommands::kStageTintLevelProperty, 0.8f);
    stage.SetColor(BattleScriptCommands::kStageTintColorProperty, eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
    stage.SetFloat(BattleScriptCommands::kStageTintBlendProperty, 0.5f);
    stage.EnableKeyword(BattleScriptCommands::kStageTintKeyword);

    EXPECT_EQ(BattleScriptCommands::AddMemberThirtyThree(context), 0);
    EXPECT_EQ(Tint(), eng::Color(1.0f, 0.9f, 0.0f, 1.0f));
    // The menu's view is hidden for as long as member 33 is there; the removal shows it again.
    EXPECT_FALSE(menu->IsViewElementActive());
    EXPECT_TRUE(Holds607(2));
    EXPECT_FALSE(Member(2).IsActive()) << "33 is marked not joined";
    // Adding the member must not touch the stage's material. Only the removal clears it, so the
    // two commands are not mirror images.
    EXPECT_EQ(stage.GetFloat(BattleScriptCommands::kStageTintLevelProperty), 0.8f) << "the stage waits";

    EXPECT_EQ(BattleScriptCommands::RemoveMemberThirtyThree(context), 0);
    // White with alpha 0 is the cleared state of the overlay. The stage's own tint colour goes
    // back to opaque white instead, with its level and blend at 0 and its keyword off.
    EXPECT_EQ(Tint(), eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(menu->IsViewElementActive());
    EXPECT_FALSE(Holds607(2));
    EXPECT_EQ(stage.GetFloat(BattleScriptCommands::kStageTintLevelProperty), 0.0f);
    EXPECT_EQ(stage.GetColor(eng::Shader::PropertyToID(BattleScriptCommands::kStageTintColorProperty)),
              eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(stage.GetFloat(BattleScriptCommands::kStageTintBlendProperty), 0.0f);
    EXPECT_FALSE(stage.IsKeywordEnabled(BattleScriptCommands::kStageTintKeyword));
}

TEST_F(SpecialMemberTest, TheNoticeCommandsSetTheViewsInputByteAndLeaveTheRestartToTheHost) {
    EXPECT_EQ(BattleScriptCommands::HideBattleMenuNotice(context), 0);
    // The byte is 1 after hiding and 0 after showing. Hiding runs first, so the 0 is a real change
    // and not the starting value.
    EXPECT_EQ(menu->GetViewInputFlag(), 1);
    EXPECT_EQ(BattleScriptCommands::ShowBattleMenuNotice(context), 0);
    EXPECT_EQ(menu->GetViewInputFlag(), 0);
    EXPECT_FALSE(menu->IsNoticeShown()) << "the restart waits for the window controller";
    EXPECT_EQ(BattleScriptCommands::HideBattleMenuSubPanels(context), 0) << "nothing without a controller";
}

// The sample's character 33 (the hall's Corwin) is owned by nobody: the special member's command makes him,
// marks him with condition 607 without his joining the party, and the removal lifts the mark again.
TEST_F(SpecialMemberTest, TheSpecialMember33IsMadeMarkedAndUnmarkedOutsideTheParty) {
    // Nobody owns character 33 at the start, so the instance id found after the command must
    // belong to a character it made.
    ASSERT_FALSE(game::CharacterScriptHelper::FindInstanceId(33).has_value());
    EXPECT_EQ(BattleScriptCommands::AddMemberThirtyThree(context), 0);
    const std::optional<std::int32_t> id = game::CharacterScriptHelper::FindInstanceId(33);
    ASSERT_TRUE(id.has_value());
    // The pointer is used again after the removal, which lifts the condition but must leave the
    // character itself in existence.
    const game::OwnedCharacter* corwin = game::CharacterLookup::Find(*id);
    ASSERT_NE(corwin, nullptr);
    EXPECT_TRUE(game::BattleUtility::HasCondition(corwin->GetParameters()->Conditions(), 607));
    EXPECT_FALSE(game::CharacterScriptHelper::FindPlace(*id).has_value()) << "he stands in no place";
    EXPECT_EQ(BattleScriptCommands::RemoveMemberThirtyThree(context), 0);
    EXPECT_FALSE(game::BattleUtility::HasCondition(corwin->GetParameters()->Conditions(), 607));
    // No party member may have received the mark in his stead.
    for (std::size_t index = 0; index < party.size(); ++index)
        EXPECT_FALSE(Holds607(index));
}

TEST_F(SpecialMemberTest, AStageWithoutItsSpriteActorIsANullReferenceNamingTheCommand) {
    Renumber(2, 33);
    // This stage has no sprite actor beneath it. Adding the member still succeeds because it does
    // not use the stage; the lack shows at the removal.
    Battle().stageRoot = eng::Ref<eng::Object>(eng::GameObject::Create("BareStage"));
    BattleScriptCommands::AddMemberThirtyThree(context);
    try {
        BattleScriptCommands::RemoveMemberThirtyThree(context);
        FAIL() << "no stage sprite actor";
    } catch (const eng::NullReferenceException& error) {
        // The message has to name the command, so that the script step at fault can be found from
        // the error.
        EXPECT_NE(std::string(error.what()).find("RemoveMemberThirtyThree"), std::string::npos)
            << error.what();
    }
}

// --- the camera shake and the music cue

// Camera 4 of the camera manager away from the origin, the shake driver, and frames of a tenth of a second.
class CameraAndCueTest : public BattleFlowCommandsTest {
protected:
    void SetUp() override {
        BattleFlowCommandsTest::SetUp();
        camera = AddCameras().GetCamera04()->transform();
        // All three coordinates are non-zero, so it can be told which of them the shake and the
        // stop overwrite: x and y are, z is kept.
        camera->set_localPosition({5.0f, 6.0f, -10.0f});
        shake = eng::GameObject::Create("Shake")->AddComponent<game::ShakeController>();
        shake->Initialize();
        // Tenth-of-a-second frames make Frames(n) stand for n tenths of a second, on which the
        // cue's timeline below is reckoned.
        host.SetFrameDuration(0.1);
    }

    eng::Transform* camera = nullptr;
    game::ShakeController* shake = nullptr;
};

TEST_F(CameraAndCueTest, TheShakeMovesCamera4SidewaysEveryFrameAndTheStopPutsItAtTheOrigin) {
    BattleScriptCommands::StartCameraShake(context);
    EXPECT_EQ(shake->CurrentState(), game::ShakeController::kShaking);
    EXPECT_EQ(shake->amplitude, (eng::Vector2{2.0f, 0.0f}));
    std::set<float> xs;
    // Y drops from 6 to 0 and x stays within 2 of zero, not of 5. The shake thus places the camera
    // around the origin and does not add to its earlier position.
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        const eng::Vector3 position = camera->localPosition();
        EXPECT_LE(std::abs(position.x), 2.0f);
        EXPECT_EQ(position.y, 0.0f) << "pattern 0 shakes sideways only";
        EXPECT_EQ(position.z, -10.0f);
        xs.insert(position.x);
    }
    // Six frames must give at least five different offsets, which leaves room for one chance
    // repeat.
    EXPECT_GE(xs.size(), 5u) << "a new offset on every frame";

    BattleScriptCommands::StartCameraShake(context);
    EXPECT_EQ(shake->CurrentState(), game::ShakeController::kShaking) << "a second start restarts it";
    Frames(1);
    EXPECT_NE(camera->localPosition().x, 0.0f);

    BattleScriptCommands::StopCameraShake(context);
    EXPECT_EQ(shake->CurrentState(), game::ShakeController::kStill);
    EXPECT_EQ(camera->localPosition(), (eng::Vector3{0.0f, 0.0f, -10.0f}));
    // Two more frames show that the driver has let go of the camera and does not move it after the
    // stop.
    Frames(2);
    EXPECT_EQ(camera->localPosition(), (eng::Vector3{0.0f, 0.0f, -10.0f}));

    // Without a running shake the stop still sets x and y to 0 and keeps z, here -4, so a camera
    // placed by other means loses its sideways position.
    camera->set_localPosition({3.0f, 3.0f, -4.0f});
    BattleScriptCommands::StopCameraShake(context);
    EXPECT_EQ(camera->localPosition(), (eng::Vector3{0.0f, 0.0f, -4.0f})) << "a stop without a shake";
}

TEST_F(CameraAndCueTest, TheCueFadesChannel1At0Point7AndStartsMusic68At5Point8EvenTwice) {
    screen_sound_test::AddScreenFaderAndSound(engine());
    // The lookup hands out a read-only dictionary; the cast lets the test add a record to it.
    auto* sounds =
        const_cast<game::RecordDictionary<game::SoundRecord>*>(game::RecordLookup::All<game::SoundRecord>());
    const game::SoundRecord* town = game::RecordLookup::Find<game::SoundRecord>(70);
    ASSERT_NE(town, nullptr);
    // Record 68 borrows the asset group and cue of record 70, so it plays a sound that the sample
    // has. Only the id then tells the two pieces apart on the channel.
    sounds->Put(master_test::MakeRecord<game::SoundRecord>(
        {{0, 68}}, {{0, town->GetAssetGroup()}, {1, town->GetCueReference()}}));
    game::SoundManager& sound = *game::SoundManager::Instance();
    sound.PlayMusic(70, 1);
    Frames(1);
    ASSERT_EQ(sound.GetMusicChannelSoundId(1), 70);

    BattleScriptCommands::PlayMusicCue68(context);
    // One cue sets two timers, the fade at 0.7 s and the music at 5.8 s, and returns without
    // waiting for them.
    EXPECT_EQ(events->GetTimerCount(), 2u);
    Frames(6);
    EXPECT_EQ(sound.GetMusicChannelSoundId(1), 70) << "0.6 s: not faded yet";
    // The second cue starts at 0.6 s, so its fade is due at 1.3 s and its music at 6.4 s.
    BattleScriptCommands::PlayMusicCue68(context);
    EXPECT_EQ(events->GetTimerCount(), 4u) << "a second cue runs its own timers";
    Frames(2);
    EXPECT_EQ(events->GetTimerCount(), 3u) << "the first cue's fade at 0.7 s";
    // 6 + 2 + 49 frames make 5.7 s. Both fades have run by then and both music timers are still
    // waiting, so the channel is empty.
    Frames(49);
    EXPECT_EQ(sound.GetMusicChannelSoundId(1), 0) << "5.7 s: faded out, music 68 not yet";
    Frames(2);
    EXPECT_EQ(sound.GetMusicChannelSoundId(1), 68) << "the first cue's music at 5.8 s";
    // These six frames lead from 5.9 s to 6.5 s, past the second cue's music at 6.4 s. It asks for
    // the same music, so the channel still shows 68.
    Frames(6);
    EXPECT_EQ(events->GetTimerCount(), 0u) << "the second cue's music has started too";
    EXPECT_EQ(sound.GetMusicChannelSoundId(1), 68);
}

}  // namespace battle_flow_test
