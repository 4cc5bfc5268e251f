/*
 * Checks how a map controller ties world positions, tiles and saved field state together. The
 * fixture holds a map in a builder, activates it and hands the builder to the controller, which
 * gives the tile conversions an area to work from. Objects join the controller's list through one
 * helper, and their order decides which step trigger answers. Steps are observed through a
 * recording handler, while placed objects are collected into a record and later put back from a
 * saved one. Ride, moved objects and memory options reach the controller through shared instances,
 * not arguments, so tests set those up first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/StepValueData.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/FieldStepHandler.h"
#include "game/state/field/FieldLocationState.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

// A map step handler that records what it was asked.
class RecordingStepHandler : public game::FieldStepHandler {
public:
    std::int32_t GetKind() const override { return 0; }
    bool Check(game::PartyEffectSink&, game::FieldActor&, std::int32_t cellX, std::int32_t cellY) override {
        // Keeps the cell in call order, so a test can tell both how often it was asked and for
        // which tile.
        checked.emplace_back(cellX, cellY);
        return true;
    }
    bool Apply(game::PartyEffectSink&, game::FieldActor&) override {
        ++applied;
        return true;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> checked;
    int applied = 0;
};

// A 20 x 15 map whose area starts at tile (4, 2), with the controller's map objects listed through the
// player's set-up (each object set up as the player joins the map objects).
class FieldMapControllerTileLookupsTest : public EngineTest {
protected:
    FieldMapControllerTileLookupsTest() {
        auto view = std::make_shared<game::FieldMapView>("lookups");
        auto tileMap = std::make_shared<game::TileMapDocument>();
        tileMap->width = 20;
        tileMap->height = 15;
        view->tileMap.TileMap = tileMap;
        // The origin (4, 2) is deliberately not zero: with an origin of (0, 0), map tiles and
        // local tiles would be equal and a missing subtraction would go unnoticed.
        view->area = game::MapRect(4, 2, 20, 15);
        builder->HoldMap(std::make_shared<game::FieldEntity>(1, view));
        // Activation goes by name, so this must be the name the view was built with, and the map
        // must already be held.
        builder->ActivateMap("lookups");
        controller.SetBuilder(builder);
    }
    // The location state is a shared instance that outlives the fixture; without the reset, a ride
    // or moved-objects record set by one test would still be there for the next.
    ~FieldMapControllerTileLookupsTest() override { game::FieldLocationState::Instance().Reset(); }

    // A map object at the position; with a count it carries a step-count record.
    game::FieldActor* AddObject(const eng::Vector3& position, std::optional<std::int32_t> count) {
        eng::GameObject* object = eng::GameObject::Create("Object");
        auto* actor = object->AddComponent<game::FieldProxyActor>();
        actor->transform()->set_position(position);
        // Tests the optional, not the number: a count of 0 still attaches a record, which differs
        // from an object with no record at all.
        if (count) {
            auto record = std::make_shared<game::StepValueData>();
            record->value = *count;
            object->AddComponent<game::MapObjectComponent>()->Setup(record);
        }
        controller.SetUpPlayer(actor);
        return actor;
    }

    // Declared before the controller, so it is ready when the constructor body uses it and the
    // fixture's own reference is released only after the controller is destroyed.
    std::shared_ptr<game::FieldMapBuilder> builder = std::make_shared<game::FieldMapBuilder>();
    FieldMapController controller;
};

TEST_F(FieldMapControllerTileLookupsTest, AStepTriggerMatchesOnlyOnItsTileCentreAtTheObjectsHeight) {
    // The object stands off the centre of tile (12, 8) at height 249; the triggers stand on that centre.
    const eng::Vector3 tileCentre = controller.TileToWorld({12.0f, 8.0f, 0.0f});
    const eng::Vector3 centre{tileCentre.x, tileCentre.y, 249.0f};
    AddObject({centre.x, centre.y, 349.0f}, 7);          // another height
    AddObject({centre.x + 16.0f, centre.y, 249.0f}, 6);  // the next tile
    AddObject(centre, std::nullopt);                     // no step-count record
    AddObject(centre, 0);                                // a count of 0 is passed over
    // Deactivated only after it has joined the list, so the lookup meets a listed trigger with the
    // right tile, height and count and must pass it over for being inactive.
    AddObject(centre, 5)->gameObject()->SetActive(false);
    // The first trigger in list order to meet every condition: 7 fails on height, 6 on tile, the
    // next has no record, 0 is no count and 5 is inactive. Hence the expected answer of 3.
    AddObject(centre, 3);
    AddObject(centre, 9);  // a later match is not reached
    // It joins the same list as the triggers, but carries no record and so cannot match itself.
    game::FieldActor* object = AddObject({centre.x - 5.0f, centre.y + 5.0f, 249.0f}, std::nullopt);
    // Guards the premise: shifted by 5 units on both axes, the object must still fall in tile (12,
    // 8), or the match below would prove nothing.
    ASSERT_EQ(controller.WorldToTile(object->transform()->position()), (eng::Vector3{12.0f, 8.0f, 0.0f}));

    // No trigger holds -1, so a 3 afterwards must have been written by the lookup, and a remaining
    // -1 shows that a failed lookup leaves the argument alone.
    std::int32_t count = -1;
    EXPECT_TRUE(controller.IsOnStepTrigger(object, count));
    EXPECT_EQ(count, 3);

    count = -1;
    // Moves by 32 rather than 16, because the trigger with count 6 stands 16 units to the right at
    // this same height and would match there.
    object->transform()->set_position({centre.x + 32.0f, centre.y, 249.0f});
    EXPECT_FALSE(controller.IsOnStepTrigger(object, count));
    EXPECT_FALSE(controller.IsOnStepTrigger(nullptr, count));
    EXPECT_EQ(count, -1);
}

TEST_F(FieldMapControllerTileLookupsTest, ALocalTileIsRelativeToTheMapAreaOrigin) {
    std::int32_t x = 10;
    std::int32_t y = 7;
    // Both arguments are changed in place: 10 - 4 = 6 and 7 - 2 = 5.
    controller.ToLocalTile(x, y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 5);

    // With no builder there is no area origin to subtract, so the values from the first call stay
    // 6 and 5.
    FieldMapController bare;
    bare.ToLocalTile(x, y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 5);
}

TEST_F(FieldMapControllerTileLookupsTest, TheLocationSetIsTheSavedRidesConditionSet) {
    auto& state = game::FieldLocationState::Instance();
    state.Reset();
    EXPECT_FALSE(FieldMapController::IsInLocationSet(401));
    state.SetRide(3, 0);
    state.AddRideTrait(401);
    EXPECT_TRUE(FieldMapController::IsInLocationSet(401));
    EXPECT_FALSE(FieldMapController::IsInLocationSet(402));
    // Clearing the ride drops its traits too, so 401 no longer answers.
    state.ClearRide();
    EXPECT_FALSE(FieldMapController::IsInLocationSet(401));
}

TEST_F(FieldMapControllerTileLookupsTest, ThePlayersTileGoesToTheMapsStepHandlerOnlyWhenTheTestAccepts) {
    RecordingStepHandler handler;
    // The controller keeps a plain pointer to this local, and the controller outlives it; the
    // pointer is set back to null before the test ends.
    controller.mapStepHandler = &handler;
    game::FieldActor* player = AddObject({40.0f, -8.0f, 349.0f}, std::nullopt);
    controller.SetUpSteps();

    eng::Vector3 seen;
    // The predicate receives the player's world position, not the tile. Its refusal stops the
    // handler from being asked at all, so even the check list stays empty.
    controller.NotifyPlayerTileIf([&seen](const eng::Vector3& p) {
        seen = p;
        return false;
    });
    EXPECT_EQ(seen, player->transform()->position());
    EXPECT_TRUE(handler.checked.empty());
    EXPECT_EQ(handler.applied, 0);

    controller.NotifyPlayerTileIf([](const eng::Vector3&) { return true; });
    ASSERT_EQ(handler.checked.size(), 1u);
    EXPECT_EQ(handler.checked[0], (std::pair<std::int32_t, std::int32_t>{12, 8}));
    EXPECT_EQ(handler.applied, 1);

    controller.mapStepHandler = nullptr;
    // With no handler set, an accepted position is simply dropped, and the count stays at 1 from
    // the call before.
    controller.NotifyPlayerTileIf([](const eng::Vector3&) { return true; });
    EXPECT_EQ(handler.applied, 1);
    controller.ReleaseSteps();
}

TEST_F(FieldMapControllerTileLookupsTest,
       PlacedObjectsAreKeptOnlyWithTheObjectStateAndPutBackOnceAfterALoad) {
    // Placed objects of ids 5 and 6 (shown) and 0 (never kept), on tile (3, 4) at height 249.
    std::vector<game::FieldActor*> placed;
    for (std::int32_t id : {5, 0, 6}) {
        auto* actor = eng::GameObject::Create("Placed")->AddComponent<game::FieldProxyActor>();
        auto data = std::make_shared<game::FieldObjectData>();
        data->id = id;
        actor->SetEntityData(data);
        eng::Vector3 at = controller.TileToWorld({3.0f, 4.0f, 0.0f});
        at.z = 249.0f;
        actor->Place(at, 10, 2);
        controller.PlacedObjects().emplace_back(actor);
        placed.push_back(actor);
    }
    // Index 2 is the object with id 6; the one with id 0 sits between the two that are kept.
    placed[2]->gameObject()->SetActive(false);

    // Before the object option is installed the answer is no record at all, which is distinct from
    // a record with no entries.
    EXPECT_FALSE(controller.CollectPlacedMembers().has_value());
    field_map_test::InstallFieldMemory(true, false);
    const std::optional<game::FieldMovedObjectsRecord> kept = controller.CollectPlacedMembers();
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(kept->entries.size(), 2u);
    EXPECT_EQ(kept->entries[0].objectId, 5);
    // The saved position mixes units: x and y are tile numbers, while z is the world height,
    // unconverted.
    EXPECT_EQ(kept->entries[0].Position, (eng::Vector3{3.0f, 4.0f, 249.0f}));
    EXPECT_FALSE(kept->entries[0].hidden);
    EXPECT_EQ(kept->entries[1].objectId, 6);
    EXPECT_TRUE(kept->entries[1].hidden);

    // A load saved object 5 on tile (7, 2) at height 149, hidden, facing left; object 6 is not saved.
    game::FieldMovedObjectsRecord saved;
    game::FieldMovedObjectEntry entry;
    entry.Position = {7.0f, 2.0f, 149.0f};
    entry.Facing = 8;
    entry.objectId = 5;
    entry.hidden = true;
    saved.entries.push_back(entry);
    auto& location = game::FieldLocationState::Instance();
    location.movedObjects = saved;

    // The saved record must also survive this call, since the second restore below still needs it.
    controller.RestoreMovedObjects();  // no load request: nothing moves
    EXPECT_TRUE(placed[0]->gameObject()->activeSelf());

    controller.SetLoadRequest(std::make_shared<game::MapLoadRequest>());
    controller.RestoreMovedObjects();
    eng::Vector3 expected = controller.TileToWorld({7.0f, 2.0f, 0.0f});
    // Only x and y pass through the tile conversion; the saved height of 149 is used as it stands,
    // replacing 249.
    expected.z = 149.0f;
    EXPECT_EQ(placed[0]->transform()->position(), expected);
    EXPECT_FALSE(placed[0]->gameObject()->activeSelf());
    // An object without a saved entry keeps its place, here tile (3, 4).
    EXPECT_EQ(controller.WorldToTile(placed[2]->transform()->position()), (eng::Vector3{3.0f, 4.0f, 0.0f}));
    // The restore consumes the record, so a repeated call has nothing left to apply.
    EXPECT_FALSE(location.movedObjects.has_value());
}

}  // namespace
