#include "game/field/render/MapGraphics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

class MapGraphicsTest : public EngineTest {
protected:
    MapGraphicsTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        graphics = managers->AddComponent<game::MapGraphics>();
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"}]}}]})"));
    }
    game::MapGraphics* graphics;
};

TEST_F(MapGraphicsTest, WithNothingToLoadTheRoutineFinishesOnItsFirstStepAndEndsOnTheNext) {
    graphics->prefabList.clear();
    eng::Coroutine routine = graphics->StartCoroutine(graphics->LoadRoutine());
    EXPECT_TRUE(graphics->IsReady()) << "ready after the first step";
    EXPECT_TRUE(graphics->IsSetUp());
    EXPECT_FALSE(routine.IsFinished());
    Frames(1);
    EXPECT_TRUE(routine.IsFinished());
}

TEST_F(MapGraphicsTest, TheRoutineWaitsForEveryRequestThenClearsTheList) {
    graphics->prefabList.clear();
    graphics->extraList = {{"master", "item"}, {"master", "enemy"}};
    eng::Coroutine routine = graphics->StartCoroutine(graphics->LoadRoutine());
    EXPECT_EQ(graphics->GetLoadRequests().size(), 2u);
    EXPECT_FALSE(graphics->IsReady());
    ASSERT_TRUE(host.RunUntil([&] { return graphics->IsReady(); }, 10));
    EXPECT_TRUE(graphics->GetLoadRequests().empty());
    EXPECT_TRUE(game::AssetLoader::Instance()->IsLoaded("master/enemy"));

    eng::Coroutine refresh = graphics->StartCoroutine(graphics->RefreshRoutine(4));
    EXPECT_EQ(graphics->GetLastRefresh(), 4);
    Frames(1);
    EXPECT_TRUE(refresh.IsFinished());
}

TEST_F(MapGraphicsTest, PrefabsOfAGroupTheRegistryLacksDoNotKeepTheDisplayWaiting) {
    console().Clear();
    graphics->StartCoroutine(graphics->LoadRoutine());
    EXPECT_TRUE(graphics->IsReady());
    EXPECT_EQ(console().Count(eng::LogType::Error, "no group 'field_hud'"), 5u);
}

}  // namespace
