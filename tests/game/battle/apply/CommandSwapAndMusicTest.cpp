/*
 * Takes the command swap and music change appliers through their steps by hand: prepare, start,
 * the two show steps, then the poll. The swap tests put a swap record into the master data and
 * check whether the applier works on the shared action or on a new one built for the replacement
 * command. The music tests use the adjust value of channel 1 as a trace that the routine has
 * started. Make replaces the fixture's action on each call, so comparisons with it hold for the
 * latest applier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/app/BootScenes.h"
#include "game/battle/apply/CommandSwapResultApplier.h"
#include "game/battle/apply/MusicChangeResultApplier.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/sound/SoundManager.h"

namespace {

using game::CommandSwapResultApplier;
using game::MusicChangeResultApplier;

// Ability ids in the sample data. 5 is the acting command that does not match the trigger, and 14
// is the trigger itself.
constexpr int kSwapMend = 5;
constexpr int kSwapEmber = 7;  // effect set 6: the ability formula on HP (kind 1)
constexpr int kSwapAttack = 14;

// The sample battle: Ada acts on the first Mire Rat with an applier of the swap or the music kind.
class CommandSwapAndMusicTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
    }

    template <class Applier>
    std::unique_ptr<Applier> Make(int commandId, int a, int b) {
        // The command must exist in the master data under this id, unlike the replacement, which a
        // test may name without a command behind it.
        action = Action(party[0].get(), data->Get<game::AbilityRecord>(commandId));
        action->targets = {foes[0].get()};
        auto applier = std::make_unique<Applier>();
        // Both tables are new and empty, so whatever a test finds in them was written by this
        // applier.
        applier->Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        // The kind comes from the applier type, so one helper serves both appliers. Prepare is
        // left to the test, as some check the state right after it.
        applier->SetValues(a, b, 0, Applier::kKind);
        return applier;
    }
    // A swap record: an effect set whose first effect has the swap code and names the replacement as B.
    static void PutSwapRecord(int replacement) {
        // The two records are linked by id: set 90 names kind record 90 in column 1, and that
        // record carries the swap code. PutSwapRecord(7) thus gives a set with trigger 14 and
        // replacement 7.
        master_test::PutRecord<game::EffectKindRecord>(
            {{0, 90}, {1, CommandSwapResultApplier::kSwapEffectCode}});
        master_test::PutRecord<game::EffectSetRecord>({{0, 90}, {1, 90}, {2, kSwapAttack}, {3, replacement}});
    }
    // Stops before the poll on purpose, so a test can check that nothing is shown yet. Prepare
    // comes first because it settles the action and kind that the later steps work with.
    static void Play(game::StandardResultApplier& applier) {
        applier.Prepare();
        applier.Start();
        applier.ShowFirst();
        applier.ShowSecond();
    }
    int Hp(int foe) const { return foes[static_cast<std::size_t>(foe)]->GetParameters()->GetCurrentHp(); }

    std::shared_ptr<game::BattleAction> action;
};

// The cast gives null for any other applier type, so this proves the type made for each kind, not
// merely that something was made.
TEST_F(CommandSwapAndMusicTest, TheFactoryGivesBothKindsTheirAppliers) {
    game::BattleActionTaskFactory factory;
    EXPECT_NE(dynamic_cast<CommandSwapResultApplier*>(
                  factory.CreateEffectEntry(CommandSwapResultApplier::kKind).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<MusicChangeResultApplier*>(
                  factory.CreateEffectEntry(MusicChangeResultApplier::kKind).get()),
              nullptr);
}

// The actor's command is 5 while the applier's trigger is 14, so the applier stays inactive
// through each step even though a fitting swap record exists.
TEST_F(CommandSwapAndMusicTest, ASwapForAnotherCommandDoesNothingAndEndsAfterOnePoll) {
    PutSwapRecord(kSwapEmber);
    // Taken before the steps run, so an unchanged value at the end proves that no step dealt
    // damage.
    const int hp = Hp(0);
    auto applier = Make<CommandSwapResultApplier>(kSwapMend, kSwapAttack, kSwapEmber);
    Play(*applier);
    EXPECT_FALSE(applier->IsActive());
    EXPECT_TRUE(applier->GetSwapResults().empty());
    EXPECT_TRUE(applier->GetResults()->empty());
    Frames(1);
    EXPECT_TRUE(applier->IsDone()) << "one poll, no popups";
    EXPECT_TRUE(applier->GetPopups().empty());
    EXPECT_EQ(Hp(0), hp);
}

// Command 14 equals the trigger and the record names 7, so the swap goes through. The new action
// keeps the actor and targets and changes the command.
TEST_F(CommandSwapAndMusicTest, TheReplacementsFirstEffectWorksOnANewActionAndIsShownFromThePoll) {
    PutSwapRecord(kSwapEmber);
    const int hp = Hp(0);
    auto applier = Make<CommandSwapResultApplier>(kSwapAttack, kSwapAttack, kSwapEmber);
    Play(*applier);
    ASSERT_TRUE(applier->IsActive());
    EXPECT_EQ(applier->GetKind(), 1) << "Ember's effect kind";
    ASSERT_NE(applier->GetAction(), action.get());
    EXPECT_EQ(applier->GetAction()->GetFirstCommand()->GetId(), kSwapEmber);
    EXPECT_EQ(applier->GetAction()->actor, party[0].get());
    EXPECT_EQ(applier->GetAction()->targets, action->targets);
    // The swap's results have a table of their own. Writing them into the shared one would mix
    // them with those of the original action.
    ASSERT_EQ(applier->GetSwapResults().count(foes[0].get()), 1u);
    EXPECT_TRUE(applier->GetResults()->empty()) << "the shared table is left alone";
    const int dealt = applier->GetSwapResults().at(foes[0].get())->GetValue(true);
    // HP stops at zero: a hit of 30 on a foe with 20 HP leaves 0, not -10.
    EXPECT_EQ(Hp(0), std::max(0, hp - dealt)) << "the handlers of the swapped effect were applied";
    EXPECT_TRUE(applier->GetPopups().empty()) << "nothing is shown before the poll";
    Frames(1);
    // Called for its effect, not its answer: this poll is what shows the result. A hit of 0 brings
    // no popup, hence the two cases below.
    applier->IsDone();
    EXPECT_TRUE(applier->HasShown());
    EXPECT_EQ(applier->GetPopups().size(), dealt == 0 ? 0u : 1u);
}

// Two ways for a swap to fail: 7 has no record put for it, and 999 has a record but no command. In
// both the applier stays active with its own kind and the original action.
TEST_F(CommandSwapAndMusicTest, WithoutASwapRecordOrAReplacementTheTriggerIsWorkedAsItIs) {
    for (const int replacement : {kSwapEmber, 999}) {
        // The record is put in the second pass only, because once it is in the data the first case
        // could no longer be tested.
        if (replacement == 999)
            PutSwapRecord(999);  // a record names it, but no command has the id
        auto applier = Make<CommandSwapResultApplier>(kSwapAttack, kSwapAttack, replacement);
        applier->Prepare();
        EXPECT_TRUE(applier->IsActive());
        EXPECT_EQ(applier->GetKind(), CommandSwapResultApplier::kKind) << replacement;
        EXPECT_EQ(applier->GetAction(), action.get()) << replacement;
        EXPECT_EQ(applier->GetSwapResults().count(foes[0].get()), 1u) << replacement;
    }
}

// The sample's battle music is id 72.
class MusicChangeApplierTest : public CommandSwapAndMusicTest {
protected:
    void SetUp() override {
        CommandSwapAndMusicTest::SetUp();
        // The sound objects must be added before the manager's instance is fetched and
        // initialized.
        game::BootScenes::AddSound(engine().assets().LoadText(game::BootScenes::kSoundConfiguration));
        sound = game::SoundManager::Instance().get();
        sound->Initialize();
    }

    // A plain pointer taken from the manager's instance; the fixture does not own it.
    game::SoundManager* sound = nullptr;
};

// B is 3, and that value turns up on channel 1 once the routine starts. With music 0 the start
// step gives 3 and the show steps leave 0; with music 72 both give 3.
TEST_F(MusicChangeApplierTest, TheApplyStepAlwaysStartsTheRoutineAndTheShowStepOnlyWithParameterA) {
    for (const int music : {0, 72}) {
        auto applier = Make<MusicChangeResultApplier>(kSwapAttack, music, 3);
        applier->Prepare();
        sound->AdjustMusicChannel(1, 0.0f);
        applier->Start();
        EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(1), 3.0f) << "music " << music;
        // Set back to 0 so that a 3 left by the start step can't pass for one set by the show
        // steps.
        sound->AdjustMusicChannel(1, 0.0f);
        applier->ShowFirst();
        applier->ShowSecond();
        EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(1), music == 0 ? 0.0f : 3.0f) << "music " << music;
    }
}

TEST_F(MusicChangeApplierTest, ABattleCleanedUpDuringTheWaitGetsNoMusic) {
    auto applier = Make<MusicChangeResultApplier>(kSwapAttack, 72, 1);
    applier->Prepare();
    applier->Start();
    // Ten frames let the wait begin before the battle is cleaned up. The 200 after it give a late
    // start of the music time to show itself.
    Frames(10);
    auto* controller = eng::GameObject::Create("battle")->AddComponent<game::BattleController>();
    controller->CleanUp();
    Frames(200);
    EXPECT_NE(sound->GetMusicChannelSoundId(1), 72);
}

}  // namespace
