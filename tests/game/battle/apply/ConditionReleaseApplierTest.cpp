/*
 * Follows condition 437 on a placed foe from the moment it is given, through its staged look and
 * the replaced picture, to its end, and then checks that the release applier waits for those
 * stages. Time moves in two ways: Step runs a frame and updates the behaviours, while Frames alone
 * leaves the stages of managed behaviours standing, and the tests rely on that difference. Whether
 * a unit holds the condition is read from its parameters, the stage from the behaviour, and the
 * picture from the animator and its view.
 */
#include "game/battle/apply/ConditionReleaseResultApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/battle/apply/LookChangeResultApplier.h"
#include "game/battle/apply/PlacedFoesBattleTest.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour437.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

constexpr int kStagedMireRat = 1;
constexpr int kStandInSprites = 2;
// The record's own id, used to look it up. The condition id 437 stands in its column 1, and that
// is what Holds437 compares.
constexpr int kStaged437Record = 4370;

// The sample battle with the battle's unit assembly and effect launcher: two Mire Rats with their pictures
// on slots 1 and 2 (the path a summoned foe takes), the condition record of 437, and a battle data record
// whose sprite replacement stands the Thornling's assets in for the rats' sprite record.
class ConditionReleaseApplierTest : public apply_test::PlacedFoesBattleTest {
protected:
    void SetUp() override {
        // Calls the time fixture's set-up by name; the foes are then placed by the call below with
        // this test's own choice of enemy.
        TimeSystemTest::SetUp();
        StartWithTwoPlaced(kStagedMireRat, false);
        // A fatal assertion inside a helper returns from that helper only, so without this check
        // the set-up would go on with a battle that was not placed.
        if (HasFatalFailure())
            return;
        const auto* rat = data->Get<game::EnemyRecord>(kStagedMireRat);
        const auto* thornling = data->Get<game::BattleGraphicRecord>(kStandInSprites);
        // The entry is keyed by the rat's sprite record, not by a unit. It therefore fits both
        // rats, and the one left unchanged shows that the condition is needed too. Its last four
        // numbers are the same as those the first test passes to ReplaceSprite by hand.
        Battle().GetBattleData().SpriteReplacements().push_back(
            {rat->GetInt(game::BattleObjectSpawner::kMonsterSpriteColumn), thornling->GetAssetGroup(),
             thornling->GetAssetName(), 4, 2, 1, 3});
        // Must be in the master data before Give437 looks it up by this id.
        master_test::PutRecord<game::ConditionRecord>({{0, kStaged437Record}, {1, 437}});
        Frames(1);
    }

    static game::EnemyAnimator* Animator(game::BattleUnit* unit) {
        return game::LookChangeResultApplier::EnemyAnimatorOf(unit);
    }

    // The unit takes condition 437 as the condition manager gives it; its behaviour.
    std::shared_ptr<game::ConditionBehaviour437> Give437(game::BattleUnit* unit) {
        // The record goes into the unit's conditions first, because UpdateUnit brings the
        // behaviours in line with them. Callers check for null, which means that no behaviour of
        // this type was made.
        unit->GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(kStaged437Record));
        Battle().GetConditionManager().UpdateUnit(unit);
        for (const auto& behaviour : unit->GetConditionBehaviours())
            if (auto staged = std::dynamic_pointer_cast<game::ConditionBehaviour437>(behaviour))
                return staged;
        return nullptr;
    }

    // Looks at the conditions and not at the behaviours, so a stage that has ended isn't mistaken
    // for a condition taken off. Empty entries are skipped.
    static bool Holds437(game::BattleUnit* unit) {
        for (const game::ConditionRecord* record : unit->GetParameters()->GetConditions())
            if (record != nullptr && record->GetConditionId() == 437)
                return true;
        return false;
    }

    // One frame with the behaviours' update, as the battle runs them.
    void Step() {
        // The frame runs first, so the time added to elapsed is that of the frame the behaviours
        // have just been updated for.
        Frames(1);
        Battle().GetConditionManager().UpdateAllBehaviours();
        elapsed += eng::Time::deltaTime();
    }

    std::shared_ptr<game::BattleAction> ReleaseAction(std::vector<game::BattleUnit*> targets) {
        // The records form a chain: the ability names set 96 in column 29, the set names kind
        // record 96, and that record holds the release kind.
        master_test::PutRecord<game::EffectKindRecord>(
            {{0, 96}, {1, game::ConditionReleaseResultApplier::kKind}});
        master_test::PutRecord<game::EffectSetRecord>({{0, 96}, {1, 96}});
        // The action gets a bare pointer to this record, and the next call replaces it, so an
        // earlier action must be done with by then.
        ability = master_test::MakeRecord<game::AbilityRecord>({{0, 961}, {29, 96}});
        auto action = Action(party[0].get(), ability.get());
        action->targets = std::move(targets);
        return action;
    }

    // Seconds run through Step since the test began or last set it to 0. Frames run directly are
    // not counted.
    float elapsed = 0.0f;
};

// Walks one holder through idle, appearing, replaced and back to idle, with the second rat as the
// one that must not change.
TEST_F(ConditionReleaseApplierTest, TheStagesShowTheLookThenTheReplacementAfterASecondAndUndoIt) {
    auto staged = Give437(placed[0]);
    ASSERT_NE(staged, nullptr) << "the factory gives condition 437 its behaviour";
    game::EnemyUnitView* view = Animator(placed[0])->GetView();
    EXPECT_EQ(view->statusMarkerId, 437) << "its mark shows";
    EXPECT_EQ(staged->GetObjectId(), 5) << "the staged look of the game constant's value2";
    for (int frame = 0; frame < 90; ++frame)
        Step();
    // The behaviours were updated on each of the 90 frames, so it is the missing BeginStage that
    // keeps them idle and not a lack of updates.
    EXPECT_TRUE(staged->IsIdle()) << "without BeginStage the stages stay idle";
    EXPECT_FALSE(staged->IsReplaced());

    // The staged look and, once its sprites are loaded, the replacement's assets.
    for (int frame = 0; frame < 120 && !spawner.IsReady(); ++frame)
        Frames(1);
    // The look is compared right after BeginStage, so its sprite has to be loaded by now. The cap
    // of 120 frames turns a load that never ends into a failure here.
    ASSERT_TRUE(spawner.IsReady());
    const auto* shade = data->Get<game::BattleGraphicRecord>(5);
    staged->BeginStage();
    EXPECT_EQ(staged->GetStage(), game::ConditionBehaviour437::kAppearing);
    EXPECT_EQ(view->body->GetSprite(), spawner.GetSprite(*shade)) << "the view takes the staged look";
    // Drops the time of the 90 idle steps, which would otherwise count towards the appearing time.
    elapsed = 0.0f;
    // The 3 second limit only keeps a stuck stage from looping forever; the exact time is checked
    // below.
    while (!staged->IsReplaced() && elapsed < 3.0f) {
        EXPECT_FALSE(Animator(placed[0])->IsSpriteReplaced());
        Step();
    }
    ASSERT_TRUE(staged->IsReplaced());
    EXPECT_GE(elapsed, game::ConditionBehaviour437::kAppearSeconds);
    // The stage can change only on a frame, so it may overshoot a little. With one second to wait,
    // 1.0 passes and 1.1 does not.
    EXPECT_LT(elapsed, game::ConditionBehaviour437::kAppearSeconds + 0.1f) << "on the frame the second is up";
    // The sample's sprite records name no loadable prefab: the actor is asked and keeps its picture.
    game::EnemyAnimator* animator = Animator(placed[0]);
    EXPECT_FALSE(animator->IsSpriteReplaced());
    // One warning, not two: a single rat asked for the replacement, and it asked once.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the replacement's prefab is not loaded"), 1u);
    EXPECT_FALSE(Animator(placed[1])->IsSpriteReplaced()) << "the other rat holds no 437";

    // With a prefab its copy stands in the view's place and the foe's own picture is hidden.
    eng::GameObject* prefab = eng::GameObject::Create("stand-in");
    // The renderer sits on a child, so the offset of the copy and that of its picture can be
    // checked separately.
    eng::GameObject* picture = eng::GameObject::Create("stand-in picture");
    picture->transform()->SetParent(prefab->transform());
    picture->AddComponent<eng::SpriteRenderer>();
    eng::Sprite* shadeBody = spawner.GetSprite(*shade);
    // The first pair places the copy under the view at (4, 2, 0), and the second places the child
    // picture inside it at (1, 3, 0).
    animator->ReplaceSprite(prefab, shadeBody, eng::Vector2(4.0f, 2.0f), eng::Vector2(1.0f, 3.0f));
    ASSERT_TRUE(animator->IsSpriteReplaced());
    eng::GameObject* copy = animator->GetReplacement();
    ASSERT_NE(copy, nullptr);
    // The prefab has to stay untouched, as it may be copied again.
    EXPECT_NE(copy, prefab);
    EXPECT_EQ(copy->transform()->parent(), view->transform());
    EXPECT_EQ(copy->transform()->localPosition(), eng::Vector3(4.0f, 2.0f, 0.0f));
    auto* shown = copy->GetComponentInChildren<eng::SpriteRenderer>(true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sprite(), shadeBody);
    EXPECT_EQ(shown->transform()->localPosition(), eng::Vector3(1.0f, 3.0f, 0.0f));
    EXPECT_FALSE(view->body->enabled()) << "the foe's own picture is hidden";
    EXPECT_FALSE(view->shadow->enabled());

    // No frame runs between this call and the checks, so the copy must be gone and both the body
    // and the shadow visible again by the time it returns.
    staged->EndStage();
    EXPECT_TRUE(staged->IsIdle()) << "restoring goes back to idle at once";
    EXPECT_FALSE(animator->IsSpriteReplaced());
    EXPECT_TRUE(view->body->enabled());
    EXPECT_TRUE(view->shadow->enabled());

    // An early end in the appearing stage restores at once.
    staged->BeginStage();
    // One step is far less than the appearing time, so the end comes before any replacement. It
    // also shows that the stages can be begun again after an end.
    Step();
    staged->EndStage();
    EXPECT_TRUE(staged->IsIdle());
    EXPECT_FALSE(animator->IsSpriteReplaced());
}

// Two cases in which the stage runs its course but no picture can be swapped: a foe without an
// entry, which passes quietly, and a party member, which raises an error.
TEST_F(ConditionReleaseApplierTest, AFoeWithoutAReplacementKeepsItsActorAndAPartyBearerCannotBeReplaced) {
    // Removes the entry added in SetUp before the stages begin.
    Battle().GetBattleData().SpriteReplacements().clear();
    auto staged = Give437(placed[0]);
    ASSERT_NE(staged, nullptr);
    staged->BeginStage();
    for (int frame = 0; frame < 120 && !staged->IsReplaced(); ++frame)
        Step();
    // IsReplaced tells the stage and IsSpriteReplaced the picture. The stage moves on even when
    // there is nothing to swap, so a release waiting on it is not held up.
    EXPECT_TRUE(staged->IsReplaced()) << "replaced all the same";
    EXPECT_FALSE(Animator(placed[0])->IsSpriteReplaced()) << "no entry names its sprite record";

    // A party member (no foe's view is drawn for it here) reaches the replaced stage as an error.
    game::ConditionBehaviour437 partyStaged;
    // Built by hand and unknown to the condition manager, so Step would not update it; the loop
    // calls UpdateStages itself.
    partyStaged.Init(party[0].get(), data->Get<game::ConditionRecord>(kStaged437Record));
    partyStaged.BeginStage();
    bool threw = false;
    // BeginStage stands outside the try block, so an error there would fail the test. The error is
    // expected later, when the stage turns to replaced.
    for (int frame = 0; frame < 120 && !threw; ++frame) {
        Frames(1);
        try {
            partyStaged.UpdateStages();
        } catch (const eng::InvalidCastException& error) {
            threw = true;
            EXPECT_NE(std::string(error.what()).find("not a foe"), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(threw);
}

// Runs the whole release through the effect player: the holder is cued, its replacement is
// awaited, the effect plays, and then the condition goes.
TEST_F(ConditionReleaseApplierTest,
       TheReleaseWaitsForTheReplacementPlaysItsEffectOnceAndTakesTheConditionOff) {
    auto staged = Give437(placed[0]);
    ASSERT_NE(staged, nullptr);
    // The rat without the condition comes first, so the holder must be searched for among the
    // targets and not taken from the front of the list.
    auto action = ReleaseAction({placed[1], placed[0]});
    game::ActionEffectPlayer player(*action);
    player.Start();
    EXPECT_EQ(staged->GetStage(), game::ConditionBehaviour437::kAppearing) << "the show step cues the holder";
    EXPECT_FALSE(player.IsFinished());
    bool finished = false;
    bool replacedSeen = false;
    for (int frame = 0; frame < 600 && !finished; ++frame) {
        Step();
        // Collected over the loop because the stage is back at idle by the end and could not be
        // checked then.
        replacedSeen = replacedSeen || staged->IsReplaced();
        finished = player.IsFinished();
        // The poll that reports the end is also the one by which the condition may be gone, so
        // holding it is required only up to that poll.
        EXPECT_TRUE(finished || Holds437(placed[0])) << "the condition stays until the effect is over";
    }
    ASSERT_TRUE(finished);
    EXPECT_TRUE(replacedSeen) << "the holder reached its replaced stage while the effect played";
    // No Step ran before the player started, so elapsed is the time since the cue.
    EXPECT_GE(elapsed, game::ConditionBehaviour437::kAppearSeconds);
    EXPECT_FALSE(Holds437(placed[0])) << "the condition is taken off the holder";
    EXPECT_TRUE(staged->IsIdle());
    EXPECT_FALSE(Animator(placed[0])->IsSpriteReplaced());
}

// Here the applier is driven by hand instead of by the player, so that its behaviours and its
// launch can be looked at directly.
TEST_F(ConditionReleaseApplierTest,
       AHolderThatNeverShowsItsReplacementKeepsTheReleaseWaitingAndNoHolderStillPlays) {
    auto staged = Give437(placed[0]);
    ASSERT_NE(staged, nullptr);
    auto action = ReleaseAction({placed[0]});
    auto results = std::make_shared<game::ActionResultHandler::ResultMap>();
    game::ConditionReleaseResultApplier waiting;
    // The order is values, Setup, Init, then Begin, which collects and cues the holders among the
    // targets.
    waiting.SetValues(0, 0, 0, game::ConditionReleaseResultApplier::kKind);
    waiting.Setup(*action, results, results);
    waiting.Init();
    waiting.Begin();
    ASSERT_EQ(waiting.GetBehaviours().size(), 1u);
    // The behaviours are not updated: the stage never leaves its appearance.
    for (int frame = 0; frame < 180; ++frame) {
        // A plain frame and not Step: time passes but the stage stands still. Elsewhere 120 frames
        // are enough to reach the replacement, so 180 without a finish shows that the release
        // waits for the stage and not for the clock.
        Frames(1);
        EXPECT_FALSE(waiting.IsFinished());
    }
    // The effect has not even been started, so the wait comes before the launch and not after it.
    EXPECT_FALSE(waiting.IsLaunched());
    EXPECT_TRUE(Holds437(placed[0]));

    // Aimed at the rat without the condition: nothing is cued, the effect plays, nothing is taken off.
    auto free = ReleaseAction({placed[1]});
    game::ConditionReleaseResultApplier release;
    release.SetValues(0, 0, 0, game::ConditionReleaseResultApplier::kKind);
    release.Setup(*free, results, results);
    release.Init();
    release.Begin();
    EXPECT_TRUE(release.GetBehaviours().empty());
    bool finished = false;
    // With no holder there is no behaviour to move along, so plain frames are enough for the
    // effect to finish.
    for (int frame = 0; frame < 300 && !finished; ++frame) {
        Frames(1);
        finished = release.IsFinished();
    }
    EXPECT_TRUE(finished);
    EXPECT_TRUE(release.IsLaunched());
    // The first rat still holds 437 while this release runs, so a release that looked beyond its
    // own targets would be caught here.
    EXPECT_TRUE(Holds437(placed[0])) << "the holder outside the action keeps it";
}

}  // namespace
