/*
 * Drives the weapon strike tasks by hand and checks how often they strike, when the hit lands,
 * which follow-ups they queue and how they close. The usual path is an action, SetAction,
 * SetupPhaseStates, a result placed in the task's effect player, BeginPhase2 and a jump to the
 * stage under test, followed by one update for each frame until that stage is left. The result has
 * to be placed after the set-up and before the strike loop, which takes its number of strikes from
 * it. Equipment, follow-up tables, motion controllers and the battle object in BattleSeams are
 * shared battle state that the tests change for their own needs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/tasks/AttackTask.h"
#include "game/battle/tasks/Command608Task.h"
#include "game/battle/tasks/MultiStrikeKind1Task.h"
#include "game/battle/tasks/MultiStrikeKind7Task.h"
#include "game/battle/tasks/MultiStrikeTask.h"
#include "game/battle/tasks/WeaponProcTask.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

// The attack task with its hit-time test open to the test.
struct OpenAttackTask : game::AttackTask {
    using AttackTask::IsHitTimeReached;
};

// The sample battle as build variant 6 with its tasks; the strike tasks are driven through their hit stage
// by hand.
class WeaponStrikeTaskTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        provider = std::make_shared<party_test::TestRules>();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
    }
    // The equipped items were made from plain pointers into `records`, so they come off before the
    // fixture and its records go. This happens ahead of the base tear-down, while the party is
    // still there. Erasing a hand that was never filled changes nothing.
    void TearDown() override {
        for (auto& unit : party) {
            unit->GetCharacter()->Equipment().erase(1);
            unit->GetCharacter()->Equipment().erase(2);
        }
        TimeSystemTest::TearDown();
    }

    // A weapon of the id (its content record) in the member's hand slot.
    void Equip(game::BattleUnit& unit, int slot, int weaponId) {
        // The vector owns the records, and the plain pointers stay good when it grows because only
        // the owning pointers move. Each pointer is taken right after its own push, since back()
        // means another record after the next one. The second record's field 0 differs by hand,
        // 801 for slot 1 and 802 for slot 2, even when both hands carry the same weapon id.
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, weaponId}, {2, 2}}));
        const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, 800 + slot}, {2, 1}}));
        const auto* detail = static_cast<const game::EquipmentRecord*>(records.back().get());
        unit.GetCharacter()->Equipment()[slot] =
            std::make_shared<game::OwnedItem>(content, detail, 1, nullptr);
    }

    // The first target's result in the task's effect player, with the strike value and kind given.
    static void GiveResult(game::BattleTaskBase& task, game::BattleUnit* target, int strikeValue,
                           int kind = 0) {
        // The effect player has to exist already, so this comes after SetupPhaseStates. A second
        // call for the same target replaces the earlier result.
        auto result = std::make_shared<game::BasicActionResult>();
        result->Set(10, kind, strikeValue, nullptr, false);
        (*task.effectPlayer->Results())[target] = result;
    }

    // Starts the task and its second phase at the hit stage; then frames until the hit stage hands over
    // (at most 600); answers the strike loop's states as they changed.
    template <class Task>
    std::vector<int> PlayHitStage(Task& task, game::BattleUnit* target, int strikeValue) {
        // The order matters: the set-up provides the effect player, the result goes into it, and
        // only then does phase 2 begin. The jump to state 3 leaves out the earlier stages, so the
        // test does not depend on their waits.
        task.SetupPhaseStates();
        GiveResult(task, target, strikeValue);
        task.BeginPhase2();
        task.ChangePhase2State(3);
        std::vector<int> states{task.StrikeState()};
        for (int frame = 0; frame < 600 && task.Phase2State() == 3; ++frame) {
            Frames(1);
            task.UpdatePhase2();
            if (task.StrikeState() != states.back())
                states.push_back(task.StrikeState());
        }
        // A plain EXPECT is used because the fatal assertions work only in functions that return
        // nothing, and this one returns the states.
        EXPECT_NE(task.Phase2State(), 3) << "the strike loop hands the hit stage on";
        return states;
    }

    std::shared_ptr<party_test::TestRules> provider;
    // Owns the master records behind the weapons that Equip hands out, for as long as the fixture
    // lives.
    std::vector<std::unique_ptr<game::MasterRecord>> records;
};

TEST_F(WeaponStrikeTaskTest, TheAttacksStrikeCountGivesItsPassesThroughTheStrikeState) {
    // The strike value against the sample's boundaries (2, 4, 8): up to 2 one strike, 3 and 4 two, 5 to 8
    // three.
    struct Case {
        int strikeValue;
        std::vector<int> states;
    };
    // Every strike shows as the pair 0, 1, and a final 2 ends the loop. The value 3 lies above the
    // first boundary and within the second, so it gives two pairs; 5 lies above the second and
    // gives three.
    for (const Case& c :
         std::vector<Case>{{0, {0, 1, 2}}, {3, {0, 1, 0, 1, 2}}, {5, {0, 1, 0, 1, 0, 1, 2}}}) {
        auto action = Action(party[0].get(), Command(900, 4));
        action->targets = {foes[0].get()};
        game::AttackTask task;
        task.SetAction(action.get());
        EXPECT_EQ(PlayHitStage(task, foes[0].get(), c.strikeValue), c.states) << c.strikeValue;
        EXPECT_EQ(task.Phase2State(), 6) << "the loop's end goes to the end wait";
    }
}

TEST_F(WeaponStrikeTaskTest, AChainedAttackPassesThePlaybackWaitsAndARangedOneStillWaitsASecond) {
    auto action = Action(party[0].get(), Command(900, 4));
    action->targets = {foes[0].get()};
    // The mode has to be on the action before the task takes it and sets itself up, since the
    // preferred hand is already settled when SetupPhaseStates returns.
    action->followUpMode = game::BattleAction::kFollowingHit;
    OpenAttackTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    EXPECT_EQ(task.GetHandFlag(), 1) << "a chained strike prefers the other hand";
    // Each playback wait advances at once, whatever the playback does.
    task.ChangePhase1State(1);
    // One update without a frame before it is enough to move from state 1 to state 2, so no time
    // has to pass.
    task.UpdatePhase1();
    EXPECT_EQ(task.Phase1State(), 2);
    // The hit time: at once for a chained strike, after a second with a ranged weapon.
    task.elapsed = 0.0f;
    Frames(1);
    EXPECT_TRUE(task.IsHitTimeReached());
    task.rangedWeapon = true;
    // The clock is set back so that the frame spent on the check above does not count towards the
    // ranged wait.
    task.elapsed = 0.0f;
    int frames = 0;
    // No phase update is called here. The hit-time test is asked once before the first frame and
    // once after each, and the time is counted in those frames.
    while (!task.IsHitTimeReached() && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 59) << "about a second at 60 frames";
    EXPECT_LE(frames, 62);
}

TEST_F(WeaponStrikeTaskTest, TwoWeaponsGiveOneSecondHandPassAndAFoeStrikesOnce) {
    game::BattleUnit& brann = *party[1];
    // Both hands need a weapon for the second pass. They carry the same weapon id, so the two
    // passes differ by the hand alone.
    Equip(brann, 1, 13);
    Equip(brann, 2, 13);
    auto action = Action(&brann, Command(900, 4));
    action->targets = {foes[0].get()};
    game::MultiStrikeTask task;
    task.SetAction(action.get());
    // One strike per pass (strike value 0), then the second hand's pass, then the end: never a third.
    EXPECT_EQ(PlayHitStage(task, foes[0].get(), 0), (std::vector<int>{0, 1, 0, 1, 2}));
    EXPECT_EQ(task.handFlag, 1) << "the second pass is the other hand's";
    // Two strikes were made in all, one by each hand. A count of 1 therefore shows that the second
    // pass began again from zero.
    EXPECT_EQ(task.strikeCount, 1) << "its count started again";

    // A foe strikes once whatever its strike value.
    auto foeAction = Action(foes[0].get(), Command(901, 4));
    // For a party member a strike value of 5 means three strikes, as the attack test above shows.
    // The foe gets the same value and still makes one.
    foeAction->targets = {party[0].get()};
    game::MultiStrikeTask foeTask;
    foeTask.SetAction(foeAction.get());
    EXPECT_EQ(PlayHitStage(foeTask, party[0].get(), 5), (std::vector<int>{0, 1, 2}));

    // The kind-7 variant takes no second-hand pass.
    game::MultiStrikeKind7Task single;
    // The action is the one from above and its actor still carries both weapons, so the missing
    // second pass comes from the task type.
    single.SetAction(action.get());
    EXPECT_EQ(PlayHitStage(single, foes[0].get(), 0), (std::vector<int>{0, 1, 2}));
}

TEST_F(WeaponStrikeTaskTest, EveryMatchingFollowUpEntryRollsOnItsOwn) {
    game::BattleUnit& ada = *party[0];
    Equip(ada, 1, 41);
    // Two entries of the weapon (always passing: the roll is 0 to 100), one of another weapon; the commands
    // are the sample's Attack and Slash.
    game::BattleDataHolder& holder = Battle().GetBattleData();
    // Each entry holds the weapon, the command it queues and the chance. No roll from 0 to 100 can
    // fail against 101, so the outcome does not depend on luck.
    holder.SetWeaponFollowUps(
        std::vector<game::BattleDataHolder::WeaponFollowUp>{{41, 14, 101}, {42, 14, 101}, {41, 1, 101}});
    auto action = Action(&ada, Command(900, 4));
    action->targets = {foes[0].get()};
    // The hand has to be the slot that Ada's weapon was put in, as the entries are matched against
    // the weapon of the striking hand.
    action->attackHand = 1;
    game::ActionEffectPlayer player(*action);
    auto result = std::make_shared<game::BasicActionResult>();
    result->Set(10, 0, 0, nullptr, false);
    (*player.Results())[foes[0].get()] = result;
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    // Both queues are added together, so the test holds whichever of them takes the follow-up. The
    // queue is not updated meanwhile, and nothing leaves it between the counts.
    const std::size_t before = queue.GetPriorityQueue().size() + queue.GetNormalQueue().size();
    game::WeaponTaskBase::WeaponProc(1, *action, &player);
    // The first and third entries name weapon 41 and queue one action each; the one for weapon 42
    // is passed over. Had the search stopped at the first match, the count would be one short.
    EXPECT_EQ(queue.GetPriorityQueue().size() + queue.GetNormalQueue().size(), before + 2)
        << "both entries of the weapon queued their follow-up";

    // A missed target (result kind 2) or no table: nothing.
    result->Set(0, game::BasicActionResult::Miss, 0, nullptr, false);
    game::WeaponTaskBase::WeaponProc(1, *action, &player);
    EXPECT_EQ(queue.GetPriorityQueue().size() + queue.GetNormalQueue().size(), before + 2);
    // The result becomes a hit again, so that only the absent table can explain why nothing is
    // queued.
    result->Set(10, 0, 0, nullptr, false);
    holder.SetWeaponFollowUps(std::nullopt);
    game::WeaponTaskBase::WeaponProc(1, *action, &player);
    EXPECT_EQ(queue.GetPriorityQueue().size() + queue.GetNormalQueue().size(), before + 2);
}

TEST_F(WeaponStrikeTaskTest, APartyStrikeWithCommandOneHitsFromTheActorOrAtTheLatestAtTheLoopsEnd) {
    struct StillActor final : game::ActorStateMachineBase {};
    auto owned = std::make_unique<game::UnitMotionController>(true);
    // The test shares ownership of the actor with the controller, because it has to read and call
    // the hit step that the task leaves in it.
    auto actor = std::make_shared<StillActor>();
    owned->SetActorStateMachine(actor);
    party[0]->SetMotionControl(std::move(owned));
    for (bool animationHits : {true, false}) {
        // The command id is 1 here, where most of the other attack tests use 900. With it the
        // party's hit is left for the animation to run.
        auto action = Action(party[0].get(), Command(1, 4));
        action->targets = {foes[0].get()};
        game::AttackTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        GiveResult(task, foes[0].get(), 0);
        task.BeginPhase2();
        task.ChangePhase2State(3);
        // The strike state should come within a few frames. The limit of ten makes the assertion
        // below fail instead of letting the loop run on.
        for (int frame = 0; frame < 10 && task.StrikeState() != 1; ++frame) {
            Frames(1);
            task.UpdatePhase2();
        }
        ASSERT_EQ(task.StrikeState(), 1);
        ASSERT_NE(actor->targetObject, nullptr) << "the actor keeps the strike's hit step";
        // Calling the stored step stands in for the animation reaching its hit. The pointer has no
        // type of its own and has to be cast back to exactly the function type that was stored.
        // The cast also makes a second owner for the length of the call, so the function stays
        // alive while the hit clears the actor's pointer.
        if (animationHits) {
            (*std::static_pointer_cast<std::function<void()>>(actor->targetObject))();
            EXPECT_EQ(actor->targetObject, nullptr) << "the hit ran once and let the actor go";
        }
        for (int frame = 0; frame < 600 && task.Phase2State() == 3; ++frame) {
            Frames(1);
            task.UpdatePhase2();
        }
        EXPECT_EQ(task.Phase2State(), 6);
        // In the pass without an animation hit nothing in the test calls the step, so the loop's
        // end is what has cleared it. Otherwise a step kept from this strike could run during a
        // later one.
        EXPECT_EQ(actor->targetObject, nullptr) << "a hit the animation did not run ran at the loop's end";
    }
}

// An actor whose motion never reports its end (a body animation looping on through the strike, as a weapon
// without a look leaves it): the strike waits the actor's limit, then the loop ends and hands the hit stage
// on.
TEST_F(WeaponStrikeTaskTest, AStrikeWhoseMotionNeverEndsGoesOnAfterTheActorWaitLimit) {
    struct EndlessActor final : game::ActorStateMachineBase {
        // The strike asks this before it goes on. Answering false every time leaves the wait limit
        // as its only way out.
        bool CanProceed() override { return false; }
    };
    auto owned = std::make_unique<game::UnitMotionController>(true);
    owned->SetActorStateMachine(std::make_shared<EndlessActor>());
    party[0]->SetMotionControl(std::move(owned));
    auto action = Action(party[0].get(), Command(900, 4));
    action->targets = {foes[0].get()};
    game::AttackTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    GiveResult(task, foes[0].get(), 0);
    task.BeginPhase2();
    task.ChangePhase2State(3);
    // The counter outlives the loop because the time is worked out from it below. The cap of 900
    // frames, 15 seconds at 60 a second, makes a strike that never ends fail the state check.
    int frames = 0;
    for (; frames < 900 && task.Phase2State() == 3; ++frames) {
        Frames(1);
        task.UpdatePhase2();
    }
    EXPECT_EQ(task.Phase2State(), 6) << "the strike waited for the motion for good";
    // The frames are turned into seconds with the frame time in force. The tenth of a second
    // allowed, six frames at 60 a second, covers rounding and the frames on either side of the
    // wait.
    EXPECT_GE(static_cast<float>(frames) * eng::Time::deltaTime(),
              game::BattleActionTask::kActorWaitLimitSeconds - 0.1f)
        << "the strike waits the actor's limit first";
    // The endless actor is taken off again, so that party[0] does not keep a motion that never
    // reports its end.
    party[0]->SetMotionControl(nullptr);
}

TEST_F(WeaponStrikeTaskTest, TheHandMotionStrikeOfAFoeHitsAtOnceAndAPartyActorsFromItsAnimation) {
    struct StillActor final : game::ActorStateMachineBase {};
    auto owned = std::make_unique<game::UnitMotionController>(true);
    auto actor = std::make_shared<StillActor>();
    owned->SetActorStateMachine(actor);
    party[0]->SetMotionControl(std::move(owned));
    // Starts the effect stage and frames until the strike state is entered.
    auto toStrike = [this](game::Command608Task& task, const time_test::ActionPtr& action) {
        // The action needs at least one target, as the result is given to the first. It also has
        // to outlive the task's use of it, because the task gets a plain pointer.
        task.SetAction(action.get());
        task.SetupPhaseStates();
        GiveResult(task, action->targets.front(), 0);
        task.BeginPhase2();
        // This task runs its strike loop in state 1 of phase 2, while the attack tasks above run
        // theirs in state 3.
        task.ChangePhase2State(1);
        for (int frame = 0; frame < 10 && task.StrikeState() != 1; ++frame) {
            Frames(1);
            task.UpdatePhase2();
        }
        // A failed assertion leaves only this helper and not the test that called it, so the
        // checks after the call still run.
        ASSERT_EQ(task.StrikeState(), 1);
    };
    {
        auto action = Action(foes[0].get(), Command(1, 608));
        action->targets = {party[0].get()};
        game::Command608Task task;
        toStrike(task, action);
        // No animation step is called for the foe: the hit is already done when the strike state
        // is first seen.
        EXPECT_TRUE(task.HitDone()) << "a foe hits as its strike state begins";
    }
    for (bool animationHits : {true, false}) {
        auto action = Action(party[0].get(), Command(1, 608));
        action->targets = {foes[0].get()};
        game::Command608Task task;
        toStrike(task, action);
        // This must hold before the step is called below, or the later checks would pass for a hit
        // that had come too early.
        EXPECT_FALSE(task.HitDone()) << "a party actor's hit waits for its animation";
        ASSERT_NE(actor->targetObject, nullptr) << "the actor keeps the strike's hit step";
        if (animationHits) {
            (*std::static_pointer_cast<std::function<void()>>(actor->targetObject))();
            EXPECT_TRUE(task.HitDone());
            EXPECT_EQ(actor->targetObject, nullptr) << "the hit ran once and let the actor go";
        }
        // Both passes have to leave state 1 for state 6. In the second one the hit is still open
        // when this loop starts and has to be made up before the task moves on.
        for (int frame = 0; frame < 600 && task.Phase2State() == 1; ++frame) {
            Frames(1);
            task.UpdatePhase2();
        }
        EXPECT_EQ(task.Phase2State(), 6);
        EXPECT_TRUE(task.HitDone()) << "a hit the animation did not run ran as the strike ended";
        EXPECT_EQ(actor->targetObject, nullptr);
    }
}

// Variant rules with a command text for the hand-motion strike's close, counting how often it was asked.
struct TextRules : game::BattleRules {
    // The method is const in the rules, so the counter has to be mutable to be raised in here.
    std::string GetCommandText() const override {
        ++asked;
        return text;
    }
    std::string text;
    mutable int asked = 0;
};

// The hand-motion strike's two extra effects: 1152 loads with the task's effects and plays as phase 1
// waits, before the step-in; 1153 plays as the closing phase returns, which comes before the close; the close
// asks the rules for the command text and the phase ends once the effects are finished.
TEST_F(WeaponStrikeTaskTest, TheHandMotionStrikePlaysItsOpeningAndReturnEffectsAroundTheStrike) {
    // The lookup gives the table as constant, and the cast is what lets the test add to it. The
    // two effects get a record each before the task is set up, so that its loads can find them.
    auto* effects = const_cast<game::RecordDictionary<game::Table44Record>*>(
        game::RecordLookup::All<game::Table44Record>());
    ASSERT_NE(effects, nullptr);
    for (const std::int32_t id : {game::Command608Task::kOpeningEffect, game::Command608Task::kReturnEffect})
        effects->Put(master_test::MakeRecord<game::Table44Record>({{0, id}}));
    TextRules rules;
    rules.text = "CommandCloseText";
    // The seam hands out a pointer to the local rules object, so it has to be emptied before that
    // object goes out of scope at the end of the test.
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };

    auto action = Action(foes[0].get(), Command(1, 608));
    action->targets = {party[0].get()};
    game::Command608Task task;
    std::vector<std::int32_t> played;
    // Takes the place of the real playback and only notes the effect's id, so the list shows what
    // was played and in which order.
    const auto record = [&played](const game::BattleAction*, const game::BattleResourceSet::Effect& effect,
                                  bool) { played.push_back(effect.id); };
    // The players have to be replaced before the set-up starts the loads, or an effect could play
    // without being noted.
    task.extraEffectsA->player = record;
    task.extraEffectsB->player = record;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    EXPECT_EQ(task.Phase1State(), 0);
    EXPECT_TRUE(played.empty()) << "nothing plays while the effects load";
    for (int frame = 0; frame < 10 && task.Phase1State() < 2; ++frame) {
        Frames(1);
        task.UpdatePhase1();
    }
    // The state may already be past 2, since one update can carry it further. Reaching at least 2
    // is what matters.
    EXPECT_GE(task.Phase1State(), 2) << "the loads finished and the playback was idle";
    EXPECT_EQ(played, std::vector<std::int32_t>{game::Command608Task::kOpeningEffect});

    // Phase 2 is left out, as this test is about the effects on either side of the strike. The
    // return effect plays within this very call, before another frame runs.
    task.BeginPhase3();
    EXPECT_EQ(task.Phase3State(), 1) << "the closing phase starts with the return";
    EXPECT_EQ(played, (std::vector<std::int32_t>{game::Command608Task::kOpeningEffect,
                                                 game::Command608Task::kReturnEffect}));
    EXPECT_EQ(rules.asked, 0) << "the close has not begun";
    std::vector<int> states{task.Phase3State()};
    for (int frame = 0; frame < 600 && !task.IsPhase3Done(); ++frame) {
        Frames(1);
        task.UpdatePhase3();
        if (task.Phase3State() != states.back())
            states.push_back(task.Phase3State());
    }
    // The numbers do not follow the order of play: the return is state 1 and comes first, and the
    // close is state 0.
    EXPECT_EQ(states, (std::vector<int>{1, 0, 2})) << "return, close, finished";
    // The close may last for several frames while the effects finish, so a count of one shows that
    // the text is asked for on entry and not at every update.
    EXPECT_EQ(rules.asked, 1) << "the close shows the rules' command text once";
    game::BattleSeams::Current().battleObject = nullptr;
}

// Variant rules whose repeat tests answer as the test sets them.
struct RepeatingRules : game::BattleRules {
    // The two questions differ only in the value passed. The character is ignored, so the answers
    // depend on nothing but what the test has set.
    std::int32_t RepeatTest(const game::OwnedCharacter& /*character*/, std::int32_t value) const override {
        return value == 1 ? withOne : withZero;
    }
    std::int32_t withOne = 0;
    std::int32_t withZero = 0;
};

TEST_F(WeaponStrikeTaskTest, TheKindOneTaskQueuesItsRepeatOnlyWhenBothRepeatTestsAnswer) {
    RepeatingRules rules;
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    struct Case {
        std::int32_t withOne;
        std::int32_t withZero;
        std::size_t queued;
    };
    // One non-zero answer is not enough, whichever question it belongs to. The answers 2 and 1
    // still queue a single action, so the size of an answer does not set the number of repeats.
    for (const Case& c : std::vector<Case>{{1, 0, 0}, {0, 1, 0}, {2, 1, 1}}) {
        rules.withOne = c.withOne;
        rules.withZero = c.withZero;
        // Ada's kind-0 action: the hand preference stays on the first hand.
        auto action = Action(party[0].get(), Command(900, 4));
        action->targets = {foes[0].get()};
        // The count is taken anew for each case, because an action queued by an earlier case would
        // still be there.
        const std::size_t before = queue.GetNormalQueue().size() + queue.GetPriorityQueue().size();
        game::MultiStrikeKind1Task task;
        task.SetAction(action.get());
        // The states it returns are not needed here: the hit stage is played for what it adds to
        // the queue.
        PlayHitStage(task, foes[0].get(), 0);
        EXPECT_EQ(queue.GetNormalQueue().size() + queue.GetPriorityQueue().size(), before + c.queued)
            << c.withOne << " " << c.withZero;
    }
    // The seam points at the local rules and is emptied before they go.
    game::BattleSeams::Current().battleObject = nullptr;
}

TEST_F(WeaponStrikeTaskTest, TheProcTaskRollsOnlyWithTheProcFlagAndSkipsAFlaggedTarget) {
    // Opens the target test, so that it can be asked directly without playing the task.
    struct OpenProcTask : game::WeaponProcTask {
        using WeaponProcTask::ShouldSkipTarget;
    };
    game::BattleUnit& ada = *party[0];
    Equip(ada, 1, 41);
    Battle().GetBattleData().SetWeaponFollowUps(
        std::vector<game::BattleDataHolder::WeaponFollowUp>{{41, 14, 101}});
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    // The single entry cannot fail its roll, so the flag alone decides between no follow-up and
    // one.
    for (bool proc : {false, true}) {
        auto action = Action(&ada, Command(900, 4));
        action->targets = {foes[0].get()};
        action->attackHand = 1;
        action->procFlag = proc;
        const std::size_t before = queue.GetNormalQueue().size() + queue.GetPriorityQueue().size();
        OpenProcTask task;
        task.SetAction(action.get());
        // The roll happens during the set-up itself; no phase has to begin before the queue is
        // counted.
        task.SetupPhaseStates();
        EXPECT_EQ(queue.GetNormalQueue().size() + queue.GetPriorityQueue().size(), before + (proc ? 1 : 0))
            << proc;
    }

    // The skip flag lives on a view component, so the foe needs an object that carries one. The
    // other foe is left without a view and serves as the opposite case.
    eng::GameObject* object = eng::GameObject::Create("foe view");
    object->AddComponent<game::BattleUnitView>()->skipFlag = true;
    foes[1]->SetView(eng::Ref<eng::Object>(object));
    // This task is given no action: the skip test looks at the unit passed to it.
    OpenProcTask task;
    EXPECT_TRUE(task.ShouldSkipTarget(*foes[1])) << "its view sets the skip flag";
    EXPECT_FALSE(task.ShouldSkipTarget(*foes[0])) << "no view, able to act";
}

}  // namespace
