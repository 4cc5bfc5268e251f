// A walk's goal on a zone the current area's transport uses, opened on every side by the area rules.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/EncounterAreaSource.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::FieldMapController;

// The goal rule of zone 3 in area 1.
class ClosingRules final : public game::AreaRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool BlocksGoal(std::int32_t areaId, std::int32_t zone) const override {
        return areaId == 1 && zone == 3;
    }
};

// Area 1 (on foot, its transport type 1 uses zones 1 and 3) on a 20 x 15 map whose encounter grid holds zone
// 3 in column 5, zone 4 in column 6 and 0 elsewhere.
class FieldMapControllerGoalZoneTest : public CopiedDataTest {
protected:
    FieldMapControllerGoalZoneTest() {
        WriteTable(
            "table50",
            "id,int01,table56Id,int03,int04,musicId,int06,objectKind,int08,text0,int09,int10,count,int12,"
            "int13,int14,int15\n1,1,0,0,1,0,0,1,0,,0,0,0,0,0,0,0\n");
        EXPECT_TRUE(LoadAll());
        builder = field_map_test::MakeProxyActorBuilder(engine(), "test/goal_actor");
        game::UserDataManager::Instance().Clear();
        game::FieldLocationState::Instance().Reset();
        auto state = std::make_shared<game::FieldObjectState>(1);
        state->SetAvailable(true);
        game::UserDataManager::Instance().AddFieldObjectStates({state});
        controller.Initialize(eng::GameObject::Create("Field"), nullptr, builder);
        controller.CreateActors();

        auto view = field_map_test::MakeMapView("zones", 20, 15);
        auto map = std::make_shared<game::FieldEntity>(1, view);
        map->AddChildren(game::FieldEntity::kDefaultKey,
                         std::make_shared<game::FieldEntity::ComponentList>());
        auto encounters = std::make_shared<game::EncounterMap>(eng::Vector2Int{0, 0});
        auto grid = std::make_shared<game::EncounterGrid>();
        grid->width = 20;
        grid->height = 15;
        grid->cellValues = std::make_shared<std::vector<std::int32_t>>();
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                grid->cellValues->push_back(x == 5 ? 3 : x == 6 ? 4 : 0);
        encounters->SetGrid(grid);
        map->tileGrid = encounters;
        builder->HoldMap(map);
        builder->ActivateMap("zones");
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestinationAt(1, {2.0f, 3.0f, 249.0f}, 1, 4, 0);
        controller.SetLoadRequest(request);
        controller.EnterMap();
    }
    ~FieldMapControllerGoalZoneTest() override { controller.Release(); }

    std::shared_ptr<game::FieldMapBuilder> builder;
    FieldMapController controller;
};

TEST_F(FieldMapControllerGoalZoneTest, AGoalOnAZoneTheAreaRulesNameIsOpenOnEverySideOnThePlayersFloor) {
    ASSERT_NE(controller.GetAreaState()->GetCurrentEntry(), nullptr);
    ASSERT_EQ(controller.GetAreaState()->GetCurrentId(), 1);
    // The goal at the top edge cannot be left upwards: not every bit is set.
    eng::Vector3 goal{5.0f, 0.0f, 0.0f};
    EXPECT_NE(controller.BuildBlockGrids(goal)[0].At(5, 0), 255) << "without the rules the map's own cell";

    game::ServiceHub::Instance().InstallProvider(std::make_shared<ClosingRules>());
    const std::vector<game::RouteGrid> closed = controller.BuildBlockGrids(goal);
    const std::int32_t floor = controller.GetPlayer()->gameObject()->layer() - 9;
    ASSERT_GE(floor, 0);
    EXPECT_EQ(closed[static_cast<std::size_t>(floor)].At(5, 0), 255);
    EXPECT_EQ(closed[static_cast<std::size_t>(floor)].At(4, 0), controller.GetFlagGrids()[0].At(4, 0))
        << "only the goal's cell";
    eng::Vector3 other{6.0f, 0.0f, 0.0f};
    EXPECT_EQ(controller.BuildBlockGrids(other)[0].cells, controller.GetFlagGrids()[0].cells)
        << "zone 4 is not one the transport uses";
    eng::Vector3 plain{2.0f, 0.0f, 0.0f};
    EXPECT_EQ(controller.BuildBlockGrids(plain)[0].cells, controller.GetFlagGrids()[0].cells) << "zone 0";
}

TEST_F(FieldMapControllerGoalZoneTest, TheEncounterOfATilePositionOrObjectIsNoneInsideANoEncounterZone) {
    const eng::Vector3 world = controller.TileToWorld({5.0f, 2.0f, 0.0f});
    game::FieldActor* player = controller.GetPlayer();
    player->transform()->set_position(world);
    // The map meets one fixed group everywhere.
    auto* encounters = dynamic_cast<game::EncounterMap*>(controller.GetCurrentMap()->tileGrid.get());
    ASSERT_NE(encounters, nullptr);
    encounters->fixedGroup = std::make_shared<game::EncounterGroup>();
    EXPECT_TRUE(controller.GetEncounterAtTile({5.0f, 2.0f, 0.0f}).has_value());
    EXPECT_TRUE(controller.GetEncounterAtPosition(world).has_value());
    EXPECT_TRUE(controller.GetEncounterAtObject(*player).has_value());

    // A no-encounter zone over the tiles of column 5 (in tiles: a world position is converted first).
    controller.GetEncounterChecker()->AddNoEncounterZones({eng::Rect(5.0f, 0.0f, 0.0f, 14.0f)});
    EXPECT_FALSE(controller.GetEncounterAtTile({5.0f, 2.0f, 0.0f}).has_value());
    EXPECT_FALSE(controller.GetEncounterAtPosition(world).has_value());
    EXPECT_FALSE(controller.GetEncounterAtObject(*player).has_value());
    EXPECT_FALSE(controller.GetEncounterAtObject(*player, 9).has_value()) << "the second form reads no int";
    EXPECT_TRUE(controller.GetEncounterAtTile({6.0f, 2.0f, 0.0f}).has_value());
    // The step check asks through the area source with the world position: the zone is in tiles there
    // too (compared with the world position, the zone would miss the tile it covers).
    const game::EncounterAreaSource& steps = controller;
    EXPECT_FALSE(steps.GetEncounterAt({world.x, world.y}, true).has_value());
    const eng::Vector3 beside = controller.TileToWorld({6.0f, 2.0f, 0.0f});
    EXPECT_TRUE(steps.GetEncounterAt({beside.x, beside.y}, true).has_value());
    controller.GetCurrentMap()->tileGrid = nullptr;
    EXPECT_FALSE(controller.GetEncounterAtTile({6.0f, 2.0f, 0.0f}).has_value()) << "no encounter map";
}

}  // namespace
