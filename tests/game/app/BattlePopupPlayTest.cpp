// The battle's value popups in the running game: the road's encounter started from the field and fought by
// keys (as in BattleFromFieldTest). While the battle runs, the battle utility's value popup between a
// member's view and a foe's view is a label popup the battle scene's popup spawner makes under its parent,
// over the foe; once the spawner is gone the utility shows none, and the battle still plays to its end. (The
// sample's blows carry no extra value, so its hit-effect rule asks for no popup of its own.)

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/RoadBattlePlay.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/ui/managers/BattlePopupSpawner.h"
#include "game/ui/widgets/BattlePopups.h"

namespace {

class BattlePopupPlayTest : public road_battle::RoadBattlePlay {
protected:
    // The view objects of the first party member and the first foe, once the battle runs.
    static std::pair<eng::GameObject*, eng::GameObject*> Views() {
        game::BattleManager& battle = game::BattleManager::Instance();
        return {game::BattleController::ViewObjectOf(*battle.GetPartyUnits().front()),
                game::BattleController::ViewObjectOf(*battle.GetEnemyUnits().front())};
    }
};

TEST_F(BattlePopupPlayTest, TheRunningBattlesValuePopupIsTheSpawnersLabelPopupAndNoneOnceTheSpawnerIsGone) {
    StartRoadBattle();
    ASSERT_TRUE(game::BattlePopupSpawner::HasInstance());
    game::BattlePopupSpawner& spawner = *game::BattlePopupSpawner::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return spawner.Loaded(); }, 30))
        << "the battle's start loaded its assets";
    const auto [member, foe] = Views();
    ASSERT_NE(member, nullptr);
    ASSERT_NE(foe, nullptr);
    eng::GameObject* shown = game::BattleUtility::ShowValuePopup(member, foe, 25);
    ASSERT_NE(shown, nullptr) << Log();
    auto* popup = shown->GetComponent<game::BattleLabelPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown->transform()->parent(), spawner.GetParentTransform())
        << "made under the spawner's parent";
    EXPECT_EQ(popup->value(), 25);
    EXPECT_EQ(popup->target(), foe->transform());
    EXPECT_EQ(popup->first(), member->transform());
    EXPECT_EQ(shown->transform()->position().x, foe->transform()->position().x) << "over the foe";
    EXPECT_EQ(popup->label->text(), "25");

    // Without the spawner the utility shows nothing and the battle plays on to the field.
    eng::Object::Destroy(spawner.gameObject());
    host.RunFrames(1);
    EXPECT_FALSE(game::BattleSeams::Current().showValuePopup);
    EXPECT_EQ(game::BattleUtility::ShowValuePopup(member, foe, 25), nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return MainState() == 3; }, 7000)) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

}  // namespace
