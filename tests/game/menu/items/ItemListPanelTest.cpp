/*
 * Checks how the item list picks, orders and remembers its rows. Owned items are filtered by mark
 * and free count, then turned into rows with the stored order first and the rest after it. A swap
 * writes the new order to the user data, from which the next build takes it. The fixture gives two
 * copies of each of ten items, and the expected counts and row numbers rest on that.
 */
#include "game/menu/items/ItemListPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::items::ItemListPanel;

std::vector<std::int32_t> Ids(const std::vector<game::ItemRowRecord>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& row : rows)
        ids.push_back(row.masterId);
    return ids;
}

// The sample's ten usable and equipment items, one of each, in the user data's own order.
class ItemListPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        for (std::int32_t id : kIds)
            game::PartyRules::AddItemById(id, 2);
        panel = eng::GameObject::CreateUI("List")->AddComponent<ItemListPanel>();
    }
    static constexpr std::int32_t kIds[] = {1, 2, 3, 4, 11, 12, 13, 14, 15, 16};
    ItemListPanel* panel = nullptr;
};

TEST_F(ItemListPanelTest, ListsOnlyEntriesWithAFreeCountThatAreNotUnlisted) {
    // The entries are shared pointers, so the marks, counts and id lists set below change the
    // user's own items.
    std::vector<std::shared_ptr<game::OwnedItem>> items = game::UserDataManager::Instance().GetItemsA();
    ASSERT_GE(items.size(), 4u);
    items[0]->SetMark(ItemListPanel::kUnlistedState);
    items[1]->SetCount(0);
    // The length of this list is taken off the count of 2: two ids leave 0 free and the item drops
    // out, one id leaves 1 and it stays.
    items[2]->GetIdLists()[1] = {7, 8};  // both copies in use
    items[3]->GetIdLists()[1] = {7};     // one copy free
    const auto listed = ItemListPanel::Filter(items);
    // Three items fall out: the marked one, the one with count 0 and the one fully in use. The
    // order is kept, so the fourth becomes the first.
    ASSERT_EQ(listed.size(), items.size() - 3);
    EXPECT_EQ(listed.front(), items[3]);
}

TEST_F(ItemListPanelTest, RowsFollowTheStoredOrderThenTheRest) {
    const auto rows =
        game::ItemRowRecord::FromItemsOrdered(game::UserDataManager::Instance().GetItemsA(), {13, 99, 2});
    const std::vector<std::int32_t> ids = Ids(rows);
    ASSERT_EQ(ids.size(), 10u);
    // 13 and 2 lead as the order asks, and 99 is not owned and yields no row. The rest follow in
    // their own order, starting with 1, which keeps the total at ten.
    EXPECT_EQ((std::vector<std::int32_t>{ids[0], ids[1], ids[2]}), (std::vector<std::int32_t>{13, 2, 1}));
}

TEST_F(ItemListPanelTest, SwappingRowsThreeAndEightStoresTheNewOrder) {
    // The swap works on rows already built, so the list is built first. Positions count from 0.
    panel->BuildUseList();
    std::vector<std::int32_t> expected = Ids(panel->rows());
    std::swap(expected[3], expected[8]);
    panel->SwapEntries(3, 8);
    EXPECT_EQ(Ids(panel->rows()), expected);
    // The whole order is stored, not just the two rows that changed places.
    EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), expected);
    // The next build keeps it, and an item added later comes after the ordered ones.
    game::PartyRules::AddItemById(17, 1);
    panel->BuildUseList();
    std::vector<std::int32_t> later = expected;
    later.push_back(17);
    EXPECT_EQ(Ids(panel->rows()), later);
}

TEST_F(ItemListPanelTest, ARememberedCursorPastTheRowsIsClampedToTheFinalRow) {
    panel->BuildUseList();
    panel->StoreCursor(1, 25);
    // Ten rows end at index 9, so the remembered 25 becomes 9. Nothing was stored under 2, which
    // gives 0, and a list without rows also gives 0 rather than -1.
    EXPECT_EQ(panel->RestoreCursor(1), 9);
    EXPECT_EQ(panel->RestoreCursor(2), 0);
    EXPECT_EQ(ItemListPanel::ClampCursor(3, 0), 0);
}

}  // namespace
