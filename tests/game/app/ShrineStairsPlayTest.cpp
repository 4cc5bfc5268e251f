// The Lantern Shrine's inner stairs, built from the sample's map the way the field builds it: two layer gates
// that take the player from floor 1 (layer 9) to floor 2 (layer 10) and back, through the engine's trigger
// contacts as the player walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/SamplePrefabs.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldLayerGate.h"

namespace {

using game::FieldLayerGate;

constexpr std::int32_t kShrineMapId = 3;

class ShrineStairsPlayTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterField();
        ASSERT_FALSE(game::MainSceneRoot::RequestFieldAssets(true));
        ASSERT_TRUE(host.RunUntil([] { return game::MainSceneRoot::RequestFieldAssets(false); }, 100));
        game::FieldCommonTables::InstallLoaded();
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        builder = game::FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("FieldHolder")->transform());
        builder->poolParent = eng::GameObject::Create("ViewPool")->transform();
        builder->LoadResources(game::FieldSpriteEffectManager::Instance());
    }

    // The field's map-load routine: load, update until done, run the build routine to its end, finish.
    bool LoadAndBuild(std::int32_t mapId) {
        game::FieldMapLoader& loader = game::FieldMapLoader::Instance();
        game::MapLoadRequest request;
        request.SetDestination(mapId, 0, 0);
        loader.Load(request, true);
        const bool loaded = host.RunUntil(
            [&loader] {
                loader.Update();
                return loader.IsLoadDone();
            },
            2000);
        if (!loaded || loader.HasFailed())
            return false;
        eng::Routine build = builder->BuildMapCoroutine(loader.GetRequest());
        loader.Finish();
        return host.RunUntil([&build] { return !build.MoveNext(); }, 200);
    }

    // One step of a tile by (dx, dy), run until it is over.
    void Walk(game::FieldActor& who, int dx, int dy) {
        eng::Vector3 target = who.transform()->localPosition() + eng::Vector3{dx * 16.0f, dy * 16.0f, 0.0f};
        who.MoveTo(target, 0, "", false, std::nullopt, 0.25f);
        ASSERT_TRUE(who.IsStepping());
        for (int i = 0; i < 120 && who.IsStepping(); ++i)
            host.RunFrames(1);
        host.RunFrames(2);
    }

    std::shared_ptr<game::FieldMapBuilder> builder;
};

TEST_F(ShrineStairsPlayTest, ThePlayerClimbsTheInnerStairsToTheSecondFloorAndComesBackDown) {
    ASSERT_TRUE(LoadAndBuild(kShrineMapId)) << game::FieldMapLoader::Instance().GetFailure();
    game::FieldEntity* shrine = builder->GetHeldMap("location.lantern_shrine_1f");
    ASSERT_NE(shrine, nullptr) << builder->GetBuildError();
    std::vector<FieldLayerGate*> gates =
        shrine->GetRootObject()->GetComponentsInChildren<FieldLayerGate>(true);
    ASSERT_EQ(gates.size(), 2u) << "the stairs' foot and head";
    std::sort(gates.begin(), gates.end(),
              [](FieldLayerGate* a, FieldLayerGate* b) { return a->gateKind < b->gateKind; });
    FieldLayerGate* foot = gates[0];
    FieldLayerGate* head = gates[1];
    EXPECT_EQ(foot->gateKind, 0);
    EXPECT_EQ(head->gateKind, 1);
    EXPECT_EQ(head->transform()->position().y - foot->transform()->position().y, 16.0f)
        << "the head is the tile above the foot";
    ASSERT_TRUE(head->handler) << "the builder's gates move the actors they handle";

    // The running game's player (the builder's cursor actor from the sample's prefab) on floor 1, on the
    // tile below the stairs' foot.
    auto* player = dynamic_cast<game::FieldPlayerActor*>(builder->CreateCursorActor());
    ASSERT_NE(player, nullptr);
    eng::GameObject* object = player->gameObject();
    object->transform()->SetParent(foot->transform()->parent(), false);
    player->Place(foot->transform()->localPosition() - eng::Vector3{0.0f, 16.0f, 0.0f}, 9, 1);
    host.RunFrames(2);

    Walk(*player, 0, 1);
    EXPECT_EQ(object->layer(), 9) << "the foot is floor 1's own: walking onto it changes nothing";
    Walk(*player, 0, 1);
    EXPECT_EQ(object->layer(), 10) << "walking onto the head from floor 1 puts the player on floor 2";
    EXPECT_EQ(player->GetLayerIndex(), 1);

    // Back down: the foot takes a floor-2 walker once it stands on it.
    Walk(*player, 0, -1);
    EXPECT_EQ(object->layer(), 9);
    EXPECT_EQ(player->GetLayerIndex(), 0);
}

}  // namespace
