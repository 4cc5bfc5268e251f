// The actions' effects in the running game: the road's battle from the field, fought by keys (as in
// BattleActorPlayTest). Ada's attack loads the effect of her Hunting Knife's strike (effect 1, the sample's
// physical hit) and plays it on the battle's effect launcher while her action runs, its tracks flashing and
// shaking the foe she hits through their players, and the battle still plays to the field. An attack (kind 4,
// the attack task) loads the command type table's tail effect (the sample's first row names the physical hit)
// but its strike loop hands the hit straight to the end wait, so neither the tail nor a kind effect plays, a
// party member's attack and a foe's Bite alike; a spell (kind 6) is an effect-only task, which plays its
// effect sequence and its own effect (Dorn's Ember: its effect file) without the action task's stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/app/RoadBattlePlay.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/tasks/BattleActionTask.h"
#include "game/battle/tasks/EffectSequenceTask.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace {

class BattleEffectPlayTest : public road_battle::RoadBattlePlay {
protected:
    // The running action's task, when it is an action task.
    static game::BattleActionTask* CurrentTask() {
        return dynamic_cast<game::BattleActionTask*>(
            game::BattleManager::Instance().GetActionQueue().GetTask());
    }
    // What an action's task showed while it ran: whether its tail (phase-2 state 5) and kind (state 4) steps
    // each found the launcher playing, and the ids of the tail and kind effects it loaded.
    struct Plays {
        bool tailPlayed = false;
        bool kindPlayed = false;
        std::int32_t tailId = 0;
        std::int32_t kindId = 0;
    };
    // Runs until an action that `wanted` picks has run its task to the end, noting what its effects did.
    bool RunAction(const std::function<bool(const game::BattleAction&)>& wanted, Plays& plays) {
        game::BattleEffectLauncher* launcher = game::BattleManager::Instance().GetEffectLauncher();
        const game::BattleActionTask* seen = nullptr;
        return host.RunUntil(
            [&] {
                game::BattleActionTask* task = CurrentTask();
                if (task != seen && seen != nullptr)
                    return true;
                if (task == nullptr || task->GetAction() == nullptr || !wanted(*task->GetAction()))
                    return false;
                seen = task;
                if (const game::BattleResourceSet::Effect* tail = task->effectTable->GetTailEffect())
                    plays.tailId = tail->id;
                if (const game::BattleResourceSet::Effect* kind = task->effectTable->GetKindEffect())
                    plays.kindId = kind->id;
                const bool playing = launcher != nullptr && !launcher->IsStageFinished();
                plays.tailPlayed = plays.tailPlayed || (task->Phase2State() == 5 && playing);
                plays.kindPlayed = plays.kindPlayed || (task->Phase2State() == 4 && playing);
                return false;
            },
            3000);
    }
};

TEST_F(BattleEffectPlayTest, AdasAttackPlaysItsWeaponsEffectOnTheLauncher) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    game::BattleEffectLauncher* launcher = battle.GetEffectLauncher();
    ASSERT_NE(launcher, nullptr) << "the battle's set-up makes its launcher";
    EXPECT_TRUE(launcher->IsStageFinished()) << "nothing plays before the first action";
    game::BattleUnit* ada = battle.GetPartyUnits().front();
    bool acted = false;
    bool played = false;
    const bool done = host.RunUntil(
        [&] {
            const game::BattleAction* current = battle.GetActionQueue().GetCurrentAction();
            if (current != nullptr && current->actor == ada) {
                acted = true;
                played = played || !launcher->IsStageFinished();
                return false;
            }
            return acted;
        },
        3000);
    ASSERT_TRUE(done) << Log();
    EXPECT_TRUE(played) << "the physical hit played while her attack ran";
    // The effect record the launcher plays: effect 1, whose first hit sounds 200.
    EXPECT_EQ(launcher->GetSoundId(true), 200);

    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

TEST_F(BattleEffectPlayTest, TheHitFlashesAndShakesTheFoeWhileItPlaysAndLeavesItAsItWas) {
    StartRoadBattle();
    game::BattleManager& battle = game::BattleManager::Instance();
    game::BattleEffectLauncher* launcher = battle.GetEffectLauncher();
    ASSERT_NE(launcher, nullptr);
    std::vector<game::BattleSpriteRenderer*> bodies;
    for (const game::BattleUnit* foe : battle.GetEnemyUnits()) {
        const auto* view =
            dynamic_cast<const game::BattleUnitView*>(game::FindActorView(foe->GetView().get()));
        ASSERT_NE(view, nullptr);
        bodies.push_back(view->body.get());
    }
    const auto flashLevel = [](game::BattleSpriteRenderer* body) {
        return body->GetMaterial()->GetFloat(game::EffectShaderFeatures::kFlashLevelProperty);
    };
    // The first effect to play: the foe hit shows the effect file's flash level (0.8) and colour (white), and
    // once the blow lands it shakes about where it stands (its hurt pose moves it too).
    game::BattleSpriteRenderer* flashed = nullptr;
    eng::Vector3 standing;
    bool shook = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (launcher->IsStageFinished())
                return flashed != nullptr;
            if (flashed == nullptr) {
                for (game::BattleSpriteRenderer* body : bodies)
                    if (flashLevel(body) > 0.0f) {
                        flashed = body;
                        standing = body->transform()->localPosition();
                    }
                if (flashed != nullptr) {
                    EXPECT_FLOAT_EQ(flashLevel(flashed), 0.8f);
                    EXPECT_EQ(
                        flashed->GetMaterial()->GetColor(game::EffectShaderFeatures::kFlashColorProperty),
                        eng::Color::white());
                }
                return false;
            }
            const eng::Vector3 offset = flashed->transform()->localPosition() - standing;
            shook = shook || offset != eng::Vector3::zero();
            return false;
        },
        3000))
        << Log();
    EXPECT_TRUE(shook) << "the blow shook the foe";
    // The windows close before the effect ends: the foe flashes no more and stands where it stood.
    EXPECT_EQ(flashLevel(flashed), 0.0f);
    EXPECT_EQ(flashed->GetMaterial()->GetFloat(game::EffectShaderFeatures::kFlashSwitchProperty), 0.0f);
    EXPECT_EQ(flashed->transform()->localPosition(), standing);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

TEST_F(BattleEffectPlayTest, AnAttacksStrikeLoopEndsWithoutTheTailOrAKindEffect) {
    StartRoadBattle();
    Plays attack;
    ASSERT_TRUE(RunAction(
        [](const game::BattleAction& action) {
            return action.actor != nullptr && action.actor->IsPartyUnit();
        },
        attack))
        << Log();
    EXPECT_EQ(attack.tailId, 1) << "the first command type row's tail effect, the physical hit, is loaded";
    EXPECT_FALSE(attack.tailPlayed) << "the strike loop goes on to the end wait";
    EXPECT_EQ(attack.kindId, 0) << "Attack's kind (4) has no command type row";
    EXPECT_FALSE(attack.kindPlayed);

    Plays bite;
    ASSERT_TRUE(RunAction(
        [](const game::BattleAction& action) {
            return action.actor != nullptr && !action.actor->IsPartyUnit();
        },
        bite))
        << Log();
    EXPECT_EQ(bite.tailId, 1);
    EXPECT_FALSE(bite.tailPlayed) << "a foe's Bite is an attack too";
    EXPECT_EQ(bite.kindId, 0) << "a foe's action loads no kind effect";

    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

TEST_F(BattleEffectPlayTest, ASpellPlaysThroughTheEffectOnlyTask) {
    StartRoadBattle();
    // Dorn's first menu: one row down to Magic before the Decide taps take it, then Ember (his first spell)
    // on the first foe.
    ASSERT_TRUE(host.RunUntil([&] { return Logged("the command menu opens for Dorn"); }, 900)) << Log();
    eng::InputScript::Current().Merge(
        eng::InputScript::Parse("tap DownArrow " + std::to_string(eng::Time::frameCount() + 1)));
    ASSERT_TRUE(host.RunUntil([&] { return Logged("Battle: Dorn orders command 13 "); }, 300)) << Log();
    std::string task;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            const game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
            const game::BattleAction* action = queue.GetCurrentAction();
            const game::MasterRecord* ability = action == nullptr ? nullptr : action->GetFirstCommand();
            if (ability != nullptr && ability->GetId() == 7 && queue.GetTask() != nullptr)
                task = queue.GetTask()->GetTaskName();
            return !task.empty();
        },
        3000))
        << Log();
    EXPECT_EQ(task, "EffectSequenceTask");
    EXPECT_TRUE(Logged("Battle: Dorn plays command 7 through EffectSequenceTask"))
        << "the battle log names it";
    // The task plays the Ember's own effect (effect 2, its effect file) on the launcher: its reversed fade
    // track fades the foe it hits back from its full tint while the task waits for the play to end.
    game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
    auto* spell = dynamic_cast<game::EffectSequenceTask*>(queue.GetTask());
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->effectTable->GetMainId(), 2);
    ASSERT_FALSE(spell->GetAction()->targets.empty());
    const auto* view = dynamic_cast<const game::BattleUnitView*>(
        game::FindActorView(spell->GetAction()->targets.front()->GetView().get()));
    ASSERT_NE(view, nullptr);
    eng::Material* foe = view->body->GetMaterial();
    game::BattleEffectLauncher* launcher = game::BattleManager::Instance().GetEffectLauncher();
    float peak = 0.0f;
    bool played = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (queue.GetTask() != spell)
                return true;
            played = played || !launcher->IsStageFinished();
            peak = std::max(peak, foe->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty));
            return false;
        },
        600))
        << Log();
    EXPECT_TRUE(played) << "the effect played on the launcher while the spell's task ran";
    EXPECT_GT(peak, 0.8f) << "the fade starts near the full tint";
    EXPECT_NEAR(foe->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 0.0f, 1e-6f)
        << "and is back to none when the task ends";
    EXPECT_TRUE(foe->IsKeywordEnabled(game::BattleSpriteRenderer::kFadeKeyword))
        << "a reversed fade keeps it";
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
