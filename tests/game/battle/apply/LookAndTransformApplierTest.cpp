/*
 * Covers two effects that change a foe in place: a look change, which swaps the sprites, and a
 * transform, which replaces the unit's record, status and HP as well. Some tests play a whole
 * action through ActionEffectPlayer, others drive one applier step by step to see a state in
 * between. In both, the data changes at the start while the sprites follow only when the assets
 * are loaded and the effect has played. The fixture's EffectAction writes the master records that
 * such an action refers to.
 */
#include "game/battle/apply/LookChangeResultApplier.h"

#include "game/battle/apply/TransformResultApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/battle/apply/PlacedFoesBattleTest.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/effects/EffectPrefabFile.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

constexpr int kMireRat = 1;
constexpr int kThornling = 2;
// The same number as kThornling but an id in another table: this one finds a BattleGraphicRecord,
// the other an EnemyRecord.
constexpr int kThornlingSprites = 2;
constexpr int kHitEffect = 1;

// The sample battle with the battle's own unit assembly and effect launcher: two Mire Rats with their
// pictures on slots 1 and 2, placed by the path a summoned foe takes, and an event manager.
class LookAndTransformApplierTest : public apply_test::PlacedFoesBattleTest {
protected:
    void SetUp() override {
        // The placed-foes base has no SetUp of its own; its share is StartWithTwoPlaced, which
        // needs the time system to be up first.
        TimeSystemTest::SetUp();
        StartWithTwoPlaced(kMireRat, true);
        // A failed ASSERT inside a helper only leaves that helper, so the failure has to be looked
        // up here before the set-up goes on.
        if (HasFatalFailure())
            return;
        Frames(1);
    }

    // A command of the actor whose one effect is of the kind with the parameters, aimed at the targets.
    std::shared_ptr<game::BattleAction> EffectAction(game::BattleUnit* actor, int kind, int a, int b, int c,
                                                     std::vector<game::BattleUnit*> targets) {
        // Three records are linked by the id 95: the ability's field 29 names the effect set, the
        // set's field 1 names the effect kind, and the kind's field 1 holds the applier's kind.
        // The set's fields 2 to 4 carry the parameters, such as 7, 2 and 1 for a look change.
        master_test::PutRecord<game::EffectKindRecord>({{0, 95}, {1, kind}});
        master_test::PutRecord<game::EffectSetRecord>({{0, 95}, {1, 95}, {2, a}, {3, b}, {4, c}});
        // The fixture owns the ability and the action gets a plain pointer to it. The next call
        // frees this record, so an action from an earlier call must not be used after it.
        ability = master_test::MakeRecord<game::AbilityRecord>({{0, 960}, {29, 95}});
        auto action = Action(actor, ability.get());
        action->targets = std::move(targets);
        return action;
    }

    // Runs the action's effects until they are done; false when they were not within the frames.
    bool PlayToTheEnd(game::ActionEffectPlayer& player, int frames = 300) {
        // The check comes before the frame, so an effect that finishes only during the last frame
        // still counts as not done.
        for (int frame = 0; frame < frames; ++frame) {
            if (player.IsFinished())
                return true;
            Frames(1);
        }
        return false;
    }

    // Null means either that the unit has no foe's animator or that its body shows no sprite, so
    // callers check for null before they compare.
    static eng::Sprite* BodySpriteOf(game::BattleUnit* unit) {
        game::EnemyAnimator* animator = game::LookChangeResultApplier::EnemyAnimatorOf(unit);
        return animator == nullptr ? nullptr : animator->GetView()->body->GetSprite();
    }
};

TEST_F(LookAndTransformApplierTest, TheFoesTakeTheNewLookAfterTheEffectWhileAPartyTargetKeepsItsOwn) {
    game::BattleUnit* ada = party[0].get();
    eng::Sprite* ratBody = BodySpriteOf(placed[0]);
    ASSERT_NE(ratBody, nullptr) << "the rat shows its own sprite";
    // The party member stands between the two foes, so the second foe changes only if the walk
    // skips her instead of ending at her.
    auto action = EffectAction(ada, game::LookChangeResultApplier::kKind, 7, kThornlingSprites, kHitEffect,
                               {placed[0], ada, placed[1]});
    game::ActionEffectPlayer player(*action);
    player.Start();
    // The look id is set as soon as the effect starts; the sprites are compared only after it has
    // played to its end.
    EXPECT_EQ(placed[0]->GetParameters()->lookId, 7);
    EXPECT_EQ(placed[1]->GetParameters()->lookId, 7) << "past the party target";
    EXPECT_EQ(ada->GetParameters()->lookId, 0) << "a party member's status keeps no look";

    ASSERT_TRUE(PlayToTheEnd(player));
    const auto* thornling = data->Get<game::BattleGraphicRecord>(kThornlingSprites);
    eng::Sprite* thornlingBody = spawner.GetSprite(*thornling);
    // Checked first because two null sprites would compare equal and let the next checks pass.
    ASSERT_NE(thornlingBody, nullptr) << "the look's sprites were loaded";
    EXPECT_EQ(BodySpriteOf(placed[0]), thornlingBody);
    EXPECT_EQ(BodySpriteOf(placed[1]), thornlingBody);
}

TEST_F(LookAndTransformApplierTest, TheSwapWaitsWhileTheLaunchersStagePlays) {
    // Something plays on the battle's effect stage: the sample's physical hit.
    const std::string address = "battle/effects/physical_hit";
    game::EffectPrefabFile::Register(engine().assets(), address);
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);
    const game::BattleEffectLauncher::EffectData hit{data->Get<game::Table44Record>(kHitEffect),
                                                     eng::Ref<eng::GameObject>(prefab)};
    game::BattleEffectLauncher* launcher = Battle().GetEffectLauncher();
    ASSERT_NE(launcher, nullptr);

    eng::Sprite* ratBody = BodySpriteOf(placed[0]);
    auto action = EffectAction(party[0].get(), game::LookChangeResultApplier::kKind, 7, kThornlingSprites,
                               kHitEffect, {placed[0]});
    game::LookChangeResultApplier applier;
    applier.SetValues(7, kThornlingSprites, kHitEffect, game::LookChangeResultApplier::kKind);
    // No results are needed here, so one empty map serves as both.
    auto results = std::make_shared<game::ActionResultHandler::ResultMap>();
    applier.Setup(*action, results, results);
    // Not the first applier: its readiness poll starts the loads.
    int frames = 0;
    while (!applier.IsReady() && frames++ < 120)
        Frames(1);
    // Tells a finished load from a loop that ran out of its 120 frames.
    ASSERT_TRUE(applier.IsReady());
    applier.StartEffect();
    launcher->SetupFromAction(action.get(), &hit);
    launcher->PlayOnFirstTarget(0);
    // The stage has to be busy at this point, or the refusal checked next would prove nothing.
    ASSERT_FALSE(launcher->IsStageFinished());
    // False means that the swap was put off, so the caller has to ask again; the call further down
    // returns true once the stage is free.
    EXPECT_FALSE(applier.ApplySwaps());
    EXPECT_EQ(BodySpriteOf(placed[0]), ratBody) << "nothing swapped while the effect plays";
    frames = 0;
    while (!launcher->IsStageFinished() && frames++ < 120)
        Frames(1);
    EXPECT_TRUE(applier.ApplySwaps());
    EXPECT_NE(BodySpriteOf(placed[0]), ratBody);
}

TEST_F(LookAndTransformApplierTest, ALookRecordTheTablesLackStopsTheStep) {
    auto action =
        EffectAction(party[0].get(), game::LookChangeResultApplier::kKind, 7, 4040, kHitEffect, {placed[0]});
    game::LookChangeResultApplier applier;
    applier.SetValues(7, 4040, kHitEffect, game::LookChangeResultApplier::kKind);
    auto results = std::make_shared<game::ActionResultHandler::ResultMap>();
    applier.Setup(*action, results, results);
    // The missing record does not throw here. The load only marks the spawner as failed, and the
    // exception comes out of a later IsReady.
    applier.LoadAssets();
    EXPECT_TRUE(spawner.HasFailed()) << "the preload names the missing record";
    bool threw = false;
    for (int frame = 0; frame < 120 && !threw; ++frame) {
        // The try block sits inside the loop because the throw may come several frames after the
        // load began. A poll that does not throw just lets the next frame run.
        try {
            applier.IsReady();
        } catch (const eng::KeyNotFoundException&) {
            threw = true;
        }
        Frames(1);
    }
    EXPECT_TRUE(threw);
}

TEST_F(LookAndTransformApplierTest, ATransformGivesEveryFoeTargetTheNewMonsterAtTheFirstTargetsHp) {
    const auto* thornling = data->Get<game::EnemyRecord>(kThornling);
    // Only the first foe is set to 5 HP; the second keeps its own, so finding 5 on both shows
    // where the value came from.
    placed[0]->GetParameters()->SetCurrentHp(5);
    // Kept only to compare addresses. The transform gives the unit another status object, so this
    // pointer must not be read through afterwards.
    const game::BattleUnitStatus* formerStatus = placed[1]->GetParameters();
    auto action = EffectAction(placed[0], game::TransformResultApplier::kKind, kThornling, kHitEffect, 0,
                               {placed[0], placed[1]});
    game::ActionEffectPlayer player(*action);
    player.Start();
    for (game::BattleUnit* foe : placed) {
        EXPECT_EQ(foe->GetUnitRecord(), thornling);
        EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 5) << "the first target's HP, for both";
        EXPECT_EQ(foe->GetParameters()->GetRecordId(), kThornling) << "a status of the new monster";
    }
    EXPECT_NE(placed[1]->GetParameters(), formerStatus);
    ASSERT_TRUE(PlayToTheEnd(player)) << "no slot script is no error";
    const auto* sprites = data->Get<game::BattleGraphicRecord>(kThornlingSprites);
    EXPECT_EQ(BodySpriteOf(placed[0]), spawner.GetSprite(*sprites));
    EXPECT_EQ(BodySpriteOf(placed[1]), spawner.GetSprite(*sprites));
}

TEST_F(LookAndTransformApplierTest, APartyTargetEndsTheWalkAndAnHpAboveTheNewMaximumIsHeldToIt) {
    game::BattleUnit* ada = party[0].get();
    const game::BattleUnitStatus* adaStatus = ada->GetParameters();
    // Stops after Start, which already replaces the record and the HP, so no sprite or effect is
    // waited for. The action is taken by value and stays alive for as long as the applier works on
    // it.
    const auto run = [](std::shared_ptr<game::BattleAction> action) {
        game::TransformResultApplier applier;
        applier.SetValues(kMireRat, kHitEffect, 0, game::TransformResultApplier::kKind);
        auto results = std::make_shared<game::ActionResultHandler::ResultMap>();
        applier.Setup(*action, results, results);
        applier.Prepare();
        applier.Start();
        return applier.GetSavedHp();
    };
    run(EffectAction(ada, game::TransformResultApplier::kKind, kMireRat, kHitEffect, 0, {ada, placed[0]}));
    EXPECT_EQ(ada->GetParameters(), adaStatus) << "a party member is no monster";
    EXPECT_EQ(ada->GetUnitRecord(), nullptr);

    // The Warden, far stronger than a rat, turns into one with the rat's maximum.
    game::BattleUnit* warden =
        game::SummonResultApplier::PlaceFoe(*data->Get<game::EnemyRecord>(6), 3, nullptr, false);
    ASSERT_NE(warden, nullptr);
    const int ratMax = placed[0]->GetParameters()->GetMaxHp();
    // Without HP above the rat's maximum the limit would never come into play.
    ASSERT_GT(warden->GetParameters()->GetCurrentHp(), ratMax);
    const int saved =
        run(EffectAction(warden, game::TransformResultApplier::kKind, kMireRat, kHitEffect, 0, {warden}));
    // The saved HP is the amount before the limit. With 500 saved and a rat maximum of 20, for
    // example, GetSavedHp still returns 500 while the unit ends at 20.
    EXPECT_GT(saved, ratMax);
    EXPECT_EQ(warden->GetUnitRecord()->GetId(), kMireRat);
    EXPECT_EQ(warden->GetParameters()->GetCurrentHp(), ratMax);
}

}  // namespace
