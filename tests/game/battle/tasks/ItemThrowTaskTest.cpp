/*
 * Checks how a thrown item gets its effect, its number of throws and its timing. ChooseEffect
 * decides from the action, the formation, mirroring and the run's overrides, and SetupPhaseStates
 * turns that choice into one effect id per throw. The updates then wait for the thrown objects, or
 * give up after a limit, before the hit is timed. The last test swaps in battle rules through a
 * shared seam to check when a further strike follows.
 */
#include "game/battle/tasks/ItemThrowTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::ItemThrowTask;

// A throw whose objects are there as soon as each throw plays.
class ReadyThrowTask final : public ItemThrowTask {
protected:
    eng::GameObject* ThrownObjectOf(std::size_t throwIndex) const override {
        // Objects are made on demand up to the index asked for: a first call with index 2 makes
        // three, and later calls return the same ones. The list is mutable because the overridden
        // method is const.
        while (made.size() <= throwIndex)
            made.push_back(eng::GameObject::Create("thrown"));
        return made[throwIndex];
    }

private:
    mutable std::vector<eng::GameObject*> made;
};

// Rules that claim every actor, or count two weapons for every unit.
class WeaponRules final : public game::BattleRules {
public:
    bool claims = false;
    bool twoWeapons = false;
    bool ClaimsAction(const game::BattleAction& /*action*/) const override { return claims; }
    bool HasTwoWeapons(const game::BattleUnit& /*unit*/) const override { return twoWeapons; }
};

class ItemThrowTaskTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // At 0.02 s a frame, a count times 0.02 gives the seconds that the timing tests compare.
        host.SetFrameDuration(0.02);
        Frames(1);
    }
    void TearDown() override {
        game::SharedContext::Instance().SetCurrent(nullptr);
        TimeSystemTest::TearDown();
    }
    // Ada throws the item of record 500 (weapon kind in its int 3) at the first Mire Rat.
    time_test::ActionPtr PartyThrow(int weaponKind) {
        // The item takes raw pointers to both records, and the next call replaces them, so a test
        // finishes with one throw before making another.
        itemRecord = master_test::MakeRecord<game::ContentRecord>({{0, 500}, {2, 1}, {3, weaponKind}});
        detail = master_test::MakeRecord<game::ItemRecord>({{0, 1}});
        auto action = Action(party[0].get(), Command(900, 4));
        action->targets = {foes[0].get()};
        action->usedItems->push_back(std::make_shared<game::OwnedItem>(itemRecord.get(), detail.get(), 1));
        return action;
    }
    void OverrideEffect(int effectId) {
        auto context = std::make_shared<game::RunContext>();
        // The key 500 is the id PartyThrow gives its item record. The override stays in force
        // until TearDown or until another context is set.
        context->throwEffectOverrides = {{500, effectId}};
        game::SharedContext::Instance().SetCurrent(context);
    }
    // Loads, enters the effect stage and counts the frames from the set-up's end to the hit.
    int FramesFromSetUpToHit(ItemThrowTask& task, const time_test::ActionPtr& action) {
        task.SetAction(action.get());
        task.SetupPhaseStates();
        task.BeginPhase2();
        task.ChangePhase2State(1);
        // Waiting for the objects is kept out of the count, which starts at zero once they are
        // ready. Each loop is capped at 200 frames, or 4 s, so a result of 200 means that no hit
        // came in time.
        for (int frame = 0; frame < 200 && !task.objectsReady; ++frame)
            Frames(1), task.UpdatePhase2();
        int frames = 0;
        for (; frames < 200 && !task.finished; ++frames)
            Frames(1), task.UpdatePhase2();
        return frames;
    }

    std::unique_ptr<game::ContentRecord> itemRecord;
    std::unique_ptr<game::ItemRecord> detail;
};

TEST_F(ItemThrowTaskTest, TheThrowsEffectByItemFormationMirroringAndThrower) {
    {
        auto action = PartyThrow(4);
        EXPECT_EQ(ItemThrowTask::ChooseEffect(*action, false).effectId, 1050) << "weapon kind 4";
        Battle().SetFormationKind(2);
        EXPECT_EQ(ItemThrowTask::ChooseEffect(*action, false).effectId, 198) << "formation kind 2";
        // The formation goes back to 0 first; otherwise 198 could come from formation kind 2 and
        // not from mirroring.
        Battle().SetFormationKind(0);
        EXPECT_EQ(ItemThrowTask::ChooseEffect(*action, true).effectId, 198) << "a mirrored party throw";
        EXPECT_EQ(ItemThrowTask::ChooseEffect(*PartyThrow(2), false).effectId, 0) << "kind 2 throws nothing";
    }
    {
        auto action = PartyThrow(4);
        OverrideEffect(1058);
        const ItemThrowTask::Choice unmirrored = ItemThrowTask::ChooseEffect(*action, false);
        EXPECT_EQ(unmirrored.effectId, 1058) << "the run's override wins over the weapon kind";
        EXPECT_EQ(unmirrored.throwCount, 3);
        EXPECT_EQ(unmirrored.secondId, 135);
        const ItemThrowTask::Choice mirrored = ItemThrowTask::ChooseEffect(*action, true);
        EXPECT_EQ(mirrored.effectId, 205);
        EXPECT_EQ(mirrored.throwCount, 3) << "still three throws";
        EXPECT_EQ(mirrored.secondId, 205) << "throws 2 and 3 show the first throw's effect";
    }
    {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 901}, {4, 4}, {25, 1171}}));
        const game::MasterRecord* command = commands.back().get();
        auto action = Action(foes[0].get(), command);
        // Mirroring is asked for here, yet the effect is still 1171, read from int 25 of the
        // command.
        const ItemThrowTask::Choice choice = ItemThrowTask::ChooseEffect(*action, true);
        EXPECT_EQ(choice.effectId, 1171) << "a foe's throw is its command's value, never mirrored";
        EXPECT_EQ(choice.throwCount, 3);
        EXPECT_EQ(choice.secondId, 135);
    }
    {
        auto action = PartyThrow(4);
        // The override to 1058 is still installed for item 500, so these results also show that
        // weapon rule 3 goes before it.
        action->weaponRule = 3;
        for (const int mode : {1, 2, 3, 12}) {
            action->modeValue = mode;
            EXPECT_EQ(ItemThrowTask::ChooseEffect(*action, false).effectId, 1149) << mode;
        }
        action->modeValue = 5;
        EXPECT_EQ(ItemThrowTask::ChooseEffect(*action, false).effectId, 1054);
    }
}

TEST_F(ItemThrowTaskTest, AnUnmirroredPartyThrowOf1058Prepares1058OnceAnd135Twice) {
    auto action = PartyThrow(4);
    OverrideEffect(1058);
    ItemThrowTask task;
    task.SetAction(action.get());
    task.SetupPhaseStates();
    // The first throw takes the choice's effectId and the other two its secondId. The repeated 135
    // is not merged, so there are three sets, one for each throw.
    EXPECT_EQ(task.throwIds, (std::vector<std::int32_t>{1058, 135, 135}));
    EXPECT_EQ(task.throwSets.size(), 3u);
}

TEST_F(ItemThrowTaskTest, OneThrowHits036SecondsAfterItsSetUpAndThreeThrows042) {
    ReadyThrowTask one;
    // 0.36 s is 18 frames and 0.42 s is 21; the tolerance allows one frame either way.
    EXPECT_NEAR(FramesFromSetUpToHit(one, PartyThrow(4)) * 0.02, 0.36, 0.021);
    EXPECT_EQ(one.ThrowState(), 2);
    EXPECT_EQ(one.Phase2State(), 6);
    OverrideEffect(1058);
    ReadyThrowTask three;
    EXPECT_NEAR(FramesFromSetUpToHit(three, PartyThrow(4)) * 0.02, 0.42, 0.021);
    EXPECT_TRUE(three.objects.empty()) << "the objects go with the hit";
}

TEST_F(ItemThrowTaskTest, AThrowWhoseObjectNeverAppearsEndsAfterTheLimit) {
    // The plain task is used here, without the override that supplies objects at once, so the wait
    // has to run out.
    ItemThrowTask task;
    auto action = PartyThrow(4);
    task.SetAction(action.get());
    task.SetupPhaseStates();
    task.BeginPhase2();
    task.ChangePhase2State(1);
    int frames = 0;
    for (; frames < 500 && !task.objectsReady; ++frames)
        Frames(1), task.UpdatePhase2();
    // The loop stops on objectsReady, so this flag is what tells a wait that ran out from one that
    // found its objects.
    EXPECT_TRUE(task.gaveUpWaiting);
    EXPECT_NEAR(frames * 0.02, ItemThrowTask::kThrowWaitSeconds, 0.05);
    for (frames = 0; frames < 100 && task.Phase2State() == 1; ++frames)
        Frames(1), task.UpdatePhase2();
    EXPECT_TRUE(task.finished) << "the hit follows without objects";
    EXPECT_EQ(task.Phase2State(), 6);
}

TEST_F(ItemThrowTaskTest, WeaponRuleThreeAndTheStrikeCountFollowTheVariantsClaimAndTwoWeapons) {
    // Static storage lets the lambda reach the rules without capturing anything. The object is
    // shared by all rows, so each row sets both flags anew.
    static WeaponRules rules;
    game::BattleSeams::Current().battleObject = [] { return static_cast<game::BattleRules*>(&rules); };
    struct Case {
        int mode;
        int kind;
        bool claims;
        bool twoWeapons;
        int effect;
        bool moreStrikes;
    };
    // In each row effect 1054 goes with a further strike and 1149 with none.
    const Case cases[] = {
        {5, 0, false, false, 1054, true},    // neither: the rule's own throw, one more strike
        {5, 0, true, false, 1149, false},    // claimed
        {5, 0, false, true, 1149, false},    // two weapons
        {5, 1, true, true, 1054, true},      // another action kind ignores both
        {12, 0, false, false, 1149, false},  // a chained mode never strikes again
        {2, 1, false, false, 1149, false},
    };
    auto action = PartyThrow(4);
    action->weaponRule = 3;
    for (const Case& c : cases) {
        action->modeValue = c.mode;
        action->kind = c.kind;
        rules.claims = c.claims;
        rules.twoWeapons = c.twoWeapons;
        ItemThrowTask task;
        task.SetAction(action.get());
        EXPECT_EQ(ItemThrowTask::ChooseEffect(*action, false).effectId, c.effect) << c.mode << " " << c.kind;
        // Only SetAction has run on this task, so the answer needs no set-up and rests on the
        // action and the rules.
        EXPECT_EQ(task.HasMoreStrikes(), c.moreStrikes) << c.mode << " " << c.kind;
    }
    // The seam is shared state, so it is emptied to keep later tests from meeting these rules.
    game::BattleSeams::Current().battleObject = nullptr;
}

}  // namespace
