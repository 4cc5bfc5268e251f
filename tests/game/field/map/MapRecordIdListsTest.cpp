/*
 * Checks how three id lists are built from named table rows, a map's location row, the game rules
 * and the run's extra ids. The first fixture writes small versions of both tables and loads them,
 * so each expected list can be worked out by hand from those rows. A test then calls Refresh for a
 * map and compares the lists; ApplyExtraIds and PublishOverlayData work on lists that Refresh has
 * already filled. The run context, rules, boarded objects and user data are reached through shared
 * instances, so what a test puts there can outlast its local variables.
 */
#include "game/field/map/MapRecordIdLists.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/GameRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::MapRecordIdLists;
using Ids = std::vector<std::int32_t>;

// Named rows: set A has ids 1 and 2 (its third name is missing, so A_4 is never read); set B has 10 (flag 0),
// 11 (flag 1), 0 and 10 again; set C has 20. Locations: 1 shows set A and every set-B id (ints 13 and 14 0),
// 2 hides set A and takes the set-B ids of flag 0, 3 takes no set-B id.
class MapRecordIdListsTest : public CopiedDataTest {
protected:
    MapRecordIdListsTest() {
        // The text0 name gives the set and the place in it, int01 the id and int02 the flag. The 0
        // and the second 10 are there to be dropped: set B gives {10, 11}, not {10, 11, 0, 10}.
        WriteTable("table54",
                   "id,text0,int01,int02\n"
                   "1,field_list_a_1,1,0\n"
                   "2,field_list_a_2,2,0\n"
                   "3,field_list_a_4,3,0\n"
                   "4,field_list_b_1,10,0\n"
                   "5,field_list_b_2,11,1\n"
                   "6,field_list_b_3,0,0\n"
                   "7,field_list_b_4,10,0\n"
                   "8,field_list_c_1,20,0\n");
        // Row 2 has int13 = 2 and int14 = 1, so map 2 ends with {10} in lists A and B; row 3 has
        // int13 = 7, which takes no set-B id but leaves set A in list A. The mapId column is 1 in
        // all three rows, so it is the id column that tells the maps apart.
        WriteTable("location",
                   "id,text0,text1,text2,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,"
                   "mapId,int12,int13,int14,int15,int16\n"
                   "1,location.one,one,,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0\n"
                   "2,location.two,two,,0,0,0,0,0,0,0,0,0,0,1,0,2,1,0,0\n"
                   "3,location.three,three,,0,0,0,0,0,0,0,0,0,0,1,0,7,0,0,0\n");
        // EXPECT rather than ASSERT: a fatal assertion returns from its function with a value,
        // which a constructor cannot do.
        EXPECT_TRUE(LoadAll());
    }
    // The context is shared between tests, so one set by a test must not reach the next.
    ~MapRecordIdListsTest() override { game::SharedContext::Instance().SetCurrent(nullptr); }
};

TEST_F(MapRecordIdListsTest, TheMapsRowChoosesWhichSetIdsEachListHolds) {
    MapRecordIdLists lists;
    struct Case {
        int map;
        Ids a, b, c;
    };
    // One lists object goes through all four maps, so the results also show that Refresh replaces
    // what the previous map left: map 99 comes last and still yields empty lists A and B.
    for (const Case& c :
         {Case{1, {1, 2, 10, 11}, {10, 11}, {1, 2, 10, 11, 20}}, Case{2, {10}, {10}, {1, 2, 10, 11, 20}},
          Case{3, {1, 2}, {}, {1, 2, 10, 11, 20}}, Case{99, {}, {}, {20}}}) {
        SCOPED_TRACE(c.map);
        lists.Refresh(c.map);
        EXPECT_EQ(lists.GetListA(), c.a);
        EXPECT_EQ(lists.GetListB(), c.b);
        EXPECT_EQ(lists.GetListC(), c.c) << "set C's ids come also without a map row";
    }

    // The same steps by hand: FillForMode(2) picks the set-B ids of flag 0, as int13 = 2 does for
    // map 2. It adds to the lists without emptying them, which is why 10 is still there after mode
    // 5.
    lists.Clear();
    lists.Load();
    lists.FillForMode(2);
    EXPECT_EQ(lists.GetListA(), (Ids{10}));
    EXPECT_EQ(lists.GetListB(), (Ids{10}));
    lists.FillForMode(5);
    EXPECT_EQ(lists.GetListA(), (Ids{10})) << "another mode adds nothing";
}

// Game rules that give map 3 the ids 2 and 40 and may take the run's extra ids away.
class IdListRules final : public game::GameRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::optional<bool> RemovesExtraIds() const override { return remove; }
    std::optional<IdList> GetAdditionalIds(std::int32_t map) const override {
        return map == 3 ? std::optional<IdList>(IdList{2, 40}) : std::nullopt;
    }
    // Empty means the rules give no answer, which is different from an answer of true:
    // ApplyExtraIds adds the extra ids in the first case and removes them in the second.
    std::optional<bool> remove;
};

TEST_F(MapRecordIdListsTest, TheRulesAddIdsAsTheyComeAndMayTakeTheExtraIdsAway) {
    auto context = std::make_shared<game::RunContext>();
    context->extraRecordIds = {2, 30};
    game::SharedContext::Instance().SetCurrent(context);
    auto rules = std::make_shared<IdListRules>();
    game::ServiceHub::Instance().InstallProvider(rules);
    MapRecordIdLists lists;
    lists.Refresh(3);
    EXPECT_EQ(lists.GetListA(), (Ids{1, 2, 2, 40})) << "the rules' ids are appended even when present";
    EXPECT_EQ(lists.GetListB(), (Ids{2, 40}));

    // The extra ids are {2, 30}. List B already holds 2, so 30 alone is added at its end, unlike
    // the rules' ids, which are appended unchecked.
    lists.ApplyExtraIds();
    EXPECT_EQ(lists.GetListB(), (Ids{2, 40, 30})) << "no answer: the extra ids missing are added";
    rules->remove = true;
    // Removal takes out each copy of an id: list A held 2 twice, once from set A and once from the
    // rules, and both are gone.
    lists.ApplyExtraIds();
    EXPECT_EQ(lists.GetListA(), (Ids{1, 40}));
    EXPECT_EQ(lists.GetListB(), (Ids{40}));
    EXPECT_EQ(lists.GetListC(), (Ids{1, 10, 11, 20, 40}));
}

TEST_F(MapRecordIdListsTest, TheOverlayOffersListCOutsideAKindOneAreaElseBWhileRidingElseA) {
    game::FieldMapController controller;
    controller.Initialize(nullptr, nullptr, nullptr);
    controller.GetMapIdLists()->Refresh(1);
    game::UserDataManager& user = game::UserDataManager::Instance();
    auto* ride = eng::GameObject::Create("Ride")->AddComponent<game::FieldProxyActor>();
    auto rideData = std::make_shared<game::FieldObjectData>();
    rideData->kind = 9;
    ride->SetEntityData(rideData);

    controller.PublishOverlayData();
    EXPECT_EQ(user.GetActiveIdList(), (Ids{1, 2, 10, 11, 20})) << "no area is current: list C";
    auto area = std::make_shared<game::MapStateRecord>();
    area->kind = 1;
    controller.SetMapStateRecord(area);
    controller.PublishOverlayData();
    EXPECT_EQ(user.GetActiveIdList(), (Ids{1, 2, 10, 11})) << "list A";
    game::FieldMoveContext::Instance().AddBoarded(ride);
    controller.PublishOverlayData();
    EXPECT_EQ(user.GetActiveIdList(), (Ids{10, 11})) << "riding a kind-9 object: list B";
    // The controller shares this record, so the new kind counts at the next publish without
    // setting the area again. The ride is still boarded here, so the area's kind is tested before
    // riding.
    area->kind = 2;
    controller.PublishOverlayData();
    EXPECT_EQ(user.GetActiveIdList(), (Ids{1, 2, 10, 11, 20}));
    game::FieldMoveContext::Instance().ClearBoarded();
    controller.Release();
}

// Set C names 51 rows in order (ids 101-151): only the first 50 are read.
class MapRecordIdListsCapTest : public CopiedDataTest {};

TEST_F(MapRecordIdListsCapTest, ASetReadsAtMostFiftyRows) {
    std::string rows = "id,text0,int01,int02\n";
    for (int n = 1; n <= 51; ++n)
        rows +=
            std::to_string(n) + ",field_list_c_" + std::to_string(n) + "," + std::to_string(100 + n) + ",0\n";
    WriteTable("table54", rows);
    ASSERT_TRUE(LoadAll());
    MapRecordIdLists lists;
    lists.Refresh(99);
    // Fatal on purpose: front() and back() below are undefined on an empty list.
    ASSERT_EQ(lists.GetListC().size(), 50u);
    EXPECT_EQ(lists.GetListC().front(), 101);
    EXPECT_EQ(lists.GetListC().back(), 150);
    EXPECT_TRUE(lists.GetListA().empty()) << "a map without its row gives lists A and B nothing";
}

}  // namespace
