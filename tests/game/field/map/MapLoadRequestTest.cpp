/*
 * Checks how a MapLoadRequest is filled from each of its sources: a plain destination, the saved
 * location, an explicit position and a trigger. The fixture writes its own area table into the
 * copied data before loading it, and SavedAtCoordinates puts known values into the shared
 * FieldLocationState. Tests change single fields of that state, fill a request and read it back.
 * The entrance decides whether a saved placement is taken, and a failed fill must not touch the
 * request.
 */
#include "game/field/map/MapLoadRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/field/FieldLocationState.h"

namespace {

using game::FieldLocationState;
using game::MapLoadRequest;

// The sample tables, with areas of every kind the request tells apart: 1 on foot, 2 kind 3, 3 kind 8, 4
// kind 2.
class MapLoadRequestTest : public CopiedDataTest {
protected:
    MapLoadRequestTest() {
        // Has to be written before LoadAll, which reads the tables. The rows differ only in id and
        // in objectKind: 1, 3, 8 and 2 for areas 1 to 4.
        WriteTable(
            "table50",
            "id,int01,table56Id,int03,int04,int05,int06,objectKind,int08,text0,int09,int10,count,int12,"
            "int13,int14,int15\n"
            "1,0,0,0,0,0,0,1,0,,0,0,0,0,0,0,0\n"
            "2,0,0,0,0,0,0,3,0,,0,0,0,0,0,0,0\n"
            "3,0,0,0,0,0,0,8,0,,0,0,0,0,0,0,0\n"
            "4,0,0,0,0,0,0,2,0,,0,0,0,0,0,0,0\n");
        EXPECT_TRUE(LoadAll());
    }

    // A saved location on map 2 (Mistwood Road), at its saved coordinates, on foot.
    FieldLocationState& SavedAtCoordinates() {
        // The state is one shared instance, so each value the tests depend on is set here instead
        // of being taken from whatever ran before.
        FieldLocationState& state = FieldLocationState::Instance();
        state.SetMapId(2);
        // -1 stands for no entrance, which makes the request use the saved coordinates. 0 is
        // already a real entrance.
        state.SetEntryPoint(-1);
        state.SetTransportId(1);
        // The event record with this id supplies the script name "field_arrival" that is expected
        // later.
        state.SetStartRef(1251);
        state.SetViewMode(0);
        state.SetEncounterCount(5);
        state.SetEncounterThreshold(30);
        state.SetPlayerPosition({16.0f, -32.0f, 249.0f}, 4);
        return state;
    }
};

TEST_F(MapLoadRequestTest, AFreshRequestAsksForTheSavedPlacementButHasNone) {
    // The entrance starts at -1, the value that calls for saved coordinates, yet the placement
    // stays empty until a fill supplies one.
    const MapLoadRequest request;
    EXPECT_EQ(request.GetEntrance(), -1);
    EXPECT_FALSE(request.HasPlacement());
    EXPECT_EQ(request.GetExtraName(), "");
    EXPECT_EQ(request.GetMapId(), 0);
    EXPECT_FALSE(request.GetArrivalScriptName().has_value());
}

TEST_F(MapLoadRequestTest, SetDestinationFillsARequestForEveryMapWithArea1) {
    struct Case {
        int mapId;
        const char* mapName;
        const char* group;
        int collisionSwitch;  // the map group's int 1: the shrine's group is of kind 1
    };
    for (const Case& c : {Case{1, "location.emberford", "emberford", 0},
                          Case{2, "location.mistwood_road", "mistwood_road", 0},
                          Case{3, "location.lantern_shrine_1f", "lantern_shrine_1f", 1},
                          Case{4, "location.lantern_shrine_2f", "lantern_shrine_2f", 1}}) {
        MapLoadRequest request;
        // The call takes a map, an entrance and an arrival mode but no area, so the area is 1 for
        // each map.
        request.SetDestination(c.mapId, 2, 4);
        EXPECT_EQ(request.GetMapId(), c.mapId);
        EXPECT_EQ(request.GetMapName(), c.mapName);
        EXPECT_EQ(request.GetAssetGroupName(), c.group);
        EXPECT_EQ(request.GetEntrance(), 2);
        EXPECT_EQ(request.GetAreaId(), 1) << "whatever the map";
        EXPECT_EQ(request.GetArrivalMode(), 4) << "passed as given";
        EXPECT_EQ(request.GetCollisionSwitch(), c.collisionSwitch);
        EXPECT_FALSE(request.HasPlacement());
    }
}

TEST_F(MapLoadRequestTest, TheSavedLocationGivesMapAreaScriptAndAPlacementWithEqualPositions) {
    SavedAtCoordinates();
    MapLoadRequest request;
    request.SetFromLocationState();
    EXPECT_EQ(request.GetMapId(), 2);
    EXPECT_EQ(request.GetMapName(), "location.mistwood_road");
    EXPECT_EQ(request.GetAreaId(), 1);
    EXPECT_EQ(request.GetArrivalScriptName(), std::optional<std::string>("field_arrival"));
    ASSERT_TRUE(request.HasPlacement());
    const MapLoadRequest::Placement& placement = *request.GetPlacement();
    EXPECT_EQ(placement.positionA, (eng::Vector3{16.0f, -32.0f, 249.0f}));
    // Without a ride the second position falls back to the first.
    EXPECT_EQ(placement.positionB, placement.positionA) << "no second position record";
    EXPECT_EQ(placement.facingB, 4);
    EXPECT_EQ(placement.encounterCount, 5);
    EXPECT_EQ(placement.encounterThreshold, 30);
    EXPECT_FALSE(request.GetUserFlag());

    // Riding: the ride's place is the second position.
    FieldLocationState::Instance().SetRide(3, 0);
    // SetRide has to come first, because ride is dereferenced here.
    FieldLocationState::Instance().ride->Position = {48.0f, 0.0f, 249.0f};
    // Filling the same request again replaces its placement, so the result is fetched anew instead
    // of through the reference above.
    request.SetFromLocationState();
    EXPECT_EQ(request.GetPlacement()->positionB, (eng::Vector3{48.0f, 0.0f, 249.0f}));
}

TEST_F(MapLoadRequestTest, AnEntranceLeavesThePlacementEmptyAndAMissingEventRecordNoScript) {
    FieldLocationState& state = SavedAtCoordinates();
    state.SetEntryPoint(0);
    // No event record has id 77. Unlike a missing map or area, this does not throw; the script
    // name is just absent.
    state.SetStartRef(77);
    MapLoadRequest request;
    request.SetFromLocationState();
    EXPECT_EQ(request.GetEntrance(), 0);
    EXPECT_FALSE(request.HasPlacement());
    EXPECT_FALSE(request.GetArrivalScriptName().has_value());
}

TEST_F(MapLoadRequestTest, TiltedViewAreasForceArrivalMode1) {
    FieldLocationState& state = SavedAtCoordinates();
    state.SetViewMode(0);
    // Areas 2 and 3 have kinds 3 and 8 and give mode 1 although the saved view mode is 0. Areas 1
    // and 4, of kinds 1 and 2, keep the 0.
    for (const auto& [area, expected] :
         {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 1}, std::pair{4, 0}}) {
        state.SetTransportId(area);
        // A new request for each area, so that a mode 1 from one round cannot pass for the result
        // of the next.
        MapLoadRequest request;
        request.SetFromLocationState();
        EXPECT_EQ(request.GetArrivalMode(), expected) << "area " << area;
    }
}

TEST_F(MapLoadRequestTest, AMissingMapOrAreaNamesTheTableAndTheIdAndLeavesTheRequestAlone) {
    MapLoadRequest request;
    // Gives the request known values, map 1 and entrance 0, which differ from the saved state's
    // and so would show a partial write.
    request.SetDestination(1, 0, 0);
    FieldLocationState& state = SavedAtCoordinates();

    state.SetMapId(99);
    try {
        request.SetFromLocationState();
        ADD_FAILURE() << "a missing map was accepted";
    } catch (const game::DataNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("master table 0 (LocationRecord) has no record with id 99"),
                  std::string::npos)
            << e.what();
    }
    // With a valid map again, only the area can make the fill fail.
    state.SetMapId(2);
    state.SetTransportId(12);
    try {
        request.SetFromLocationState();
        ADD_FAILURE() << "a missing area was accepted";
    } catch (const game::DataNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("master table 50 (Table50Record) has no record with id 12"),
                  std::string::npos)
            << e.what();
    }
    // Both failed fills have to look up their records before storing anything. A fill that wrote
    // first would leave entrance -1 or a placement here.
    EXPECT_EQ(request.GetMapId(), 1) << "the request is as it was";
    EXPECT_EQ(request.GetEntrance(), 0);
    EXPECT_FALSE(request.HasPlacement());
    EXPECT_THROW(request.SetDestination(42, 0, 0), game::DataNotFoundException);
}

TEST_F(MapLoadRequestTest, AnExplicitPositionAndATriggerFillTheirOwnParts) {
    SavedAtCoordinates();
    MapLoadRequest at;
    at.SetDestinationAt(3, {8.0f, 8.0f, 0.0f}, 4, 2, 1);
    EXPECT_EQ(at.GetEntrance(), -1) << "kept";
    EXPECT_EQ(at.GetAreaId(), 4);
    ASSERT_TRUE(at.HasPlacement());
    EXPECT_EQ(at.GetPlacement()->positionB, (eng::Vector3{8.0f, 8.0f, 0.0f}));
    EXPECT_EQ(at.GetPlacement()->facingA, 2);
    // The position comes from the caller, but the encounter values still come from the saved
    // state, whose threshold is 30.
    EXPECT_EQ(at.GetPlacement()->encounterThreshold, 30);

    MapLoadRequest fromTrigger;
    // The map table calls map 4 "location.lantern_shrine_2f". The name in the trigger is used
    // instead, along with its entrance 3, while the area is 1 as for a plain destination.
    fromTrigger.SetFromTrigger({4, "shrine", "upper_hall", 3}, 2);
    EXPECT_EQ(fromTrigger.GetMapName(), "upper_hall") << "the trigger's own names";
    EXPECT_EQ(fromTrigger.GetEntrance(), 3);
    EXPECT_EQ(fromTrigger.GetAreaId(), 1);
    EXPECT_EQ(fromTrigger.GetArrivalMode(), 2);
}

}  // namespace
