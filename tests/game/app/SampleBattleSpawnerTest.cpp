// The battle's object spawner over the sample as it ships: every formation's assets load from the sample's
// tables, registry and prefabs without an error, and the views it places take their sprites.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/app/SamplePrefabs.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

class SampleBattleSpawnerTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterBattle();
    }
    bool Load(game::BattleObjectSpawner& spawner, int formationId) {
        spawner.Setup(formationId, 0);
        spawner.Load();
        return host.RunUntil([&] { return spawner.IsReady(); }, 200);
    }
};

TEST_F(SampleBattleSpawnerTest, EveryFormationLoadsWithoutAMissingRecordOrAsset) {
    for (const game::FormationRecord& record : *data->GetAll<game::FormationRecord>()) {
        game::BattleObjectSpawner spawner;
        ASSERT_TRUE(Load(spawner, record.GetId())) << "formation " << record.GetId();
        for (const std::string& error : spawner.GetErrors())
            ADD_FAILURE() << "formation " << record.GetId() << ": " << error;
        EXPECT_NE(spawner.GetStageObject(), nullptr) << "the default stage object";
        EXPECT_NE(spawner.FindKey(game::BattleObjectSpawner::BackgroundKey(record.GetBackgroundId())),
                  std::nullopt);
    }
}

TEST_F(SampleBattleSpawnerTest, AnEnemyViewTakesItsSpriteSizeAndABackgroundChangeReplacesTheOldOne) {
    game::BattleObjectSpawner spawner;
    ASSERT_TRUE(Load(spawner, 1));
    eng::GameObject* enemies = eng::GameObject::Create("Enemies");
    const game::EnemyRecord* rat = data->Get<game::EnemyRecord>(1);
    game::EnemyUnitView* view = spawner.Spawn(*rat, enemies->transform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->spriteRecordId, 1);
    ASSERT_TRUE(view->body);
    ASSERT_NE(view->body->GetSprite(), nullptr) << "the Mire Rat's body sprite";
    EXPECT_FLOAT_EQ(view->body->GetSprite()->rect().width, 32.0f);
    EXPECT_FLOAT_EQ(view->body->GetSprite()->rect().height, 24.0f);
    ASSERT_NE(view->effectParts, nullptr);
    EXPECT_EQ(spawner.GetSpawnedObjects().size(), 1u);

    eng::GameObject* stage = eng::GameObject::Create("Stage");
    spawner.SetStageAnchor(stage->transform());
    ASSERT_NE(spawner.ReplaceStage(1), nullptr);
    EXPECT_EQ(stage->transform()->childCount(), 1);
    EXPECT_FALSE(spawner.LoadStage(2, 0)) << "the shrine's background is still loading";
    ASSERT_TRUE(host.RunUntil([&] { return spawner.IsReady(); }, 200));
    EXPECT_EQ(spawner.GetStageId(), 2);
    EXPECT_EQ(spawner.GetPendingStageId(), 0);
    Frames(1);
    EXPECT_EQ(stage->transform()->childCount(), 1) << "the old background is gone, the new one stands";

    spawner.Reset();
    spawner.Unload();
    EXPECT_FALSE(spawner.FindKey(game::BattleObjectSpawner::kEnemyViewKey).has_value());
}

}  // namespace
