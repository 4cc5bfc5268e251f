// The catalogue's map scene on the sample's data: the foe catalogue's markers on Mistwood Road, loaded and
// built through the field's own map loader and builder, a cursor moved next to the Mire Rat's marker, and the
// scene released again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/SampleCataloguePrefabs.h"
#include "game/app/SamplePrefabs.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/setup/MapCursorMover.h"
#include "game/field/setup/MapSceneSetup.h"
#include "game/field/setup/MarkerLayer.h"
#include "game/field/setup/MarkerObject.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/field/setup/OverrideTargetSet.h"
#include "game/field/setup/SmoothFollower.h"
#include "game/state/save/CollectionEntry.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/sound/SoundManager.h"

namespace {

using game::FieldMapBuilder;
using game::FieldMapLoader;
using game::MapSceneSetup;
using game::setup::OverrideFlags;

constexpr std::int32_t kRoadMap = 2;
constexpr std::int32_t kRoadArea = 2;
constexpr std::int32_t kMireRat = 1;
constexpr std::int32_t kThornling = 2;

class CatalogueMapPlayTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterField();
        ASSERT_FALSE(game::MainSceneRoot::RequestFieldAssets(true));
        ASSERT_TRUE(host.RunUntil([] { return game::MainSceneRoot::RequestFieldAssets(false); }, 100));
        game::FieldCommonTables::InstallLoaded();
        // The screen's composite material and the field's cameras, as the running game has them.
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        eng::Material* screen = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screen);
        game::ScreenManager::Instance().SetCompositeMaterial(screen);
        builder = FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("FieldHolder")->transform());
        builder->poolParent = eng::GameObject::Create("ViewPool")->transform();
        builder->LoadResources(game::FieldSpriteEffectManager::Instance());
    }

    // The catalogue mode's part: the areas, one entry per foe with its progress, each entry's markers.
    void OpenCatalogue() {
        game::MenuAssetTable& table = game::MenuAssetTable::Instance();
        for (const game::Table18Record& area : *data->GetAll<game::Table18Record>())
            table.areaRecords[area.GetId()] = &area;
        for (const game::EnemyListEntryRecord& row : *data->GetAll<game::EnemyListEntryRecord>()) {
            auto entry = std::make_unique<OverrideFlags>(&row);
            auto progress = std::make_shared<game::CollectionEntry>();
            progress->obtained = row.GetId() == kMireRat;  // the player has met the Mire Rat only
            entry->progress = progress;
            catalogue.lookup[row.GetId()] = entry.get();
            catalogue.entries.push_back(std::move(entry));
        }
        for (const auto& entry : catalogue.entries)
            for (std::int32_t area : entry->areaKeys)
                catalogue.AddMarkers(*entry, area);
    }

    game::MarkerObject* MarkerOf(std::int32_t entryId) const {
        for (const eng::Ref<game::MarkerObject>& object : scene.GetMarkerSets().at(kRoadArea)->first) {
            auto* marker = dynamic_cast<game::setup::EntryMarker*>(object->GetMarker());
            if (marker != nullptr && marker->GetEntry() == catalogue.lookup.at(entryId))
                return object.get();
        }
        return nullptr;
    }

    // The scene set up as the mode controller does it and the road loaded for the entrance; then the
    // arrival (OnMapLoaded), or only its set-up of the loaded map (before the display mode's wrap display
    // keeps the cursor in the camera's sight).
    bool EnterMap(std::int32_t mapId, std::int32_t area, std::int32_t entrance, bool arrive) {
        owner = eng::GameObject::Create("CatalogueMode");
        scene.Init(owner, builder.get());
        scene.CreateViews(owner->transform());
        scene.CreateActors();
        scene.BuildMarkerSets(catalogue.layers);
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(mapId, entrance, 0);
        scene.SetLoadRequest(request, area);
        eng::Routine load = scene.LoadMapRoutine();
        if (!host.RunUntil([&load] { return !load.MoveNext(); }, 2000) || builder->GetCurrentMap() == nullptr)
            return false;
        if (arrive)
            return scene.OnMapLoaded();
        scene.SetUpLoadedMap();
        return true;
    }

    // The owner's frame: the third signal, then the scene's update.
    void SceneFrame() {
        game::ObjectGroupRegistry::Instance().NotifyActiveC();
        scene.Update();
        Frames(1);
    }

    std::shared_ptr<FieldMapBuilder> builder;
    eng::GameObject* owner = nullptr;
    game::MarkerCatalogue catalogue;
    MapSceneSetup scene;
};

TEST_F(CatalogueMapPlayTest, TheCursorNextToTheMireRatSelectsItsMarkerAndTheFieldsLoaderAndBuilderStay) {
    OpenCatalogue();
    // Mistwood Road holds the Mire Rat's and the Thornling's marker, the shrine the Lantern Shade's.
    ASSERT_EQ(catalogue.LayerOf(kRoadArea).entryMarkers.size(), 2u);
    EXPECT_EQ(catalogue.LayerOf(3).entryMarkers.size(), 1u);
    EXPECT_EQ(catalogue.lookup.at(kMireRat)->shownAreas, (std::vector<std::int32_t>{kRoadArea}));

    ASSERT_TRUE(EnterMap(kRoadMap, kRoadArea, -1, true)) << FieldMapLoader::Instance().GetFailure();
    ASSERT_EQ(scene.GetMarkerSets().size(), 2u);
    EXPECT_EQ(builder->GetCurrentMap()->GetId(), kRoadMap);
    std::vector<game::MarkerObject*> selections;
    scene.onMarkerSelected = [&selections](game::MarkerObject* marker) { selections.push_back(marker); };
    scene.ApplyMarkerGraphics();
    // Entrance -1: the cursor at the origin, on sorting layer 9; only the road's markers are shown.
    game::FieldActor* cursor = scene.GetCursor();
    EXPECT_EQ(cursor->transform()->position().x, 0.0f);
    EXPECT_EQ(cursor->transform()->position().y, 0.0f);
    EXPECT_TRUE(scene.GetMarkerSets().at(kRoadArea)->holder->activeSelf());
    EXPECT_FALSE(scene.GetMarkerSets().at(3)->holder->activeSelf());
    // The Mire Rat's point (200, 88) is tile (12, 5) of the 40 x 12 road, the Thornling's (360, 104) tile
    // (22, 6).
    game::MarkerObject* rat = MarkerOf(kMireRat);
    game::MarkerObject* thornling = MarkerOf(kThornling);
    ASSERT_NE(rat, nullptr);
    ASSERT_NE(thornling, nullptr);
    EXPECT_EQ(rat->GetTilePosition(), (eng::Vector2{12.0f, 5.0f}));
    EXPECT_EQ(rat->transform()->position().x, -120.0f);
    EXPECT_EQ(rat->transform()->position().y, 8.0f);
    EXPECT_NE(rat->mapObject->character, nullptr);  // its marker graphic

    // The arrival gave the map's actors their floor layer's slot with the road's settings (40 tiles wide).
    std::size_t written = 0;
    for (const eng::Ref<game::FieldActor>& actor : scene.actors)
        if (actor)
            actor->ForEachMaterial([&](eng::Material* material, std::int32_t layer) {
                if (material == nullptr || layer < 9 || layer > 12)
                    return;
                ++written;
                EXPECT_FLOAT_EQ(material->GetFloat(game::MapLayerMaterials::kMapWidthProperty), 640.0f)
                    << actor->gameObject()->name() << " on layer " << layer;
            });
    EXPECT_GT(written, 0u) << "the road's actors draw on the floor layers";

    // The cursor starts two tiles from the Thornling, whom the player has not met: nothing is selected.
    SceneFrame();
    EXPECT_EQ(scene.GetSelectedMarker(), nullptr);
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), nullptr);

    game::MapCursorMover* mover = owner->AddComponent<game::MapCursorMover>();
    mover->Init(cursor);
    mover->scene = &scene;
    for (int frame = 0; frame < 200 && scene.GetSelectedMarker() == nullptr; ++frame) {
        if (cursor->transform()->position().x > -120.0f)
            mover->Move({-1.0f, 0.0f});
        SceneFrame();
    }
    EXPECT_EQ(scene.GetSelectedMarker(), rat);
    EXPECT_EQ(selections.back(), rat);
    EXPECT_EQ(rat->highlightAnimation, game::MarkerObject::kSelectedAnimation);
    EXPECT_EQ(thornling->highlightAnimation, game::MarkerObject::kNoAnimation);

    // A camera target is announced to whoever watches it (the tilted camera), as a move of it.
    int heard = 0;
    cursor->positionChanged = [&heard](game::FieldActor&) { ++heard; };
    scene.SetCameraTarget(std::nullopt);
    EXPECT_EQ(heard, 1);
    cursor->positionChanged = nullptr;

    // Released, the field's map loader still has its builder, which holds no current map and loads again.
    EXPECT_TRUE(scene.Suspend());
    scene.HideLayerGroups();
    EXPECT_TRUE(scene.ReleaseMap());
    EXPECT_EQ(scene.GetSelectedMarker(), nullptr);
    scene.Dispose();
    EXPECT_EQ(FieldMapLoader::GetBuilder(), builder);
    EXPECT_FALSE(builder->IsDisposed());
    EXPECT_EQ(builder->GetCurrentMap(), nullptr);
    EXPECT_FALSE(FieldMapLoader::Instance().IsLoading());

    game::MapLoadRequest again;
    again.SetDestination(kRoadMap, 0, 0);
    FieldMapLoader::Instance().Load(again, false);
    ASSERT_TRUE(host.RunUntil(
        [] {
            FieldMapLoader::Instance().Update();
            return FieldMapLoader::Instance().IsLoadDone();
        },
        2000));
    EXPECT_FALSE(FieldMapLoader::Instance().HasFailed()) << FieldMapLoader::Instance().GetFailure();
    eng::Routine build = builder->BuildMapCoroutine(FieldMapLoader::Instance().GetRequest());
    FieldMapLoader::Instance().Finish();
    ASSERT_TRUE(host.RunUntil([&build] { return !build.MoveNext(); }, 200));
    ASSERT_NE(builder->GetCurrentMap(), nullptr);
    EXPECT_EQ(builder->GetCurrentMap()->GetId(), kRoadMap);
}

TEST_F(CatalogueMapPlayTest, ALoadWithoutARequestIsAnArgumentErrorBeforeAnythingLoads) {
    MapSceneSetup bare;
    eng::Routine load = bare.LoadMapRoutine();
    EXPECT_THROW(load.MoveNext(), eng::ArgumentException);
    EXPECT_FALSE(FieldMapLoader::Instance().IsLoading());
}

}  // namespace

namespace {

TEST_F(CatalogueMapPlayTest, TheSampleHoldsTheMenuAssetTablesPrefabsMarkerGraphicsAndFoeIcons) {
    game::SampleCataloguePrefabs::Register();
    game::MenuAssetTable& table = game::MenuAssetTable::Instance();
    table.LoadAll();
    ASSERT_TRUE(host.RunUntil([&table] { return table.AreScreenPrefabsLoaded(); }, 100));
    EXPECT_NE(table.Get<eng::GameObject>(game::MenuAssetTable::kMenuGroup, "catalogue_map"), nullptr);
    ASSERT_TRUE(host.RunUntil(
        [this] { return loader->IsLoadedByName(game::MenuAssetTable::kMarkerGroup, "marker_b"); }, 100));
    EXPECT_NE(table.Get<eng::Sprite>(game::MenuAssetTable::kMarkerGroup, "marker_a"), nullptr);

    // Every foe's small sprite and its battle body, the group sprite.
    for (const game::EnemyListEntryRecord& row : *data->GetAll<game::EnemyListEntryRecord>()) {
        OverrideFlags entry(&row);
        table.RequestEntrySprites(entry);
        ASSERT_TRUE(host.RunUntil([&] { return table.IsEntrySpriteReady(entry); }, 100));
        EXPECT_NE(table.GetEntrySprite(entry), nullptr) << row.GetId();
    }
    EXPECT_EQ(table.groupSpriteRequests.size(), 6u);
    table.UnloadAll();
    EXPECT_FALSE(table.AreScreenPrefabsLoaded());
}

}  // namespace

namespace {

TEST_F(CatalogueMapPlayTest, MarkerSetsGraphicsEntranceScrollAndCursorRulesOnTheRoad) {
    OpenCatalogue();
    // A group marker the catalogue hides, at pixel (40, 40): tile (2, 2).
    auto group = std::make_unique<game::setup::GroupMarker>();
    group->Setup(9, "hidden", false);
    group->SetPosition({40.0f, 40.0f});
    game::setup::GroupMarker* hidden = group.get();
    catalogue.LayerOf(kRoadArea).Add(std::move(group));
    ASSERT_TRUE(EnterMap(kRoadMap, kRoadArea, 7, false));  // the road has no entrance 7

    // An entrance without its point: map pixel (512, 688) of the 40 x 12 road.
    const eng::Vector3 at = scene.GetCursor()->transform()->position();
    EXPECT_EQ(at.x, 512.0f - 320.0f + 8.0f);
    EXPECT_EQ(at.y, 96.0f - 688.0f + 8.0f);

    const game::OverrideTargetSet& road = *scene.GetMarkerSets().at(kRoadArea);
    ASSERT_EQ(road.second.size(), 1u);
    game::MarkerObject* groupObject = road.second[0].get();
    EXPECT_EQ(groupObject->GetMarker(), hidden);
    EXPECT_FALSE(groupObject->gameObject()->activeSelf());
    EXPECT_EQ(groupObject->GetTilePosition(), (eng::Vector2{2.0f, 2.0f}));

    // Graphics are applied once; a second call changes no marker's graphic.
    scene.ApplyMarkerGraphics();
    const auto shown = road.first[0]->mapObject->character;
    ASSERT_NE(shown, nullptr);
    scene.ApplyMarkerGraphics();
    EXPECT_EQ(road.first[0]->mapObject->character, shown);

    // An area without markers hides every set.
    scene.ShowArea(99);
    for (const auto& [key, set] : scene.GetMarkerSets())
        EXPECT_FALSE(set->holder->activeSelf()) << key;
    scene.ShowArea(kRoadArea);
    EXPECT_TRUE(road.holder->activeSelf());

    // A linear scroll of one second from (0, 0) to (32, 0): half-way after half a second, over after one.
    Frames(1);
    const float frame = eng::Time::deltaTime();
    scene.scrollEase = [](float t) { return t; };
    scene.scrollFrom = {0.0f, 0.0f};
    scene.scrollTo = {32.0f, 0.0f};
    scene.scrollDuration = 1.0f;
    scene.scrollElapsed = 0.5f - frame;
    EXPECT_FLOAT_EQ(scene.StepScroll(), 16.0f);
    EXPECT_GT(scene.scrollDuration, 0.0f);
    scene.scrollElapsed = 1.0f - frame;
    EXPECT_FLOAT_EQ(scene.StepScroll(), 32.0f);
    EXPECT_EQ(scene.scrollDuration, 0.0f);
    EXPECT_EQ(scene.scrollElapsed, 0.0f);

    // A cursor move of (0, 0) leaves the cursor; a step moves it 2 units, 8 when fast.
    game::MapCursorMover* mover = owner->AddComponent<game::MapCursorMover>();
    mover->Init(scene.GetCursor());
    mover->scene = &scene;
    const eng::Vector3 before = scene.GetCursor()->transform()->position();
    mover->Move({0.0f, 0.0f});
    EXPECT_EQ(scene.GetCursor()->transform()->position(), before);
    mover->fast = true;
    mover->Move({0.0f, 1.0f});
    EXPECT_EQ(scene.GetCursor()->transform()->position().y, before.y + 8.0f);

    // Nearby are the markers within two tiles of the cursor's tile: (11, 11) and (12, 10) of (10, 10), not
    // (13, 10); the unmet Thornling's and the hidden group's are never selected.
    scene.GetCursor()->transform()->set_position(scene.TileToWorld(10.0f, 10.0f, 1));
    road.first[0]->SetTilePosition({11.0f, 11.0f});
    road.first[1]->SetTilePosition({12.0f, 10.0f});
    groupObject->SetTilePosition({13.0f, 10.0f});
    scene.UpdateSelection();
    ASSERT_EQ(scene.nearbyMarkers.size(), 2u);
    EXPECT_EQ(scene.nearbyMarkers[0].get(), road.first[0].get());
    EXPECT_EQ(scene.nearbyMarkers[1].get(), road.first[1].get());
    EXPECT_FLOAT_EQ(road.first[0]->distance, 1.4142135f);
    EXPECT_EQ(groupObject->distance, 3.0f);
    EXPECT_EQ(scene.GetSelectedMarker(), nullptr);  // the follower has not seen the cursor move yet
    scene.Dispose();
}

}  // namespace

namespace {

TEST_F(CatalogueMapPlayTest, TheShrineShowsTheLanternShadeAndPlaysNoMusic) {
    OpenCatalogue();
    ASSERT_TRUE(EnterMap(3, 3, -1, true));
    const game::OverrideTargetSet& shrine = *scene.GetMarkerSets().at(3);
    ASSERT_EQ(shrine.first.size(), 1u);
    EXPECT_TRUE(shrine.holder->activeSelf());
    EXPECT_FALSE(scene.GetMarkerSets().at(kRoadArea)->holder->activeSelf());

    // The shrine's music id is 0: the routine ends at once and never asks for the sound manager.
    eng::Routine music = scene.PlayMapMusicRoutine();
    EXPECT_FALSE(music.MoveNext());
    EXPECT_FALSE(game::SoundManager::HasInstance());
    scene.Dispose();
}

}  // namespace

namespace {

TEST_F(CatalogueMapPlayTest, TheRoadsObjectsActorsAndShownMarkersAreRegistryMembersUntilTheSceneIsSuspended) {
    OpenCatalogue();
    ASSERT_TRUE(EnterMap(kRoadMap, kRoadArea, -1, true));
    game::ObjectGroupRegistry& registry = game::ObjectGroupRegistry::Instance();
    const auto registered = [&registry](eng::Component* object) {
        game::GroupMember* member = object->gameObject()->GetComponent<game::GroupMember>();
        return member != nullptr && registry.IsRegistered(member);
    };

    // Every actor among the road's objects takes part through its member, as on the field.
    std::vector<game::FieldActor*> mapActors;
    for (const auto& child : *builder->GetCurrentMap()->GetChildren())
        if (auto* actor = child->gameObject()->GetComponent<game::FieldActor>())
            mapActors.push_back(actor);
    ASSERT_FALSE(mapActors.empty());
    for (game::FieldActor* actor : mapActors)
        EXPECT_TRUE(registered(actor)) << actor->gameObject()->name();
    EXPECT_TRUE(registered(scene.GetProxy()));
    // The shown area's markers are members, the shrine's are not.
    for (const eng::Ref<game::MarkerObject>& marker : scene.GetMarkerSets().at(kRoadArea)->first)
        EXPECT_TRUE(registry.IsRegistered(marker.get()));
    for (const eng::Ref<game::MarkerObject>& marker : scene.GetMarkerSets().at(3)->first)
        EXPECT_FALSE(registry.IsRegistered(marker.get()));

    // The cursor is given the field's member; registering it again lists it once.
    EXPECT_FALSE(registered(scene.GetCursor()));
    scene.RegisterCursor();
    ASSERT_TRUE(registered(scene.GetCursor()));
    const std::size_t count = registry.GetAll().size();
    scene.RegisterCursor();
    EXPECT_EQ(registry.GetAll().size(), count);

    // The wrap display takes the registered actors.
    scene.CollectWrapObjects();
    const auto wrapped = [this](game::FieldActor* actor) {
        return std::any_of(scene.wrapObjects.begin(), scene.wrapObjects.end(),
                           [actor](const eng::Ref<game::FieldActor>& held) { return held.get() == actor; });
    };
    for (game::FieldActor* actor : mapActors)
        EXPECT_TRUE(wrapped(actor)) << actor->gameObject()->name();
    EXPECT_TRUE(wrapped(scene.GetProxy()));

    // Suspended, the scene leaves none of them in the registry.
    EXPECT_TRUE(scene.Suspend());
    for (game::FieldActor* actor : mapActors)
        EXPECT_FALSE(registered(actor));
    EXPECT_FALSE(registered(scene.GetCursor()));
    EXPECT_TRUE(registry.GetAll().empty());
    scene.Dispose();
}

}  // namespace
