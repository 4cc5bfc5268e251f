// The move manager through the real frame loop on the built sample town: the map builder makes the map, its
// walkers with their movement settings, the villager's area and Iola's route; a driver component runs the
// manager every frame.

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
    // The pointer is used unchecked, so it must be set before the first frame runs; BuildTown does
    // so in the statement after AddComponent.
    void Update() override { manager->Update(nullptr); }
    void LateUpdate() override { manager->LateUpdate(nullptr); }
    FieldMoveManager* manager = nullptr;
};

// The built map as movement sees it: its size from the tile map, open route grids.
class MovePlayMap : public game::FieldMapServices {
public:
    // Needs an entity whose map view and map data already exist, since both are dereferenced here.
    // The size is copied, so later calls don't touch the entity.
    explicit MovePlayMap(const FieldEntity& entity) {
        const auto* document = entity.GetMapView()->GetMapData();
        size_ = eng::Vector2Int{document->width, document->height};
    }
    eng::Vector2Int GetMapSize() const override { return size_; }
    std::vector<game::RouteGrid> GetRouteGrids(const eng::Vector3&, const eng::Vector3&) const override {
        // Three equal grids, each as large as the map and with every cell at kOpen, so a route
        // search meets no closed cell whatever start and goal it passes.
        const game::RouteGrid open(size_.x, size_.y, field_test::TestMap::kOpen);
        return {open, open, open};
    }

private:
    eng::Vector2Int size_;
};

// The constructor prepares data, prefabs and the builder; BuildTown then loads and builds the map
// and connects the manager to it. Setup and ResumeAll are left to the test, which can therefore
// read the starting records and tiles before the walkers are handed over.
class FieldMovePlayTest : public CopiedDataTest {
protected:
    FieldMovePlayTest() {
        // The map and event files must be in the copied folder before LoadAll reads it.
        copy.CopyMaps();
        // The town serves its event scripts from the events folder.
        std::filesystem::copy(testing_support::SampleDataRoot() / "events", copy.root() / "events");
        // A fatal assertion can't be used in a constructor, so a failed load is only recorded
        // here; the test's HasFailure check after BuildTown stops on it.
        EXPECT_TRUE(LoadAll());
        // The three names are registered together, so finding the first one means the other two
        // exist as well. The check keeps a second fixture in the same process from registering
        // them again.
        if (!eng::PrefabCatalog::Contains("test/play_root")) {
            eng::PrefabCatalog::Register("test/play_root", [](eng::GameObject*) {});
            // BuildTown looks up FieldProxyActor on each child of the town, so the actor prefab
            // has to carry that component or no walker would be found.
            eng::PrefabCatalog::Register("test/play_actor", [](eng::GameObject* root) {
                root->AddComponent<game::FieldProxyActor>();
            });
            eng::PrefabCatalog::Register("test/play_object", [](eng::GameObject* root) {
                root->AddComponent<game::MapObjectComponent>();
            });
        }
        game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
            // A row of the appearance table first (the elder's house has one), the villager for the others.
            std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
            // An id without a row yields "Villager" instead of an empty optional, so every id
            // asked for here has an appearance name.
            return name.has_value() ? name : std::optional<std::string>("Villager");
        };
        builder = FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("Holder")->transform());
        builder->GetPrefabs().mapRoot = engine().assets().LoadPrefab("test/play_root");
        builder->GetPrefabs().actor = engine().assets().LoadPrefab("test/play_actor");
        // These object types share one plain prefab, because the test reads their data records and
        // not their looks.
        for (std::int32_t type : {0, 2, 3, 5, 12, 13, 14, 25, 26})
            builder->GetPrefabs().byType[type] = engine().assets().LoadPrefab("test/play_object");
    }
    // Runs before the members and the base fixture are destroyed, so the manager lets go of its
    // objects while the map and services it points to still exist.
    ~FieldMovePlayTest() override { manager.Clear(); }

    // Builds the town, hands its objects (the walkers with their map settings, the areas and the routes)
    // to the manager and finds its walkers.
    void BuildTown() {
        game::MapLoadRequest request;
        request.SetDestination(1, 0, 0);
        FieldMapLoader::Instance().Load(request, false);
        // The loader advances only when Update is called, so the condition itself drives it. The
        // limit turns a load that never ends into a failed assertion instead of a hang.
        ASSERT_TRUE(host.RunUntil(
            [] {
                FieldMapLoader::Instance().Update();
                return FieldMapLoader::Instance().IsLoadDone();
            },
            2000));
        // Being done doesn't mean having succeeded, so failure is asked for separately before the
        // request is used.
        ASSERT_FALSE(FieldMapLoader::Instance().HasFailed());
        // The routine is created from the loader's request before Finish is called on the loader,
        // and is stepped to its end afterwards.
        eng::Routine build = builder->BuildMapCoroutine(FieldMapLoader::Instance().GetRequest());
        FieldMapLoader::Instance().Finish();
        // MoveNext returns false once the routine has ended, hence the negation: the wait stops at
        // the first step that has nothing left to do.
        ASSERT_TRUE(host.RunUntil([&build] { return !build.MoveNext(); }, 200));
        town = builder->GetHeldMap("location.emberford");
        ASSERT_NE(town, nullptr);
        // Every child is kept, also those without a FieldProxyActor, whose actor is then null.
        // Areas and routes are needed for their data alone, so the lookups below test each pointer
        // they use.
        for (const auto& component : *town->GetChildren())
            townObjects.push_back({component->GetComponent<game::FieldProxyActor>(), component->data});
        villager = ActorOf(kVillager);
        iola = ActorOf(kIola);
        elder = ActorOf(kElder);
        ASSERT_NE(villager, nullptr);
        ASSERT_NE(iola, nullptr);
        ASSERT_NE(elder, nullptr);
        map = std::make_unique<MovePlayMap>(*town);
        // The manager receives plain pointers to the map and the services; the fixture owns both
        // and must keep them alive as long as the manager uses them.
        manager.SetServices(map.get(), &objects);
        auto* driver = eng::GameObject::Create("Driver")->AddComponent<MoveDriver>();
        driver->manager = &manager;
    }
    // Returns null when no actor has the id. The downcast is valid because BuildTown fills the
    // list with FieldProxyActor pointers only.
    game::FieldProxyActor* ActorOf(std::int32_t objectId) const {
        for (const FieldMoveManager::MapObject& object : townObjects)
            if (object.actor != nullptr && object.data != nullptr && object.data->id == objectId)
                return static_cast<game::FieldProxyActor*>(object.actor);
        return nullptr;
    }
    // The first entry with the id decides: if its record is of another type than T, the result is
    // null and the search doesn't go on.
    template <class T>
    std::shared_ptr<T> DataOf(std::int32_t objectId) const {
        for (const FieldMoveManager::MapObject& object : townObjects)
            if (object.data != nullptr && object.data->id == objectId)
                return std::dynamic_pointer_cast<T>(object.data);
        return nullptr;
    }
    // The actor must carry a WalkerData record, as the cast result is dereferenced unchecked. The
    // reference is good only while something still holds that record.
    static game::WalkerData& Record(const game::FieldActor& actor) {
        return *std::dynamic_pointer_cast<game::WalkerData>(actor.GetEntityData());
    }
    // Usable only after BuildTown has created the map.
    eng::Vector3 Tile(const game::FieldActor& actor) const {
        return map->WorldToTile(actor.transform()->position());
    }

    static constexpr std::int32_t kVillager = 2;
    static constexpr std::int32_t kElder = 4;
    static constexpr std::int32_t kIola = 5;

    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldEntity* town = nullptr;
    std::vector<FieldMoveManager::MapObject> townObjects;
    game::FieldProxyActor* villager = nullptr;
    game::FieldProxyActor* iola = nullptr;
    game::FieldProxyActor* elder = nullptr;
    std::unique_ptr<MovePlayMap> map;
    field_test::TestObjects objects;
    // Declared last, so it is destroyed first, ahead of the map and the services it was given
    // pointers to.
    FieldMoveManager manager;
};

TEST_F(FieldMovePlayTest, TheTownsWalkersWanderAndWalkTheirRoutesThenAVillagerPlaysTheTownsRoutine) {
    BuildTown();
    // A fatal assertion inside BuildTown returns from that function only, so the test has to stop
    // itself before it uses pointers that may be null.
    ASSERT_FALSE(HasFailure());

    // The movement comes from the map: the villager wanders its area, Iola walks her route, the elder stands.
    ASSERT_EQ(Record(*villager).movementKind, 2);
    ASSERT_EQ(Record(*iola).movementKind, 3);
    EXPECT_EQ(Record(*elder).movementKind, 0);
    EXPECT_EQ(Record(*villager).stepsPerMove, 2);
    EXPECT_EQ(Record(*villager).interval, 0.5f);
    // The same field names an area for movement kind 2 and a route for kind 3, so the kinds are
    // asserted first and the cast confirms the type of record.
    const auto area = DataOf<game::RectObjectData>(Record(*villager).areaOrRouteId);
    const auto route = DataOf<game::RouteData>(Record(*iola).areaOrRouteId);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(route, nullptr);
    // Tile rows run against world y: the edge at y + height gives the lowest row and the edge at y
    // the highest.
    const eng::Vector3 low = map->WorldToTile({area->area.x, area->area.y + area->area.height, 0.0f});
    const eng::Vector3 high = map->WorldToTile({area->area.x + area->area.width, area->area.y, 0.0f});
    const eng::Vector3 home = Tile(*villager);
    // Shows that the bounds are the right way round and that the villager starts inside them;
    // otherwise the check in the loop would fail for the wrong reason.
    ASSERT_TRUE(home.x >= low.x && home.x <= high.x && home.y >= low.y && home.y <= high.y);
    std::set<std::pair<float, float>> routeTiles;
    for (const eng::Vector3& point : route->points) {
        const eng::Vector3 tile = map->WorldToTile(point);
        routeTiles.insert({tile.x, tile.y});
    }
    // The set merges points on the same tile, so this asks for four distinct tiles, not four
    // points.
    ASSERT_EQ(routeTiles.size(), 4u);
    const eng::Vector3 elderHome = Tile(*elder);

    manager.Setup(townObjects, nullptr);
    manager.ResumeAll();
    int wanders = 0;
    std::set<std::pair<float, float>> visited;
    for (int frame = 0; frame < 600; ++frame) {
        const bool was = villager->IsMoving();
        Frames(1);
        // Counts changes from standing to moving: false then true adds one, while true then true
        // adds nothing, so a long move isn't counted once per frame.
        wanders += !was && villager->IsMoving() ? 1 : 0;
        const eng::Vector3 tile = Tile(*villager);
        ASSERT_TRUE(tile.x >= low.x && tile.x <= high.x && tile.y >= low.y && tile.y <= high.y)
            << "the villager left its area at frame " << frame;
        const eng::Vector3 on = Tile(*iola);
        // Checked during steps too, so Iola may not cut across a tile outside the four.
        ASSERT_TRUE(routeTiles.contains({on.x, on.y})) << "Iola left her route at frame " << frame;
        // Only tiles where she stands count as visited; one she merely passes over would leave the
        // comparison below unequal.
        if (!iola->IsMoving())
            visited.insert({on.x, on.y});
    }
    EXPECT_GE(wanders, 5);
    EXPECT_EQ(visited, routeTiles) << "Iola walked her whole route";
    EXPECT_EQ(Tile(*elder), elderHome);

    // The town's routine: to (11, 8), wait, to (13, 8), wait; then the villager stands.
    const auto townRoutine = town->GetMapView()->routinesByNumber.begin()->second;
    // Lets a wander step in progress finish first, so that its end isn't taken for the routine's
    // first stop.
    for (int i = 0; i < 120 && villager->IsMoving(); ++i)
        Frames(1);
    manager.StartCommandSequence(villager, townRoutine.get(), false, nullptr);
    // The sequence replaces the movement kind in the record itself; the last check of the test
    // relies on Remove putting the 2 back.
    EXPECT_EQ(Record(*villager).movementKind, 102);
    manager.ResumeAll();
    std::vector<eng::Vector3> stops;
    for (int frame = 0; frame < 600; ++frame) {
        const bool was = villager->IsMoving();
        Frames(1);
        // The change from moving to standing marks a stop. The first stop and the final tile are
        // pinned below, not the number of stops.
        if (was && !villager->IsMoving())
            stops.push_back(Tile(*villager));
    }
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), (eng::Vector3{11, 8, 0}));
    EXPECT_EQ(Tile(*villager), (eng::Vector3{13, 8, 0}));
    EXPECT_FALSE(villager->IsMoving());
    manager.Remove(villager);
    EXPECT_EQ(Record(*villager).movementKind, 2) << "the villager's own movement is back in its record";
}

}  // namespace
