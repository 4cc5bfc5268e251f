#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::PartyRules;
using game::UserDataManager;
using Ids = std::vector<std::int32_t>;

// Sample items: 1-4 are field items (kind 1, category 1), 11-16 equipment (kind 2), 17 a charm (kind 3).
// Item 5 is a kind-1 item of another category. The detail records' int 1 of items 1, 2 and 3 is 5, 1 and 3.
class PartyItemOrderTest : public PartyDataTest {
protected:
    void WriteOrder(const std::string& rows) { WriteTable("table65", "id,int01\n" + rows); }
    void LoadItems() {
        WriteTable("content", Read("content") + "5,item.other,,item.other.detail,0,1,5\n");
        std::string items = Read("item");
        for (const auto& [id, value] : {std::pair{"1,1,", "1,5,"}, {"2,1,", "2,1,"}, {"3,1,", "3,3,"}}) {
            const std::size_t at = items.find(std::string("\n") + id);
            ASSERT_NE(at, std::string::npos) << id;
            items.replace(at + 1, std::string(id).size(), value);
        }
        items += "5,1,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,30,0,0\n";
        WriteTable("item", items);
        Load({{"MaxItemCount", 99}});
        UserDataManager::Instance().Clear();
    }
    std::string Read(const std::string& table) const {
        return master_test::ReadFile(copy.root() / "master" / (table + ".csv"));
    }
    static void Own(const Ids& ids) {
        for (const std::int32_t id : ids)
            PartyRules::AddItemById(id, 1);
    }
    static Ids IdsOf(const std::vector<std::shared_ptr<game::OwnedItem>>& items) {
        Ids ids;
        for (const auto& item : items)
            ids.push_back(item->GetId());
        return ids;
    }
    static Ids Stored() {
        Ids ids;
        for (const auto& record : UserDataManager::Instance().StoredItemsA())
            ids.push_back(record.ItemId);
        return ids;
    }
};

TEST_F(PartyItemOrderTest, TheThreeGroupOrdersSortTheStoreAndTheDetailValueBreaksTies) {
    WriteOrder("");
    LoadItems();
    Own({17, 5, 12, 3, 1, 2});
    struct Case {
        std::int32_t mode;
        Ids order;
    };
    const Case cases[] = {
        {1, {2, 3, 1, 12, 17, 5}},  // field items (by int 1), equipment, charm, the other kind-1 item
        {4, {17, 12, 2, 3, 1, 5}},  // the charm first
        {5, {12, 17, 2, 3, 1, 5}},  // the equipment first
        {0, {2, 3, 1, 12, 17, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(IdsOf(PartyRules::SortItems(c.mode)), c.order);
        EXPECT_EQ(Stored(), c.order) << "the store itself is sorted";
    }
}

TEST_F(PartyItemOrderTest, RankedRowsOrderAGroupAndTheTableModeLeavesTheStoreAsItIs) {
    // Rows above 1000 rank items within their group; row 7 only counts for the table mode.
    WriteOrder("7,12\n1001,1\n1002,3\n");
    LoadItems();
    Own({3, 12, 2, 1});
    EXPECT_EQ(IdsOf(PartyRules::SortItems(1)), (Ids{2, 1, 3, 12}))
        << "1 and 3 by their rank; 2 (not ranked) before both by its detail value";

    const Ids before = Stored();
    EXPECT_EQ(IdsOf(PartyRules::SortItems(6)), (Ids{12, 1, 3, 2}))
        << "the table's items first, then the rest";
    EXPECT_EQ(Stored(), before);
}

TEST_F(PartyItemOrderTest, ATieBreakThatRunsInACircleStillKeepsEveryItemOnce) {
    // 1 before 2 by rank, 2 before 3 by detail value (1 < 3), 3 before 1 by detail value (3 < 5).
    WriteOrder("1001,1\n1002,2\n");
    LoadItems();
    Own({3, 2, 1, 2});
    Ids sorted = IdsOf(PartyRules::SortItems(1));
    ASSERT_EQ(sorted.size(), 3u);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Ids{1, 2, 3}));
    std::int32_t copies = 0;
    for (const auto& record : UserDataManager::Instance().StoredItemsA())
        copies += record.Count;
    EXPECT_EQ(copies, 4) << "no copy is lost";
}

}  // namespace
