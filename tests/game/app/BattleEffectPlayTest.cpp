// The actions' effects in the running game: the road's battle from the field, fought by keys (as in
// BattleActorPlayTest). Ada's attack loads the effect her Bronze Sword names (effect 1, the sample's physical
// hit) and plays it on the battle's effect launcher while her action runs, and the battle still plays to the
// field.

#include <gtest/gtest.h>

#include "game/app/RoadBattlePlay.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/state/owned/BattleAction.h"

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

}  // namespace
