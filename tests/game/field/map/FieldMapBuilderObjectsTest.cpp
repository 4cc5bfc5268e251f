/*
 * Checks the field map builder by calling it directly and looking at the components, transforms,
 * console counts and exception texts that come out. The fixture loads sample master data,
 * registers small prefabs in code and gives the builder a holder, after which a test builds
 * objects from records it fills in itself. Objects built for a map go under a parent of their own
 * and are appended to a shared component list, while factory objects go under the holder. Some
 * tests also replace process-wide state, the shared run context and the map seams, and must do so
 * before the builder call that reads it. The resource and camera tests use fresh builders and need
 * the loader filled before LoadResources runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCameraSet.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldBuilderResourcesSupport.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapObjectKinds.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MovingActorData.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::FieldEntity;
using game::FieldMapBuilder;
using game::MapObjectComponent;
using game::MapObjectDef;

// Shared by the cache test and the release test, so that the calls which register, look up and
// release a group all name the same one.
constexpr const char* kCharacters = "field_characters";

// An actor that counts the factories' created calls.
class CountingActor : public game::FieldActor {
public:
    // A count rather than a flag tells one call from a repeated one, and lets a test read 0 on the
    // prefab's own component.
    void OnCreated() override { ++created; }
    int created = 0;
};

// The prefabs the builder makes objects from: a map object, a character map object with a sprite renderer,
// an actor that its prefab puts at (5, 6, 0), and an actor view with its camera.
void RegisterPrefabs() {
    // The fixture's constructor comes here for each test, while the catalogue is static and may
    // already hold the entries. This one key answers for the whole set, so all the prefabs have to
    // be registered together in this function.
    if (eng::PrefabCatalog::Contains("test/map_object"))
        return;
    eng::PrefabCatalog::Register("test/map_object",
                                 [](eng::GameObject* root) { root->AddComponent<MapObjectComponent>(); });
    // The renderer starts with a Sprites/Default material. The test of the common characters
    // expects the same shader name on the material the builder gives out, and tells that material
    // by its identity and its render queue.
    eng::PrefabCatalog::Register("test/character", [](eng::GameObject* root) {
        root->AddComponent<MapObjectComponent>();
        auto* renderer = root->AddComponent<eng::SpriteRenderer>();
        renderer->set_sharedMaterial(eng::Material::Create("Sprites/Default"));
    });
    // The position is neither the origin nor the parked one, so a cursor left where its prefab
    // puts it can be told from one the factory has moved.
    eng::PrefabCatalog::Register("test/cursor", [](eng::GameObject* root) {
        root->AddComponent<game::FieldProxyActor>();
        root->transform()->set_localPosition(eng::Vector3{5.0f, 6.0f, 0.0f});
    });
    eng::PrefabCatalog::Register("test/counting_actor",
                                 [](eng::GameObject* root) { root->AddComponent<CountingActor>(); });
    // The kind of 2 travels with the prefab, which gives a test something to recognise a copy by.
    eng::PrefabCatalog::Register("test/render_effect", [](eng::GameObject* root) {
        root->AddComponent<game::MapRenderEffect>()->kind = 2;
    });
    eng::PrefabCatalog::Register("test/motion_effect", [](eng::GameObject* root) {
        root->AddComponent<eng::Animator>();
        root->AddComponent<game::FieldActorVisual>();
    });
    eng::PrefabCatalog::Register("test/actor_view", [](eng::GameObject* root) {
        root->AddComponent<game::FieldActorView>();
        auto* camera = root->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    });
}

// A builder over the sample tables with a holder, the test prefabs for every type and the cursor.
class FieldMapBuilderObjectsTest : public MasterDataTestBase {
protected:
    // The checks here use EXPECT because a fatal assertion returns from its function, which
    // googletest does not allow in a constructor. A failed load is therefore recorded as a failure
    // and the set-up goes on.
    FieldMapBuilderObjectsTest() : MasterDataTestBase(SampleConfig()) {
        EXPECT_TRUE(LoadAll());
        RegisterPrefabs();
        holder = eng::GameObject::Create("Holder");
        // The parking object, the factory objects and the common objects are expected under the
        // holder, so it is set before any test asks for one.
        builder.SetHolder(holder->transform());
        eng::GameObject* mapObject = engine().assets().LoadPrefab("test/map_object");
        // Types not listed have no ordinary prefab here. Type 5 gets the character prefab below,
        // because its tests need a sprite renderer, and type 29 is built by a test without an
        // entry of its own.
        for (std::int32_t type : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 24, 25, 26, 28, 30})
            builder.GetPrefabs().byType[type] = mapObject;
        builder.GetPrefabs().byType[5] = engine().assets().LoadPrefab("test/character");
        builder.GetPrefabs().cursorActor = engine().assets().LoadPrefab("test/cursor");
        parent = eng::GameObject::Create("MapRoot");
        // Built objects and their data are expected to carry this number, so the tests compare
        // with 10. Type 11 pinned to the origin is the exception and goes to layer 12.
        layer.layer = 10;
    }

    // Static because the result is passed to the base constructor, which runs before this
    // fixture's members exist.
    static eng::EngineConfig SampleConfig() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = testing_support::SampleDataRoot();
        return config;
    }

    // Each call makes a new record of one tile, 16 by 16, so a test can overwrite what it is about
    // without touching the record of another object.
    static std::shared_ptr<MapObjectDef> Record(std::int32_t type) {
        auto record = std::make_shared<MapObjectDef>(1);
        record->type = type;
        record->width = 16;
        record->height = 16;
        return record;
    }

    // A built map of 20 x 15 tiles with a tile map.
    static std::shared_ptr<FieldEntity> Map20x15() {
        // The tile map is an empty document. The placement test depends on the area: at 16 pixels
        // a tile, 20 by 15 tiles span 320 by 240 pixels.
        auto view = std::make_shared<game::FieldMapView>("location.test");
        view->tileMap.TileMap = std::make_shared<game::TileMapDocument>();
        view->area = game::MapRect(0, 0, 20, 15);
        return std::make_shared<FieldEntity>(2, view);
    }

    FieldMapBuilder builder;
    eng::GameObject* holder = nullptr;
    // An object apart from the holder, so that the parent checks can tell an object placed in the
    // map from one made by a factory.
    eng::GameObject* parent = nullptr;
    game::MapObjectLayer layer;
    // BuildObjects appends here what it builds, so the count grows over a test. A type that builds
    // nothing and a build that throws are both expected to leave the list as it was.
    FieldMapBuilder::ComponentList components;
};

// The builder keeps a pointer to one parking object across changes of holder. The test covers both
// things that can happen to it: being moved to a new holder, and being destroyed from outside.
TEST_F(FieldMapBuilderObjectsTest, TheParkingObjectIsKeptUnderTheHolderAndMadeAgainOnceDestroyed) {
    eng::GameObject* parking = builder.GetParkingObject();
    ASSERT_NE(parking, nullptr);
    eng::GameObject* second = eng::GameObject::Create("Holder2");
    // The offset of 100 shows which position survives the change of holder. Keeping the world
    // position of 30000 would leave a local x of 29900, while the test expects the local x still
    // to be 30000.
    second->transform()->set_position(eng::Vector3{100.0f, 0.0f, 0.0f});
    builder.SetHolder(second->transform());
    EXPECT_EQ(builder.GetParkingObject(), parking) << "one parking object";
    EXPECT_EQ(parking->transform()->parent(), second->transform());
    EXPECT_EQ(parking->transform()->localPosition(), (eng::Vector3{30000.0f, 30000.0f, 0.0f}));

    // Destroyed at once rather than later, so the object is already gone when the holder is set
    // again. The builder must notice this and make another instead of moving a dead one.
    eng::Object::DestroyImmediate(parking);
    builder.SetHolder(holder->transform());
    ASSERT_NE(builder.GetParkingObject(), nullptr) << "a scene change took it: made again";
    EXPECT_EQ(builder.GetParkingObject()->transform()->parent(), holder->transform());
    EXPECT_EQ(builder.GetParkingObject()->transform()->localPosition(), FieldMapBuilder::kParkingPosition);
    EXPECT_THROW(builder.SetHolder(nullptr), eng::ArgumentNullException);
}

TEST_F(FieldMapBuilderObjectsTest, FactoryObjectsComeBackParkedAndTheCursorWhereItsPrefabPutsIt) {
    // Standing the holder off the origin separates world from local positions. Parked at (30000,
    // 1000, -1000) in the world, an object under this holder has a local x of 29993, so parking by
    // local position would fail the next check.
    holder->transform()->set_position(eng::Vector3{7.0f, 7.0f, 7.0f});
    MapObjectComponent* type5 = builder.CreateType5Object();
    EXPECT_EQ(type5->transform()->position(), (eng::Vector3{30000.0f, 1000.0f, -1000.0f}));
    EXPECT_EQ(type5->transform()->parent(), holder->transform());
    EXPECT_EQ(builder.CreateProxyActor()->transform()->position(), FieldMapBuilder::kParkedPosition);
    // The cursor is the exception to parking. It is compared in local space because its prefab
    // sets a local position.
    game::FieldActor* cursor = builder.CreateCursorActor();
    EXPECT_EQ(cursor->transform()->localPosition(), (eng::Vector3{5.0f, 6.0f, 0.0f}));
    EXPECT_THROW(builder.CreateActorObject(), eng::InvalidOperationException) << "no actor prefab: named";

    MapObjectComponent* marker = nullptr;
    // The fixture leaves the marker prefab unset, so it has to be assigned before the factory
    // call. Unlike the factory objects above, the marker goes under the parent it is given and
    // sits at that parent's origin.
    builder.GetPrefabs().marker = engine().assets().LoadPrefab("test/character");
    marker = builder.CreateMarkerObject(parent);
    EXPECT_EQ(marker->transform()->parent(), parent->transform());
    EXPECT_EQ(marker->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
    ASSERT_NE(marker->data, nullptr);
    EXPECT_EQ(marker->dataType, 5);
    EXPECT_EQ(marker->data->direction, 15);
    // Works on the marker alone, without a builder, and sets both its character and its flag. A
    // character made from a text this way has id 0, whereas one made from a master row has the id
    // of the row.
    FieldMapBuilder::ApplyMarkerGraphic(*marker, eng::TextAsset::Create("marker", "sprites"));
    ASSERT_NE(marker->character, nullptr);
    EXPECT_EQ(marker->character->GetId(), 0);
    EXPECT_TRUE(marker->characterFlag);
}

TEST_F(FieldMapBuilderObjectsTest, ObjectsOffTheMapAreParkedAndTheYTestExcludesZero) {
    const std::shared_ptr<FieldEntity> map = Map20x15();
    // The two axes treat their edges in opposite ways. On x, 0 is inside and 320, which is 20 x
    // 16, is outside. On y, 0 is outside and 240, which is 15 x 16, is inside, with 256 one row
    // too far. Using the same comparison for both axes would move objects on an edge row on or off
    // the map.
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& c :
         {Case{0.0f, 16.0f, true}, Case{16.0f, 0.0f, false}, Case{16.0f, 240.0f, true},
          Case{16.0f, 256.0f, false}, Case{320.0f, 16.0f, false}, Case{-1.0f, 16.0f, false}}) {
        MapObjectDef record(1);
        record.tilePosition = eng::Vector2{c.x, c.y};
        record.worldPosition = eng::Vector3{3.0f, 4.0f, 149.0f};
        game::FieldObjectData placed;
        placed.Setup(record);
        const eng::Vector3 at = builder.ComputeLocalPosition(map.get(), placed);
        const eng::Vector3 parked = builder.GetParkingObject()->transform()->position();
        // Parking replaces x and y alone. The record's depth of 149 is kept in both cases, so code
        // that copies the whole parking position would fail here.
        const eng::Vector3 expected =
            c.inside ? record.worldPosition : eng::Vector3{parked.x, parked.y, 149.0f};
        EXPECT_EQ(at, expected) << "pixel (" << c.x << ", " << c.y << ")";
        // Without a map there are no bounds to test against, so even the points that were outside
        // above keep their own position.
        EXPECT_EQ(builder.ComputeLocalPosition(nullptr, placed), record.worldPosition) << "no map: as placed";
    }
}

TEST_F(FieldMapBuilderObjectsTest, MapObjectActorKindsAreMadeWholeFromTheirRecords) {
    // The size is not square, so a collider with width and height swapped would show: 32 by 48
    // gives 30 by 46.
    auto still = Record(game::FieldMapObjectKinds::kStillObject);
    still->width = 32;
    still->height = 48;
    still->initialSwitch = true;
    MapObjectComponent* built =
        builder.BuildObjects(nullptr, components, still, parent, &layer, nullptr, false);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(built->dataType, game::FieldMapObjectKinds::kStillObject);
    auto* actor = built->GetComponent<game::MapObjectActor>();
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->transform()->parent(), parent->transform());
    EXPECT_EQ(actor->gameObject()->layer(), 10);
    // The entity data is held through a base pointer, so the cast checks which type was really
    // made. Plain base data would fail here even with the right layer.
    EXPECT_NE(dynamic_cast<const game::MovingActorData*>(actor->GetEntityData().get()), nullptr);
    EXPECT_EQ(actor->GetEntityData()->layer, 10);
    // Without a sprite id only its data set-up runs: a solid collider 2 smaller than the record.
    EXPECT_FALSE(actor->collider->isTrigger);
    EXPECT_EQ(actor->collider->size, eng::Vector2(30.0f, 46.0f));
    EXPECT_NE(actor->gameObject()->GetComponent<game::FieldObjectMember>(), nullptr);
    // Released with its map, the component releases its actor.
    actor->stepPermission = [](game::FieldActor&, const eng::Vector3&) { return true; };
    // The callback set just before this makes the effect visible: it is empty afterwards only if
    // the release of the component has reached its actor.
    built->Release();
    EXPECT_FALSE(actor->stepPermission);

    // A sprite id whose picture the map's group has not loaded (appearance row 1 names "Gate"), and an
    // animated object that names no character group: errors naming them, nothing appended.
    auto pictured = Record(game::FieldMapObjectKinds::kStillObject);
    pictured->kindMasterId = 1;
    // EXPECT_THROW cannot look at the message, so the call is wrapped by hand. Reaching
    // ADD_FAILURE means that nothing was thrown, and an exception of an unrelated type escapes the
    // catch and fails the test. The later tests that check a message use the same form.
    try {
        builder.BuildObjects(nullptr, components, pictured, parent, &layer, nullptr, false);
        ADD_FAILURE() << "a picture that is not loaded was taken";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("'Gate'"), std::string::npos) << error.what();
    }
    auto animated = Record(game::FieldMapObjectKinds::kAnimatedObject);
    // Differs from the 1 that the record is constructed with, so a 12 in the message can be traced
    // to this field.
    animated->objectId = 12;
    animated->kindMasterId = 1;
    try {
        builder.BuildObjects(nullptr, components, animated, parent, &layer, nullptr, false);
        ADD_FAILURE() << "an animated object without a character group was built";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("animated map object 12"), std::string::npos)
            << error.what();
    }
    // Still the one object from the first part. Both failed builds threw without leaving a
    // half-made component in the list.
    EXPECT_EQ(components.size(), 1u);
}

TEST_F(FieldMapBuilderObjectsTest, TypesWithoutARecipeBuildNothing) {
    // A type without a recipe is not an error: the result is null and the list stays empty.
    // Callers therefore have to expect null from BuildObjects.
    for (std::int32_t type : {18, 20, 23, 27, 35, 48})
        EXPECT_EQ(builder.BuildObjects(nullptr, components, Record(type), parent, &layer, nullptr, false),
                  nullptr)
            << "type " << type;
    EXPECT_TRUE(components.empty());
    // Type 0 has a prefab and can be built, so the null parent is what causes this exception.
    EXPECT_THROW(builder.BuildObjects(nullptr, components, Record(0), nullptr, &layer, nullptr, false),
                 eng::ArgumentNullException);
}

TEST_F(FieldMapBuilderObjectsTest, EachTypePlacesItsObjectByItsOwnRule) {
    // A trigger takes the layer's trigger size; the type-8 collider is solid and of the entry's size.
    std::shared_ptr<MapObjectDef> trigger = Record(2);
    trigger->worldPosition = eng::Vector3{32.0f, 48.0f, 249.0f};
    MapObjectComponent* built =
        builder.BuildObjects(nullptr, components, trigger, parent, &layer, nullptr, false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->transform()->parent(), parent->transform());
    EXPECT_EQ(built->transform()->localPosition(), trigger->worldPosition);
    EXPECT_EQ(built->gameObject()->layer(), 10);
    EXPECT_EQ(built->data->layer, 10);
    auto* collider = built->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(collider->size, layer.triggerSize);

    // Type 29 of 5 x 3 is placed at its position less (2, 1), halves truncated.
    std::shared_ptr<MapObjectDef> centred = Record(29);
    // Both sizes are odd so that the halving has something to drop: 5 / 2 gives 2 and 3 / 2 gives
    // 1, which takes (10, 20) to (8, 19). Halves kept as fractions would give (7.5, 18.5).
    centred->width = 5;
    centred->height = 3;
    centred->worldPosition = eng::Vector3{10.0f, 20.0f, 0.0f};
    built = builder.BuildObjects(nullptr, components, centred, parent, &layer, nullptr, false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->placedPosition, (eng::Vector3{8.0f, 19.0f, 0.0f}));
    EXPECT_EQ(built->placedValue, 4);
    EXPECT_EQ(built->gameObject()->name(), FieldMapBuilder::kCentredObjectName);

    // Type 11 with pinToOrigin sits at the origin on layer 12 whatever its position.
    builder.GetActorViewPool().Init(engine().assets().LoadPrefab("test/actor_view"), holder->transform());
    builder.GetActorViewPool().RegisterSource("views", eng::TextAsset::Create("model", "model"));
    std::shared_ptr<MapObjectDef> pinned = Record(11);
    pinned->pinToOrigin = true;
    pinned->textC = "views";
    pinned->worldPosition = eng::Vector3{64.0f, 64.0f, 349.0f};
    built = builder.BuildObjects(nullptr, components, pinned, parent, &layer, nullptr, false);
    ASSERT_NE(built, nullptr);
    // Pinning clears x and y but not the depth, which goes from 349 to 49, a difference of 300.
    // The layer changes as well, from the 10 of the layer passed in to 12.
    EXPECT_EQ(built->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 49.0f}));
    EXPECT_EQ(built->data->layer, 12);
    EXPECT_NE(built->view, nullptr);
    EXPECT_EQ(components.size(), 3u);
}

TEST_F(FieldMapBuilderObjectsTest, StepWatchersWatchTheirRectangleCentredOnTheirPlace) {
    // Types 25 and 26 are step watchers over their record's rectangle, which the object stands in the
    // middle of; the kind tells the map controller which action to give them. Type 24 watches nothing.
    for (const std::int32_t type : {25, 26}) {
        std::shared_ptr<MapObjectDef> record = Record(type);
        record->width = 48;
        record->height = 16;
        record->scriptName = "watch_script";
        // The object stands in the middle, so the rectangle reaches 24 to either side of x 40 and
        // 8 to either side of y 24.
        record->worldPosition = eng::Vector3{40.0f, 24.0f, 249.0f};
        MapObjectComponent* built =
            builder.BuildObjects(nullptr, components, record, parent, &layer, nullptr, false);
        ASSERT_NE(built, nullptr) << "type " << type;
        auto* listener = built->GetComponent<game::FieldStepListener>();
        ASSERT_NE(listener, nullptr) << "type " << type;
        EXPECT_EQ(listener->kind, type);
        EXPECT_EQ(listener->scriptName, "watch_script");
        EXPECT_EQ(listener->size, (eng::Vector2{48.0f, 16.0f}));
        // Three tiles wide from x 16 to 64, one high from y 16 to 32, edges included.
        const struct {
            eng::Vector3 at;
            bool inside;
        } cases[] = {{{40.0f, 24.0f, 0.0f}, true}, {{16.0f, 16.0f, 0.0f}, true},
                     {{64.0f, 32.0f, 0.0f}, true}, {{64.5f, 24.0f, 0.0f}, false},
                     {{40.0f, 8.0f, 0.0f}, false}, {{40.0f, 40.0f, 0.0f}, false}};
        // The points lie at depth 0 while the record lies at 249, so the answer must depend on x
        // and y alone. A test in three dimensions would refuse even the centre.
        for (const auto& c : cases)
            EXPECT_EQ(listener->Contains(c.at), c.inside)
                << "type " << type << " at (" << c.at.x << ", " << c.at.y << ")";
    }
    MapObjectComponent* plain =
        builder.BuildObjects(nullptr, components, Record(24), parent, &layer, nullptr, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<game::FieldStepListener>(), nullptr);
}

TEST_F(FieldMapBuilderObjectsTest, TheCommonCharactersShareOneMaterial) {
    // The seam takes the place of the common object table. In these rows the first number is the
    // row's id and the last is the object's type, so there are two characters and one row of type
    // 27 that is to be skipped.
    game::FieldMapSeams::Current().commonObjectRows = [] {
        return std::vector<game::FieldMapSeams::CommonObjectRow>{{1, 0, 0, 5}, {2, 0, 0, 5}, {3, 0, 0, 27}};
    };
    const FieldMapBuilder::ComponentList common = builder.BuildCommonObjects();
    ASSERT_EQ(common.size(), 2u) << "type 27 is no common object";
    auto* first = common[0]->GetComponent<eng::SpriteRenderer>();
    auto* second = common[1]->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(builder.GetCommonCharacterMaterial(), nullptr);
    EXPECT_EQ(first->sharedMaterial(), builder.GetCommonCharacterMaterial());
    // Compares pointers, not contents. Two equal copies would pass the checks of shader and render
    // queue but would not be one shared material.
    EXPECT_EQ(second->sharedMaterial(), first->sharedMaterial());
    EXPECT_EQ(first->sharedMaterial()->renderQueue, 2455);
    EXPECT_EQ(first->sharedMaterial()->shader(), "Sprites/Default");
    EXPECT_EQ(common[0]->data->direction, 15);
    EXPECT_EQ(common[0]->transform()->parent(), holder->transform());
}

TEST_F(FieldMapBuilderObjectsTest, TheCommonActorsWhoseRowIdIsInTheRunsCurrentPairAreHighlighted) {
    // The context must be current before the common objects are built, as the pair is read from it
    // then. With the pair {3, 7}, row 7 matches by id and type, row 8 fails by id, and row 3
    // matches by id but fails by its type of 5.
    auto context = std::make_shared<game::RunContext>();
    context->field.currentIdPair = std::pair<std::int32_t, std::int32_t>{3, 7};
    game::SharedContext::Instance().SetCurrent(context);
    game::FieldMapSeams::Current().commonObjectRows = [] {
        return std::vector<game::FieldMapSeams::CommonObjectRow>{{7, 0, 0, 10}, {8, 0, 0, 10}, {3, 0, 0, 5}};
    };
    const FieldMapBuilder::ComponentList common = builder.BuildCommonObjects();
    ASSERT_EQ(common.size(), 3u);
    EXPECT_TRUE(common[0]->data->flagA) << "row 7 is the pair's second id";
    EXPECT_FALSE(common[1]->data->flagA);
    EXPECT_FALSE(common[2]->data->flagA) << "only types 6 and 10 are highlighted";
    // The shared context does not belong to the fixture, so it is put back to null here and the
    // pair is not carried into what runs next.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(FieldMapBuilderObjectsTest, CharacterObjectsAreCachedByGroupAndKey) {
    // The same group and key are registered twice with different kinds. The second call changes
    // neither the kind nor the number of pending initialisations, so the order of registration
    // decides which kind a group has.
    builder.RegisterPlainCharacterGroup(kCharacters, "villager", nullptr);
    builder.RegisterAnimatedCharacterGroup(kCharacters, "villager");
    EXPECT_EQ(builder.GetCharacterGroupKind(kCharacters), FieldMapBuilder::kPlainCharacters)
        << "registered once: the first kind stays";
    EXPECT_EQ(builder.PendingInitCount(), 1u);

    const auto& row = game::MasterData::GetRequired<game::CharacterRecord>(1);
    game::FieldCharacterObject* first = builder.GetCharacterObject(row, kCharacters, "villager");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetId(), 1);
    // The pointer must be the same, not just an equal character. Callers that ask twice share one
    // object, and the cache count stays at 1.
    EXPECT_EQ(builder.GetCharacterObject(row, kCharacters, "villager"), first) << "same key: the cached one";
    EXPECT_EQ(builder.CachedCharacterCount(kCharacters), 1u);

    // An unregistered group is reported, not thrown: the caller gets null and the console gets one
    // error that names the group.
    EXPECT_EQ(builder.GetCharacterObject(row, "unknown_group", "villager"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "unknown_group"), 1u);
}

TEST_F(FieldMapBuilderObjectsTest, ReleasingAMapKeepsTheCommonObjectsCharacterGroups) {
    MapObjectDef common(1);
    common.type = 5;
    common.mapTextA = kCharacters;
    common.mapTextB = "hero";
    builder.QueueObjectAssets(common, nullptr);
    // This call must come while the common group is the only one queued. The groups to keep are
    // then exactly that one, and the groups queued further down are not among them, so they go
    // when the map is released.
    builder.QueueCommonObjects();
    ASSERT_TRUE(builder.GetKeepGroups().has_value());
    EXPECT_EQ(*builder.GetKeepGroups(), std::vector<std::string>{kCharacters});

    // Constructed with 2, so the 1 that its linkId is expected to have later cannot have come from
    // that number.
    MapObjectDef local(2);
    local.type = 6;
    local.mapTextA = "field_common";
    local.mapTextB = "marker";
    // Queuing also writes to the record it is given: a linkId left unset is filled in during the
    // call.
    builder.QueueObjectAssets(local, nullptr);
    EXPECT_EQ(local.linkId, 1) << "a placed character's second number defaults to 1";
    EXPECT_EQ(builder.GetCharacterGroupKind("field_common"), FieldMapBuilder::kAnimatedCharacters);
    // A frame-animated object asks for its own group as an animated one, as a placed character does.
    MapObjectDef lantern(3);
    lantern.type = 32;
    lantern.mapTextA = "field2_lantern";
    lantern.mapTextB = "field2_lantern";
    builder.QueueObjectAssets(lantern, nullptr);
    EXPECT_EQ(builder.GetCharacterGroupKind("field2_lantern"), FieldMapBuilder::kAnimatedCharacters);

    auto map =
        std::make_shared<FieldEntity>(2, std::make_shared<game::FieldMapView>("location.mistwood_road"));
    // The order matters because the release works on the current map: the map is first held, then
    // made current by the name its view carries, and then released.
    builder.HoldMap(map);
    builder.ActivateMap("location.mistwood_road");
    builder.ReleaseCurrentMap(false);
    EXPECT_TRUE(builder.GetCharacterGroupKind(kCharacters).has_value()) << "kept";
    EXPECT_FALSE(builder.GetCharacterGroupKind("field_common").has_value()) << "released with the map";
    EXPECT_FALSE(builder.GetCharacterGroupKind("field2_lantern").has_value()) << "released with the map";
}

TEST_F(FieldMapBuilderObjectsTest, ImageNamesAndEntranceLookUps) {
    // The directory goes first and the extension after it, and a name with neither is returned as
    // it is. In the last pair the doubled extension goes whole, so "a/b.png.png" becomes "b" and
    // not "b.png".
    for (const auto& [path, name] : std::vector<std::pair<std::string, std::string>>{
             {"tiles/forest/tree.png", "tree"}, {"tree.png", "tree"}, {"tree", "tree"}, {"a/b.png.png", "b"}})
        EXPECT_EQ(FieldMapBuilder::ImageAssetName(path), name) << path;

    EXPECT_EQ(FieldMapBuilder::FindObject({}, 3), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    // The entrances land in the list at indexes 0, 1 and 2 with the numbers 3, 3 and 4. The
    // look-ups below rely on this order, and the type 2 object added afterwards shows that other
    // types are not counted.
    for (std::int32_t number : {3, 3, 4}) {
        std::shared_ptr<MapObjectDef> entrance = Record(0);
        entrance->linkId = number;
        builder.BuildObjects(nullptr, components, entrance, parent, &layer, nullptr, false);
    }
    builder.BuildObjects(nullptr, components, Record(2), parent, &layer, nullptr, false);
    EXPECT_EQ(FieldMapBuilder::FindObjectsOf(0, components).size(), 3u);
    EXPECT_EQ(FieldMapBuilder::FindObject(components, 3), components[0].get());
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u) << "two entrances 3: the first, with a warning";
    EXPECT_EQ(FieldMapBuilder::FindObject(components, 4), components[2].get());
    EXPECT_EQ(FieldMapBuilder::FindObject(components, 9), nullptr);
    // The count adds up over the test: one error from the empty list at the start and one from the
    // number 9. The duplicate 3 gave a warning instead, as it still has an answer.
    EXPECT_EQ(console().Count(eng::LogType::Error), 2u);
}

TEST_F(FieldMapBuilderObjectsTest, TheActorFactoriesTellTheirActorsTheyWereCreated) {
    eng::GameObject* counting = engine().assets().LoadPrefab("test/counting_actor");
    auto& prefabs = builder.GetPrefabs();
    // All four factories share one prefab, which makes the count meaningful: each returned copy
    // must read 1 and the prefab 0. Factories that handed back the prefab itself would bring its
    // count to 4.
    prefabs.actor = prefabs.factoryA = prefabs.factoryB = prefabs.cursorActor = counting;
    for (game::FieldActor* actor : {builder.CreateActorObject(), builder.CreateFactoryAObject(),
                                    builder.CreateFactoryBObject(), builder.CreateCursorActor()}) {
        auto* made = dynamic_cast<CountingActor*>(actor);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->created, 1);
    }
    EXPECT_EQ(dynamic_cast<CountingActor*>(counting->GetComponent<CountingActor>())->created, 0)
        << "the prefab itself is not told";
}

TEST_F(FieldMapBuilderObjectsTest, RenderEffectsAreMadeUnderTheHolderFromTheirOwnPrefabs) {
    // The indexes 0 to 3 serve the factories A to D. Index 1 gets a prefab without an effect
    // component and index 2 stays empty, which makes B and C fail for different reasons.
    auto& effects = builder.GetPrefabs().renderEffects;
    effects[0] = engine().assets().LoadPrefab("test/render_effect");
    effects[3] = engine().assets().LoadPrefab("test/render_effect");
    effects[1] = engine().assets().LoadPrefab("test/map_object");
    game::MapRenderEffect* a = builder.CreateRenderEffectA();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->kind, 2) << "a copy of the prefab";
    EXPECT_NE(builder.CreateRenderEffectD(), a);
    EXPECT_THROW(builder.CreateRenderEffectB(), eng::InvalidOperationException) << "its prefab has no effect";
    try {
        builder.CreateRenderEffectC();
        ADD_FAILURE() << "no prefab C";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("render_effect_c"), std::string::npos) << error.what();
    }
}

TEST_F(FieldMapBuilderObjectsTest, AnimatedObjectsGetPlayersAndMovingCharactersAMotionEffect) {
    builder.GetPrefabs().motionEffect = engine().assets().LoadPrefab("test/motion_effect");
    // In these cases a player needs the draw flag and one of the types 5, 6, 10 and 11. The motion
    // effect needs more: type 5 or 6, a motion player on the visual, and a character that does not
    // stand still. Character id 0 gets the effect too. The last field is true where the motion
    // suffix is empty, which holds for types 5 and 6 and not for 10 and 11.
    struct Case {
        std::int32_t type;
        // Stored in masterId for type 5 and in linkId for the other types, so the cases of
        // character 1 with types 5 and 6 check that both fields are read.
        std::int32_t characterId;
        bool drawFlag;
        bool motions;
        bool player;
        bool effect;
        bool follows;
    };
    // Character 1's row says it stands still (int 1 is 0); character 5's does not.
    for (const Case& c :
         {Case{5, 0, true, true, true, true, true}, Case{5, 5, true, true, true, true, true},
          Case{5, 1, true, true, true, false, true}, Case{6, 1, true, true, true, false, true},
          Case{5, 0, true, false, true, false, true}, Case{10, 0, true, true, true, false, false},
          Case{11, 0, true, true, true, false, false}, Case{7, 0, true, true, false, false, false},
          Case{5, 0, false, true, false, false, false}}) {
        eng::GameObject* object = eng::GameObject::Create("Animated");
        auto* component = object->AddComponent<MapObjectComponent>();
        auto* visual = object->AddComponent<game::FieldActorVisual>();
        if (c.motions)
            visual->motionPlayer = std::make_shared<game::SpriteClipAnimator>();
        std::shared_ptr<MapObjectDef> record = Record(c.type);
        record->drawFlag = c.drawFlag;
        (c.type == 5 ? record->masterId : record->linkId) = c.characterId;
        component->record = record;
        component->data = game::FieldObjectData::Create<game::FieldObjectData>(*record);
        // A new list for each case, so its size is 0 or 1 and the player under test is at index 0.
        FieldMapBuilder::AnimationList players;
        builder.AddAnimationPlayer(parent->transform(), players, component);
        const std::string label =
            "type " + std::to_string(c.type) + ", character " + std::to_string(c.characterId);
        ASSERT_EQ(players.size(), c.player ? 1u : 0u) << label;
        // No player was made, so there is no billboard to read and the list must not be indexed.
        if (!c.player)
            continue;
        const game::PerspectiveBillboard& billboard = *players[0];
        EXPECT_EQ(billboard.GetActor(), visual) << label;
        EXPECT_EQ(billboard.GetMotionSuffix(), c.follows ? "" : game::PerspectiveBillboard::kAlternateSuffix)
            << label;
        // The record's motion value (one second: 60) is the altitude key: 320 high flat, 24 tilted.
        EXPECT_FLOAT_EQ(billboard.GetAltitudeKey(), 60.0f) << label;
        EXPECT_FLOAT_EQ(billboard.GetAltitudeFrom(), 320.0f) << label;
        EXPECT_FLOAT_EQ(billboard.GetAltitudeTo(), 24.0f) << label;
        ASSERT_NE(billboard.GetRoot(), nullptr) << label;
        EXPECT_EQ(billboard.GetRoot()->gameObject()->name(), FieldMapBuilder::kAnimationPlayerName) << label;
        EXPECT_EQ(billboard.GetRoot()->parent(), parent->transform()) << label;
        EXPECT_EQ(billboard.GetVisual() != nullptr, c.effect) << label;
        // The effect is a copy placed beside the player under the same parent, not below the
        // animated object.
        if (c.effect) {
            EXPECT_EQ(billboard.GetVisual()->transform()->parent(), parent->transform()) << label;
        }
    }
}

}  // namespace

namespace {

TEST_F(FieldMapBuilderObjectsTest, AMapObjectsMasterNameIsItsCharactersNameKey) {
    // The lookups have to be installed before a record is asked for its master name, since the
    // record holds just the number 5 and the name key comes from the character's row.
    game::FieldCommonTables::InstallMasterLookups();
    MapObjectDef elder(1);
    elder.masterId = 5;
    std::string name = "unchanged";
    std::string lower = "unchanged";
    elder.GetMasterName(name, lower);
    EXPECT_EQ(name, "chara.maren");
    EXPECT_EQ(lower, "chara.maren");
    MapObjectDef unknown(2);
    unknown.masterId = 99;
    // Set back to a known text so that the last check can show that a failed look-up leaves the
    // caller's string untouched.
    name = "unchanged";
    try {
        unknown.GetMasterNameOnly(name);
        ADD_FAILURE() << "no character 99";
    } catch (const eng::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("99"), std::string::npos) << error.what();
    }
    EXPECT_EQ(name, "unchanged");
}

}  // namespace

namespace {

TEST_F(FieldMapBuilderObjectsTest, TheResourceProvidersCatalogueAnswersItsTextsByKey) {
    ASSERT_TRUE(field_map_test::LoadBuilderResources(*loader, host));
    // The fixture's builder already has prefabs assigned by hand, so loading is tried on one that
    // starts without them.
    FieldMapBuilder fresh;
    EXPECT_EQ(fresh.GetCatalogText("notes"), std::nullopt) << "no catalogue before the resources";
    // The catalogue holds assets of more than one type under its keys. A text and a texture go in,
    // so that an unknown key and a key of the wrong type can be checked apart; both give no value.
    auto provider = std::make_shared<game::FieldSpriteEffectManager>();
    (*provider->GetCatalog())["notes"] = eng::TextAsset::Create("notes", "hello");
    (*provider->GetCatalog())["picture"] = eng::Texture2D::Create(2, 2, "picture");
    fresh.LoadResources(provider);
    EXPECT_EQ(fresh.GetCatalogText("notes"), "hello");
    EXPECT_EQ(fresh.GetCatalogText("picture"), std::nullopt) << "not a text";
    EXPECT_EQ(fresh.GetCatalogText("missing"), std::nullopt);
    EXPECT_EQ(fresh.GetCatalogText(""), std::nullopt);
    // The material registry is filled: its three materials come from the map shaders.
    ASSERT_NE(fresh.GetObjectFactory().GetMaterial(2), nullptr);
    EXPECT_EQ(fresh.GetObjectFactory().GetMaterial(2)->shader(), "Field/MapImageLayer");
    // The test still holds the provider at this point, so the empty answer that follows comes from
    // the builder having let go of the catalogue, not from the catalogue being gone.
    fresh.Dispose();
    EXPECT_EQ(fresh.GetCatalogText("notes"), std::nullopt) << "dropped with the builder";
}

TEST_F(FieldMapBuilderObjectsTest, LoadResourcesTakesEveryPrefabAndTextureAndNamesOneThatIsMissing) {
    ASSERT_TRUE(field_map_test::LoadBuilderResources(*loader, host));
    FieldMapBuilder complete;
    // The provider is optional: prefabs, effects and textures are taken from the loaded groups
    // even when it is null.
    complete.LoadResources(nullptr);
    for (std::int32_t type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 24, 25, 26, 28, 30})
        EXPECT_NE(complete.RequireTypePrefab(type), nullptr) << "type " << type;
    for (const auto& effect : complete.GetPrefabs().renderEffects)
        EXPECT_TRUE(effect);
    EXPECT_NE(complete.GetObjectFactory().GetTileTexture("tile_texture_8"), nullptr);
    complete.Dispose();

    // Each kind the design calls an error, missing: the operation ends naming the asset and its group.
    const std::pair<std::string, std::string> missing[] = {
        {FieldMapBuilder::kPrefabGroup, "map_object_26"},
        {FieldMapBuilder::kRenderEffectGroup, "render_effect_c"},
        {FieldMapBuilder::kMapGroup, "map_layer_2"},
        {FieldMapBuilder::kMapGroup, "map_second_texture"},
        {FieldMapBuilder::kTileTextureGroup, "tile_texture_8"}};
    for (const auto& [group, name] : missing) {
        // Takes away a single asset, so the error can have no other cause. With the first pair,
        // the message must contain 'map_object_26' of group followed by the prefab group's name in
        // quotes.
        loader->UnloadByName(group, name);
        FieldMapBuilder partial;
        try {
            partial.LoadResources(nullptr);
            ADD_FAILURE() << name << " is not loaded";
        } catch (const eng::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find("'" + name + "' of group '" + group + "'"),
                      std::string::npos)
                << error.what();
        }
        // Dispose also has to work on a builder whose loading stopped part of the way.
        partial.Dispose();
        // The loader is the same for all the cases, so the asset just removed is loaded again.
        // Otherwise the next round could fail on this asset and name the wrong one.
        ASSERT_TRUE(field_map_test::LoadBuilderResources(*loader, host));
    }
}

}  // namespace

namespace {

// The camera manager's perspective camera takes the run's areas: each area's three assets, the actor view of
// a camera naming a character, and the first area made current.
TEST_F(FieldMapBuilderObjectsTest, TheCameraListConfiguresThePerspectiveCameraWithTheCharactersActorViews) {
    // The builder is never handed this camera. The manager has to exist before LoadResources,
    // which then configures the manager's perspective camera from the run's list.
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    game::PerspectiveFieldCamera* camera = manager->GetPerspectiveCamera();
    // The run's camera list.
    auto context = std::make_shared<game::RunContext>();
    // An entry gives the camera's name, its three asset names and a character id, where 0 means no
    // character. The closing empty braces are the list of backdrops.
    context->field.cameraList = game::FieldRunLists::CameraList{
        "field_cameras", {{"wide", {"a", "b", "c"}, 0}, {"elder", {"a", "b", "c"}, 5}}, {}};
    game::SharedContext::Instance().SetCurrent(context);
    ASSERT_TRUE(field_map_test::LoadBuilderResources(*loader, host));
    FieldMapBuilder fresh;
    // Character 5 (the elder) shows the actor view of its text key, whose model the pool holds already.
    fresh.GetActorViewPool().RegisterSource("chara.maren", eng::TextAsset::Create("model", "model"));
    fresh.LoadResources(nullptr);
    ASSERT_NE(camera->GetAreaSprites("wide"), nullptr);
    ASSERT_NE(camera->GetAreaSprites("elder"), nullptr);
    EXPECT_EQ(camera->GetView("wide"), nullptr) << "no character, no actor view";
    ASSERT_NE(camera->GetView("elder"), nullptr);
    EXPECT_EQ(camera->GetView("elder")->key, "chara.maren");
    // Both keys follow the first entry of the list, so the order of the entries decides where the
    // view starts.
    EXPECT_EQ(camera->GetTargetKey(), "wide");
    EXPECT_EQ(camera->GetBoundsKey(), "wide");
    EXPECT_EQ(camera->GetCurrentBackdrop(), nullptr);

    // A camera naming a character without a row is named.
    context->field.cameraList->entries = {{"ghost", {"a", "b", "c"}, 99}};
    // The entries were changed inside the context that is already current, so it need not be set
    // again. A second builder reads the new list.
    FieldMapBuilder other;
    try {
        other.LoadResources(nullptr);
        ADD_FAILURE() << "no character 99";
    } catch (const eng::KeyNotFoundException& error) {
        // The failed look-up is of character 99, but the message must name the camera, which is
        // where the wrong id has to be corrected.
        EXPECT_NE(std::string(error.what()).find("'ghost'"), std::string::npos) << error.what();
    }
}

// The camera list's entries are the tilted view's area records: the first is current with its margin and
// rotate flag. A backdrop id the list does not hold, and a backdrop whose prefab is not loaded, are named.
TEST_F(FieldMapBuilderObjectsTest, TheCameraListGivesThePerspectiveCameraItsAreaRecordsAndBackdrops) {
    auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    game::PerspectiveFieldCamera* camera = manager->GetPerspectiveCamera();
    auto context = std::make_shared<game::RunContext>();
    // Margin and rotate flag are set on this entry and left at their defaults on the second, so
    // the current record can be matched to the first entry by more than its name.
    game::FieldRunLists::CameraEntry wide{"wide", {"a", "b", "c"}, 0};
    wide.rotate = false;
    wide.margin = 12;
    context->field.cameraList =
        game::FieldRunLists::CameraList{"field_cameras", {wide, {"east", {"a", "b", "c"}, 0}}, {}};
    game::SharedContext::Instance().SetCurrent(context);
    ASSERT_TRUE(field_map_test::LoadBuilderResources(*loader, host));
    FieldMapBuilder fresh;
    fresh.LoadResources(nullptr);
    const game::PerspectiveFieldCamera::AreaRecord* record = camera->GetCurrentAreaRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "wide");
    EXPECT_EQ(record->margin, 12);
    EXPECT_FALSE(record->rotate);
    EXPECT_FALSE(camera->HasBackdrop("wide"));

    // The two cases stop at different steps. In the first, the camera asks for backdrop 3 and the
    // list is empty, so the id is named. In the second, the list has entry 3 but its prefab is not
    // loaded, so the prefab is named.
    struct Case {
        std::vector<game::FieldRunLists::BackdropEntry> backdrops;
        std::string named;
    };
    for (const Case& c :
         {Case{{}, "names backdrop 3"}, Case{{{3, "dunes_fx", "dunes_mat", true}}, "'dunes_fx'"}}) {
        game::FieldRunLists::CameraEntry dunes{"dunes", {"a", "b", "c"}, 0};
        dunes.backdropId = 3;
        context->field.cameraList = game::FieldRunLists::CameraList{"field_cameras", {dunes}, c.backdrops};
        FieldMapBuilder other;
        try {
            other.LoadResources(nullptr);
            ADD_FAILURE() << "backdrop 3 cannot be made";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("'dunes'"), std::string::npos) << error.what();
        }
        // A failed load must not leave a backdrop registered for the camera.
        EXPECT_FALSE(camera->HasBackdrop("dunes"));
    }
}

}  // namespace
