/*
 * Drives the battle's object spawner against a registry group with two text assets. Registering a
 * key starts a load and files the request under a stage; once that stage's step is done, the asset
 * can be read back by its key.
 */
#include "game/battle/core/BattleObjectSpawner.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

class BattleObjectSpawnerTest : public EngineTest {
protected:
    BattleObjectSpawnerTest() {
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"}]}}]})"));
        spawner.Setup();
    }
    game::AssetLoader* loader;
    game::BattleObjectSpawner spawner;
};

TEST_F(BattleObjectSpawnerTest, AKeyIsRegisteredOnceAndReadBackWhenItsStageIsDone) {
    // Both calls use the key "items", and the first one wins: "item" stays registered and "enemy"
    // is not even loaded.
    spawner.RegisterAsset<eng::TextAsset>("items", "master", "item", 2);
    spawner.RegisterAsset<eng::TextAsset>("items", "master", "enemy", 2);
    ASSERT_EQ(spawner.GetStageRequests(2).size(), 1u) << "the second registration starts nothing";
    EXPECT_EQ(spawner.FindKey("items")->at(1), "item");
    EXPECT_FALSE(loader->IsLoading("master/enemy"));

    EXPECT_FALSE(spawner.IsStepDone(2));
    ASSERT_TRUE(host.RunUntil([&] { return spawner.IsStepDone(2); }, 10));
    EXPECT_TRUE(spawner.GetStageRequests(2).empty()) << "a finished stage is cleared";
    eng::TextAsset* asset = spawner.GetAsset<eng::TextAsset>("items");
    ASSERT_NE(asset, nullptr);
    // The very object the loader holds, not a copy.
    EXPECT_EQ(asset, loader->Get<eng::TextAsset>("master/item"));
    EXPECT_TRUE(spawner.IsStepDone(0)) << "an empty stage is done";
}

TEST_F(BattleObjectSpawnerTest, AnUnregisteredKeyReadsAsNoneAndABadStageFailsAfterRegistering) {
    // Clears what the set-up may have logged, so an entry found below would come from GetAsset.
    console().Clear();
    EXPECT_EQ(spawner.GetAsset<eng::TextAsset>("nothing"), nullptr);
    EXPECT_TRUE(console().entries().empty()) << "the registry and the loader are not asked";

    // Stage 3 is refused only after the key is stored and the load started, so a caller that
    // catches the exception still finds both in effect.
    EXPECT_THROW(spawner.RegisterAsset<eng::TextAsset>("late", "master", "enemy", 3),
                 eng::IndexOutOfRangeException);
    EXPECT_TRUE(spawner.FindKey("late").has_value());
    EXPECT_TRUE(loader->IsLoading("master/enemy"));
}

}  // namespace
