/*
 * Checks how list rows are made from owned items, from master records and from id and count pairs,
 * and which entries give no row. Most list tests reduce the rows to pairs of id and owned count,
 * so that order and content are compared in one step. The remaining tests look at single rows:
 * which values come from the owned entry, which from the caller, and how a description is changed
 * when it is stored.
 */
#include "game/ui/managers/ItemRowRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::ItemRowRecord;
using game::OwnedItem;

// Rows of the sample's items: 1 Herb Tonic, 2 Mana Draught, 3 Clearwater, 4 Smelling Salts.
class ItemRowRecordTest : public MasterDataTestBase {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can use the
    // master data without checking it again.
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
    static std::shared_ptr<OwnedItem> Item(int id, int count) {
        return OwnedItem::FromStored(game::OwnedItemData{id, count});
    }
    static std::vector<std::pair<int, int>> IdsAndCounts(const std::vector<ItemRowRecord>& rows) {
        std::vector<std::pair<int, int>> found;
        for (const ItemRowRecord& row : rows)
            found.emplace_back(row.masterId, row.ownedCount);
        return found;
    }
};

TEST_F(ItemRowRecordTest, OrderedRowsPutTheListedIdsFirstAndShowEachMasterIdOnce) {
    // Id 2 appears twice, with counts 1 and 7. The expected rows show 1, so the first entry wins
    // and the counts are not added up.
    const std::vector<std::shared_ptr<OwnedItem>> items{Item(1, 5), nullptr, Item(2, 1), Item(3, 2),
                                                        Item(2, 7)};
    struct Case {
        std::vector<std::int32_t> ids;
        std::vector<std::pair<int, int>> expected;
    };
    for (const Case& c : {
             // Without listed ids the items keep their own order. {3, 2} moves those two to the
             // front and the rest follow as before. In {9, 2, 2} the 9 matches no item and the
             // second 2 is a repeat, so neither adds a row.
             Case{{}, {{1, 5}, {2, 1}, {3, 2}}},
             Case{{3, 2}, {{3, 2}, {2, 1}, {1, 5}}},
             Case{{9, 2, 2}, {{2, 1}, {1, 5}, {3, 2}}},
         })
        EXPECT_EQ(IdsAndCounts(ItemRowRecord::FromItemsOrdered(items, c.ids)), c.expected) << c.ids.size();
}

TEST_F(ItemRowRecordTest, NullEntriesGiveNoRow) {
    EXPECT_EQ(IdsAndCounts(ItemRowRecord::FromItems({nullptr, Item(4, 3), nullptr})),
              (std::vector<std::pair<int, int>>{{4, 3}}));
}

TEST_F(ItemRowRecordTest, MasterRecordRowsTakeTheRecordAndTheGivenCount) {
    // Serves as the reference for name and description, so that the two ways of making a row are
    // compared with each other.
    const ItemRowRecord fromItem = ItemRowRecord::FromItem(Item(2, 1).get(), 1);
    const ItemRowRecord row = ItemRowRecord::FromMasterRecord(data->Get<game::ContentRecord>(2), 6);
    EXPECT_EQ(row.masterId, 2);
    EXPECT_EQ(row.kind, 1);
    EXPECT_EQ(row.name, fromItem.name);
    EXPECT_EQ(row.description, fromItem.description);
    EXPECT_EQ(row.ownedCount, 6);
    EXPECT_EQ(row.heldCount, 0);
    // A null record gives a default row with id 0 instead of failing.
    EXPECT_EQ(ItemRowRecord::FromMasterRecord(nullptr, 6).masterId, 0);
    // Id 999 has no record and is dropped, while a count of 0 is kept as a row.
    EXPECT_EQ(IdsAndCounts(ItemRowRecord::FromMasterRefs({{3, 2}, {999, 1}, {1, 0}})),
              (std::vector<std::pair<int, int>>{{3, 2}, {1, 0}}));
    // A pair with id 0 stands for nothing and gives no row, whatever its count.
    EXPECT_EQ(IdsAndCounts(ItemRowRecord::FromIdPairs({{4, 1}, {0, 9}})),
              (std::vector<std::pair<int, int>>{{4, 1}}));
}

TEST_F(ItemRowRecordTest, ItemRowsCarryTheEntrysOwnValuesBesideTheCallersCount) {
    // The entry's own count is 4 and the caller passes 11, so a mix-up of count and ownedCount
    // would show.
    const std::shared_ptr<OwnedItem> item = Item(3, 4);
    item->SetFlag(true);
    item->SetMark(2);
    item->SetParameterText("ATK +3");
    // The lists hold two ids and one id; heldCount below is their total, 3.
    item->SetIdLists({{1, {7, 8}}, {2, {9}}});
    const ItemRowRecord row = ItemRowRecord::FromItem(item.get(), 11);
    EXPECT_EQ(row.masterId, 3);
    EXPECT_EQ(row.subId, item->GetDetailId());
    // Rules out that the comparison above passed merely because both sides were 0.
    EXPECT_NE(row.subId, 0);
    EXPECT_EQ(row.extra, item->GetDetailValue());
    EXPECT_EQ(row.extraText, "ATK +3");
    EXPECT_EQ(row.ownedCount, 11);
    EXPECT_EQ(row.count, 4);
    EXPECT_TRUE(row.flag);
    EXPECT_EQ(row.state, 2);
    EXPECT_EQ(row.heldCount, 3);
    // A row of the bare record keeps nothing of an owned entry but the record's own detail id.
    const ItemRowRecord bare = ItemRowRecord::FromMasterRecord(data->Get<game::ContentRecord>(3), 11);
    EXPECT_EQ(bare.subId, data->Get<game::ContentRecord>(3)->GetInt(3));
    EXPECT_EQ(bare.count, 0);
    EXPECT_FALSE(bare.flag);
    EXPECT_TRUE(bare.extraText.empty());
}

TEST_F(ItemRowRecordTest, ADescriptionHoldingTheMarkerIsStoredFormatted) {
    struct Case {
        std::string given;
        std::string stored;
    };
    // The marked part goes together with both of its colons, but the spaces around it stay, hence
    // the double space. A single colon, as in "Time: noon", is no marker.
    for (const Case& c : {
             Case{"Restores :tonic: some HP.", "Restores  some HP."},
             Case{"Cures poison.", "Cures poison."},
             Case{"Time: noon", "Time: noon"},
             Case{"", ""},
         }) {
        const ItemRowRecord row(1, 0, 1, "Herb Tonic", c.given, "", 1, 1, false, 0, 0, 0);
        EXPECT_EQ(row.description, c.stored) << c.given;
    }
}

}  // namespace
