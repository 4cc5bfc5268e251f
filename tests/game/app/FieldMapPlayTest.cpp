// The sample maps loaded and built the way the field does it, frame by frame, from the sample's own prefabs,
// common objects and encounter palettes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/app/MainSceneRoot.h"
#include "game/app/SamplePrefabs.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldActorHandle.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/map/BandMeshOwner.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/map/MapPlane.h"
#include "game/field/map/MapPlaneSet.h"
#include "game/field/map/MapRootComponent.h"
#include "game/field/map/OverlayMapPlane.h"
#include "game/field/render/FieldNpcActor.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/WalkerData.h"
#include "game/field/view/ContactTriggerChecker.h"
#include "game/field/view/FieldStepTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace {

using game::FieldEntity;
using game::FieldMapBuilder;
using game::FieldMapLoader;

constexpr const char* kRoad = "location.mistwood_road";
constexpr const char* kTown = "location.emberford";

class FieldMapPlayTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterField();
        ASSERT_FALSE(game::MainSceneRoot::RequestFieldAssets(true));
        ASSERT_TRUE(host.RunUntil([] { return game::MainSceneRoot::RequestFieldAssets(false); }, 100))
            << "the field's prefabs, textures and tables load";
        game::FieldCommonTables::InstallLoaded();
        // The field's cameras, as the running game has them: the road's picture plane lays out against them.
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        builder = FieldMapLoader::GetBuilder();
        builder->SetHolder(eng::GameObject::Create("FieldHolder")->transform());
        builder->poolParent = eng::GameObject::Create("ViewPool")->transform();
        builder->LoadResources(game::FieldSpriteEffectManager::Instance());
    }

    FieldMapLoader& mapLoader() { return FieldMapLoader::Instance(); }

    // The field's map-load routine: load, update until done, run the build routine to its end, finish.
    bool LoadAndBuild(std::int32_t mapId, bool withCommonAssets) {
        game::MapLoadRequest request;
        request.SetDestination(mapId, 0, 0);
        mapLoader().Load(request, withCommonAssets);
        steps = mapLoader().GetPendingStepCount();
        const bool loaded = host.RunUntil(
            [this] {
                mapLoader().Update();
                return mapLoader().IsLoadDone();
            },
            2000);
        if (!loaded || mapLoader().HasFailed())
            return false;
        eng::Routine build = builder->BuildMapCoroutine(mapLoader().GetRequest());
        mapLoader().Finish();
        return host.RunUntil([&build] { return !build.MoveNext(); }, 200);
    }

    std::shared_ptr<FieldMapBuilder> builder;
    std::size_t steps = 0;
};

TEST_F(FieldMapPlayTest, MistwoodRoadIsBuiltWithItsCollisionAndItsEncounterGrid) {
    ASSERT_TRUE(LoadAndBuild(2, true)) << mapLoader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();
    EXPECT_EQ(builder->GetCurrentMap(), road);
    ASSERT_NE(road->GetRootObject(), nullptr);
    EXPECT_TRUE(road->GetRootObject()->activeSelf());
    EXPECT_NE(dynamic_cast<game::MapRootComponent*>(road->GetRootComponent()), nullptr);
    ASSERT_NE(road->collisionCells, nullptr);
    EXPECT_EQ(road->collisionCells->width, 40);

    auto* encounters = dynamic_cast<game::EncounterMap*>(road->tileGrid.get());
    ASSERT_NE(encounters, nullptr);
    // The road's path (rows 4 to 7, but the clearing's corner) has palette 1, whose zone 1 is group 1; the
    // verges have no palette.
    for (const eng::Vector2 position : {eng::Vector2{0.0f, 4.0f}, eng::Vector2{20.0f, 5.0f},
                                        eng::Vector2{10.0f, 7.0f}, eng::Vector2{39.0f, 7.0f}}) {
        const std::optional<game::EncounterAreaEntry> entry = encounters->GetEncounterAt(position);
        ASSERT_TRUE(entry.has_value()) << position.x << "," << position.y;
        ASSERT_NE(entry->group, nullptr) << position.x << "," << position.y;
        EXPECT_EQ(entry->group->id, 1);
        EXPECT_EQ(entry->group->slots[0].formation, 1);
    }
    // The clearing (columns 0 to 9 of rows 7 to 10) has palette 2: both zones give the shrine's group 2.
    for (const eng::Vector2 position :
         {eng::Vector2{0.0f, 7.0f}, eng::Vector2{3.0f, 9.0f}, eng::Vector2{9.0f, 10.0f}}) {
        const std::optional<game::EncounterAreaEntry> entry = encounters->GetEncounterAt(position);
        ASSERT_TRUE(entry.has_value()) << position.x << "," << position.y;
        ASSERT_NE(entry->group, nullptr) << position.x << "," << position.y;
        EXPECT_EQ(entry->group->id, 2);
        EXPECT_EQ(entry->group->slots[0].formation, 5);
    }
    for (const eng::Vector2 position : {eng::Vector2{5.0f, 1.0f}, eng::Vector2{10.0f, 10.0f}}) {
        const std::optional<game::EncounterAreaEntry> entry = encounters->GetEncounterAt(position);
        EXPECT_TRUE(!entry.has_value() || entry->group == nullptr) << position.x << "," << position.y;
    }

    // The sample's two common objects are type 5 and share one material.
    const FieldMapBuilder::ComponentList common = builder->BuildCommonObjects();
    ASSERT_EQ(common.size(), 2u);
    auto* first = common[0]->GetComponentInChildren<eng::Renderer>(true);
    auto* second = common[1]->GetComponentInChildren<eng::Renderer>(true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());
    EXPECT_EQ(first->sharedMaterial()->renderQueue, FieldMapBuilder::kCommonCharacterQueue);
}

// The road's tile map has a picture layer with plane settings: the builder draws it as a map plane from the
// sample's mist picture, and while the road is the current map the plane scrolls on its own and follows the
// main camera at its parallax.
TEST_F(FieldMapPlayTest, TheRoadsMistLayerIsAPlaneThatScrollsAndFollowsTheCamera) {
    eng::Camera* main = game::CameraManager::Instance()->GetCamera00().get();
    ASSERT_TRUE(LoadAndBuild(2, true)) << mapLoader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();
    auto* planes = road->GetRootObject()->GetComponent<game::MapPlaneSet>();
    ASSERT_NE(planes, nullptr);
    ASSERT_EQ(planes->Planes().size(), 1u);
    game::MapPlane* mist = planes->FindByLayer(1);
    ASSERT_NE(mist, nullptr);
    EXPECT_EQ(planes->FindByLayer(2), nullptr);
    EXPECT_EQ(mist->gameObject()->name(), "mist");
    auto* veiled = dynamic_cast<game::OverlayMapPlane*>(mist);
    ASSERT_NE(veiled, nullptr) << "the mist's form is an overlay";
    ASSERT_NE(veiled->overlaySprite.get(), nullptr);
    EXPECT_EQ(veiled->overlaySprite->rect().width, 160.0f) << "the veil's picture";
    EXPECT_FLOAT_EQ(veiled->centre->GetMaterial()->GetFloat(game::OverlayMapPlane::kWidthRatio), 2.0f);
    EXPECT_TRUE(mist->transform()->IsChildOf(road->GetRootObject()->transform()));
    ASSERT_NE(mist->texture.get(), nullptr);
    EXPECT_EQ(mist->texture->width(), 320);
    EXPECT_EQ(mist->texture->height(), 192);
    EXPECT_TRUE(mist->scrollsX);
    EXPECT_FALSE(mist->scrollsY);
    EXPECT_FLOAT_EQ(mist->settings.ratioX, 0.4f);
    EXPECT_EQ(mist->repeatX, 4) << "800 pixels of parallax over the 640-pixel road";
    EXPECT_TRUE(mist->scrollEnabled);

    main->transform()->set_position({0.0f, 0.0f, 0.0f});
    Frames(2);
    const float scrolled = mist->scroll.x;
    EXPECT_LT(scrolled, 0.0f) << "the constant scroll moves the texture start";
    const float startU = mist->centre->GetMaterial()->GetFloat(game::MapPlane::kUStart);
    main->transform()->set_position({100.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_LT(mist->scroll.x, scrolled);
    // 100 pixels of camera at a parallax of 0.4 over the 320-pixel picture.
    EXPECT_NEAR(mist->centre->GetMaterial()->GetFloat(game::MapPlane::kUStart) - startU, 0.125f, 1e-4f)
        << "the plane follows the camera";
}

// East of the gate, where the run does not walk, the road has a slope (a lower-right triangle, open to the
// upper left, at tile (32, 8)) and a ledge's lip (bottom strips along row 3, columns 30 to 34): the sample's
// player meets their collision shapes. Tile y grows downwards.
TEST_F(FieldMapPlayTest, TheRoadsSlopeTurnsAStepDiagonalAndItsLedgeRefusesTheStepsAcrossIt) {
    ASSERT_TRUE(LoadAndBuild(2, true)) << mapLoader().GetFailure();
    ASSERT_NE(builder->GetHeldMap(kRoad), nullptr) << builder->GetBuildError();
    auto* player = dynamic_cast<game::FieldPlayerActor*>(builder->CreateCursorActor());
    ASSERT_NE(player, nullptr);
    // The centre of a tile of the road (40 x 12 tiles, centred on the origin).
    const auto at = [](eng::Vector2 tile) {
        return eng::Vector3{(tile.x - 20.0f) * 16.0f + 8.0f, (5.0f - tile.y) * 16.0f + 8.0f, 0.0f};
    };
    const struct {
        eng::Vector2 from;
        eng::Vector2 step;
        eng::Vector2 to;
        const char* what;
    } cases[] = {
        {{31, 8}, {1, 0}, {32, 7}, "a step right into the slope climbs it"},
        {{32, 7}, {0, 1}, {31, 8}, "a step down onto its open side slides down to the left"},
        {{32, 9}, {0, -1}, {32, 9}, "its solid underside refuses a step up"},
        {{33, 8}, {-1, 0}, {33, 8}, "its solid right side refuses a step left"},
        {{32, 3}, {0, 1}, {32, 3}, "the ledge's lip refuses a step down over it"},
        {{32, 4}, {0, -1}, {32, 4}, "and a step up over it"},
        {{29, 3}, {1, 0}, {30, 3}, "along the ledge a step is free"},
    };
    for (const auto& c : cases) {
        player->Place(at(c.from), 9, 4);
        eng::Vector3 target = at(c.from + c.step);
        player->MoveTo(target, std::nullopt, std::string(), false, std::nullopt, 0.0f);
        ASSERT_TRUE(host.RunUntil([player] { return !player->IsStepping(); }, 100)) << c.what;
        const eng::Vector3 reached = player->transform()->position();
        EXPECT_EQ((eng::Vector2{reached.x, reached.y}), (eng::Vector2{at(c.to).x, at(c.to).y})) << c.what;
    }
}

// The builder fills its object factory from the sample's prefabs and its own part materials: a single object
// and an object with parts are made on their prefabs' object layers.
TEST_F(FieldMapPlayTest, TheBuildersFactoryMakesPlacedPartsOnTheSamplesPrefabs) {
    game::MapObjectFactory& factory = builder->GetObjectFactory();
    eng::Sprite* lamp = eng::Sprite::Create("lamp");
    lamp->set_texture(eng::Texture2D::Create(4, 4, "lamp"));
    factory.AddSprite(3, lamp);
    const struct {
        std::int32_t kind;
        std::string textureName;
        std::vector<std::string> shaders;
    } cases[] = {
        {1, "", {"Field/ObjectLayer/Plain"}},
        {3, "", {"Field/ObjectLayer/Plain", "Field/ObjectLayer/Plain"}},
        {3, "banner", {"Field/ObjectLayer/Plain", "Field/ObjectLayer/Plain"}},
    };
    for (const auto& c : cases) {
        game::MapObjectFactory::Part part{"lantern", 149.0f, c.kind, 3, {}};
        part.data.textureName = c.textureName;
        eng::GameObject* object = factory.CreateObject(part, {320.0f, 180.0f}, "", nullptr);
        ASSERT_NE(object, nullptr) << c.kind;
        const auto* view = object->GetComponent<game::MapObjectLayerView>();
        ASSERT_NE(view, nullptr) << c.kind;
        std::vector<std::string> shaders;
        for (const eng::Ref<eng::Renderer>& renderer : view->renderers) {
            shaders.push_back(renderer->material()->shader());
            EXPECT_EQ(renderer->material()->GetTexture(game::MapObjectLayerView::kTextureProperty),
                      lamp->texture());
        }
        EXPECT_EQ(shaders, c.shaders) << c.kind << " '" << c.textureName << "'";
    }
    // A later scene's set-up finds the part materials made already.
    eng::Material* plain = factory.GetSingleMaterial(game::MapObjectFactory::kSinglePlain);
    builder->LoadResources(game::FieldSpriteEffectManager::Instance());
    EXPECT_EQ(factory.GetSingleMaterial(game::MapObjectFactory::kSinglePlain), plain);
}

TEST_F(FieldMapPlayTest, TheRoadsSignpostIsAContactObjectWhoseEventStartsOnceThePlayerStandsBesideIt) {
    ASSERT_TRUE(LoadAndBuild(2, true)) << mapLoader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr) << builder->GetBuildError();
    std::vector<game::ContactTracker*> trackers;
    for (const auto& child : *road->GetChildren())
        if (child)
            if (auto* tracker = child->gameObject()->GetComponent<game::ContactTracker>())
                trackers.push_back(tracker);
    ASSERT_EQ(trackers.size(), 1u) << "only the signpost is a contact object";
    game::FieldActor* signpost = trackers[0]->actor.get();
    ASSERT_NE(signpost, nullptr);
    ASSERT_NE(signpost->GetEntityData(), nullptr);
    EXPECT_EQ(signpost->GetEntityData()->triggerKind, "event");
    EXPECT_EQ(signpost->GetEntityData()->scriptName, "signpost_road");
    EXPECT_NE(road->FindViewEntry("signpost_road"), nullptr) << "the road holds the signpost's event";

    // A player standing still below it: the event starts once, and not again while the player stands.
    auto* player = eng::GameObject::Create("Player")->AddComponent<game::FieldProxyActor>();
    player->transform()->set_position(signpost->transform()->position() + eng::Vector3{0.0f, -16.0f, 0.0f});
    field_step_test::FakeRunner runner;
    game::ContactTriggerChecker checker;
    checker.eventRunner = &runner;
    checker.Init(player, {}, trackers);
    trackers[0]->SetArmed(true);
    checker.Update(true);
    checker.Update(true);
    EXPECT_EQ(runner.started, std::vector<game::FieldActor*>{signpost});
    // Two tiles away nothing touches it.
    player->transform()->set_position(signpost->transform()->position() + eng::Vector3{32.0f, 0.0f, 0.0f});
    trackers[0]->SetArmed(true);
    checker.Update(true);
    EXPECT_EQ(runner.started.size(), 1u);
}

TEST_F(FieldMapPlayTest, ASecondLoadOfTheRoadRunsTwoStepsAndReleasingItUnloadsItsGroup) {
    ASSERT_TRUE(LoadAndBuild(2, false)) << mapLoader().GetFailure();
    FieldEntity* road = builder->GetHeldMap(kRoad);
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(LoadAndBuild(2, false));
    EXPECT_EQ(steps, 2u) << "the request hook and the map";
    EXPECT_EQ(builder->GetHeldMap(kRoad), road) << "nothing built again";
    EXPECT_EQ(builder->HeldMapCount(), 1u);

    const game::ObjectRegistry& registry = game::ObjectRegistry::Instance();
    std::vector<std::string> addresses;
    for (const std::string& name : registry.GetAllInGroup("mistwood_road"))
        addresses.push_back(registry.GetAddress("mistwood_road", name));
    ASSERT_FALSE(addresses.empty());
    EXPECT_TRUE(std::any_of(addresses.begin(), addresses.end(), [](const std::string& address) {
        return eng::Addressables::ReferenceCount(address) > 0;
    })) << "the built road holds its group's texts";
    builder->ReleaseCurrentMap(false);
    EXPECT_EQ(builder->GetCurrentMap(), nullptr);
    host.RunFrames(2);
    for (const std::string& address : addresses)
        EXPECT_EQ(eng::Addressables::ReferenceCount(address), 0) << address;
}

TEST_F(FieldMapPlayTest, EmberfordGivesItsElderAndVillagersTheirWalkerData) {
    // The characters' appearance rows have no table yet: the villager's appearance stands in for them (the
    // elder's house keeps its own row).
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
        return name.has_value() ? name : std::optional<std::string>("Villager");
    };
    ASSERT_TRUE(LoadAndBuild(1, true)) << mapLoader().GetFailure();
    FieldEntity* town = builder->GetHeldMap(kTown);
    ASSERT_NE(town, nullptr) << builder->GetBuildError();
    EXPECT_EQ(builder->GetCurrentMap(), town);
    ASSERT_NE(town->GetChildren(), nullptr);
    // The elder and the two villagers, each with the walker data of its character row.
    std::vector<std::int32_t> characters;
    for (const auto& component : *town->GetChildren()) {
        if (component->dataType != 6)
            continue;
        auto* actor = component->GetComponent<game::FieldNpcActor>();
        ASSERT_NE(actor, nullptr) << "the sample's actor prefab makes map characters";
        EXPECT_NE(dynamic_cast<const game::WalkerData*>(actor->GetEntityData().get()), nullptr);
        // A map character of its own: its marker set up above it, its home where it was placed, the copy of
        // its sprites among its parts, and a talk handle on itself exactly when its record talks.
        ASSERT_NE(actor->GetMarker(), nullptr);
        EXPECT_EQ(actor->GetMarker()->transform()->parent(), actor->transform());
        EXPECT_EQ(actor->GetHomePosition(), actor->transform()->localPosition());
        ASSERT_NE(actor->actorCopy.get(), nullptr);
        EXPECT_EQ(actor->actorCopy->transform()->parent(), actor->transform())
            << "the copy is the clone's own";
        if (component->record->triggerKind == game::FieldNpcActor::kTriggerName) {
            ASSERT_NE(actor->triggerHandle, nullptr) << "character " << component->record->linkId;
            EXPECT_EQ(actor->triggerHandle->actor, actor);
        } else {
            EXPECT_EQ(actor->triggerHandle, nullptr) << "character " << component->record->linkId;
        }
        // The map entry registers only objects that are group members: the townspeople must be, or the
        // step triggers and occupancy queries would walk straight through them.
        EXPECT_NE(component->gameObject()->GetComponent<game::FieldObjectMember>(), nullptr);
        characters.push_back(component->record->linkId);
    }
    std::sort(characters.begin(), characters.end());
    // The four chests (the two pickups, the corner chest and the storage chest, whose talk runs their
    // scripts), the cellar door's bar, the town bell, the crate, the well and its frog, the shop keeper, the
    // smith, the inn keeper, the relic collector, the drill master, the waystone, the old weaver, the kiln's
    // sprites, the town crier, the bellows' keeper, the mender, the chronicler, the Thornback's bramble
    // patch, the duelist, the surveyor, the glassblower, the wayfarer, the storyteller, the blade dancer, the
    // archivist, the weapon rack, the herald, the tinsmith, the hall's keeper and her roll book, the orchard
    // gate, the sundial, the apiary, the tanner, the cairn, the pawnbroker, the forge, the lantern-maker, the
    // carter, the toymaker's tin troop and tin knight and the shadow-puppeteer take the default character 1
    // and show none.
    EXPECT_EQ(characters, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 6, 7}));
}

// The characters' appearance rows have no table yet: the villager's appearance stands in for the ids without
// a row, as in the running game.
void UseVillagerForMissingAppearances() {
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        std::optional<std::string> name = game::FieldObjectSeams::AppearanceNameOf(id);
        return name.has_value() ? name : std::optional<std::string>("Villager");
    };
}

TEST_F(FieldMapPlayTest, EmberfordBuildsTheEldersHouseAsAStillObjectInThreeBands) {
    UseVillagerForMissingAppearances();
    ASSERT_TRUE(LoadAndBuild(1, true)) << mapLoader().GetFailure();
    FieldEntity* town = builder->GetHeldMap(kTown);
    ASSERT_NE(town, nullptr) << builder->GetBuildError();
    game::MapObjectActor* house = nullptr;
    for (const auto& component : *town->GetChildren())
        if (component->dataType == 31 && component->record->objectId == 20)
            house = component->GetComponent<game::MapObjectActor>();
    ASSERT_NE(house, nullptr) << "the house (object 20) is a still map object";
    // Its 48-texel picture: the body shows the bottom 16 units, two bands the rows above, each 2 deeper.
    ASSERT_NE(house->renderer->sprite(), nullptr);
    EXPECT_EQ(house->renderer->sprite()->texture()->name(), "elder_house");
    EXPECT_EQ(house->renderer->size(), eng::Vector2(32.0f, 16.0f));
    ASSERT_EQ(house->bands.size(), 2u);
    EXPECT_EQ(house->bands[1]->transform()->localPosition(), eng::Vector3(0.0f, 16.0f, 2.0f));
    EXPECT_EQ(house->offsetRoot->transform()->localPosition(), eng::Vector3(0.0f, -24.0f, -2.0f));
    // Solid, 2 smaller than its 32 x 48 record, and off the playthrough's walk (its north-east corner).
    EXPECT_FALSE(house->collider->isTrigger);
    EXPECT_EQ(house->collider->size, eng::Vector2(30.0f, 46.0f));
    EXPECT_EQ(house->GetEntityData()->pixelPosition, eng::Vector2(288.0f, 32.0f));
    EXPECT_NE(house->gameObject()->GetComponent<game::FieldObjectMember>(), nullptr);
}

// The town's fountain, built by the field's own load from the sample's map and effect file: a band mesh in
// three bands over the picture of the effect render actor its owner names, which plays while the town is
// the current map.
TEST_F(FieldMapPlayTest, EmberfordsFountainShowsItsPlayingEffectInThreeBands) {
    UseVillagerForMissingAppearances();
    ASSERT_TRUE(LoadAndBuild(1, true)) << mapLoader().GetFailure();
    FieldEntity* town = builder->GetHeldMap(kTown);
    ASSERT_NE(town, nullptr) << builder->GetBuildError();
    game::BandMeshOwner* owner = nullptr;
    for (const auto& component : *town->GetChildren())
        if (component->dataType == 33)
            owner = dynamic_cast<game::BandMeshOwner*>(component.get());
    ASSERT_NE(owner, nullptr) << "the fountain (object 43) is a band mesh";
    EXPECT_EQ(owner->record->objectId, 43);
    ASSERT_TRUE(owner->mesh);
    game::FieldEffectRenderActor* effect = town->FindEffectRender(owner->GetEffectId());
    ASSERT_NE(effect, nullptr);
    // The mesh draws the effect's material (its renderer's copy), whose picture is the effect camera's 48 x
    // 48 texture.
    eng::Material* material = owner->mesh->meshRenderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex"), effect->GetEffectCamera()->targetTexture());
    EXPECT_EQ(effect->GetMaterial()->GetTexture("_MainTex"), effect->GetEffectCamera()->targetTexture());
    EXPECT_EQ(effect->GetEffectCamera()->targetTexture()->height(), 48);
    EXPECT_EQ(material->renderQueue, 2453);
    // Three 16-unit bands from 24 down to -24, 2 deeper each band down.
    const std::vector<eng::Vector3>& corners = owner->mesh->mesh->vertices();
    ASSERT_EQ(corners.size(), 12u);
    EXPECT_EQ(corners.front().y, 24.0f);
    EXPECT_EQ(corners.back().y, -24.0f);
    EXPECT_EQ(corners.front().z - corners.back().z, 4.0f);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(owner->QueryC());
    // Off the playthrough's walk, and in no walker's way: no collider, no mover, no object group member.
    EXPECT_FALSE(owner->mesh->boxCollider->enabled());
    EXPECT_EQ(owner->gameObject()->GetComponent<game::FieldActor>(), nullptr);
    EXPECT_EQ(owner->mesh->gameObject()->GetComponent<game::FieldObjectMember>(), nullptr);
}

TEST_F(FieldMapPlayTest, AStillObjectWhosePictureIsNotLoadedFailsTheBuildNamingIt) {
    game::FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        return std::optional<std::string>(id == 5 ? "missing_house" : "Villager");
    };
    LoadAndBuild(1, true);
    EXPECT_EQ(builder->GetHeldMap(kTown), nullptr);
    const std::string error = builder->GetBuildError();
    EXPECT_NE(error.find("missing_house"), std::string::npos) << error;
    EXPECT_NE(error.find("emberford"), std::string::npos) << error;
}

}  // namespace
