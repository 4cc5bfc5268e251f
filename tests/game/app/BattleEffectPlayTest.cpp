// The actions' effects in the running game: the road's battle from the field, fought by keys (as in
// BattleActorPlayTest). Ada's attack loads the effect her Bronze Sword names (effect 1, the sample's physical
// hit) and plays it on the battle's effect launcher while her action runs, its tracks flashing and shaking
// the foe she hits through their players, and the battle still plays to the field.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/app/RoadBattlePlay.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace {

class BattleEffectPlayTest : public road_battle::RoadBattlePlay {};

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

}  // namespace
