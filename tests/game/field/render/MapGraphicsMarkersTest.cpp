// The field HUD's markers over a copy of the sample's master data: the map table's marker ranges, the run's
// override list, the picture requests, the progress counts, the party's markers and the per-frame update.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/render/MapGraphics.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/managers/MapBackgroundView.h"
#include "game/ui/managers/SpriteWidget.h"

namespace {

using game::MapGraphics;
using game::MapPointData;
using K = game::ScriptVariableKind;

// A map 20 x 10 tiles centred on the origin, 16 units a tile, y downward.
class FlatMap final : public game::IFieldMapSource, public game::IFieldMapInfo {
public:
    // Divides by the 16 units of a tile and moves the world origin to the middle of the map,
    // turning y round: (-160, 80) gives -10 + 10 = 0 and 5 - 5 = 0, the top left tile, and (0, 0)
    // gives tile (10, 5).
    eng::Vector3 WorldToTile(const eng::Vector3& world) const override {
        return {world.x / 16.0f + 10.0f, 5.0f - world.y / 16.0f, 0.0f};
    }
    std::int32_t GetMapId() const override { return 1; }
    std::int32_t GetWidth() const override { return 20; }
    std::int32_t GetHeight() const override { return 10; }
    std::int32_t GetLoop(std::int32_t) const override { return 0; }
    eng::Vector2 GetOriginOffset() const override { return {0.0f, 0.0f}; }
    eng::Sprite* GetMarkerSprite(std::int32_t) const override { return nullptr; }
    eng::Vector2 GetOrigin() const override { return {0.0f, 0.0f}; }
    eng::Rect GetAreaRect(const eng::Vector3&) const override { return {}; }
    bool IsActorPlaced() const override { return true; }
    bool QueryFlag(std::int32_t) const override { return false; }
};

class MapGraphicsMarkersTest : public CopiedDataTest {
protected:
    // The shared context is reached through a singleton, so one set by a test would still be
    // current in the next, and its override list would filter markers there. Clearing it here also
    // covers a test that stops at a failed ASSERT.
    ~MapGraphicsMarkersTest() override { game::SharedContext::Instance().SetCurrent(nullptr); }

    // A HUD whose minimap has a slot template, on Emberford (map 1, group 1).
    MapGraphics* MakeHud() {
        // The parts a scene would wire are created and joined by hand. Calling this again gives a
        // separate HUD with its own minimap, which the tests use to compare a fresh HUD with one
        // already changed.
        auto* hud = eng::GameObject::Create("Hud")->AddComponent<MapGraphics>();
        hud->minimapWindow = eng::GameObject::CreateUI("Minimap")->AddComponent<game::MapMarkerOverlay>();
        eng::GameObject* slot = eng::GameObject::CreateUI("Slot");
        slot->AddComponent<game::SpriteWidget>()->image = slot->AddComponent<eng::Image>();
        hud->minimapWindow->slotPrefab = slot;
        hud->minimapWindow->slotParent = hud->minimapWindow->transform();
        eng::GameObject* background = eng::GameObject::CreateUI("Background");
        background->transform()->SetParent(hud->minimapWindow->transform(), false);
        hud->minimapWindow->background = background->AddComponent<game::MapBackgroundView>();
        hud->minimapWindow->background->backgroundImage = background->AddComponent<eng::Image>();
        // Setup comes after the slot template, its parent and the background are in place, so the
        // overlay has its parts when it is set up.
        hud->minimapWindow->Setup(nullptr);
        // The arguments are map id, width, height and group. The last test relies on id 1 and
        // width 20 as the values that stay when an entered map's size is not taken.
        hud->SetMapState(1, 20, 10, 1);
        return hud;
    }
    // Reads the minimap's targets in list order, so a comparison with an expected vector checks
    // the order as well as the ids. It needs a HUD with a minimap.
    static std::vector<std::int32_t> Ids(const MapGraphics& hud) {
        std::vector<std::int32_t> ids;
        for (const auto& point : hud.minimapWindow->targets)
            ids.push_back(point->id);
        return ids;
    }
    // Returns what the callback heard. Null is a proper answer, for a group without a map row, so
    // a separate flag tells it from a callback that was not called. The callback must run before
    // BuildMarkers returns. The set is not owned here, so a test takes the new pointer after a
    // further build.
    const game::MapMarkerSet* Build(MapGraphics& hud) {
        const game::MapMarkerSet* heard = nullptr;
        bool called = false;
        hud.BuildMarkers([&](game::MapMarkerSet* set) {
            heard = set;
            called = true;
        });
        EXPECT_TRUE(called) << "the callback always hears the build";
        return heard;
    }
};

// In table33, column a is the number of ids and b the first one: 6 from 101 covers 101 to 106, and
// 2 from 201 covers 201 and 202. The row is found by the map's group, and its range then picks the
// marker rows.
TEST_F(MapGraphicsMarkersTest, TheMapsRangeNamesTheMarkersAndOnlyShownOnesAreTaken) {
    // Emberford's range grows to 101-106: 104 is not marked shown, 105 is flagged by FlagA0 7; 107 is of
    // Emberford's group but outside the range.
    WriteTable("table33", "id,a,b,c,d\n1,6,101,0,0\n2,2,201,0,0\n");
    // The last column is the shown mark, 1 for 104's neighbours and 2 for 104 itself. The column
    // before it is the FlagA0 number, 7 for 105 and 0 for none. 107 is marked shown, so its
    // absence from the result comes from the range alone.
    Append("table34", "104,1,1,300,300,10,0,2\n105,1,1,320,300,10,7,1\n107,1,1,340,300,10,0,1\n");
    ASSERT_TRUE(LoadAll());
    game::ScriptVariables::Instance().Set(K::VFlagA0, 7, 1);
    // Without a minimap the set keeps the markers it built.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<MapGraphics>();
    bare->SetMapState(1, 20, 10, 1);
    const game::MapMarkerSet* kept = Build(*bare);
    ASSERT_NE(kept, nullptr);
    // Six ids in the range, less 104, which is not shown, and 106, which has no row, leave 101,
    // 102, 103 and 105.
    ASSERT_EQ(kept->markers.size(), 4u);
    EXPECT_EQ(kept->markers.back()->id, 105);
    MapGraphics* hud = MakeHud();

    const game::MapMarkerSet* set = Build(*hud);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->finished);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int32_t>{101, 102, 103, 105})) << "106 has no row";
    EXPECT_EQ(hud->GetMarkerCount(), 4u);
    // The order checked above makes the last target 105 and the first 101, whose flag must not be
    // affected by 105's.
    EXPECT_TRUE(hud->minimapWindow->targets.back()->GetFlagA()) << "105's flag is set";
    EXPECT_FALSE(hud->minimapWindow->targets.front()->GetFlagA());
    // Links are optional, so their presence is asserted before the size is read. Four is the
    // length of the whole list, the marker itself included.
    ASSERT_TRUE(hud->minimapWindow->targets.front()->links.has_value());
    EXPECT_EQ(hud->minimapWindow->targets.front()->links->size(), 4u) << "linked to the whole list";
    // The map's picture and its second asset are requested; the minimap waits for the first.
    ASSERT_TRUE(set->pictureRequest && set->secondRequest);
    EXPECT_EQ(set->pictureRequest->group + "/" + set->pictureRequest->name, "area_map_pictures/emberford");
    EXPECT_EQ(set->secondRequest->name, "emberford_detail");
    EXPECT_TRUE(static_cast<bool>(set->pictureRequest->onLoaded));
    EXPECT_FALSE(hud->minimapWindow->gameObject()->activeSelf()) << "hidden once built";

    // Holds a share of the first map's request, so that its callback can still be examined after
    // the next build has replaced it. The request object lives on; what must go is its onLoaded,
    // or a late load would put Emberford's picture on the second map.
    const std::shared_ptr<game::AssetLoadRequest> emberford = set->pictureRequest;
    hud->SetMapState(2, 40, 12, 2);
    ASSERT_NE(Build(*hud), nullptr);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int32_t>{201, 202}));
    EXPECT_FALSE(static_cast<bool>(emberford->onLoaded)) << "the last map's picture no longer shows";

    // A group without a map row: the callback hears nothing and the minimap keeps no markers.
    hud->SetMapState(3, 10, 10, 3);
    // Table33 has rows 1 and 2, so group 3 finds none. Build still expects the callback to be
    // called, with null, and the two markers of the previous map must be gone from the minimap.
    EXPECT_EQ(Build(*hud), nullptr);
    EXPECT_TRUE(hud->minimapWindow->targets.empty());
    EXPECT_EQ(hud->GetMarkerCount(), 0u);
}

TEST_F(MapGraphicsMarkersTest, TheOverrideListLetsAMarkerThroughOnlyWhileItsMasksMatch) {
    // The range of 4 from 101 takes in 104, which also gets a row below. That leaves its shown
    // mark as the reason it stays out, even with an override entry that has no masks.
    WriteTable("table33", "id,a,b,c,d\n1,4,101,0,0\n");
    Append("table34", "104,1,1,300,300,10,0,2\n");
    ASSERT_TRUE(LoadAll());
    // In an override entry the first number is the marker, the second a flag that must be set and
    // the third a flag that must be clear; 0 stands for no condition.
    auto context = std::make_shared<game::RunContext>();
    // 101 needs FlagA0 9 (clear), 102 is kept out by FlagA0 8 (set), 103 has no masks; 104 is never shown
    // whatever its entry says.
    context->markerOverrides =
        std::vector<game::RunContext::MarkerOverride>{{101, 9, 0}, {102, 0, 8}, {103, 0, 0}, {104, 0, 0}};
    // The HUD is not handed the context; the build finds the list through the shared one, so it
    // has to be current before Build.
    game::SharedContext::Instance().SetCurrent(context);
    game::ScriptVariables::Instance().Set(K::VFlagA0, 8, 1);
    MapGraphics* hud = MakeHud();
    Build(*hud);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int32_t>{103}));

    // Both conditions are turned round: 101's needed flag is now set and 102's blocking flag is
    // clear. The same HUD is built again without other changes, which shows that the masks are
    // tested at build time.
    game::ScriptVariables::Instance().Set(K::VFlagA0, 9, 1);
    game::ScriptVariables::Instance().Set(K::VFlagA0, 8, 0);
    Build(*hud);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int32_t>{101, 102, 103}));

    // With the list absent, the range and the shown mark decide, so 104 is still left out.
    context->markerOverrides.reset();
    Build(*hud);
    EXPECT_EQ(Ids(*hud), (std::vector<std::int32_t>{101, 102, 103})) << "no list: every shown marker";
}

TEST_F(MapGraphicsMarkersTest, ProgressRowsCountPerMarkerAndCategoryIntoTheTwoLabels) {
    // Category 1 of 101: three counted rows, one done (FlagB0 5); a row not counted (int 4 = 2) and one
    // without a flag (int 1 = -1) count in neither total. Category 2 of 102: one row, not done.
    WriteTable("table69",
               "id,a,b,c,d\n"
               "1,5,101,1,1\n2,6,101,1,1\n3,7,101,1,1\n4,5,101,1,2\n5,-1,101,1,1\n"
               "6,9,102,2,1\n7,9,102,3,1\n");
    // Cells of 103 (int 1 the marker).
    WriteTable("table66", "id,a,b,c,d\n1,103,4,40,60\n2,0,5,80,60\n");
    ASSERT_TRUE(LoadAll());
    game::ScriptVariables::Instance().Set(K::VFlagB0, 5, 1);
    MapGraphics* hud = MakeHud();
    Build(*hud);
    // The size is asserted before indexing; the sample's own range gives 101, 102 and 103 in this
    // order.
    ASSERT_EQ(hud->minimapWindow->targets.size(), 3u);
    const MapPointData& inn = *hud->minimapWindow->targets[0];
    const MapPointData& shop = *hud->minimapWindow->targets[1];
    const MapPointData& elder = *hud->minimapWindow->targets[2];
    const std::string& keyA = game::MessageKeys::At(game::MessageKeys::MapPointLabelA);
    const std::string& keyB = game::MessageKeys::At(game::MessageKeys::MapPointLabelB);
    struct Case {
        const MapPointData* marker;
        std::int32_t totalA, doneA, totalB, doneB;
    };
    // In a label, a is the total and b the number done; label A is for category 1 and label B for
    // category 2. The third marker has no progress rows and still gets both keys, with zeros.
    for (const Case& c : {Case{&inn, 3, 1, 0, 0}, Case{&shop, 0, 0, 1, 0}, Case{&elder, 0, 0, 0, 0}}) {
        EXPECT_EQ(c.marker->GetLabelA().key, keyA);
        EXPECT_EQ(c.marker->GetLabelA().a, c.totalA) << c.marker->id;
        EXPECT_EQ(c.marker->GetLabelA().b, c.doneA) << c.marker->id;
        EXPECT_EQ(c.marker->GetLabelB().key, keyB);
        EXPECT_EQ(c.marker->GetLabelB().a, c.totalB) << c.marker->id;
        EXPECT_EQ(c.marker->GetLabelB().b, c.doneB) << c.marker->id;
    }
    ASSERT_TRUE(elder.cells.has_value());
    ASSERT_EQ(elder.cells->size(), 1u) << "its own cells only";
    EXPECT_EQ(elder.cells->front().id, 1);
    // A marker without cells holds an empty list, not an absent one.
    EXPECT_TRUE(inn.cells.has_value() && inn.cells->empty());
}

TEST_F(MapGraphicsMarkersTest, PartyMarkersFollowThePlayerAndTheBoundTrackedObjects) {
    ASSERT_TRUE(LoadAll());
    MapGraphics* hud = MakeHud();
    auto map = std::make_shared<FlatMap>();
    // FlatMap implements both interfaces, so one object serves as the source of tile positions and
    // as the map's facts.
    hud->SetFieldMap(map, map);
    eng::GameObject* player = eng::GameObject::Create("Player");
    // The drawing positions here fit 40 a tile plus 20 across and 80 a tile plus 40 down: tile
    // (10, 5) gives 400 + 20 = 420 and 400 + 40 = 440.
    player->transform()->set_position({-160.0f, 80.0f, 0.0f});  // tile (0, 0): the drawing's (20, 40)
    hud->SetPlayerTracker(nullptr, nullptr, player->transform());
    eng::GameObject* boat = eng::GameObject::Create("Boat");
    boat->transform()->set_position({0.0f, 0.0f, 0.0f});  // tile (10, 5): the drawing's (420, 440)

    // Without tracked objects the set gets no array.
    const game::MapMarkerSet* set = Build(*hud);
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->playerMarker);
    EXPECT_FLOAT_EQ(set->playerMarker->position.x, 20.0f);
    EXPECT_FLOAT_EQ(set->playerMarker->position.y, 40.0f);
    EXPECT_TRUE(set->playerMarker->visible);
    EXPECT_FALSE(set->trackedMarkers.has_value());

    // Both entries use the same object at the same place, so binding is what sets 7 and 8 apart.
    // The 1 in BindTracked is the id of the map the HUD shows, which makes 7 visible.
    hud->AddTracked(7, 5, boat);
    hud->AddTracked(8, 5, boat);
    hud->BindTracked(nullptr, 7, 1);
    // Names the tracked object the player is on; the build turns a match into flagB on that
    // marker.
    hud->playerTrackedId = 7;
    set = Build(*hud);
    ASSERT_TRUE(set->trackedMarkers.has_value());
    ASSERT_EQ(set->trackedMarkers->size(), 1u) << "only the bound entry";
    const MapPointData& tracked = *set->trackedMarkers->front();
    EXPECT_EQ(tracked.id, 7);
    EXPECT_EQ(tracked.kind, 2);
    EXPECT_TRUE(tracked.visible) << "bound on the shown map";
    EXPECT_TRUE(tracked.flagB) << "the player is on it";
    EXPECT_FLOAT_EQ(tracked.position.x, 420.0f);

    // A rule that takes an id keeps it away from the tracked objects.
    hud->trackedRule = [](std::int32_t id) { return id == 9; };
    // The rule is asked while adding: it returns true for 9, so the list stays at the two entries
    // added before the rule was set.
    hud->AddTracked(9, 5, boat);
    EXPECT_EQ(hud->GetTracked().size(), 2u);

    // Minimap mode: the player's marker and the tracked markers move each frame; the one the player is
    // on is hidden.
    hud->enableQuery = [] { return true; };
    hud->headingQuery = [] { return 45.0f; };
    // The HUD kept the player's transform, so moving the object is enough. -128 / 16 + 10 is tile
    // 2, and 2 * 40 + 20 is 100.
    player->transform()->set_position({-128.0f, 80.0f, 0.0f});  // tile (2, 0): x 100
    hud->UpdateMarkers();
    ASSERT_TRUE(hud->minimapWindow->playerPoint);
    EXPECT_FLOAT_EQ(hud->minimapWindow->playerPoint->position.x, 100.0f);
    EXPECT_TRUE(hud->minimapWindow->playerPoint->visible);
    // The per-frame points are kept by tracked id. Unlike the build, which leaves the unbound 8
    // out, the update has a point for it with visible off; at() would throw if it were missing.
    const MapPointData& boatMarker = *hud->minimapWindow->markerPoints.at(7);
    EXPECT_FLOAT_EQ(boatMarker.position.x, 420.0f);
    // visible stays true for the boat the player is on. The hiding is carried by flagB, so the two
    // must be read together.
    EXPECT_TRUE(boatMarker.visible);
    EXPECT_TRUE(boatMarker.flagB) << "hidden under the player";
    EXPECT_FALSE(hud->minimapWindow->markerPoints.at(8)->visible) << "not bound";
}

TEST_F(MapGraphicsMarkersTest, TheEnteredMapGivesItsValueAndGroupAndItsSizeOnlyWhileRunningIsBlocked) {
    // Mistwood Road's int 13 becomes 9.
    std::string locations = master_test::ReadFile(copy.root() / "master" / "location.csv");
    const std::string row = "2,location.mistwood_road,mistwood_road,,0,71,0,0,3,6,0,0,0,0,2,0,0,0,1,0";
    ASSERT_NE(locations.find(row), std::string::npos);
    locations.replace(locations.find(row), row.size(),
                      "2,location.mistwood_road,mistwood_road,,0,71,0,0,3,6,0,0,0,0,2,0,9,0,1,0");
    WriteTable("location", locations);
    ASSERT_TRUE(LoadAll());
    const auto* mistwood = game::MasterData::Instance()->Get<game::LocationRecord>(2);
    ASSERT_NE(mistwood, nullptr);
    struct Case {
        bool blocked;
        const game::LocationRecord* record;
        std::int32_t mapId, width, group, value;
    };
    // Not blocked, the HUD keeps MakeHud's id 1 and width 20 but takes group 2 and value 9 from
    // the record. Blocked, it takes id 2 and width 40 as well. Without a record, the group reads 1
    // and the value 0.
    for (const Case& c : {Case{false, mistwood, 1, 20, 2, 9}, Case{true, mistwood, 2, 40, 2, 9},
                          Case{true, nullptr, 2, 40, 1, 0}}) {
        MapGraphics* hud = MakeHud();
        hud->SetMapStateFromMap({c.blocked, 40, 12}, 2, c.record);
        EXPECT_EQ(hud->GetMapId(), c.mapId) << c.blocked;
        EXPECT_EQ(hud->GetMapWidth(), c.width) << c.blocked;
        EXPECT_EQ(hud->GetMapGroupId(), c.group) << c.blocked;
        EXPECT_EQ(hud->GetMapState().mapValue, c.value) << c.blocked;
        EXPECT_EQ(hud->GetMapState().source, c.record);

        // A fresh HUD starts at map 1 and group 1, so the other numbers must come from the state
        // handed over. This local hides the fixture's copy of the data inside the loop.
        MapGraphics* copy = MakeHud();
        copy->SetMapStateFrom(hud->GetMapState());
        EXPECT_EQ(copy->GetMapId(), c.mapId);
        EXPECT_EQ(copy->GetMapGroupId(), c.group);
        EXPECT_EQ(copy->GetMapState().mapValue, c.value);
    }
}

}  // namespace
