// The move manager through the real frame loop on the built sample town: the map builder makes the map and
// its villager, a driver component runs the manager every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/movement/FieldMoveBehaviour.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/FieldMoveTestSupport.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/RectObjectData.h"
#include "game/field/render/RouteData.h"
#include "game/field/render/WalkerData.h"

namespace {

using game::FieldEntity;
using game::FieldMapLoader;
using game::FieldMoveManager;

// Runs the manager in the frame's update and late update.
class MoveDriver : public eng::MonoBehaviour {
public:
    void Update() override { manager->Update(nullptr); }
    void LateUpdate() override { manager->LateUpdate(nullptr); }
    FieldMoveManager* manager = nullptr;
};

// The built map as movement sees it: its size from the tile map, open route grids.
class BuiltMap : public game::FieldMapServices {
public:
    explicit BuiltMap(const FieldEntity& entity) {
        const auto* document = entity.GetMapView()->GetMapData();
        size_ = eng::Vector2Int{document->width, document->height};
    }
    eng::Vector2Int GetMapSize() const override { return size_; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        const game::RouteGrid open(size_.x, size_.y, field_test::TestMap::kOpen);
        return {open, open, open};
    }

private:
    eng::Vector2Int size_;
};

class FieldMovePlayTest : public CopiedDataTest {
protected:
    FieldMovePlayTest() {
        std::filesystem::copy(testing_support::SampleDataRoot() / "maps", copy.root() / "maps",
                              std::filesystem::copy_options::recursive);
        EXPECT_TRUE(LoadAll());
        if (!eng::PrefabCatalog::Contains("test/play_root")) {
            eng::PrefabCatalog::Register("test/play_root", [](eng::GameObject*) {});
            eng::PrefabCatalog::Register("test/play_actor", [](eng::GameObject* root) {
                root->AddComponent<game::FieldProxyActor>();
            });
            eng::PrefabCatalog::Register("test/play_object", [](eng::GameObject* root) {
                root->AddComponent<game::MapObjectComponent>();
            });
        }
        game::FieldObjectSeams::Current().appearanceName = [](std::int32_t) {
            return std::optional<std::string>("Villager");
        };
        builder = FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("Holder")->transform());
        builder->GetPrefabs().mapRoot = engine().assets().LoadPrefab("test/play_root");
        builder->GetPrefabs().actor = engine().assets().LoadPrefab("test/play_actor");
        for (std::int32_t type : {0, 2, 3})
            builder->GetPrefabs().byType[type] = engine().assets().LoadPrefab("test/play_object");
    }
    ~FieldMovePlayTest() override { manager.Clear(); }

    // Builds the town and finds its villager.
    void BuildTown() {
        game::MapLoadRequest request;
        request.SetDestination(1, 0, 0);
        FieldMapLoader::Instance().Load(request, false);
        ASSERT_TRUE(host.RunUntil(
            [] {
                FieldMapLoader::Instance().Update();
                return FieldMapLoader::Instance().IsLoadDone();
            },
            2000));
        ASSERT_FALSE(FieldMapLoader::Instance().HasFailed());
        eng::Routine build = builder->BuildMapCoroutine(FieldMapLoader::Instance().GetRequest());
        FieldMapLoader::Instance().Finish();
        ASSERT_TRUE(host.RunUntil([&build] { return !build.MoveNext(); }, 200));
        town = builder->GetHeldMap("location.emberford");
        ASSERT_NE(town, nullptr);
        const auto found = std::find_if(town->GetChildren()->begin(), town->GetChildren()->end(),
                                        [](const auto& component) { return component->dataType == 6; });
        ASSERT_NE(found, town->GetChildren()->end());
        villager = (*found)->GetComponent<game::FieldProxyActor>();
        ASSERT_NE(villager, nullptr);
        map = std::make_unique<BuiltMap>(*town);
        manager.SetServices(map.get(), &objects);
        auto* driver = eng::GameObject::Create("Driver")->AddComponent<MoveDriver>();
        driver->manager = &manager;
    }
    game::WalkerData& Record() {
        return *std::dynamic_pointer_cast<game::WalkerData>(villager->GetEntityData());
    }
    eng::Vector3 Tile() const { return map->WorldToTile(villager->transform()->position()); }
    eng::Vector3 At(int x, int y) const {
        return map->TileToWorld({static_cast<float>(x), static_cast<float>(y), 0.0f});
    }

    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldEntity* town = nullptr;
    game::FieldProxyActor* villager = nullptr;
    std::unique_ptr<BuiltMap> map;
    field_test::TestObjects objects;
    FieldMoveManager manager;
};

TEST_F(FieldMovePlayTest, TheVillagerWandersInsideItsAreaThenWalksItsRouteThenPlaysTheTownsRoutine) {
    BuildTown();
    ASSERT_FALSE(HasFailure());
    const eng::Vector3 home = Tile();

    // Wandering: an area of five by five tiles around its place.
    auto area = std::make_shared<game::RectObjectData>();
    area->id = 50;
    const eng::Vector3 low = At(static_cast<int>(home.x) - 2, static_cast<int>(home.y) + 2);
    area->area = eng::Rect{low.x, low.y, 64, 64};
    Record().movementKind = 2;
    Record().areaOrRouteId = 50;
    Record().interval = 0.5f;
    Record().stepsPerMove = 2;
    manager.Setup({{nullptr, area}, {villager, villager->GetEntityData()}}, nullptr);
    manager.ResumeAll();
    int moves = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const bool was = villager->IsMoving();
        Frames(1);
        moves += !was && villager->IsMoving() ? 1 : 0;
        const eng::Vector3 tile = Tile();
        ASSERT_TRUE(std::fabs(tile.x - home.x) <= 2 && std::fabs(tile.y - home.y) <= 2) << "frame " << frame;
    }
    EXPECT_GE(moves, 5);

    // Route walking: back and forth over four tiles of its row.
    manager.Clear();
    villager->ClearPath(true);
    villager->transform()->set_position(At(8, 8));
    auto route = std::make_shared<game::RouteData>();
    route->id = 60;
    for (int x = 8; x <= 11; ++x)
        route->points.push_back(At(x, 8));
    Record().movementKind = 3;
    Record().areaOrRouteId = 60;
    Record().stepsPerMove = 1;
    manager.Setup({{nullptr, route}, {villager, villager->GetEntityData()}}, nullptr);
    manager.ResumeAll();
    std::set<float> visited;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        const eng::Vector3 tile = Tile();
        ASSERT_EQ(tile.y, 8.0f);
        ASSERT_TRUE(tile.x >= 8 && tile.x <= 11) << "frame " << frame;
        if (!villager->IsMoving())
            visited.insert(tile.x);
    }
    EXPECT_EQ(visited, (std::set<float>{8, 9, 10, 11}));

    // The town's routine: to (11, 8), wait, to (13, 8), wait; then the villager stands.
    const auto townRoutine = town->GetMapView()->routinesByNumber.begin()->second;
    for (int i = 0; i < 120 && villager->IsMoving(); ++i)
        Frames(1);
    manager.StartCommandSequence(villager, townRoutine.get(), false, nullptr);
    EXPECT_EQ(Record().movementKind, 102);
    manager.ResumeAll();
    std::vector<float> stops;
    for (int frame = 0; frame < 600; ++frame) {
        const bool was = villager->IsMoving();
        Frames(1);
        if (was && !villager->IsMoving())
            stops.push_back(Tile().x);
    }
    EXPECT_EQ(stops.front(), 11.0f);
    EXPECT_EQ(Tile(), (eng::Vector3{13, 8, 0}));
    EXPECT_FALSE(villager->IsMoving());
    manager.Remove(villager);
    EXPECT_EQ(Record().movementKind, 3);
}

}  // namespace
