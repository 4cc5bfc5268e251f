/*
 * Resolves map-list entries into a history of link points: the controller looks up the entry's
 * location, finds the link point with the entry's key and hands it to a provider, which pushes it
 * onto the history. The fixture prepares the tables, an active map and two link points first,
 * since an entry is resolved against all three. An entry whose location lies in a map of group
 * kind 0 empties the history instead, and one with an unknown key or location leaves it as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/MapLinkPoint.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"

namespace {

using game::FieldMapController;
using game::MapHistoryStack;
using game::MapLinkPoint;

// Locations 1 to 3 of the sample lie in maps 1 to 3; here map 1 is of group kind 0, maps 2 and 3 of kind 1.
// The current map (id 1) has the link points "west" (entity 5) and "east" (entity 6); the map-list provider
// pushes the point it is handed.
class FieldMapControllerMapListTest : public CopiedDataTest {
protected:
    FieldMapControllerMapListTest() {
        WriteTable("map", "id,int01,nameKey\n1,0,map.a\n2,1,map.b\n3,1,map.c\n");
        EXPECT_TRUE(LoadAll());
        controller.Initialize(eng::GameObject::Create("FieldScene"), &host, builder);
        builder->HoldMap(
            std::make_shared<game::FieldEntity>(1, field_map_test::MakeMapView("links", 20, 15)));
        builder->ActivateMap("links");
        for (const auto& [name, entity] : {std::pair{"west", 5}, std::pair{"east", 6}}) {
            auto record = std::make_shared<game::MapObjectDef>(entity);
            // This text is the key an entry is matched by. The entity number becomes the second
            // half of the history text, so "west" on map 1 shows up as 1-5.
            record->mapTextA = name;
            auto point = std::make_shared<MapLinkPoint>(1, record);
            auto* view = eng::GameObject::Create(name)->AddComponent<game::FieldProxyActor>();
            view->SetEntityData(game::FieldObjectData::Create<game::FieldObjectData>(*record));
            point->SetView(view);
            controller.mapListEntries.push_back(point);
        }
        controller.mapListProvider = [this](MapHistoryStack& history, std::int32_t target, std::int32_t,
                                            std::int32_t current, const MapLinkPoint& point) {
            // Noting the calls apart from the history shows whether the provider was asked at all,
            // which an empty history alone could not tell.
            handed.push_back(std::to_string(current) + ">" + std::to_string(target));
            history.PushFrom(point);
        };
    }
    ~FieldMapControllerMapListTest() override { controller.Release(); }

    MapHistoryStack& history() { return *controller.GetMapListState(); }

    std::shared_ptr<game::FieldMapBuilder> builder = std::make_shared<game::FieldMapBuilder>();
    game::FieldEventHost host;
    FieldMapController controller;
    std::vector<std::string> handed;
};

TEST_F(FieldMapControllerMapListTest, TheLinkPointOfTheKeyIsHandedOverAndAGroupOfKindZeroClears) {
    ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    ASSERT_NE(controller.GetMapListState(), nullptr);
    controller.ApplyMapListEntry({2, "east", 0});
    controller.ApplyMapListEntry({3, "west", 0});
    // The points stand in the order they were pushed: "east" is entity 6 and came first, "west" is
    // entity 5.
    EXPECT_EQ(history().ToText(), "1-6/1-5");
    EXPECT_EQ(handed, (std::vector<std::string>{"1>2", "1>3"}));

    controller.ApplyMapListEntry({2, "north", 0});
    controller.ApplyMapListEntry({99, "east", 0});
    EXPECT_EQ(history().GetCount(), 2) << "no point of that key; no such location";

    // Location 1 lies in map 1, whose kind is 0. The key "east" exists, yet the provider is not
    // called, so the two earlier calls remain the total.
    controller.ApplyMapListEntry({1, "east", 0});
    EXPECT_EQ(history().GetCount(), 0);
    EXPECT_EQ(handed.size(), 2u);
}

}  // namespace
