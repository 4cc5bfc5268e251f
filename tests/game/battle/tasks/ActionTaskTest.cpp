/*
 * Checks how battle actions become tasks and how those tasks play out, from the factory's choice
 * to the queue's return to idle. Many tests build an action from a command, give it targets, pass
 * it to factory.Create and then look at the returned task's type or at what Create wrote back into
 * the action. Others drive a task by hand: SetAction, SetupPhaseStates, then the begin and the
 * repeated updates of a phase. The units, the battle's queue and seams, the random seed and
 * several static settings are shared by the tested classes, so a number of tests put back what
 * they changed before they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/apply/AttackResultApplier.h"
#include "game/battle/apply/BonusDamageResultApplier.h"
#include "game/battle/apply/FollowUpResultApplier.h"
#include "game/battle/apply/ModifierAResultApplier.h"
#include "game/battle/apply/RandomCommandResultApplier.h"
#include "game/battle/apply/ReplayResultApplier.h"
#include "game/battle/apply/TargetTypeGroupResultApplier.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/tasks/ActionTasks.h"
#include "game/battle/tasks/AttackTask.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/tasks/ChainEnemyTask.h"
#include "game/battle/tasks/Command34Task.h"
#include "game/battle/tasks/EffectSequenceTask.h"
#include "game/battle/tasks/MotionSequenceTask.h"
#include "game/battle/tasks/NoticeTask.h"
#include "game/battle/tasks/PartyFadeTask.h"
#include "game/battle/tasks/RepeatedStrikeTask.h"
#include "game/battle/tasks/RouletteTargetTask.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"

#include "game/data/hooks/ServiceHub.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::BattleActionTask;
using game::BattleActionTaskFactory;
using game::BattleUtility;

// The sample battle running as build variant 6 with the variant's task factory selected.
class ActionTaskTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // The party members' parameters come from a rules provider, as in the game.
        provider = std::make_shared<party_test::TestRules>();
        // Installed before the base SetUp runs, so that whatever it builds for the party already
        // finds the rules.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        // The battle start's selections: the formula rules the appliers work results out with.
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        BattleActionTaskFactory::Register();
        // Init picks the implementation registered for the current variant, so it has to follow
        // both RunAsVariant and Register. Done earlier, it would find nothing for variant 6 and
        // Current() would be null.
        game::ActionTaskFactoryRegistry::Instance().Init();
    }
    // The tests call this instance directly. It is separate from the implementation the registry
    // selected in SetUp.
    BattleActionTaskFactory factory;
    std::shared_ptr<party_test::TestRules> provider;
};

template <class T>
bool Is(const std::unique_ptr<game::BattleTaskBase>& task) {
    // The cast also succeeds for types derived from T and gives null for an empty pointer. A true
    // result means "a T or something built on it", and a factory that returned no task counts as
    // false.
    return dynamic_cast<const T*>(task.get()) != nullptr;
}

// A task whose target reactions the test calls directly.
struct ReactingTask : game::GenericCommandTask {
    using BattleActionTask::OnTargetAffected;
    using BattleActionTask::OnTargetUnaffected;
};

TEST_F(ActionTaskTest, TheTargetReactionsPlayOnTheUnitsReactionPlayer) {
    eng::GameObject* view = eng::GameObject::Create("unit view");
    foes[0]->SetView(eng::Ref<eng::Object>(view));
    auto& player = *view->AddComponent<game::UnitReactionPlayer>();
    player.spriteRenderer = eng::Ref<eng::SpriteRenderer>(view->AddComponent<eng::SpriteRenderer>());
    // A mark is looked up by value and the position of the match is kept: mark 7 sits at index 1
    // of the first table, mark 9 at index 1 of the second. The tables share no value, so an index
    // from the wrong table would show up as -1.
    player.firstMarks = {5, 7};
    player.secondMarks = {4, 9};
    player.noEffectMarks = {3};
    // All three start at -1, the value for "nothing found", so each index checked below has to be
    // written by the call before it.
    player.firstIndex = player.secondIndex = player.noEffectIndex = -1;

    ReactingTask task;
    task.OnTargetAffected(*foes[0], 7);
    EXPECT_EQ(player.firstIndex, 1) << "the affected reaction comes from the first table";
    task.ShowTargetMark(*foes[0], 9);
    EXPECT_EQ(player.secondIndex, 1) << "the target mark comes from the second table";
    // This reaction is given no mark. The no-effect table has a single entry, so 0 is the one
    // index it can choose.
    task.OnTargetUnaffected(*foes[0]);
    EXPECT_EQ(player.noEffectIndex, 0);
    // The index still holds 1 from the first call. A failed lookup has to overwrite it with -1, or
    // the unit would keep pointing at the earlier reaction.
    task.OnTargetAffected(*foes[0], 8);
    EXPECT_EQ(player.firstIndex, -1) << "a mark the table does not hold plays nothing";

    // A unit whose view has no reaction player shows nothing and does not fail.
    EXPECT_NO_THROW(task.OnTargetAffected(*foes[1], 7));
    EXPECT_NO_THROW(task.ShowTargetMark(*foes[1], 9));
    EXPECT_NO_THROW(task.OnTargetUnaffected(*foes[1]));
}

TEST_F(ActionTaskTest, WithoutTargetsTheSecondPhaseSkipsTheHit) {
    // The side is seen from the actor: for a foe, the whole enemy side is the party.
    auto action = Action(foes[0].get(), Command(900, 10));
    // A foe's action on the whole party while no party unit is left: the action starts without targets.
    action->targetType = game::BattleAction::kWholeEnemySide;
    for (game::BattleUnit* unit : game::BattleManager::Instance().GetPartyUnits())
        unit->MarkRemoved();
    game::GenericCommandTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    // The first phase waits for the action's effects to load (the sample's tail effect loads over frames).
    ASSERT_TRUE(host.RunUntil(
        [&] {
            task.UpdatePhase1();
            return task.IsPhase1Done();
        },
        60));
    task.BeginPhase2();
    // The state is recorded once after the begin and once after each update, so the list shows the
    // path with one entry per step.
    std::vector<int> states{task.Phase2State()};
    for (int frame = 0; frame < 10 && !task.IsPhase2Done(); ++frame) {
        task.UpdatePhase2();
        states.push_back(task.Phase2State());
    }
    // Begin leaves state 0, the first update moves on to 1 and the second goes straight to 7,
    // which ends the phase. State 3, the hit, is not passed.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 7}));
    // The flag is set although no hit state was passed, so it means that nothing more is to be
    // waited for, not that a target was struck.
    EXPECT_TRUE(task.hitShown);

    // With alwaysHit the same action goes on to the hit.
    game::GenericCommandTask hitting;
    hitting.alwaysHit = true;
    hitting.SetAction(action.get());
    hitting.SetupPhaseStates();
    // Phase 1 is left out for this task, because the check needs nothing but the state after two
    // updates. Where the first task stood at 7 after two, this one stands at 3.
    hitting.BeginPhase2();
    hitting.UpdatePhase2();
    hitting.UpdatePhase2();
    EXPECT_EQ(hitting.Phase2State(), 3);
}

TEST_F(ActionTaskTest, TheClosingPhaseBeginsOnceAndEndsFinished) {
    auto action = Action(foes[0].get(), Command(900, 10));
    game::GenericCommandTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    task.BeginPhase3();
    EXPECT_TRUE(task.closePending) << "no target: the command-1392 step leaves it for the first update";
    // The test sets the flag itself, so that the next BeginPhase3 takes the path of a phase that
    // has already begun.
    task.phase3Begun = true;
    EXPECT_NO_THROW(task.BeginPhase3()) << "a second begin registers nothing again";
    // The limit of 10 frames turns a phase that does not end into a failed expectation instead of
    // an endless loop.
    for (int frame = 0; frame < 10 && !task.IsPhase3Done(); ++frame)
        task.UpdatePhase3();
    EXPECT_TRUE(task.IsPhase3Done());
    EXPECT_FALSE(task.closePending);
}

TEST_F(ActionTaskTest, ExtraUnitsGatherInPairsAroundThePoint) {
    // The index counts from 0. Each pair shares its first value, 8 times the pair's number counted
    // from 1, and the second value is the same distance, negative for the even index and positive
    // for the odd one. Index 2 opens the second pair: 16 and -16.
    const std::vector<std::array<float, 2>> expected{{8, -8}, {8, 8}, {16, -16}, {16, 16}};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(BattleActionTask::GatheringOffset(j), expected[static_cast<std::size_t>(j)]) << j;
}

TEST_F(ActionTaskTest, TheEffectSpeedScalesTheMinimumTimeAndIsReadWithinItsRange) {
    // Speed 2 is the neutral setting. The expected values match a division by 0.5, 1 and 1.5 for
    // speeds 0, 2 and 4: 3 / 0.5 = 6, 3 / 1 = 3 and 3 / 1.5 = 2. A higher speed therefore shortens
    // the minimum time.
    EXPECT_FLOAT_EQ(game::ActionEffectPlayer::MinDurationFor(3.0f, 2), 3.0f);
    EXPECT_FLOAT_EQ(game::ActionEffectPlayer::MinDurationFor(3.0f, 0), 6.0f);
    EXPECT_FLOAT_EQ(game::ActionEffectPlayer::MinDurationFor(3.0f, 4), 2.0f);
    EXPECT_FLOAT_EQ(game::ActionEffectPlayer::MinDurationFor(3.0f, 9), 2.0f) << "9 is read as 4";
    EXPECT_FLOAT_EQ(game::ActionEffectPlayer::MinDurationFor(3.0f, -1), 6.0f) << "-1 is read as 0";
}

TEST_F(ActionTaskTest, TheHistoryKeepsAtMostTwoValuesPerKeyAndSlot) {
    using game::ActionEffectBuilder;
    ActionEffectBuilder::Record(5, 2, 1);
    ActionEffectBuilder::Record(5, 2, 2);
    // The two recorded values are combined into one answer, here 1 and 2 into 3, and not returned
    // as the latest one.
    EXPECT_EQ(ActionEffectBuilder::GetValue(5, 2), 3);
    EXPECT_TRUE(ActionEffectBuilder::HasValue(5, 2, 2));
    ActionEffectBuilder::Record(5, 2, 7);
    EXPECT_EQ(ActionEffectBuilder::GetValue(5, 2), 7) << "the third value empties the list first";
    // The entry 1 went away when the list was emptied, so the 7 alone has to answer for it.
    EXPECT_TRUE(ActionEffectBuilder::HasValue(5, 2, 1));
    EXPECT_FALSE(ActionEffectBuilder::HasValue(5, 1, 1)) << "only slot 2 is counted";
    // The history is static and outlives any one action. Forgetting takes key 5 out altogether,
    // and from then on a lookup throws instead of giving 0, unlike a slot without values under a
    // known key, for which HasValue is simply false.
    ActionEffectBuilder::ForgetRecentKey();
    EXPECT_THROW(ActionEffectBuilder::GetValue(5, 2), eng::KeyNotFoundException);
}

TEST_F(ActionTaskTest, AnActionWithoutEffectsHasNoEntriesAndFinishesAtOnce) {
    auto action = Action(foes[0].get(), nullptr);
    game::ActionEffectPlayer player(*action);
    EXPECT_TRUE(player.Entries().empty());
    // With no entry to wait for, both conditions hold before any update, so a task that polls them
    // is not held up by an action without a command.
    EXPECT_TRUE(player.IsHitFrameReached());
    EXPECT_TRUE(player.IsFinished());
    // Asking for the results is an error here, not an empty answer, so a caller must not get this
    // far with an action that has no entries.
    EXPECT_THROW(player.GetTargetResults(), eng::InvalidOperationException);
}

TEST_F(ActionTaskTest, TheFactoryChoosesTheTaskOfTheCommandKind) {
    game::BattleUnit* ada = party[0].get();
    // The first argument of Command is the record's id and the second its kind.
    auto roulette = Action(ada, Command(141, 2));
    roulette->targets = {foes[0].get()};
    EXPECT_TRUE(Is<game::RouletteTargetTask>(factory.Create(*roulette)));
    // The command stays the same and the task still changes, so the choice depends on the action's
    // flags as well as on the command.
    roulette->chainFlag = true;
    EXPECT_TRUE(Is<game::StrikeCommandTask>(factory.Create(*roulette)));

    auto replayed = Action(ada, Command(901, 504));
    replayed->targets = {foes[0].get()};
    replayed->modeValue = 3;
    auto task = factory.Create(*replayed);
    EXPECT_TRUE(Is<game::SpecialKindTask>(task));
    // Create has already bound the action to the task, so the caller need not call SetAction on
    // it.
    EXPECT_EQ(task->GetAction(), replayed.get());

    // The test field holds an instance of Is for the expected type, which lets one loop check
    // tasks of different classes.
    struct Case {
        int kind;
        bool (*test)(const std::unique_ptr<game::BattleTaskBase>&);
    };
    const std::vector<Case> cases{{3, Is<game::CommandTaskKind3>},     {4, Is<game::AttackTask>},
                                  {6, Is<game::EffectSequenceTask>},   {9, Is<game::PartyFadeTask>},
                                  {17, Is<game::CommandTaskKind11>},   {34, Is<game::Command34Task>},
                                  {606, Is<game::SpecialKindTask>},    {628, Is<game::NoTargetTask>},
                                  {627, Is<game::EffectSequenceTask>}, {639, Is<game::MotionSequenceTask>},
                                  {640, Is<game::RepeatedStrikeTask>}};
    for (const Case& c : cases) {
        // Adding the kind to 950 gives each case a record id of its own, for example 954 for kind
        // 4 and 1590 for kind 640.
        auto action = Action(ada, Command(950 + c.kind, c.kind));
        action->targets = {foes[0].get()};
        EXPECT_TRUE(c.test(factory.Create(*action))) << c.kind;
    }
    // The task a foe's chained command without a target gets, and the name the battle log gives it.
    auto chain = Action(foes[0].get(), Command(990, 16));
    const auto chained = factory.Create(*chain);
    EXPECT_TRUE(Is<game::ChainEnemyTask>(chained));
    EXPECT_STREQ(chained->GetTaskName(), "ChainEnemyTask");
}

TEST_F(ActionTaskTest, TheSpellWeaponCastsOnRollsUpTo24Of100) {
    // The seeds whose first roll of 0 to 100 is 24 and 25.
    int seed24 = -1;
    int seed25 = -1;
    // Real seeds are searched for, so the production roll runs unchanged on both sides of the
    // limit. The loop stops as soon as both are found, and the assertions after it end the test if
    // either is missing.
    for (int seed = 0; seed < 100000 && (seed24 < 0 || seed25 < 0); ++seed) {
        // Seeding again on each pass makes the roll the first draw of its sequence, which is the
        // position the factory's roll has below.
        eng::Random::InitState(seed);
        const int roll = game::RandomUtil::RangeInclusive(100);
        if (roll == 24 && seed24 < 0)
            seed24 = seed;
        if (roll == 25 && seed25 < 0)
            seed25 = seed;
    }
    ASSERT_GE(seed24, 0);
    ASSERT_GE(seed25, 0);

    auto record =
        master_test::MakeRecord<game::ContentRecord>({{0, BattleActionTaskFactory::kSpellWeaponItem}});
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    auto weapon =
        std::make_shared<game::OwnedItem>(record.get(), static_cast<const game::ItemRecord*>(nullptr), 1);
    weapon->SetItemRecord(record.get());
    ada.Equipment()[1] = weapon;
    const game::MasterRecord* attack = Command(1, 4);
    for (const auto& [seed, casts] : std::vector<std::pair<int, bool>>{{seed24, true}, {seed25, false}}) {
        // A new action is needed for each seed, because Create replaces the command inside the
        // action it is given.
        auto action = Action(party[0].get(), attack);
        action->targets = {foes[0].get()};
        // Matches the equipment slot that holds the weapon.
        action->attackHand = 1;
        // The outcome depends on the weapon roll being the first draw after this line. A further
        // draw inside Create ahead of that roll would shift it, and the two seeds would no longer
        // stand for 24 and 25.
        eng::Random::InitState(seed);
        factory.Create(*action);
        const game::MasterRecord* command = action->GetFirstCommand();
        ASSERT_NE(command, nullptr);
        // Comparing with the flag checks both directions at once: after a roll of 24 the command
        // must be the spell, and after 25 it must not be.
        EXPECT_EQ(command->GetId() == BattleActionTaskFactory::kSpellCommand, casts) << "seed " << seed;
    }
    // The item was built from a plain pointer to a record that is destroyed with this test, so it
    // leaves the character's hand before that.
    ada.Equipment().erase(1);
}

TEST_F(ActionTaskTest, TheStrikingHandFollowsTheWeaponThenTheClassKind) {
    // Owns the records, because the items are given plain pointers to them. The vector may grow
    // and move its unique_ptrs, but the records themselves stay at their addresses.
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    auto equip = [&records](game::BattleUnit& unit, int slot, int kind) {
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, 700 + slot}, {2, 2}}));
        const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, 800 + slot}, {2, kind}}));
        const auto* detail = static_cast<const game::EquipmentRecord*>(records.back().get());
        unit.GetCharacter()->Equipment()[slot] =
            std::make_shared<game::OwnedItem>(content, detail, 1, nullptr);
    };
    game::BattleUnit& brann = *party[1];
    // The answers for two weapons below depend on this class kind, so the test stops here if the
    // sample character has another.
    ASSERT_EQ(brann.GetCharacter()->GetClassKind(), 2);
    equip(brann, 1, 1);
    equip(brann, 2, 2);
    EXPECT_EQ(game::BattleUtility::ChooseStrikeHand(&brann, false), 1) << "the weapon faces a kind-2 piece";
    EXPECT_FALSE(game::BattleUtility::IsDualWielding(&brann));
    // Overwrites the kind-2 piece in slot 2, so both hands now hold kind 1 and the weapon no
    // longer settles the choice.
    equip(brann, 2, 1);
    EXPECT_TRUE(game::BattleUtility::IsDualWielding(&brann));
    EXPECT_EQ(game::BattleUtility::ChooseStrikeHand(&brann, false), 2) << "two weapons: class kind 2";
    // With two weapons the second argument turns the choice round: hand 2 without it, hand 1 with
    // it.
    EXPECT_EQ(game::BattleUtility::ChooseStrikeHand(&brann, true), 1);
    EXPECT_EQ(game::BattleUtility::ChooseStrikeHand(foes[0].get(), true), 1) << "a foe strikes with hand 1";
    brann.GetCharacter()->Equipment().erase(1);
    brann.GetCharacter()->Equipment().erase(2);
}

TEST_F(ActionTaskTest, TheActionEquipmentTakesTheChosenHandThenSlots3To6) {
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    game::OwnedCharacter& brann = *party[1]->GetCharacter();
    auto equip = [&records, &brann](int slot) {
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, 700 + slot}, {2, 2}}));
        const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, 800 + slot}, {2, 1}}));
        const auto* detail = static_cast<const game::EquipmentRecord*>(records.back().get());
        brann.Equipment()[slot] = std::make_shared<game::OwnedItem>(content, detail, 1, nullptr);
    };
    ASSERT_EQ(brann.GetClassKind(), 2);
    // Filled out of slot order on purpose. The result is expected to hold the chosen hand first,
    // then slot 4, and to leave the other hand out although it is equipped.
    for (int slot : {4, 1, 2})
        equip(slot);
    auto slotsOf = [&](const game::BattleAction& action) {
        std::vector<std::int32_t> slots;
        const auto equipment = BattleUtility::BuildActionEquipment(&action, &brann);
        // The ASSERT macros contain a plain return and cannot be used in a lambda that returns a
        // value, so the failure is recorded and an empty list handed back.
        if (!equipment.has_value()) {
            ADD_FAILURE() << "no equipment";
            return slots;
        }
        for (const auto& [slot, item] : *equipment) {
            // Checks the item as well as the slot number, so a right slot paired with another
            // slot's item is noticed.
            EXPECT_EQ(item, brann.Equipment().at(slot));
            slots.push_back(slot);
        }
        return slots;
    };
    auto action = Action(party[1].get(), Command(900, 1));

    // Mode 12 chooses hand 2 and leaves the previously chosen hand as it was.
    BattleUtility::previousHand = 1;
    // The previous hand was set to 1 just before, so a write of the chosen hand 2 would be visible
    // in the check that follows.
    action->modeValue = 12;
    EXPECT_EQ(slotsOf(*action), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(BattleUtility::previousHand, 1);

    // Otherwise the hand test decides: kept, the class kind's hand (2); refused, hand 1.
    game::BattleSeams& seams = game::BattleSeams::Current();
    std::vector<std::string> asked;
    bool keep = true;
    // Each of the three replacements writes down its name and gives the same answer. The order of
    // the entries shows which test the action's fields led to.
    seams.handTestWithPrevious = [&](const game::BattleAction&, std::int32_t previous) {
        asked.push_back("previous " + std::to_string(previous));
        return keep;
    };
    seams.handTestCommand = [&](const game::BattleAction&) {
        asked.emplace_back("command");
        return keep;
    };
    seams.handTestDefault = [&](const game::BattleAction&) {
        asked.emplace_back("default");
        return keep;
    };
    action->modeValue = 0;
    EXPECT_EQ(slotsOf(*action), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(BattleUtility::previousHand, 2);
    // The lambdas hold this variable by reference, so one assignment makes all three tests refuse
    // from here on.
    keep = false;
    action->modeValue = 15;
    EXPECT_EQ(slotsOf(*action), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(BattleUtility::previousHand, 1);
    action->modeValue = 0;
    action->kind = 1;
    action->handTest = true;
    slotsOf(*action);
    // One question per call: mode 0 asked the default test and set the previous hand to 2; mode 15
    // asked with that 2, before the refusal changed it to 1; kind 1 with handTest set asked the
    // command test.
    EXPECT_EQ(asked, (std::vector<std::string>{"default", "previous 2", "command"}));

    EXPECT_FALSE(BattleUtility::BuildActionEquipment(nullptr, &brann).has_value());
    EXPECT_FALSE(BattleUtility::BuildActionEquipment(action.get(), nullptr).has_value());
    // This is a static value and would otherwise carry the last choice into whatever runs next.
    BattleUtility::previousHand = 0;
    for (int slot : {1, 2, 4})
        brann.Equipment().erase(slot);
}

TEST_F(ActionTaskTest, TheMemberValueIsThePartyCharactersProgressId) {
    const game::OwnedCharacter& ada = *party[0]->GetCharacter();
    EXPECT_EQ(BattleUtility::GetPartyMemberValue28(party[0]->GetParameters()), ada.GetProgressId());
    // A foe and a null pointer both give 0, so the result alone does not tell a caller which of
    // the two it passed.
    EXPECT_EQ(BattleUtility::GetPartyMemberValue28(foes[0]->GetParameters()), 0);
    EXPECT_EQ(BattleUtility::GetPartyMemberValue28(nullptr), 0);
}

TEST_F(ActionTaskTest, AnActionWithoutALiveTargetGetsANotice) {
    auto action = Action(party[0].get(), Command(960, 4));
    action->targets = {foes[0].get()};
    // Every foe is made inactive, not just the target, so no other foe could take its place. The
    // target list itself is not empty: the factory has to look at the units' condition.
    for (auto& foe : foes)
        foe->GetParameters()->SetInactive(true);
    auto task = factory.Create(*action);
    ASSERT_TRUE(Is<game::NoticeTask>(task));
    EXPECT_TRUE(task->IsMessageTask());
}

TEST_F(ActionTaskTest, AControlledActorWithoutAPartnerKeepsTheAction) {
    auto control = master_test::MakeRecord<game::ConditionRecord>({{0, 990}, {1, 501}});
    game::BattleUnit* cela = party[2].get();
    cela->GetParameters()->Conditions().push_back(control.get());
    auto action = Action(cela, Command(961, 4));
    action->targets = {foes[0].get()};
    factory.Create(*action);
    EXPECT_EQ(action->actor, cela);
    EXPECT_FALSE(action->controlled);

    // The same action can go through Create again, because the first pass left its actor and its
    // controlled flag untouched. The link is the one thing that differs between the two calls.
    cela->SetLinkedUnit(foes[1].get());
    factory.Create(*action);
    EXPECT_EQ(action->actor, foes[1].get()) << "the linked foe acts in its place";
    EXPECT_TRUE(action->controlled);
    // The list holds a plain pointer to the record made in this test, so it is emptied before the
    // record goes out of scope.
    cela->GetParameters()->Conditions().clear();
}

namespace {

template <class T>
bool CreatesApplier(game::BattleActionTaskFactory& factory, int kind) {
    // The entry returned by the call lives until the end of this full expression, long enough for
    // the cast. A kind without an entry gives null and so false.
    return dynamic_cast<T*>(factory.CreateEffectEntry(kind).get()) != nullptr;
}

}  // namespace

// The appliers of their own that the standard applier's rows and the root applier's rows were given; kinds
// 11 and 23 stay plain standard appliers, as the sample's Attack and Venom Thorn use them.
TEST_F(ActionTaskTest, AppliersOfTheirOwnByKind) {
    EXPECT_TRUE(CreatesApplier<game::FollowUpResultApplier>(factory, 6));
    EXPECT_TRUE(CreatesApplier<game::FollowUpResultApplier>(factory, 7));
    EXPECT_TRUE(CreatesApplier<game::BonusDamageResultApplier>(factory, 12));
    EXPECT_TRUE(CreatesApplier<game::RandomCommandResultApplier>(factory, 19));
    EXPECT_TRUE(CreatesApplier<game::RandomCommandResultApplier>(factory, 38));
    EXPECT_TRUE(CreatesApplier<game::ReplayResultApplier>(factory, 21));
    EXPECT_TRUE(CreatesApplier<game::ReplayResultApplier>(factory, 22));
    EXPECT_TRUE(CreatesApplier<game::ModifierAResultApplier>(factory, 25));
    EXPECT_TRUE(CreatesApplier<game::ModifierAResultApplier>(factory, 26));
    EXPECT_TRUE(CreatesApplier<game::AttackResultApplier>(factory, 46));
    EXPECT_TRUE(CreatesApplier<game::TargetTypeGroupResultApplier>(factory, 71));
    for (int kind : {11, 23}) {
        EXPECT_TRUE(CreatesApplier<game::StandardResultApplier>(factory, kind)) << kind;
        // The cast above also accepts types derived from StandardResultApplier, so it cannot rule
        // out a more special applier. These negative checks do.
        EXPECT_FALSE(CreatesApplier<game::AttackResultApplier>(factory, kind)) << kind;
        EXPECT_FALSE(CreatesApplier<game::BonusDamageResultApplier>(factory, kind)) << kind;
        EXPECT_FALSE(CreatesApplier<game::RandomCommandResultApplier>(factory, kind)) << kind;
    }
}

TEST_F(ActionTaskTest, EffectEntriesByKind) {
    // These kinds give no entry at all, so a caller must expect null. That differs from an unknown
    // kind such as 999, which gets the default entry.
    for (int kind : {60, 61, 62, 67, 75})
        EXPECT_EQ(factory.CreateEffectEntry(kind), nullptr) << kind;
    EXPECT_NE(dynamic_cast<game::DefaultEffectEntry*>(factory.CreateEffectEntry(999).get()), nullptr);
    // The two methods read the kind differently: 71 is a ResultEntryOfKind<19> here, while
    // CreateEffectEntry gives a TargetTypeGroupResultApplier for the same number.
    EXPECT_NE(dynamic_cast<game::ResultEntryOfKind<19>*>(factory.CreateResultEntry(71).get()), nullptr);

    auto intercepted = Action(party[0].get(), Command(962, 4));
    intercepted->intercepted = true;
    // CreateEffectEntry receives nothing but the kind, so it learns of the interception from the
    // queue's current action. While that action is intercepted the kind no longer matters: even
    // 60, which gave null above, yields a plain entry.
    Battle().GetActionQueue().SetCurrentAction(intercepted);
    for (int kind : {1, 7, 60, 71, 999})
        EXPECT_NE(dynamic_cast<game::PlainEffectEntry*>(factory.CreateEffectEntry(kind).get()), nullptr)
            << kind;
    Battle().GetActionQueue().SetCurrentAction(nullptr);
}

// A guard that steps in front of every action for the unit it names (none: it lets them pass).
struct Guarding : game::ConditionBehaviour612 {
    game::BattleUnit* by = nullptr;
    UnitList GetInterceptingUnits(const game::BattleAction&) const override {
        return by == nullptr ? UnitList{} : UnitList{by};
    }
};

TEST_F(ActionTaskTest, AGuardThatStepsInInterceptsTheActionAndThePartysGuardAnswersFirst) {
    const auto* command = Command(78, 4);
    auto plain = Action(foes[0].get(), command);
    plain->targets = {party[1].get()};
    // The baseline: the same command passes untouched, so an interception further down comes from
    // the guard and not from the command.
    factory.Create(*plain);
    EXPECT_FALSE(plain->intercepted) << "no guard anywhere";

    auto foeGuard = std::make_shared<Guarding>();
    foeGuard->by = foes[1].get();
    foes[1]->ConditionBehaviours() = {foeGuard};
    // The target is foes[0] while the guard belongs to foes[1], so the guards of the whole side
    // are asked and not just the target's own.
    auto blow = Action(party[0].get(), command);
    blow->targets = {foes[0].get()};
    factory.Create(*blow);
    EXPECT_TRUE(blow->intercepted) << "with no guard in the party, the foes' guard answers";
    EXPECT_EQ(blow->messageId, 349);

    // A party guard that lets the action pass answers first, so the foe's guard is not asked.
    auto partyGuard = std::make_shared<Guarding>();
    // Its unit is left null, so it answers with an empty list. The foe's guard from the step
    // before is still in place and would intercept if it were asked.
    party[2]->ConditionBehaviours() = {partyGuard};
    auto passing = Action(party[0].get(), command);
    passing->targets = {foes[0].get()};
    factory.Create(*passing);
    EXPECT_FALSE(passing->intercepted);
    party[2]->ConditionBehaviours().clear();
    foes[1]->ConditionBehaviours().clear();
}

TEST_F(ActionTaskTest, ARegistryWithoutAnImplementationNamesItselfAndTheVariant) {
    RunAsVariant(3);
    // Changing the variant does not by itself change the choice made in SetUp; Init has to run
    // again.
    game::ActionTaskFactoryRegistry::Instance().Init();
    // Current() reports a missing implementation as null, while Get() throws, so code that can do
    // without one should use the former.
    EXPECT_EQ(game::ActionTaskFactoryRegistry::Instance().Current(), nullptr);
    // A try block is used instead of EXPECT_THROW because the message has to be read as well.
    try {
        game::ActionTaskFactoryRegistry::Instance().Get();
        FAIL() << "no implementation for variant 3";
    } catch (const game::MissingVariantImplException& error) {
        EXPECT_NE(std::string(error.what()).find("ActionTaskFactoryRegistry"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find('3'), std::string::npos) << error.what();
    }
}

TEST_F(ActionTaskTest, BrannsKnifeAttackAndDornsEmberPlayTheirTasksBackToIdle) {
    // Brann holds the sample's Hunting Knife (content 13, equipment 3) in his first hand.
    const auto* knife = data->Get<game::ContentRecord>(13);
    const auto* knifeDetail = data->Get<game::EquipmentRecord>(3);
    ASSERT_NE(knife, nullptr);
    ASSERT_NE(knifeDetail, nullptr);
    game::OwnedCharacter& brann = *party[1]->GetCharacter();
    brann.Equipment()[1] = std::make_shared<game::OwnedItem>(knife, knifeDetail, 1, nullptr);
    struct Play {
        const char* who;
        game::BattleUnit* actor;
        int ability;
        std::string task;
    };
    const std::vector<Play> plays{{"Brann's attack", party[1].get(), 14, "AttackTask"},
                                  {"Dorn's Ember", party[3].get(), 7, "EffectSequenceTask"}};
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    // The command flow installs the step after every action; here it counts them.
    int afterActions = 0;
    queue.SetAfterActionCallback([&afterActions] { ++afterActions; });
    for (const Play& play : plays) {
        const auto* ability = data->Get<game::AbilityRecord>(play.ability);
        ASSERT_NE(ability, nullptr) << play.who;
        auto action = Action(play.actor, ability);
        action->targets = {foes[0].get()};
        queue.Enqueue(action);
        std::vector<int> states;
        std::vector<int> strikeStates;
        std::string taskKind;
        int resultFrames = 0;
        for (int frame = 0; frame < 600; ++frame) {
            queue.Update();
            // The task is there for only part of the action's run, so its name is taken the first
            // time one is seen and kept.
            if (queue.GetTask() != nullptr && taskKind.empty())
                taskKind = queue.GetTask()->GetTaskName();
            // The cast gives null both when there is no task and when it is of another class, so
            // no separate check is needed. Repeated states are dropped, which leaves the order of
            // the strike states without their length in frames.
            if (const auto* attack = dynamic_cast<const game::AttackTask*>(queue.GetTask()))
                if (strikeStates.empty() || strikeStates.back() != attack->StrikeState())
                    strikeStates.push_back(attack->StrikeState());
            if (queue.GetState() == game::BattleActionQueue::kResult)
                ++resultFrames;
            // Stores changes only, so the list is the path through the queue's states, however
            // many frames each of them takes.
            if (states.empty() || states.back() != queue.GetState())
                states.push_back(queue.GetState());
            // The game time moves on after the queue's update, so waits inside the task can run
            // out in a later round.
            Frames(1);
            // The first round cannot end the loop, so an idle state seen there is not taken for a
            // finished action.
            if (queue.IsIdle() && frame > 0)
                break;
        }
        EXPECT_TRUE(queue.IsIdle()) << play.who;
        EXPECT_EQ(taskKind, play.task) << play.who;
        if (play.task == "AttackTask")
            EXPECT_EQ(strikeStates, (std::vector<int>{0, 1, 2})) << "one strike through the strike loop";
        else
            EXPECT_TRUE(strikeStates.empty());
        // Also protects the range below, which reads the first three entries, and makes sure that
        // the closing idle state is a further one.
        ASSERT_GE(states.size(), 4u) << play.who;
        EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 3), (std::vector<int>{1, 2, 3}))
            << play.who;
        EXPECT_EQ(states.back(), game::BattleActionQueue::kIdle) << play.who;
        // No menu host shows a caption here, so nothing holds the result phase (the running game's
        // caption hold is the battle caption play's).
        EXPECT_GE(resultFrames, 1) << play.who;
    }
    // One call for each of the two actions. The counter runs on across both plays, so a second
    // call for one action would show here.
    EXPECT_EQ(afterActions, 2);
    brann.Equipment().erase(1);
}

}  // namespace

namespace {

// Variant rules that refuse every command.
struct RefusingRules : game::BattleRules {
    bool AllowsCommand(const game::BattleUnit*, const game::MasterRecord*) const override { return false; }
};

const std::string& NoticeText(const std::unique_ptr<game::BattleTaskBase>& task) {
    // Static because the function returns a reference, which has to stay valid after the return.
    // The text also makes a task of the wrong class readable in the failure output.
    static const std::string none = "(not a notice)";
    const auto* notice = dynamic_cast<const game::NoticeTask*>(task.get());
    return notice == nullptr ? none : notice->GetText();
}

}  // namespace

TEST_F(ActionTaskTest, ARefusedFoeCommandTakesItsReplacementOnItself) {
    RefusingRules rules;
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
    // The pair reads as the refused command's id, then the id of the command that takes its place:
    // 962 becomes 2.
    Battle().GetBattleData().ReplacementTable().push_back({962, 2});
    game::BattleUnit* rat = foes[0].get();

    auto replaced = Action(rat, Command(962, 4));
    replaced->commandSource = 1;
    replaced->targets = {party[0].get()};
    auto task = factory.Create(*replaced);
    // The action asked for a kind-4 command, which normally gives an AttackTask. The different
    // class shows that the task was chosen after the replacement.
    EXPECT_TRUE(Is<game::Command34Task>(task));
    ASSERT_NE(replaced->GetFirstCommand(), nullptr);
    EXPECT_EQ(replaced->GetFirstCommand()->GetId(), 2) << "the table's command replaces the refused one";
    EXPECT_EQ(replaced->targets, std::vector<game::BattleUnit*>{rat}) << "aimed at the foe itself";

    // A command the table does not list, and any party member's, get the refusal.
    auto unlisted = Action(rat, Command(963, 4));
    unlisted->commandSource = 1;
    unlisted->targets = {party[0].get()};
    EXPECT_EQ(NoticeText(factory.Create(*unlisted)), game::NoticeTask::kRefusalText);
    // The table does list 962, so this case differs from the foe's above by its actor's side.
    auto member = Action(party[0].get(), Command(962, 4));
    member->commandSource = 1;
    member->targets = {foes[0].get()};
    EXPECT_EQ(NoticeText(factory.Create(*member)), game::NoticeTask::kRefusalText);
    // The refusal leaves the member's command as it was: it has not been exchanged for the table's
    // 2.
    EXPECT_EQ(member->GetFirstCommand()->GetId(), 962);
}

TEST_F(ActionTaskTest, TheMoneyCommandNeedsMoneyLeft) {
    // The factory recognises the command by this text and not by its id, so the record below
    // carries the same string.
    BattleActionTaskFactory::MoneyCommandKey() = "ability.toss_money";
    auto command =
        master_test::MakeRecord<game::AbilityRecord>({{0, 964}, {4, 4}}, {{0, "ability.toss_money"}});
    auto toss = Action(party[0].get(), command.get());
    toss->targets = {foes[0].get()};
    game::UserDataManager::Instance().SetMoney(0);
    EXPECT_EQ(NoticeText(factory.Create(*toss)), game::NoticeTask::kNoFundsText);
    game::UserDataManager::Instance().SetMoney(50);
    EXPECT_TRUE(Is<game::AttackTask>(factory.Create(*toss)));
    // The player's money is still 50. The battle's spending is counted apart and taken off when
    // the command is checked: 50 - 50 leaves 0.
    Battle().AddMoneySpent(50);
    EXPECT_EQ(NoticeText(factory.Create(*toss)), game::NoticeTask::kNoFundsText)
        << "what this battle spent is not there to spend";

    // A foe spends what it still holds: the Mire Rat's 12 until they are taken.
    auto foeToss = Action(foes[0].get(), command.get());
    foeToss->targets = {party[0].get()};
    EXPECT_EQ(BattleActionTaskFactory::AvailableMoney(*foes[0]), 12);
    EXPECT_TRUE(Is<game::AttackTask>(factory.Create(*foeToss)));
    auto* rat = dynamic_cast<game::EnemyBattleUnit*>(foes[0].get());
    ASSERT_NE(rat, nullptr);
    // Takes all of the 12 the foe holds, which leaves it nothing to throw. The player's money
    // plays no part for a foe.
    rat->TakeMoney(12);
    EXPECT_EQ(NoticeText(factory.Create(*foeToss)), game::NoticeTask::kNoFundsText);
    // The key is static and shared by every factory, so it must not outlast this test.
    BattleActionTaskFactory::MoneyCommandKey().clear();
}

TEST_F(ActionTaskTest, AForcedActionNeedsALiveUnitToAimAt) {
    game::BattleUnit* rat = foes[0].get();
    // The sample has no forced command record: a missing record is named.
    try {
        BattleActionTaskFactory::BuildForcedAction(*rat, 0);
        ADD_FAILURE() << "a missing forced command is an error";
    } catch (const eng::NullReferenceException& error) {
        // The id in the message tells a maintainer which record is absent, so the text is checked
        // as well as the type.
        EXPECT_NE(std::string(error.what()).find("778"), std::string::npos) << error.what();
    }
    for (auto& member : party)
        member->GetParameters()->SetInactive(true);
    // The record is still missing, yet no exception comes: the search for a live unit is done
    // before the record is looked up. The party is what a foe could aim at, and all of it is
    // inactive.
    EXPECT_EQ(BattleActionTaskFactory::BuildForcedAction(*rat, 0), nullptr)
        << "nothing to aim at: no forced action, no draw among no units";
}

// A task whose effect player the test hands in.
struct ResultTask : game::GenericCommandTask {
    using BattleTaskBase::effectPlayer;
};

TEST_F(ActionTaskTest, TargetsAndExtraUnitsGatherAtTheGatheringPoint) {
    std::vector<eng::GameObject*> views;
    for (game::BattleUnit* unit :
         std::vector<game::BattleUnit*>{foes[0].get(), party[1].get(), party[2].get()}) {
        views.push_back(eng::GameObject::Create("view"));
        unit->SetView(eng::Ref<eng::Object>(views.back()));
    }
    eng::GameObject* point = eng::GameObject::Create("gathering point");
    point->transform()->set_position(eng::Vector3(100.0f, 50.0f, 2.0f));

    auto action = Action(party[0].get(), Command(900, 10));
    action->targets = {foes[0].get()};
    action->extraUnits = {party[1].get(), party[2].get()};
    action->gatheringPoint = eng::Ref<eng::Object>(point);
    ResultTask task;
    task.SetAction(action.get());
    // Supplied by hand, so ApplyResults can be called without running the first phase. The result
    // entry added next gives the target something to apply.
    task.effectPlayer = std::make_shared<game::ActionEffectPlayer>(*action);
    (*task.effectPlayer->Results())[foes[0].get()] = std::make_shared<game::BasicActionResult>();
    task.ApplyResults();

    EXPECT_EQ(views[0]->transform()->position(), eng::Vector3(100.0f, 50.0f, 2.0f))
        << "the target stands on it";
    // The first extra unit takes offset 0, (8, -8): 100 + 8 = 108 and 50 - 8 = 42. The second
    // takes offset 1, (8, 8), and stands at 58. The depth of 2 is the point's own.
    EXPECT_EQ(views[1]->transform()->position(), eng::Vector3(108.0f, 42.0f, 2.0f));
    EXPECT_EQ(views[2]->transform()->position(), eng::Vector3(108.0f, 58.0f, 2.0f));
}

namespace {

// Variant rules that count the factory's adjustment hooks.
struct AdjustingRules : game::BattleRules {
    bool wants = false;
    // The counters are mutable because the hooks they count are const methods.
    mutable int adjusted = 0;
    mutable int after = 0;
    mutable int plain = 0;
    bool WantsToAdjust(const game::BattleAction&, const game::BattleTaskBase&) const override {
        return wants;
    }
    bool AdjustTestA(const game::BattleAction&) const override { return true; }
    void ApplyAdjustment(game::BattleAction&, const ActionAdjustment&, bool testA,
                         bool testB) const override {
        // An adjustment with testA true and testB false adds 1. Any other pair adds 100, so a call
        // with the wrong flags cannot be mistaken for an expected count of 0 or 1.
        adjusted += testA && !testB ? 1 : 100;
    }
    void AfterAdjust() const override { ++after; }
    void OnUnadjustedAction() const override { ++plain; }
};

}  // namespace

TEST_F(ActionTaskTest, TheVariantAdjustsOrdinaryActionsAndHooksTheOthers) {
    struct Case {
        bool wants;
        int kind;
        int mode;
        bool forced;
        int adjusted;
        int plain;
    };
    // With the variant willing, kinds 0, 1 and 12 are adjusted, but not kind 5, nor kind 1 in mode
    // 2. The plain hook is counted for two separate reasons: an unadjusted mode 2 or 12, and a
    // forced action. With both the count is 2, and in the last row, which is adjusted, just the
    // forced one remains.
    const std::vector<Case> cases{{true, 0, 0, false, 1, 0},  {true, 12, 0, false, 1, 0},
                                  {true, 1, 0, false, 1, 0},  {true, 1, 2, false, 0, 0},
                                  {true, 5, 0, false, 0, 0},  {false, 0, 12, false, 0, 1},
                                  {false, 0, 2, false, 0, 1}, {false, 0, 12, true, 0, 2},
                                  {false, 0, 0, false, 0, 0}, {true, 0, 12, true, 1, 1}};
    for (const Case& c : cases) {
        // New rules for each case, so the counters start from 0.
        AdjustingRules rules;
        rules.wants = c.wants;
        game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
        auto action = Action(party[0].get(), Command(965, 4), c.kind);
        action->targets = {foes[0].get()};
        action->modeValue = c.mode;
        action->forced = c.forced;
        factory.Create(*action);
        EXPECT_EQ(rules.adjusted, c.adjusted) << c.wants << " kind " << c.kind << " mode " << c.mode;
        EXPECT_EQ(rules.after, c.adjusted) << "the after-adjust hook follows each adjustment";
        EXPECT_EQ(rules.plain, c.plain) << c.wants << " kind " << c.kind << " mode " << c.mode;
    }
    // The hook would otherwise still hand out the address of a rules object that ended with the
    // loop.
    game::BattleSeams::Current().battleObject = nullptr;
}

namespace {

// The guard mark shows while the target's view holds an active guard item; the cover mark uses up the first
// active cover item (hidden on a party member); a unit without a view shows neither.
TEST_F(ActionTaskTest, TheGuardAndCoverMarksComeFromTheTargetsViewItems) {
    using Kind = game::BattleUnitView::ItemKind;
    eng::GameObject* foeObject = eng::GameObject::Create("foe view");
    auto& foeView = *foeObject->AddComponent<game::BattleUnitView>();
    foes[0]->SetView(eng::Ref<eng::Object>(foeObject));
    eng::GameObject* memberObject = eng::GameObject::Create("member view");
    auto& memberView = *memberObject->AddComponent<game::BattleUnitView>();
    party[0]->SetView(eng::Ref<eng::Object>(memberObject));

    game::GenericCommandTask task;
    // The view is there but holds no items yet, so 0 comes from the empty list here and from the
    // absent view in the last two checks.
    EXPECT_EQ(task.GetGuardMark(*foes[0]), 0);
    EXPECT_EQ(task.GetCoverMark(*foes[0]), 0);
    // Items are kept in the order they are attached: the guard gets index 0 and the cover index 1,
    // which is the index read below.
    foeView.AttachItem(Kind::kGuard);
    foeView.AttachItem(Kind::kCover);
    EXPECT_EQ(task.GetGuardMark(*foes[0]), 86);
    EXPECT_EQ(task.GetGuardMark(*foes[0]), 86) << "the guard is only looked at";
    EXPECT_EQ(task.GetCoverMark(*foes[0]), 131);
    EXPECT_EQ(task.GetCoverMark(*foes[0]), 0) << "the cover item is used up";
    EXPECT_TRUE(foeView.attachedItems[1].shown) << "a foe's stays shown";
    memberView.AttachItem(Kind::kCover);
    EXPECT_EQ(task.GetCoverMark(*party[0]), 131);
    // Using up an item clears its active flag but leaves it in the list, so its place and its
    // shown flag can still be read.
    EXPECT_FALSE(memberView.attachedItems[0].active);
    EXPECT_FALSE(memberView.attachedItems[0].shown) << "a party member's is hidden";
    EXPECT_EQ(task.GetGuardMark(*foes[1]), 0) << "no view";
    EXPECT_EQ(task.GetCoverMark(*foes[1]), 0);
}

// Command 372 keeps its targets' gauge texts over the hit and writes them back when the hit time is up;
// another command leaves what the hit wrote.
TEST_F(ActionTaskTest, Command372KeepsItsTargetsGaugeTextsOverTheHit) {
    // Both commands are made with kind 10, so the id is all that separates the two rounds.
    for (const int commandId : {372, 900}) {
        eng::GameObject* object = eng::GameObject::Create("foe view");
        auto& view = *object->AddComponent<game::BattleUnitView>();
        foes[0]->SetView(eng::Ref<eng::Object>(object));
        // The second target has no view, so keeping and restoring the texts must also cope with a
        // target that shows no gauge.
        foes[1]->SetView(nullptr);
        view.gaugeText = "HP 12";
        auto action = Action(party[0].get(), Command(commandId, 10));
        action->targets = {foes[0].get(), foes[1].get()};
        game::GenericCommandTask task;
        task.SetAction(action.get());
        task.SetupPhaseStates();
        for (int frame = 0; frame < 10 && !task.IsPhase1Done(); ++frame)
            task.UpdatePhase1();
        task.BeginPhase2();
        for (int frame = 0; frame < 600 && !task.IsPhase2Done(); ++frame) {
            task.UpdatePhase2();
            // Stands in for the gauge change a hit makes. It is written in every frame spent in
            // state 3, so a text put back before that state is over would be overwritten again.
            if (task.Phase2State() == 3)
                view.gaugeText = "hit";
            Frames(1);
        }
        // Without this, a phase that ran out of frames before the texts were put back would look
        // like a wrong gauge text.
        ASSERT_TRUE(task.IsPhase2Done()) << commandId;
        EXPECT_EQ(view.gaugeText, commandId == 372 ? "HP 12" : "hit") << commandId;
        foes[0]->SetView(nullptr);
    }
}

}  // namespace
