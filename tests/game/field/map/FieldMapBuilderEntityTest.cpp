/*
 * Drives the map loader and its builder over a changed copy of the sample data and checks the map
 * entities that come out. Many tests load a map by id, run the build routine to its end and look
 * the entity up among the held maps by its location key; others put a map view together by hand
 * and call a single build step on it. Load failures are read from the loader and build failures
 * from the builder, because a failed load never reaches the build. Tables and files have to be
 * changed before the load that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldCollisionShape.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/map/BandMeshOwner.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/IdSetFieldObject.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapCollisionInfo.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapLayerRoots.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapObjectController.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/map/TileGroup.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/FieldTileRectArea.h"
#include "game/field/render/MapObjectInteraction.h"
#include "game/field/render/WalkerData.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::FieldEntity;
using game::FieldMapBuilder;
using game::FieldMapLoader;
using game::MapLoadRequest;
using game::MapObjectComponent;
using game::MapObjectDef;

// Maps are requested by id, here 2, but held and named in error texts by this location key.
constexpr const char* kRoad = "location.mistwood_road";

MapLoadRequest RequestFor(std::int32_t mapId) {
    MapLoadRequest request;
    request.SetDestination(mapId, 0, 0);
    return request;
}

// A copy of the sample tables and maps with location 8, a map that wraps in x; the loader's builder has a
// holder, an empty map root prefab, a plain prefab for the map objects of type 0 and 2 and one for actors.
class FieldMapBuilderEntityTest : public CopiedDataTest {
protected:
    // The order counts: files are copied and changed, then the tables are read, then prefabs are
    // registered, and only after that are they loaded by name into the builder.
    FieldMapBuilderEntityTest() {
        copy.CopyMaps();
        // The town serves its event scripts from the events folder.
        std::filesystem::copy(testing_support::SampleDataRoot() / "events", copy.root() / "events");
        std::string locations = master_test::ReadFile(copy.root() / "master" / "location.csv");
        // Appended to the sample's own text, so the other locations stay as they are. The loop
        // rectangle test uses the row through its map id 8.
        locations += "8,location.looping,mistwood_road,,0,0,0,0,0,0,0,0,0,0,2,1,0,0,0,0\n";
        WriteTable("location", locations);
        // An animated layer's row: animation 7 draws the actor view "hero_views".
        WriteTable("animation_row", "id,viewKey\n7,hero_views\n");
        // Comes after both table writes, since it reads the copied files.
        EXPECT_TRUE(LoadAll());
        // The catalog is static and may still hold these names from an earlier test. The three are
        // registered together, so asking for one of them is enough.
        if (!eng::PrefabCatalog::Contains("test/entity_root")) {
            // The root prefab adds no component, so the map root component found on a built map
            // does not come from it.
            eng::PrefabCatalog::Register("test/entity_root", [](eng::GameObject*) {});
            eng::PrefabCatalog::Register("test/entity_actor", [](eng::GameObject* root) {
                root->AddComponent<game::FieldProxyActor>();
            });
            eng::PrefabCatalog::Register("test/entity_object", [](eng::GameObject* root) {
                root->AddComponent<MapObjectComponent>();
            });
        }
        // The field's cameras, which the road's picture plane lays out against.
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        // Taken from the loader instead of being made here, so the prefabs set below are in the
        // very builder that the tests load and build with.
        builder = FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("Holder")->transform());
        builder->GetPrefabs().mapRoot = engine().assets().LoadPrefab("test/entity_root");
        // The object types the sample maps and the hand-made records build from a prefab. Taking
        // one away makes a map with such an object fail, as the test that erases type 2 shows.
        for (std::int32_t type : {0, 2, 3, 5, 12, 13, 14, 25, 26})
            builder->GetPrefabs().byType[type] = engine().assets().LoadPrefab("test/entity_object");
        // The road's gate is an actor.
        builder->GetPrefabs().actor = engine().assets().LoadPrefab("test/entity_actor");
    }

    FieldMapLoader& loader() { return FieldMapLoader::Instance(); }

    // Runs the loader's load of the map, then its build routine, to their ends.
    bool LoadAndBuild(std::int32_t mapId) {
        loader().Load(RequestFor(mapId), false);
        // Load only starts the work. Update has to be called again and again for it to move on,
        // and the limit of 2000 ends the test if the load never finishes.
        const bool loaded = host.RunUntil(
            [this] {
                loader().Update();
                return loader().IsLoadDone();
            },
            2000);
        // A failed load answers false without building. A failed build is not reported here: its
        // routine still runs to its end and the answer is true, so tests must look at GetHeldMap
        // or GetBuildError to learn how the build went.
        if (!loaded || loader().HasFailed())
            return false;
        // The request is read from the loader before Finish is called; the staged build test keeps
        // the same order.
        eng::Routine build = builder->BuildMapCoroutine(loader().GetRequest());
        loader().Finish();
        // The routine is stepped by hand, one MoveNext for each check, and has ended when MoveNext
        // answers false.
        return host.RunUntil([&build] { return !build.MoveNext(); }, 200);
    }

    // All records from here are made with the same argument 1, so a test that has to tell them
    // apart sets masterId or linkId itself.
    static std::shared_ptr<MapObjectDef> Record(std::int32_t type, float x, float y) {
        auto record = std::make_shared<MapObjectDef>(1);
        record->type = type;
        record->tilePosition = eng::Vector2{x, y};
        return record;
    }

    // A map of the road's id whose view has image layers of the names, each with an entry and its settings.
    static std::shared_ptr<FieldEntity> ImageLayerMap(
        const std::vector<std::pair<std::string, game::MapTileEntrySettings>>& layers) {
        auto view = std::make_shared<game::FieldMapView>("location.images");
        view->tileMap.TileMap = std::make_shared<game::TileMapDocument>();
        view->tileMap.TileMesh = std::make_shared<game::MapTileGrid>();
        // A layer and its tile entry belong together by name, so both get the same one. Tests that
        // want a layer without its entry or settings take them away afterwards.
        for (const auto& [name, settings] : layers) {
            game::MapLayerRecord layer;
            layer.type = game::MapLayerRecord::kImageLayerType;
            layer.name = name;
            layer.image = "pictures/" + name + ".png";
            view->tileMap.TileMap->layers.push_back(layer);
            game::MapTileEntry entry;
            entry.name = name;
            entry.kind = 1;
            // The entry gets its own copy of the settings, so a test can change its local settings
            // and make a second map without altering the first.
            entry.settings = std::make_shared<game::MapTileEntrySettings>(settings);
            view->tileMap.TileMesh->entries.push_back(entry);
        }
        return std::make_shared<FieldEntity>(2, view);
    }

    // Loads the asset at the address through the asset loader.
    template <class T>
    T* Loaded(const std::string& address) {
        // The request does not deliver at once: frames have to run until the address counts as
        // loaded, and only then is the asset fetched. A load that never ends is reported with its
        // address.
        game::AssetLoader::Instance()->LoadAs<T>(address);
        EXPECT_TRUE(host.RunUntil([&] { return game::AssetLoader::Instance()->IsLoaded(address); }, 20))
            << address;
        return game::AssetLoader::Instance()->Get<T>(address);
    }

    // Turns a throw into its message. An action that does not throw gives an empty string, in
    // which the callers' search finds nothing, so a missing failure shows up as a failed check.
    static std::string Failure(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    std::shared_ptr<FieldMapBuilder> builder;
};

// A builder of another subsystem: it shares the loader's builder's tables and builds in stages, waiting a
// frame before every record it is asked about.
class StagedBuilder : public FieldMapBuilder {
public:
    // Sharing means that a map this builder holds is found in the owner's table as well. The
    // variant table is not shared and starts out empty.
    explicit StagedBuilder(const FieldMapBuilder& owner) { CopyShared(owner); }
    // Detaches even if Detach was called before, so a second DetachShared has to be harmless; the
    // staged build test goes through both.
    ~StagedBuilder() override { DetachShared(); }
    void Detach() { DetachShared(); }
    // Counts the records asked about, which is more than the objects made: the road asks 69 times
    // and ends with 65 children.
    int asked = 0;

protected:
    bool WaitsBeforeRecord(const MapObjectDef&) override {
        ++asked;
        return true;
    }
};

// Follows the road along both ways through the build: the first run makes the entity, the second
// finds it held and only refreshes it.
TEST_F(FieldMapBuilderEntityTest, TheRoadIsBuiltHeldAndCurrentWithItsCollisionCells) {
    ASSERT_TRUE(LoadAndBuild(2)) << loader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();
    EXPECT_EQ(builder->GetCurrentMap(), road);
    ASSERT_NE(road->GetRootObject(), nullptr);
    EXPECT_TRUE(road->GetRootObject()->activeSelf());
    EXPECT_EQ(road->GetRootObject()->name(), kRoad);
    ASSERT_NE(road->collisionCells, nullptr);
    EXPECT_GT(road->collisionCells->width, 0);
    // A map whose data lacks a part leaves the matching field null instead of giving it an empty
    // object.
    EXPECT_EQ(road->variableCells, nullptr) << "no variable part";
    EXPECT_EQ(road->stateValue, 11);
    ASSERT_NE(road->GetChildren(), nullptr);
    // The exact number catches a record that is dropped or built twice. A new object on the sample
    // road raises it here and in the staged build test.
    EXPECT_EQ(road->GetChildren()->size(), 65u)
        << "its two type-2 objects, its gate, its coin pouch, its "
           "signpost, its entrance, the locked gate and "
           "its box, the ledge, the mist, the hourglass stone, "
           "the milestone, the players' wagon, the crow, the "
           "mount, the flight post, the travellers' cairn, the "
           "trial stone, the briar thicket, the map board, the tally "
           "stone, the fork marker, the Stone Beetle, the Dusk "
           "Moths, the fairy ring, the waystone, the fen's "
           "pool and reeds, the Tide Oracle, the marsh-lights, the lanternist, the puppet stage, the "
           "Mirror Juggler, the siege camp, the pathfinder's sighting post, the warband's fire, the "
           "timekeeper, her five lamps and her dial stone, the lamplighter and her lantern, the muster "
           "camp, the revel master, his mat, his three lanterns and his banner, the quarry's foreman, the "
           "cartwright, the falconer's perch, the kite flyers, Ferryman Abel's landing, the reed piper's "
           "nook, the beacon keeper, her wall beacon, the signal board, the wickerwright, Kat's flail, "
           "the Lure Wisp and the Turnglass Sprite";
    auto* root = dynamic_cast<game::MapRootComponent*>(road->GetRootComponent());
    ASSERT_NE(root, nullptr);
    // The ferry landing is an event entry, no object: the areas its id list admits, the raft alone.
    const game::IdSetFieldObject* landing = nullptr;
    // Event entries are kept in lists by key, so every list is searched. The cast picks out the id
    // set; were there several, the last one found would be checked.
    for (const auto& [key, entries] : road->GetMapObjectsByKey())
        for (const auto& entry : *entries)
            if (const auto* set = dynamic_cast<const game::IdSetFieldObject*>(entry.get()))
                landing = set;
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->id, 12);
    EXPECT_EQ(landing->type, game::IdSetFieldObject::kEntryType);
    EXPECT_EQ(landing->allowedIds, std::vector<std::int32_t>{2});
    // The list holds 2 alone, so 2 is admitted and 1 is turned away.
    EXPECT_TRUE(landing->Allows(2));
    EXPECT_FALSE(landing->Allows(1)) << "not on foot";
    EXPECT_EQ(landing->copyE, 15) << "the definition's default";

    // A held map is only refreshed and activated again: the same entity, its objects refreshed once more.
    const int refreshes = (*road->GetChildren())[0]->refreshCount;
    // No map is held under this name, so afterwards none is current. Without this step the road
    // would still be current from the first build and the check below would prove nothing.
    builder->ActivateMap("none");
    ASSERT_TRUE(LoadAndBuild(2));
    EXPECT_EQ(builder->GetHeldMap(kRoad), road);
    EXPECT_EQ(builder->GetCurrentMap(), road);
    // One more than before: the second run went through the held entity's objects again instead of
    // making new ones.
    EXPECT_EQ((*road->GetChildren())[0]->refreshCount, refreshes + 1);
    // Still one, so the second run did not hold the road twice.
    EXPECT_EQ(builder->HeldMapCount(), 1u);
}

// The road's two tile areas along its north wall: the briar thicket (type 52) is an actor whose rectangle of
// whole tiles its record sizes, the fern bed (type 47) an area object that lists the tiles it covers; the
// thicket's watch (a type-20 event entry) is the map's one object controller, linked to the thicket.
TEST_F(FieldMapBuilderEntityTest, TheRoadsThicketAndFernBedTakeTheirTilesFromTheirRecords) {
    ASSERT_TRUE(LoadAndBuild(2)) << loader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();

    const game::FieldTileRectArea* thicket = nullptr;
    // Found by its id and not by its place among the children, so objects added to the sample map
    // do not shift it. Children without data are passed over.
    for (const auto& child : *road->GetChildren())
        if (child && child->data != nullptr && child->data->id == 90)
            thicket = child->GetComponent<game::FieldTileRectArea>();
    ASSERT_NE(thicket, nullptr) << "map object 90 is a tile rectangle area";
    // 48 / 16 = 3 tiles.
    EXPECT_EQ(thicket->GetWidthTiles(), 3) << "48 pixels";
    EXPECT_EQ(thicket->GetHeightTiles(), 1);
    EXPECT_TRUE(thicket->ContainsPoint(thicket->transform()->position())) << "its centre";

    // The fern bed is looked for in the object tree under the map root, not in the map's list of
    // children.
    const std::vector<game::FieldTileArea*> beds =
        road->GetRootObject()->GetComponentsInChildren<game::FieldTileArea>(true);
    ASSERT_EQ(beds.size(), 1u) << "map object 91";
    // Two tiles wide from column 16 in row 0, so it covers columns 16 and 17. Column 18 and row 1
    // lie just past its edges.
    EXPECT_TRUE(beds[0]->ContainsTile(16, 0));
    EXPECT_TRUE(beds[0]->ContainsTile(17, 0));
    EXPECT_FALSE(beds[0]->ContainsTile(18, 0)) << "32 pixels cover two tiles";
    EXPECT_FALSE(beds[0]->ContainsTile(16, 1));

    ASSERT_NE(road->mapObjectControllers, nullptr);
    ASSERT_EQ(road->mapObjectControllers->size(), 1u) << "map object 92";
    const auto* watch =
        dynamic_cast<const game::MapObjectController*>(road->mapObjectControllers->front().get());
    ASSERT_NE(watch, nullptr);
    // The controller carries the id of the map it was made for.
    EXPECT_EQ(watch->mapId, road->GetId());
    ASSERT_TRUE(watch->target);
    // Compared with the area found above by pointer, so a link to some other rectangle area would
    // not pass.
    EXPECT_EQ(watch->target->GetComponent<game::FieldTileRectArea>(), thicket)
        << "the thicket's master id 90";
}

// Checks the collision twice: first as objects, by their place, name, layer and kind under the
// ground layer's container, then through physics at chosen points.
TEST_F(FieldMapBuilderEntityTest, TheRoadsCollisionRegionsBecomeSolidShapesOnItsGroundLayer) {
    ASSERT_TRUE(LoadAndBuild(2)) << loader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();
    // 9 is the road's ground layer, and the shapes below are expected to carry the same number as
    // their object layer.
    eng::GameObject* ground = road->layerRoots->GetLayerRoot(9);
    ASSERT_NE(ground, nullptr);
    eng::Transform* container = ground->transform()->Find(game::MapLayerRoots::kContainerName);
    ASSERT_NE(container, nullptr);
    ASSERT_GT(container->childCount(), 0);
    std::map<std::int32_t, int> kinds;
    for (int i = 0; i < container->childCount(); ++i) {
        eng::GameObject* object = container->GetChild(i)->gameObject();
        // The shapes are numbered in child order without gaps, so a shape's name leads back to its
        // index.
        EXPECT_EQ(object->name(), game::MapLayerRoots::kShapePrefix + std::to_string(i));
        EXPECT_EQ(object->layer(), 9);
        auto* shape = object->GetComponent<game::FieldCollisionShape>();
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->IsSolid());
        // Tallied by kind, so that the single slope and the single ledge can be told from the many
        // wall blocks.
        ++kinds[shape->GetKind()];
    }
    // The road's walls are whole blocks; east of the gate one slope and one ledge's lip of five strips.
    EXPECT_EQ(kinds.size(), 3u);
    // Reading with [] adds a missing kind with a count of 0, so the number of kinds has to be
    // checked before these two lines.
    EXPECT_EQ(kinds[8], 1);
    EXPECT_EQ(kinds[4], 1);
    // The road is 40 x 12 cells centred on the origin: its top row is wall, its middle row free, and the
    // border ring around the map blocks only outside it.
    const auto shapesAt = [](float x, float y) {
        std::size_t count = 0;
        // With no direction the ray is a question about one point: which colliders lie over it.
        // Colliders of triggers and other objects may lie there too, so only those with a
        // collision shape are counted.
        for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({x, y}, {0.0f, 0.0f}))
            if (hit.collider->gameObject()->GetComponent<game::FieldCollisionShape>() != nullptr)
                ++count;
        return count;
    };
    // 40 x 12 cells of 16 units reach from -320 to 320 and from 96 down to -96. The centre of cell
    // (5, 0) is therefore x = -320 + 5 * 16 + 8 = -232 and y = 96 - 8 = 88.
    EXPECT_EQ(shapesAt(-232.0f, 88.0f), 1u) << "cell (5, 0), a wall";
    EXPECT_EQ(shapesAt(-232.0f, 8.0f), 0u) << "cell (5, 5), free";
    // The map's left edge is at -320: -328 lies half a cell outside it, and -312 half a cell
    // inside, in column 0.
    EXPECT_EQ(shapesAt(-328.0f, 8.0f), 1u) << "the border left of cell (0, 5)";
    EXPECT_EQ(shapesAt(-312.0f, 8.0f), 0u) << "cell (0, 5) itself";
}

// Collision layers are matched to object layers by name, so renaming one in the copied file breaks
// the match without damaging the file.
TEST_F(FieldMapBuilderEntityTest, ACollisionLayerNamedForNoObjectLayerFailsTheBuildNamingMapAndLayer) {
    const std::filesystem::path file = copy.root() / "maps" / "mistwood_road" / "collision.json";
    std::string text = master_test::ReadFile(file);
    const std::string name = "\"name\":\"ground\"";
    const std::size_t at = text.find(name);
    // Guards the edit: if the sample spells the name differently, the test stops here instead of
    // building an unchanged road.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, name.size(), "\"name\":\"nowhere\"");
    {
        // The inner block closes the stream, so the whole text is on disk before the loader reads
        // the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // True although the build fails, because the file still loads and the routine runs to its end.
    // The failure shows in the missing map and in the error text.
    EXPECT_TRUE(LoadAndBuild(2));
    EXPECT_EQ(builder->GetHeldMap(kRoad), nullptr);
    const std::string error = builder->GetBuildError();
    EXPECT_NE(error.find(kRoad), std::string::npos) << error;
    EXPECT_NE(error.find("'nowhere'"), std::string::npos) << error;
}

// Checks what the town makes of its records: how many objects, which of them take an interaction,
// and which data its walking villager gets.
TEST_F(FieldMapBuilderEntityTest, EmberfordGivesItsVillagerWalkerDataAndBuildsNoAreaObject) {
    builder->GetPrefabs().actor = engine().assets().LoadPrefab("test/entity_actor");
    // The villager's appearance row (its lookup is not built yet).
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        // A row of the appearance table first (the elder's house has one), the villager for the others.
        std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
        // A row of the table wins, and the fixed name is the fallback for ids that have none.
        return name.has_value() ? name : std::optional<std::string>("Villager");
    };
    ASSERT_TRUE(LoadAndBuild(1)) << loader().GetFailure();
    FieldEntity* town = builder->GetHeldMap("location.emberford");
    ASSERT_NE(town, nullptr) << builder->GetBuildError();
    EXPECT_EQ(builder->GetCurrentMap(), town);
    ASSERT_NE(town->GetChildren(), nullptr);
    // As with the road, the number follows the sample data: an object added to the town raises it.
    EXPECT_EQ(town->GetChildren()->size(), 76u)
        << "the elder, two villagers, the four chests, the entrance, the exit, a wander area, a route, "
           "the elder's house, the cellar door and its bar, the hedge gap, the town bell, the crate, the "
           "notice board, the well, the frog, the fountain, the rain barrel, the watch post, the shop "
           "keeper, "
           "the smith, the name book, the inn keeper, the herbalist's basket, the lantern stall and its "
           "lantern, the tourney's ring, the relic collector, the drill master, the waystone, the old "
           "weaver, the gale drummers' spot, the kiln's sprites, the town crier, the bellows' keeper, the "
           "mender, the chronicler, the Thornback's bramble patch, the duelist, the surveyor, the "
           "glassblower, the wayfarer, the storyteller, the blade dancer, the archivist, the weapon rack, "
           "the herald, the "
           "tinsmith, his lamp's post, its glow, his sign and his rack, the troupe's wagon, the sparring "
           "master's post, the hall's keeper and her roll book, the almanac, the leaf heap, the orchard "
           "gate, "
           "the sundial and its gnomon, the apiary, the tanner, the cairn, the pawnbroker, the forge, the "
           "knife thrower, the lantern-maker, the carter, the toymaker's tin troop and tin knight and the "
           "shadow-puppeteer; "
           "the map's "
           "area "
           "object "
           "builds nothing";
    // Of the still map objects the notice board, the rain barrel, the watch post, the name book, the
    // herbalist's basket, the lantern stall, the tourney's ring, the gale drummers' spot, the troupe's
    // wagon, the sparring master's post and the almanac, whose records name a trigger kind, play an
    // interaction when acted on.
    std::vector<std::int32_t> interactive;
    // The interaction component marks an interactive object, so the ids are gathered from what was
    // built and not from what the records ask for.
    for (const auto& component : *town->GetChildren())
        if (component->GetComponent<game::MapObjectInteraction>() != nullptr)
            interactive.push_back(component->record->objectId);
    // The ids stand in the order of the map's children, not sorted: 100 comes before 70. Moving an
    // object within the sample map can therefore change this list.
    EXPECT_EQ(interactive, (std::vector<std::int32_t>{28, 50, 51, 55, 100, 70, 65, 131, 165, 166, 168, 182}));
    // Several children may be of this data type; the first one stands for them.
    const auto villager = std::find_if(town->GetChildren()->begin(), town->GetChildren()->end(),
                                       [](const auto& component) { return component->dataType == 6; });
    ASSERT_NE(villager, town->GetChildren()->end());
    auto* actor = (*villager)->GetComponent<game::FieldProxyActor>();
    ASSERT_NE(actor, nullptr);
    // The actor hands out its data under a general type, so the cast is what shows that the
    // villager got walker data.
    EXPECT_NE(dynamic_cast<const game::WalkerData*>(actor->GetEntityData().get()), nullptr);
    // The villager hangs directly under the map root, with no layer object in between.
    EXPECT_EQ((*villager)->transform()->parent(), town->GetRootObject()->transform());
    EXPECT_TRUE(builder->GetBuildError().empty());
}

// Every appearance without a row of the table is the villager's (the elder's house keeps its own).
void UseVillagerAppearances() {
    // Has to run before the map is loaded, so that the lookup is in place when the town's actors
    // are made.
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
        return name.has_value() ? name : std::optional<std::string>("Villager");
    };
}

// The owner of the band mesh with the object id among the map's children; null for none.
game::BandMeshOwner* BandMeshOf(const FieldEntity& map, std::int32_t objectId) {
    // Also null when the object is there but is no band mesh, since the cast then gives null. The
    // map must already have its list of children.
    for (const auto& component : *map.GetChildren())
        if (component && component->record != nullptr && component->record->objectId == objectId)
            return dynamic_cast<game::BandMeshOwner*>(component.get());
    return nullptr;
}

// The town's fountain (object 43, type 33) is a band mesh over the picture of the map's effect render actor
// that its owner names (effect 1), made from the effect file of its record and switched with the map.
TEST_F(FieldMapBuilderEntityTest, EmberfordsFountainIsABandMeshOverItsEffectsPicture) {
    // Walks the whole chain behind the fountain: the owner names an effect, the effect's camera
    // draws a picture, and the mesh shows that picture cut into bands. After that it switches the
    // map off and on and releases it.
    UseVillagerAppearances();
    ASSERT_TRUE(LoadAndBuild(1)) << loader().GetFailure();
    FieldEntity* town = builder->GetHeldMap("location.emberford");
    ASSERT_NE(town, nullptr) << builder->GetBuildError();
    game::BandMeshOwner* owner = BandMeshOf(*town, 43);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(owner->mesh);
    game::FieldBandMeshActor* mesh = owner->mesh.get();
    EXPECT_EQ(owner->GetEffectId(), 1);
    // One effect render for the whole town, found under the same id 1 that the owner answers.
    EXPECT_EQ(town->GetEffectRenderCount(), 1u);
    game::FieldEffectRenderActor* effect = town->FindEffectRender(1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(owner->effect.get(), effect);
    EXPECT_EQ(effect->GetStateName(), "Effect_FOUNTAIN_SPRAY");
    // The effect's camera (size 24) renders a 48 x 48 picture, which the effect's material shows and the
    // mesh's material (the renderer's own copy of it, made when the mesh was shown) shows too.
    auto* picture = dynamic_cast<eng::RenderTexture*>(effect->GetMaterial()->GetTexture("_MainTex"));
    ASSERT_NE(picture, nullptr);
    // The picture the material shows is the very target the effect's camera draws into, not a
    // copy, so each new frame of the effect is seen without further work.
    EXPECT_EQ(picture, effect->GetEffectCamera()->targetTexture());
    // Twice the camera's size of 24, in both directions.
    EXPECT_EQ(picture->width(), 48);
    EXPECT_EQ(picture->height(), 48);
    ASSERT_NE(mesh->meshRenderer->sharedMaterial(), nullptr);
    // The material differs but the picture is the same object, and this is what ties the mesh to
    // the effect.
    EXPECT_EQ(mesh->meshRenderer->sharedMaterial()->GetTexture("_MainTex"), picture);
    EXPECT_EQ(mesh->meshRenderer->sharedMaterial()->shader(), game::FieldMapBuilder::kEffectRenderShader);
    // Cut into rows: three bands, the top one furthest back (24 to 8 at 2, 8 to -8 at 0, -8 to -24 at -2).
    const std::vector<eng::Vector3>& corners = mesh->mesh->vertices();
    // Three bands with four corners of their own; no corner is shared, because neighbouring bands
    // lie at different depths.
    ASSERT_EQ(corners.size(), 12u);
    // For each band its upper edge, its lower edge and its depth. Each band is 16 high, and
    // together they cover the 48 from 24 down to -24.
    const float expected[3][3] = {{24.0f, 8.0f, 2.0f}, {8.0f, -8.0f, 0.0f}, {-8.0f, -24.0f, -2.0f}};
    for (std::size_t band = 0; band < 3; ++band) {
        // Within a band, corner 0 lies on the upper edge, corner 1 across from it at the other
        // side, and corner 2 on the lower edge.
        EXPECT_EQ(corners[band * 4].y, expected[band][0]) << band;
        EXPECT_EQ(corners[band * 4 + 2].y, expected[band][1]) << band;
        EXPECT_EQ(corners[band * 4].z, expected[band][2]) << band;
        EXPECT_EQ(corners[band * 4 + 1].x - corners[band * 4].x, 48.0f) << band;
    }
    // No collider (its record sets none), so walkers and the player pass it; shown from the start.
    EXPECT_FALSE(mesh->boxCollider->enabled());
    // 48 - 2 = 46 each way, the same two less as a trigger's box. The size is set even though the
    // collider is off.
    EXPECT_EQ(mesh->boxCollider->size, eng::Vector2(46.0f, 46.0f));

    // The current map's effect plays (it auto-plays); the owner answers ready and playing.
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(owner->QueryA());
    EXPECT_TRUE(owner->QueryC());
    // This answer starts out false and changes only when the flag is set through the mesh.
    EXPECT_FALSE(mesh->QueryOwnerB());
    mesh->SetOwnerFlag(true);
    EXPECT_TRUE(mesh->QueryOwnerB());
    // Another map taking its place switches it off; the town again switches it on.
    builder->ActivateMap("location.elsewhere");
    // No map is held under the name just activated; that the town stops being current is enough to
    // stop its effect and hide it.
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    // The owner's answer follows the effect, so it turns false together with it.
    EXPECT_FALSE(owner->QueryC());
    builder->ActivateMap("location.emberford");
    EXPECT_TRUE(effect->IsPlaying());

    // Released with the map: the effect frees its picture.
    const eng::Ref<eng::RenderTexture> held = picture;
    // The picture is watched through a Ref, which turns false once its object is destroyed. One
    // frame runs between the release and the check.
    builder->ReleaseCurrentMap(false);
    host.RunFrames(1);
    EXPECT_FALSE(held);
}

// The fountain's record with its effect name replaced.
void NameFountainEffect(const std::filesystem::path& root, const std::string& name) {
    // Changes the copied map file, so it has to be called before the load. It returns nothing
    // because ASSERT_NE needs a void function; if the text is not found, it marks the test failed
    // and returns without writing.
    const std::filesystem::path path = root / "maps" / "emberford" / "objects.json";
    std::string text = master_test::ReadFile(path);
    const std::string named = R"({"name":"textD","type":"string","value":"fountain_spray"})";
    const std::size_t at = text.find(named);
    ASSERT_NE(at, std::string::npos);
    // The surrounding property text is searched for and written back along with the name, so no
    // other use of the name in the file is touched.
    text.replace(at, named.size(), R"({"name":"textD","type":"string","value":")" + name + R"("})");
    master_test::WriteFile(path, text);
}

// An unknown effect is noticed while loading, so the message comes from the loader and no build is
// run.
TEST_F(FieldMapBuilderEntityTest, ABandMeshWhoseEffectIsMissingFailsTheMapNamingIt) {
    UseVillagerAppearances();
    // An effect the registry does not hold ends the load, naming the effect and the object.
    NameFountainEffect(copy.root(), "missing_spray");
    // False, unlike in the tests whose build fails, because here the load itself does not succeed.
    EXPECT_FALSE(LoadAndBuild(1));
    const std::string failure = loader().GetFailure();
    EXPECT_NE(failure.find("missing_spray"), std::string::npos) << failure;
    EXPECT_NE(failure.find("band mesh 43"), std::string::npos) << failure;
    EXPECT_EQ(builder->GetHeldMap("location.emberford"), nullptr);
}

// Here the message is read from the builder, not from the loader as in the test before.
TEST_F(FieldMapBuilderEntityTest, ABandMeshNamingNoEffectFailsTheBuildNamingIt) {
    UseVillagerAppearances();
    NameFountainEffect(copy.root(), "");
    // The result is not looked at: the test rests on the map not being held and on the builder's
    // error text.
    LoadAndBuild(1);
    EXPECT_EQ(builder->GetHeldMap("location.emberford"), nullptr);
    const std::string error = builder->GetBuildError();
    EXPECT_NE(error.find("band mesh 43"), std::string::npos) << error;
}

TEST_F(FieldMapBuilderEntityTest, ABuildThatFailsLeavesNoMapHeldAndTheCurrentMapCurrent) {
    // A stand-alone entity, made without loading anything, serves as the map that is current
    // before the failing build.
    auto before =
        std::make_shared<FieldEntity>(1, std::make_shared<game::FieldMapView>("location.emberford"));
    before->SetRoot(eng::GameObject::Create("before"), nullptr);
    builder->HoldMap(before);
    builder->ActivateMap("location.emberford");
    // The road has type-2 objects, so without this prefab they cannot be made. The load is not
    // affected and the failure falls in the build.
    builder->GetPrefabs().byType.erase(2);
    EXPECT_TRUE(LoadAndBuild(2));
    EXPECT_EQ(builder->GetHeldMap(kRoad), nullptr);
    // A map becomes current only once its build has succeeded, so the player's present map stays
    // usable after a failure.
    EXPECT_EQ(builder->GetCurrentMap(), before.get());
    EXPECT_NE(builder->GetBuildError().find(kRoad), std::string::npos) << builder->GetBuildError();
    // Exactly one error line, so the failure is not logged again on its way up.
    EXPECT_EQ(console().Count(eng::LogType::Error, kRoad), 1u);
}

// The road's mist layer set up with an anchor outside 0 to 8: the build fails once, naming the layer, the map
// and the anchor, and holds no road.
TEST_F(FieldMapBuilderEntityTest, APicturePlaneThatDoesNotSetUpFailsTheBuildNamingItsLayer) {
    // The anchor is changed in the copied tile map and is still valid as a number there, so the
    // file loads and the value is refused only when the plane is set up.
    const std::filesystem::path tileMap = copy.root() / "maps" / "mistwood_road" / "tilemap.json";
    std::string text = master_test::ReadFile(tileMap);
    const std::string anchor = R"({"name":"plane.anchor","type":"int","value":"4"})";
    const std::size_t at = text.find(anchor);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, anchor.size(), R"({"name":"plane.anchor","type":"int","value":"9"})");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the load below.
    std::ofstream(tileMap, std::ios::binary | std::ios::trunc) << text;

    EXPECT_TRUE(LoadAndBuild(2));
    EXPECT_EQ(builder->GetHeldMap(kRoad), nullptr);
    const std::string error = builder->GetBuildError();
    // The message has to name the layer, the map and the value together, so that whoever edits the
    // map can find the spot.
    for (const char* part : {"'mist'", kRoad, "anchor 9"})
        EXPECT_NE(error.find(part), std::string::npos) << part << " in " << error;
    EXPECT_EQ(console().Count(eng::LogType::Error, kRoad), 1u);
}

// The rectangle is worked out from the map's location row and the size of its tile map, then
// handed to every object of the map.
TEST_F(FieldMapBuilderEntityTest, EveryLayerObjectGetsTheLoopRectangleOfItsMap) {
    struct Case {
        std::int32_t mapId;
        std::array<float, 4> rect;
    };
    // Map 8 wraps in x: 20 tiles of 16 units are 320 wide and start at -160, half of them left of
    // the origin. The y pair stays 0, and a map that does not wrap has all four at 0.
    for (const Case& c : {Case{8, {-160.0f, 0.0f, 320.0f, 0.0f}}, Case{2, {0.0f, 0.0f, 0.0f, 0.0f}}}) {
        auto view = std::make_shared<game::FieldMapView>("location.test" + std::to_string(c.mapId));
        view->tileMap.TileMap = std::make_shared<game::TileMapDocument>();
        view->tileMap.TileMap->width = 20;
        view->tileMap.TileMap->height = 15;
        auto layer = std::make_shared<game::MapObjectLayer>();
        layer->layer = 10;
        layer->objects = {Record(0, 16.0f, 16.0f), Record(2, 32.0f, 32.0f)};
        view->objects.Objects =
            std::make_shared<FieldMapBuilder::LayerList>(FieldMapBuilder::LayerList{layer});
        auto map = std::make_shared<FieldEntity>(c.mapId, view);
        map->SetRoot(eng::GameObject::Create("root"), nullptr);
        // BuildMapObjects is given only a name and finds the entity among the held maps, so the
        // map has to be held first.
        builder->HoldMap(map);
        EXPECT_EQ(FieldMapBuilder::LoopRectOf(*map), c.rect);
        builder->BuildMapObjects(view->name);
        ASSERT_NE(map->GetChildren(), nullptr);
        ASSERT_EQ(map->GetChildren()->size(), 2u);
        for (const auto& component : *map->GetChildren())
            EXPECT_EQ(component->loopRect, c.rect) << "map " << c.mapId;
        // With no further sets in the view, the objects are filed under the default key alone.
        EXPECT_EQ(map->GetKeys(), std::vector<std::string>{FieldEntity::kDefaultKey})
            << "only the default set";
    }
}

// All records but the controller and the last one lie at the same place, so which layer an event
// entry ends up with depends on the types and the links, not on the position.
TEST_F(FieldMapBuilderEntityTest, EventEntriesLinkToTheLayerAndTheObjectTheyName) {
    auto view = std::make_shared<game::FieldMapView>("location.events");
    view->tileMap.TileMap = std::make_shared<game::TileMapDocument>();
    auto lower = std::make_shared<game::MapObjectLayer>();
    lower->layer = 9;
    // Shares the target's place on the lower layer, to show that a type-2 object is not taken for
    // the one an entry is linked to.
    lower->objects = {Record(2, 48.0f, 48.0f)};
    auto upper = std::make_shared<game::MapObjectLayer>();
    upper->layer = 10;
    std::shared_ptr<MapObjectDef> target = Record(3, 48.0f, 48.0f);
    // The controller below carries the same number as its linkId; that is how it finds this
    // object.
    target->masterId = 7;
    std::shared_ptr<MapObjectDef> linked = Record(18, 48.0f, 48.0f);
    // For a type-18 record linkId acts as a link mode and not as the id of an object: 2 takes the
    // layer of the object beneath, 1 leaves the entry's own.
    linked->linkId = 2;
    std::shared_ptr<MapObjectDef> unlinked = Record(18, 48.0f, 48.0f);
    unlinked->linkId = 1;
    std::shared_ptr<MapObjectDef> controller = Record(20, 0.0f, 0.0f);
    controller->linkId = 7;
    upper->objects = {target, linked, unlinked, controller, Record(23, 0.0f, 0.0f)};
    view->objects.Objects =
        std::make_shared<FieldMapBuilder::LayerList>(FieldMapBuilder::LayerList{lower, upper});
    auto map = std::make_shared<FieldEntity>(2, view);
    map->SetRoot(eng::GameObject::Create("root"), nullptr);
    builder->HoldMap(map);
    builder->BuildMapObjects(view->name);

    const auto& events = *map->GetMapObjectsByKey().at(FieldEntity::kDefaultKey);
    // Of the five records on the upper layer the type-3 target becomes an object; the other four
    // become event entries, in the order of the records.
    ASSERT_EQ(events.size(), 4u) << "types 18, 18, 20 and 23";
    EXPECT_EQ(events[0]->layer, 1)
        << "a type-3 object on sorting layer 10 at its place; the type-2 does not count";
    // The two type-18 records differ in linkId alone, so the 1 above and the 0 here come from the
    // link mode.
    EXPECT_EQ(events[1]->layer, 0) << "link mode 1 keeps its layer";
    ASSERT_EQ(map->mapObjectControllers->size(), 1u);
    auto* made = dynamic_cast<game::MapObjectController*>(map->mapObjectControllers->front().get());
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->target);
    // Compared by record, which proves that the link leads to the object made from the target and
    // not to another of its type.
    EXPECT_EQ(made->target->record, target);
}

// The run's variant definitions, their options' flag conditions over the map flags (flag 1 set, flag 2 not).
TEST_F(FieldMapBuilderEntityTest, TheLaterMatchingVariantOptionWins) {
    auto context = std::make_shared<game::RunContext>();
    // Each option gives a flag that must be set, a flag that must not be set, and a value; 0 asks
    // for no flag. With flag 1 set, {1, 0, 10} and {0, 2, 20} match and {2, 0, 30} does not, so
    // slot 4 takes the later match, 20.
    game::FieldRunLists::VariantSlot slot{4, {{1, 0, 10}, {0, 2, 20}, {2, 0, 30}}};
    context->field.variantDefinitions = {{2, {slot}}};
    game::SharedContext::Instance().SetCurrent(context);
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagB0, 1, 1);
    builder->ComputeVariantTable(2);
    ASSERT_TRUE(builder->variantTable.has_value());
    EXPECT_EQ(*builder->variantTable, (std::map<std::int32_t, std::int32_t>{{4, 20}}));
    // Cleared so that the next check cannot see the first result. A map without a definition still
    // gets a table, only an empty one.
    builder->variantTable.reset();
    builder->ComputeVariantTable(3);
    EXPECT_TRUE(builder->variantTable->empty()) << "no definition for the map";
}

TEST_F(FieldMapBuilderEntityTest, TileGroupsGatherTheDrawnTilesOfEachGroupNumberInTheArea) {
    auto view = std::make_shared<game::FieldMapView>("location.groups");
    // A view without an extra part is ordinary and gives null, whereas a missing view is a
    // caller's mistake and throws.
    EXPECT_EQ(FieldMapBuilder::BuildTileGroups(view.get()), nullptr) << "no extra part";
    EXPECT_THROW(FieldMapBuilder::BuildTileGroups(nullptr), eng::ArgumentNullException);

    auto tiles = std::make_shared<game::TileMapDocument>();
    tiles->width = 4;
    tiles->height = 3;
    game::MapLayerRecord ground;
    ground.name = "ground";
    ground.type = "tilelayer";
    ground.width = 4;
    ground.height = 3;
    // Rows of four: the 0 at index 5 is cell (1, 1), the one cell of the area that has no tile.
    ground.data = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
    tiles->layers = {ground};
    view->area = game::MapRect(1, 1, 3, 2);
    view->tileMap.TileMap = tiles;
    // Decoded over the same area as the groups, so both count their cells from the area's corner
    // and not from the map's.
    view->tileMap.TileMesh = game::MapDecoders::DecodeTileMesh(*tiles, 0, view->area);
    view->extraMap = std::make_shared<game::MapDocument>();
    game::MapLayerRecord extra;
    // In the area (x 1-3, y 1-2): group 2 on a cell without a tile, on (2, 1) and on (3, 2); group 3 on (2,
    // 2); 0 and -1 are no group; the 9s lie outside the area.
    extra.data = {9, 9, 9, 9, 9, 2, 2, 0, 9, -1, 3, 2};
    // The extra layer carries group numbers and no tiles; its cells are matched by position with
    // those of the drawn layer.
    view->extraMap->layers = {extra};

    const auto groups = FieldMapBuilder::BuildTileGroups(view.get());
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->size(), 2u);
    const auto* two = dynamic_cast<const game::TileGroup*>(groups->at(2).get());
    const auto* three = dynamic_cast<const game::TileGroup*>(groups->at(3).get());
    ASSERT_NE(two, nullptr);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(two->groupNumber, 2);
    const auto& mesh = view->tileMap.TileMesh->layers.front().tiles;
    // The tile list runs row by row over the 3 x 2 area and keeps a place for the empty cell: (2,
    // 1) is index 1, (2, 2) index 4 and (3, 2) index 5. Cell (1, 1), index 0, is in group 2 but
    // has no tile and is left out.
    EXPECT_EQ(two->groupCells, (std::vector<std::shared_ptr<game::TileAnimation>>{mesh[1], mesh[5]}));
    EXPECT_EQ(three->groupCells, (std::vector<std::shared_ptr<game::TileAnimation>>{mesh[4]}));
}

// Hiding and showing act on whichever map is current at the time of the call, which the test
// checks before there is one, while there is one and after it has been put aside.
TEST_F(FieldMapBuilderEntityTest, TheCurrentMapsCellLayersAreShownAndHiddenTogether) {
    builder->SetLayerGroupsActive(false);  // no current map: nothing
    ASSERT_TRUE(LoadAndBuild(2)) << loader().GetFailure();
    auto* root = dynamic_cast<game::MapRootComponent*>(builder->GetCurrentMap()->GetRootComponent());
    ASSERT_NE(root, nullptr);
    // A layer the map does not have answers null instead of being made on request.
    EXPECT_EQ(root->GetLayerObject(12), nullptr);
    // The map's layer roots are its cell layer objects.
    const game::MapLayerRoots* roots = builder->GetCurrentMap()->layerRoots.get();
    ASSERT_NE(roots, nullptr);
    // Two ways to the same objects: the layer roots and the root component have to agree for each
    // of the road's three layers.
    for (std::int32_t layer : {9, 10, 11})
        EXPECT_EQ(roots->GetLayerRoot(layer), root->GetLayerObject(layer)) << layer;
    EXPECT_NE(roots->GetShapeTemplate(), nullptr);
    builder->SetLayerGroupsActive(false);
    for (std::int32_t layer : {9, 10, 11}) {
        ASSERT_NE(root->GetLayerObject(layer), nullptr) << layer;
        EXPECT_FALSE(root->GetLayerObject(layer)->activeSelf()) << layer;
    }
    // The road is no longer current but still held, so the root pointer taken above can still be
    // used.
    builder->ActivateMap("none");
    builder->SetLayerGroupsActive(true);
    // Showing was asked for while no map was current, so the road's layers stay as they were last
    // left, hidden.
    EXPECT_FALSE(root->GetLayerObject(9)->activeSelf()) << "the map is no longer current";
}

TEST_F(FieldMapBuilderEntityTest, AMapWithAnOverlayGetsItsEncounterAreaAtTheLevelOfTheAreaList) {
    // The first round has no row for map 2 and expects level 1; the second adds a row with level
    // 4.
    for (const std::optional<std::int32_t> level :
         {std::optional<std::int32_t>(), std::optional<std::int32_t>(4)}) {
        auto context = std::make_shared<game::RunContext>();
        // A row for another map is there in both rounds, so the level has to be found by map id
        // and not taken from the first row.
        context->field.areas = {{7, 3}};
        if (level.has_value())
            context->field.areas.push_back({2, *level});
        game::SharedContext::Instance().SetCurrent(context);
        auto view =
            std::make_shared<game::FieldMapView>("location.overlay" + std::to_string(level.value_or(1)));
        // Two columns and two rows starting at column 1, so the overlay's first column is cut off.
        view->area = game::MapRect(1, 0, 2, 2);
        game::MapCollisionInfo overlay;
        overlay.CollisionMap = std::make_shared<game::MapDocument>();
        game::MapLayerRecord layer;
        layer.width = 3;
        layer.height = 2;
        // In rows of three this reads 1 2 3 and 4 5 6. Without the first column 2 3 and 5 6
        // remain.
        layer.data = {1, 2, 3, 4, 5, 6};
        overlay.CollisionMap->layers = {layer};
        view->overlay = overlay;
        auto map = std::make_shared<FieldEntity>(2, view);
        map->SetRoot(eng::GameObject::Create("root"), nullptr);
        builder->FinishMapEntity(map, RequestFor(2));
        auto* area = dynamic_cast<game::EncounterArea*>(map->encounterArea.get());
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->level, level.value_or(1)) << "1 when the area list has no row for the map";
        EXPECT_EQ(area->cells, (std::vector<std::vector<std::int32_t>>{{2, 3, 5, 6}}))
            << "the cells over the area";
        // The arguments are layer, x and y counted from the area's corner, so (1, 1) is its last
        // cell. Asking past the area or past the last layer gives 0 and does not throw.
        EXPECT_EQ(area->GetCell(0, 1, 1), 6);
        EXPECT_EQ(area->GetCell(0, 2, 0), 0) << "outside the area";
        EXPECT_EQ(area->GetCell(1, 0, 0), 0) << "no second layer";
    }
    ASSERT_TRUE(LoadAndBuild(2));
    EXPECT_EQ(builder->GetHeldMap(kRoad)->encounterArea, nullptr) << "no overlay part";
}

// The terrain texture and the registry's entry for the map are followed from the build up to the
// release of the map and of the builder.
TEST_F(FieldMapBuilderEntityTest, ABuiltMapTakesItsTilesetTextureAndTheRegistryKeepsItsMapUntilItGoes) {
    ASSERT_TRUE(LoadAndBuild(2)) << loader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();
    const auto& mesh = road->GetMapView()->tileMap.TileMesh;
    ASSERT_NE(mesh, nullptr);
    ASSERT_TRUE(mesh->texture) << "the road's group loads its terrain texture";
    EXPECT_EQ(mesh->texture->name(), "terrain");
    EXPECT_NE(dynamic_cast<eng::Texture2D*>(mesh->texture.get()), nullptr);
    // Finding the texture has to succeed quietly; a warning here would mean that the map was built
    // without it.
    EXPECT_EQ(console().Count(eng::LogType::Warning, "tileset texture"), 0u);
    game::MapObjectFactory& registry = builder->GetObjectFactory();
    EXPECT_EQ(registry.GetCurrentMapId(), 2);
    EXPECT_TRUE(registry.HasMapTable(2));

    // The two clean-ups are separate: releasing the map drops its texture table, and after Dispose
    // the registry has no current map id any more.
    builder->ReleaseCurrentMap(false);
    EXPECT_FALSE(registry.HasMapTable(2)) << "a destroyed map's textures are forgotten";
    builder->Dispose();
    EXPECT_EQ(registry.GetCurrentMapId(), std::nullopt) << "released with the builder";
}

TEST_F(FieldMapBuilderEntityTest, ImageLayersAskForTheirPicturesListsPairsAndActorViews) {
    // The builder finds an animation's view key in the master tables' animation rows.
    game::FieldCommonTables::InstallMasterLookups();
    game::MapTileEntrySettings pictures;
    pictures.group = "field_common";
    // A list split at the commas: the empty item between them is skipped, and balloon.png is asked
    // for without its ending.
    pictures.images = "balloon.png,,shadow";
    pictures.pairedGroup = "field_common";
    pictures.pairedName = "ripple";
    game::MapTileEntrySettings animated;
    // Matches the row the fixture wrote to the animation table, which leads to the view key
    // hero_views.
    animated.animationId = 7;
    std::shared_ptr<FieldEntity> map = ImageLayerMap({{"marker", pictures}, {"sky", animated}});
    // The builder may already have work waiting, so the test counts what is added and not the
    // total.
    const std::size_t before = builder->PendingInitCount();
    builder->QueueMapObjectAssetsOf(*map->GetMapView());
    const auto& names = builder->GetLoadedAssetNames();
    ASSERT_TRUE(names.contains("field_common"));
    // In the order they are asked for: the layer's own name first, then its picture list, then the
    // paired asset.
    EXPECT_EQ(names.at("field_common"), (std::vector<std::string>{"marker", "balloon", "shadow", "ripple"}));
    EXPECT_EQ(builder->GetActorViewGroups(), std::vector<std::string>{"hero_views"});
    // Four assets and one actor view make five new waits.
    EXPECT_EQ(builder->PendingInitCount(), before + 5u);

    // The tile mesh's extra assets come from the extra group, each recorded for release.
    map->GetMapView()->tileMap.TileMesh->extraAssets = {"glow", "mist"};
    builder->QueueMapExtraAssetsOf(*map->GetMapView());
    EXPECT_EQ(builder->GetLoadedAssetNames().at(FieldMapBuilder::kExtraAssetGroup),
              (std::vector<std::string>{"glow", "mist"}));

    // A layer without its entry settings, and an animation without its row, are named.
    map->GetMapView()->tileMap.TileMesh->entries[0].settings = nullptr;
    // The settings were taken from the first entry, so the failure has to name its layer, marker.
    EXPECT_NE(Failure([&] { builder->QueueMapObjectAssetsOf(*map->GetMapView()); }).find("'marker'"),
              std::string::npos);
    // The table has a row for 7 alone. The first map holds a copy of the settings, so a second map
    // is made to carry the new number.
    animated.animationId = 9;
    std::shared_ptr<FieldEntity> unknown = ImageLayerMap({{"sky", animated}});
    EXPECT_NE(Failure([&] { builder->QueueMapObjectAssetsOf(*unknown->GetMapView()); }).find("animation 9"),
              std::string::npos);
}

TEST_F(FieldMapBuilderEntityTest, ImageLayersRegisterTheirPicturesMapTexturesAndPairedAssets) {
    game::MapObjectFactory& registry = builder->GetObjectFactory();
    // The map is selected before its textures are added, and they are later read back under the
    // same id 2.
    registry.SelectMap(2);
    auto* first = eng::Texture2D::Create(4, 4, "tile_texture_1");
    auto* second = eng::Texture2D::Create(4, 4, "tile_texture_2");
    registry.AddTileTexture("tile_texture_1", first);
    registry.AddTileTexture("tile_texture_2", second);
    // The road's group gives the picture (its terrain texture) and the paired asset (its encounter record).
    eng::Texture2D* terrain = Loaded<eng::Texture2D>("maps/mistwood_road/terrain");
    // Both assets have to be loaded beforehand: registering looks up what is there and does not
    // wait for a load.
    eng::TextAsset* encounter = Loaded<eng::TextAsset>("maps/mistwood_road/encounter");
    ASSERT_NE(terrain, nullptr);
    ASSERT_NE(encounter, nullptr);
    game::MapTileEntrySettings settings;
    settings.group = "mistwood_road";
    settings.mode = 1;
    settings.mapTextureA = "tile_texture_1";
    settings.mapTextureB = "tile_texture_2";
    settings.pairedGroup = "mistwood_road";
    settings.pairedName = "encounter";
    std::shared_ptr<FieldEntity> map = ImageLayerMap({{"terrain", settings}});
    builder->RegisterTileAssets(*map);
    // The picture is filed under the layer's full image path, while the map texture is filed by
    // map id and layer name.
    EXPECT_EQ(registry.GetImage("pictures/terrain.png"), terrain);
    // Both textures are set for the same layer, and the one named by mapTextureB ends up in its
    // place.
    EXPECT_EQ(registry.GetMapTexture(2, "terrain"), second) << "the second texture replaces the first";
    EXPECT_EQ(registry.GetPairedAsset("encounter"), encounter);

    // The layer material shows the map's texture of the layer.
    registry.SetMaterial(2, eng::Material::Create("Field/MapImageLayer"));
    // Has to follow RegisterTileAssets, which is what stored the texture that the material takes
    // over here.
    builder->RegisterTileLayerGrids(map->GetMapView()->tileMap);
    EXPECT_EQ(registry.GetMaterial(2)->GetTexture(game::MapObjectFactory::kTextureProperty), second);

    // A paired asset that is not loaded is named, and so is a layer without its entry.
    settings.pairedName = "balloon";
    // A new map is needed, because the first one keeps its own copy of the settings.
    std::shared_ptr<FieldEntity> unloaded = ImageLayerMap({{"terrain", settings}});
    EXPECT_NE(Failure([&] { builder->RegisterTileAssets(*unloaded); }).find("'balloon'"), std::string::npos);
    // Without its entry the layer has no settings at all, so this time the message names the layer
    // and not the paired asset.
    unloaded->GetMapView()->tileMap.TileMesh->entries.clear();
    EXPECT_NE(Failure([&] { builder->RegisterTileAssets(*unloaded); }).find("'terrain'"), std::string::npos);
}

// A second builder makes a map ahead of time: it ends up in the owner's table, ready to be
// activated, while the owner's current map and variant choice stay untouched.
TEST_F(FieldMapBuilderEntityTest, AStagedBuildOfASharingBuilderHoldsTheMapForItsOwnerWithoutActivatingIt) {
    loader().Load(RequestFor(2), false);
    ASSERT_TRUE(host.RunUntil(
        [this] {
            loader().Update();
            return loader().IsLoadDone();
        },
        2000));
    ASSERT_FALSE(loader().HasFailed()) << loader().GetFailure();
    // Kept in a shared pointer before Finish is called, since the staged routine below still needs
    // it.
    std::shared_ptr<const MapLoadRequest> request = loader().GetRequest();
    loader().Finish();
    // Given to the owner first, so that any mixing with the staged builder's own value of 30 would
    // show.
    builder->variantTable = std::map<std::int32_t, std::int32_t>{{4, 20}};

    auto staged = std::make_unique<StagedBuilder>(*builder);
    EXPECT_TRUE(staged->variantTable.has_value() && staged->variantTable->empty())
        << "its own variant selection, not the owner's";
    staged->variantTable = std::map<std::int32_t, std::int32_t>{{4, 30}};
    eng::Routine build = staged->BuildMapEntityStaged(request);
    // The first step only waits, so nothing is held yet when it returns.
    ASSERT_TRUE(build.MoveNext()) << "a frame first";
    EXPECT_EQ(staged->GetHeldMap(kRoad), nullptr);
    ASSERT_TRUE(host.RunUntil([&build] { return !build.MoveNext(); }, 200));

    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << "held in the shared table: " << staged->GetBuildError();
    EXPECT_EQ(staged->GetHeldMap(kRoad), road);
    EXPECT_EQ(road->GetChildren()->size(), 65u);
    // One question per record of the road, more than its 65 children because some records become
    // no map object.
    EXPECT_EQ(staged->asked, 69) << "asked once before every record";
    EXPECT_EQ(builder->GetCurrentMap(), nullptr) << "not activated";
    // Built but still hidden: the root is switched on by activating the map, which a staged build
    // leaves to the owner.
    EXPECT_FALSE(road->GetRootObject()->activeSelf());
    EXPECT_NE(road->collisionCells, nullptr);
    // The map was built with the staged builder's variant choice, not with that of the owner whose
    // table holds it.
    EXPECT_EQ(road->GetExtraTable(), (std::map<std::int32_t, std::int32_t>{{4, 30}}));
    EXPECT_EQ(builder->variantTable, (std::map<std::int32_t, std::int32_t>{{4, 20}})) << "the owner's stays";

    // Given back, the tables stay with their owner; the sharing builder's teardown touches nothing.
    staged->Detach();
    // Comes after Detach on purpose: with the tables given back, neither Dispose nor the
    // destructor can release the road, as the two checks below show.
    staged->Dispose();
    staged.reset();
    EXPECT_EQ(builder->GetHeldMap(kRoad), road);
    EXPECT_TRUE(eng::Alive(road->GetRootObject()));
}

}  // namespace
