/*
 * Checks the bridge through which a battle script looks up units, forces actions, swaps foes, lets
 * members join and steers the outcome. Forced actions are posted at once to the roster's handler,
 * which the fixture replaces with a recorder. Replacements and joins are queued instead and
 * carried out by the bridge's Update, so those tests call Update frame by frame and watch the
 * pending state. Spawning goes through two replaceable seams, which lets the fixture note the
 * requests and build plain foes without any scene work. In the unit selections, 0 stands for the
 * whole side, and a foe is named by its slot, a member by its character id.
 */
#include "game/battle/core/BattleScriptBridge.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/EffectPlayRequest.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using master_test::PutRecord;

// A unit's pictures reduced to the actor state the bridge waits on.
class StateOnlyMotion final : public game::BattleUnit::MotionControl {
public:
    bool SetMotion(std::int32_t motionId) override {
        motions.push_back(motionId);
        return true;
    }
    // These calls do nothing because the tests here need no pictures, but the interface demands
    // them.
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t, bool) override {}
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return state; }
    std::int32_t GetPendingMotion() const override { return 0; }

    // Open to the test, which raises it by hand to say that the old foe may now be removed.
    std::int32_t state = 0;
    std::vector<std::int32_t> motions;
};

// The sample battle (the party in slots 1 to 4 and formation 1's two Mire Rats on slots 1 and 2), with a
// spawner whose party slots the test lays out, the roster's posted actions recorded and the two spawn seams
// recording what they are asked to make. Command record 7001 is made here; monster 700 is a replacement.
class BattleScriptBridgeTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        PutRecord<game::AbilityRecord>({{0, 7001}, {4, 1}});
        PutRecord<game::EnemyRecord>({{0, 700}, {60, 0}, {61, 0}});
        // Records 952 to 954 each carry one mark that takes a condition off a replacement: 3 in
        // int 1, 1 in int 2 or 1 in int 19. Record 955 carries none of them, so it is the one the
        // replacement test expects to find.
        PutRecord<game::ConditionRecord>({{0, 952}, {1, 3}});
        PutRecord<game::ConditionRecord>({{0, 953}, {1, 62}, {2, 1}});
        PutRecord<game::ConditionRecord>({{0, 954}, {1, 63}, {19, 1}});
        PutRecord<game::ConditionRecord>({{0, 955}, {1, 64}});
        spawner = std::make_unique<game::BattleObjectSpawner>();
        // The battle gets a bare pointer, so the spawner is a member of the fixture and lives
        // through the whole test.
        Battle().StartEncounter(spawner.get(), false);
        // Stands in for the handler that would take the actions on, so a forced action ends up in
        // the list and can be examined unplayed.
        Battle().GetRoster().SetActionHandler(
            [this](std::shared_ptr<game::BattleAction> action) { posted.push_back(std::move(action)); });
        game::BattleStageSeams& seams = game::BattleStageSeams::Current();
        seams.spawnPartyMember = [this](game::OwnedCharacter& character, std::int32_t slotIndex,
                                        const eng::Ref<eng::Object>&) -> game::BattleUnit* {
            // Notes the character id, not the instance id, together with the slot index counted
            // from 0.
            joined.emplace_back(character.GetCharacterId(), slotIndex);
            // No unit is made, and the bridge still counts the join as done: the join test finds
            // nothing pending afterwards.
            return nullptr;
        };
        seams.spawnEnemy = [this](const game::EnemyRecord& monster, std::int32_t slot,
                                  const eng::Ref<eng::Object>&) -> game::BattleUnit* {
            auto status = std::make_unique<game::BattleUnitStatus>();
            status->SetBaseValue(game::ParameterKind::MaxHp, 80);
            status->SetBaseValue(game::ParameterKind::MaxMp, 30);
            // Comes in nearly dead and without MP, so the 80 and 30 that the replacement test
            // finds must have been filled up by the bridge.
            status->SetCurrentHp(1);
            status->SetCurrentMp(0);
            // A foe may come in with conditions: the held one, one of kind 1 (int 2), a disabling one (int
            // 19) and an ordinary one, which alone stays.
            for (int id : {952, 953, 954, 955})
                status->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(id));
            auto unit = std::make_unique<game::EnemyBattleUnit>(&monster, std::move(status));
            unit->SetSlotIndex(slot);
            // The roster gets a bare pointer and the list of foes takes the ownership on the next
            // line. Moving the unique_ptr does not move the unit, so the roster's pointer stays
            // good.
            Battle().GetRoster().AddEnemyUnit(unit.get());
            foes.push_back(std::move(unit));
            return foes.back().get();
        };
    }

    game::BattleScriptBridge& Bridge() { return Battle().GetScriptBridge(); }

    // The spawner's party slots: the instance id of each (0 free).
    void LayOutPartySlots(const std::vector<std::int32_t>& instanceIds) {
        // Works on the spawner's own list by reference, replacing whatever slots it had. The
        // number of ids given is the size of the party, so a layout without a 0 is a full one.
        auto& entries = spawner->GetPartySlots().entries;
        entries.clear();
        for (std::int32_t id : instanceIds) {
            auto entry = std::make_shared<game::FormationEntry>();
            // Despite the setter's name, the value stored here is the instance id of an owned
            // character, the one InstanceIdOf answers.
            entry->SetCharacterId(id);
            entries.push_back(std::move(entry));
        }
    }

    // Turns a character id into the instance id of the owned character. The 0 for a character who
    // is not owned is also the mark of a free slot, so laying out an unknown character would leave
    // its slot free.
    std::int32_t InstanceIdOf(std::int32_t characterId) {
        for (const auto& character : game::UserDataManager::Instance().Characters())
            if (character->GetCharacterId() == characterId)
                return character->GetId();
        return 0;
    }

    std::unique_ptr<game::BattleObjectSpawner> spawner;
    std::vector<std::shared_ptr<game::BattleAction>> posted;
    std::vector<std::pair<std::int32_t, std::int32_t>> joined;
};

TEST_F(BattleScriptBridgeTest, LookUpsFindFoesBySlotAndMembersByCharacterIdAndLeaveBusyFoesOut) {
    game::BattleUnit* firstRat = Bridge().FindEnemyUnit(1);
    game::BattleUnit* secondRat = Bridge().FindEnemyUnit(2);
    ASSERT_NE(firstRat, nullptr);
    ASSERT_NE(secondRat, nullptr);
    EXPECT_EQ(Bridge().FindEnemyUnit(3), nullptr);
    ASSERT_NE(Bridge().FindPartyUnit(3), nullptr);
    EXPECT_EQ(Bridge().FindPartyUnit(3)->GetCharacter()->GetCharacterId(), 3);
    EXPECT_EQ(Bridge().GetEnemyParameters(2), secondRat->GetParameters());

    firstRat->SetBusyCount(1);
    // Slot 0 asks for the whole side and passes over busy foes, so only the second rat is left.
    EXPECT_EQ(Bridge().FindEnemies(0), (game::BattleScriptBridge::UnitList{secondRat}));
    EXPECT_EQ(Bridge().FindEnemies(1), (game::BattleScriptBridge::UnitList{firstRat}))
        << "a named slot is found busy";
    // A named slot without a foe gives a list holding one null, not an empty list. Whoever walks
    // the result has to check its elements and not just its size.
    EXPECT_EQ(Bridge().FindEnemies(7), (game::BattleScriptBridge::UnitList{nullptr}));
    EXPECT_EQ(Bridge().FindPartyUnits(0).size(), 4u);
    EXPECT_EQ(Bridge().FindPartyUnits(9), (game::BattleScriptBridge::UnitList{nullptr}));

    // With both rats busy, the whole-side request has nobody left, which gives a truly empty list
    // and a console line.
    secondRat->SetBusyCount(1);
    EXPECT_TRUE(Bridge().FindEnemies(0).empty());
    EXPECT_TRUE(console().Contains("free foe for slot 0"));
}

TEST_F(BattleScriptBridgeTest, AForcedActionWithANegativeActorHasNoActorAndTheSlotsParameters) {
    // The sign says that nobody acts, and the number still picks the slot: -2 leaves the actor
    // null and takes the parameters of the foe on slot 2.
    Bridge().EnemyActsOnParty(-2, 0, 7001);
    ASSERT_EQ(posted.size(), 1u);
    const game::BattleAction& action = *posted.front();
    EXPECT_EQ(action.actor, nullptr);
    EXPECT_EQ(action.kind, 3);
    EXPECT_EQ(action.targets.size(), 4u) << "character id 0: the whole party";
    EXPECT_EQ(&action.GetActorParameter(), Bridge().GetEnemyParameters(2));

    // A named actor acts as itself; an actor that matches nothing is logged and the action still goes.
    Bridge().PartyActsOnEnemies(1, 2, 7001);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted.back()->actor, Bridge().FindPartyUnit(1));
    EXPECT_EQ(posted.back()->targets, (game::BattleAction::UnitList{Bridge().FindEnemyUnit(2)}));
    // Slot 8 holds no foe. A missing actor does not stop the action, unlike a missing target or
    // command record, which the next test covers.
    Bridge().EnemyActsOnEnemies(8, 1, 7001);
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted.back()->actor, nullptr);
    EXPECT_TRUE(console().Contains("foe on slot 8"));
}

TEST_F(BattleScriptBridgeTest, AForcedActionWithoutACommandRecordOrATargetPostsNothing) {
    // Three ways to fail: a command id without a record, a target slot without a foe and a target
    // character without a unit. None of them may reach the handler.
    Bridge().EnemyActsOnParty(1, 0, 9999);
    Bridge().EnemyActsOnEnemies(1, 6, 7001);
    Bridge().PartyActsOnParty(1, 42, 7001);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(console().Contains("9999"));
    EXPECT_TRUE(console().Contains("7001"));
}

TEST_F(BattleScriptBridgeTest, AReplacementWaitsForTheOldFoesStateAndComesInWithFullHpAndMp) {
    auto motion = std::make_unique<StateOnlyMotion>();
    // The reference is taken before the ownership moves to the unit. It stays good for as long as
    // the old foe keeps its motion control, and is not used after the swap.
    StateOnlyMotion& oldMotion = *motion;
    game::BattleUnit* old = Bridge().FindEnemyUnit(2);
    old->SetMotionControl(std::move(motion));

    Bridge().ReplaceEnemy(700, 2);
    EXPECT_FALSE(Bridge().HasNoPendingAction());
    // The state is still 0, so these three updates must leave both the old foe and the pending
    // replacement as they are.
    for (int frame = 0; frame < 3; ++frame)
        Bridge().Update();
    EXPECT_EQ(Bridge().FindEnemyUnit(2), old) << "the old foe stays until its state is 23";

    oldMotion.state = game::BattleScriptBridge::kRemovableState;
    // One update after the state changes is enough to remove the old foe, spawn the new one and
    // clear the queue.
    Bridge().Update();
    game::BattleUnit* replacement = Bridge().FindEnemyUnit(2);
    ASSERT_NE(replacement, nullptr);
    // Only the addresses are compared, since the old foe has left its slot and should not be read
    // through this pointer.
    EXPECT_NE(replacement, old);
    EXPECT_EQ(replacement->GetUnitRecord()->GetInt(0), 700);
    EXPECT_EQ(replacement->GetParameters()->GetCurrentHp(), 80);
    EXPECT_EQ(replacement->GetParameters()->GetCurrentMp(), 30);
    // Four conditions came in with the foe and three were taken off before it could act.
    ASSERT_EQ(replacement->GetParameters()->Conditions().size(), 1u);
    EXPECT_EQ(replacement->GetParameters()->Conditions().front()->GetInt(0), 955);
    EXPECT_TRUE(Bridge().HasNoPendingAction());

    // An empty slot takes the new foe on the first ready frame; an unknown monster is logged, nothing waits.
    Bridge().ReplaceEnemy(700, 5);
    Bridge().Update();
    EXPECT_NE(Bridge().FindEnemyUnit(5), nullptr);
    Bridge().ReplaceEnemy(123456, 5);
    EXPECT_TRUE(Bridge().HasNoPendingAction());
    EXPECT_TRUE(console().Contains("123456"));
}

TEST_F(BattleScriptBridgeTest, JoinsTakeFreeSlotsAndTwoJoinsBeforeTheSpawnBothRunInOrder) {
    // Slot 0 is taken and slots 1 and 2 are free, so there is room for exactly two joins.
    LayOutPartySlots({InstanceIdOf(1), 0, 0});
    Bridge().JoinPartyMember(2);
    Bridge().JoinPartyMember(3);
    // The slot is filled when the join is asked for, not when the member spawns. Otherwise the
    // second join, made before any update, would find slot 1 still free and take it too.
    EXPECT_EQ(spawner->GetPartySlots().entries[1]->GetCharacterId(), InstanceIdOf(2));
    EXPECT_EQ(spawner->GetPartySlots().entries[2]->GetCharacterId(), InstanceIdOf(3));
    EXPECT_TRUE(joined.empty()) << "nothing spawns before the frame's update";

    Bridge().Update();
    // One update carries out one join: character 2 at index 1 first, and character 3 at index 2 in
    // the next frame.
    EXPECT_EQ(joined, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}}));
    Bridge().Update();
    EXPECT_EQ(joined, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {3, 2}}));
    EXPECT_TRUE(Bridge().HasNoPendingAction());
}

TEST_F(BattleScriptBridgeTest, AFullPartyOrAnUnknownCharacterRefusesAJoin) {
    // No slot holds 0. Character 3 is therefore refused for want of room, and 77 because no such
    // character can be found.
    LayOutPartySlots({InstanceIdOf(1), InstanceIdOf(2)});
    Bridge().JoinPartyMember(3);
    Bridge().JoinPartyMember(77);
    EXPECT_TRUE(Bridge().HasNoPendingAction());
    // A refused join must not overwrite a member who already holds a slot.
    EXPECT_EQ(spawner->GetPartySlots().entries[0]->GetCharacterId(), InstanceIdOf(1));
    EXPECT_EQ(spawner->GetPartySlots().entries[1]->GetCharacterId(), InstanceIdOf(2));
    EXPECT_TRUE(console().Contains("character 3 does not join"));
    EXPECT_TRUE(console().Contains("77"));
}

TEST_F(BattleScriptBridgeTest, TheFollowUpRunsOnceAfterTheDeferredStep) {
    int followUps = 0;
    int steps = 0;
    // A step is run again on each update until it answers true. This one does so on its second
    // run, so it is still pending after the first update.
    Bridge().AddDeferredStep([&steps] { return ++steps == 2; });
    Bridge().SetFollowUpAction([&followUps] { ++followUps; });
    Bridge().Update();
    Bridge().Update();
    // An update with nothing left to do: it shows that neither the finished step nor the follow-up
    // runs again.
    Bridge().Update();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(followUps, 1);
}

TEST_F(BattleScriptBridgeTest, OutcomeJudgingHoldsAndTheRecordedOutcome) {
    EXPECT_EQ(Bridge().GetRecordedOutcome(), 1) << "before any judging";
    Bridge().SetOutcomeJudgingEnabled(false);
    EXPECT_FALSE(Battle().GetOutcomeJudge().IsEnabled());
    // The second argument makes this a special battle, in which the same request to switch the
    // judging off has no effect.
    Battle().StartEncounter(spawner.get(), true);
    Bridge().SetOutcomeJudgingEnabled(false);
    EXPECT_TRUE(Battle().GetOutcomeJudge().IsEnabled()) << "judging stays on in a special battle";

    EXPECT_FALSE(Bridge().IsOutcomeDecided());
    Bridge().RequestOutcome6();
    // Judging is called by hand here because no battle loop runs in this test. The requested
    // outcome is then what the bridge reports as its state.
    Battle().GetOutcomeJudge().Judge();
    EXPECT_TRUE(Bridge().IsOutcomeDecided());
    EXPECT_EQ(Bridge().GetState(), 6);

    Bridge().SetBattleRunning(false);
    EXPECT_FALSE(Battle().GetBattleSystem()->IsRunning());
    Bridge().SetBattleRunning(true);
    EXPECT_TRUE(Battle().GetBattleSystem()->IsRunning());

    // The answer is the hold as it was before the call: false when it is switched on, true when it
    // is switched off again.
    EXPECT_FALSE(Bridge().SetPartyHold(true));
    EXPECT_TRUE(Battle().GetAutoControl().partyIdle);
    EXPECT_TRUE(Bridge().SetPartyHold(false));
    // Each value is moved away from its default first, so the checks after the reset can tell what
    // was cleared from what was never set.
    Bridge().SetEnemyHold(true);
    Bridge().SetScriptFlag(true);
    Bridge().SetRecordedOutcome(6);
    Battle().Reset();
    EXPECT_FALSE(Bridge().GetEnemyHold());
    EXPECT_FALSE(Bridge().GetScriptFlag());
    EXPECT_EQ(Bridge().GetRecordedOutcome(), 6) << "a reset keeps the recorded outcome";
}

TEST_F(BattleScriptBridgeTest, EffectTasksOnNamedMembersAndFoesTakeEachInTurnAnchoredAtTheFirst) {
    using UnitList = game::BattleScriptBridge::UnitList;
    game::BattleUnit* ada = Battle().GetPartyUnits().front();
    game::BattleUnit* cela = Bridge().FindPartyUnit(3);
    game::BattleUnit* firstRat = Bridge().FindEnemyUnit(1);
    game::BattleUnit* secondRat = Bridge().FindEnemyUnit(2);
    EXPECT_TRUE(Bridge().HasNoEffectTasks());
    // The order of the ids is kept: 3 gives Cela, 0 gives Ada as the first member, and 9 gives
    // nobody. The anchor is therefore Cela, although Ada stands earlier in the party.
    Bridge().PlayEffectOnPartyMembers({3, 0, 9}, 41);
    ASSERT_EQ(Bridge().GetEffectTasks().size(), 1u);
    EXPECT_EQ(Bridge().GetEffectTasks().back()->GetAnchor(), cela);
    EXPECT_EQ(Bridge().GetEffectTasks().back()->GetTargets(), (UnitList{cela, ada}))
        << "0 names the first member; a character without a unit adds nobody";
    // Slot 5 is empty and is skipped, leaving the foes of slots 2 and 1 in the order they were
    // named.
    Bridge().PlayEffectOnEnemies({2, 5, 1}, 41);
    ASSERT_EQ(Bridge().GetEffectTasks().size(), 2u);
    EXPECT_EQ(Bridge().GetEffectTasks().back()->GetAnchor(), secondRat);
    EXPECT_EQ(Bridge().GetEffectTasks().back()->GetTargets(), (UnitList{secondRat, firstRat}));
    // A task is added even when no named slot holds a foe, so code that reads the anchor has to
    // expect null.
    Bridge().PlayEffectOnEnemies({5}, 41);
    EXPECT_EQ(Bridge().GetEffectTasks().back()->GetAnchor(), nullptr) << "an empty slot anchors nothing";
    EXPECT_FALSE(Bridge().HasNoEffectTasks());
}

TEST_F(BattleScriptBridgeTest, TheGaugeAndTheFlagAreThoseOfTheBattlesTimeSystem) {
    auto gauges = std::make_shared<game::BattleTimeSystemA>();
    // The bridge asks the battle for its current time system at each call, so swapping the system
    // changes its answers without any set-up of the bridge itself.
    Battle().SetBattleSystem(gauges);
    gauges->Init();
    Bridge().SetPartyMemberGauge(2, 0.25f);
    EXPECT_FLOAT_EQ(Bridge().GetPartyMemberGauge(2), 0.25f);
    EXPECT_FLOAT_EQ(Bridge().GetPartyMemberGauge(9), 0.0f) << "a character without a unit";
    EXPECT_FALSE(Bridge().GetTimeSystemFlag()) << "the gauge time system has no flag of its own";

    auto turns = std::make_shared<game::TurnOrderSystem>();
    Battle().SetBattleSystem(turns);
    // The 0.25 set above belonged to the previous time system and does not carry over.
    EXPECT_FLOAT_EQ(Bridge().GetPartyMemberGauge(2), 0.0f) << "no gauges in turns";
    EXPECT_FALSE(Bridge().GetTimeSystemFlag());
    // The sample's Attack, whose effect set holds no take-back.
    const game::BattleAction::CommandList command{game::RecordLookup::Find<game::AbilityRecord>(14)};
    // The flag was false before anyone had chosen. It needs an action from both sides' units, so
    // the loop submits one for each party member and each foe.
    for (game::BattleUnit* unit : Battle().GetAllUnits()) {
        unit->SetMotionControl(std::make_unique<StateOnlyMotion>());
        turns->SubmitAction(std::make_shared<game::BattleAction>(unit, game::BattleScriptBridge::UnitList{},
                                                                 nullptr, &command, 0, 0, 0, 0, 1, false));
    }
    EXPECT_TRUE(Bridge().GetTimeSystemFlag()) << "every unit has chosen: the turn's actions wait";
}

TEST_F(BattleScriptBridgeTest, ConditionsAreAddedToAndRemovedFromTheSelectedUnits) {
    PutRecord<game::ConditionRecord>({{0, 951}, {1, 61}});
    Bridge().AddConditionToEnemies(0, 951);
    Bridge().AddConditionToParty(2, 951);
    // Compares int 0, the record's id, so another condition of the same kind would not count as
    // this one.
    auto holds = [](game::BattleUnit* unit) {
        for (const auto* record : unit->GetParameters()->Conditions())
            if (record->GetInt(0) == 951)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(Bridge().FindEnemyUnit(1)));
    EXPECT_TRUE(holds(Bridge().FindEnemyUnit(2)));
    EXPECT_TRUE(holds(Bridge().FindPartyUnit(2)));
    EXPECT_FALSE(holds(Bridge().FindPartyUnit(1)));
    // Only slot 2 is named, and the first rat keeps the condition it got from the same whole-side
    // call.
    Bridge().RemoveConditionFromEnemies(2, 951);
    EXPECT_FALSE(holds(Bridge().FindEnemyUnit(2)));
    EXPECT_TRUE(holds(Bridge().FindEnemyUnit(1)));

    // An id without a record adds nothing; an empty slot is refused.
    const auto before = Bridge().FindEnemyUnit(1)->GetParameters()->Conditions().size();
    Bridge().AddConditionToEnemies(1, 4242);
    EXPECT_EQ(Bridge().FindEnemyUnit(1)->GetParameters()->Conditions().size(), before);
    EXPECT_TRUE(console().Contains("4242"));
    // Slot 6 holds no foe. The call for a single foe answers false there, so a script can tell
    // that nothing was added.
    EXPECT_FALSE(Bridge().AddConditionToEnemy(6, 61));
}

}  // namespace
