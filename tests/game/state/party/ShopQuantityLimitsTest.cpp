/*
 * Checks how many units of an article one purchase or sale can take. The two bound tests feed
 * plain numbers to BuyBound and SellBound, while the fixture test runs MaxBuyCount and
 * MaxSellCount against loaded master data and the shared UserDataManager store. In the fixture the
 * tables must be written and loaded before an entry is built; money and items are then set in the
 * store, from which the limits read them.
 */
#include "game/state/party/ShopQuantityLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordHolder.h"
#include "game/data/master/ShopLineupRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::ShopQuantityLimits;
using game::UserDataManager;

// The result is the smallest of three bounds: money over price rounded down, cap less owned, and
// the limit when it is above 0. For 250, 30, 97, 99 and 0 the first two give 8 and 2, so 2 is
// expected.
TEST(ShopQuantityLimitsBounds, APurchaseIsBoundByMoneyCapRoomAndLimit) {
    struct Case {
        std::int32_t money, price, owned, cap, limit, expected;
        const char* why;
    };
    const Case cases[] = {
        {250, 30, 5, 99, 0, 8, "the money: 250 / 30"},
        {250, 30, 5, 99, 3, 3, "the purchase limit"},
        {250, 30, 97, 99, 0, 2, "the room under the cap"},
        {250, 30, 99, 99, 0, 0, "a full stack"},
        {250, 30, 5, 99, 20, 8, "a limit above the money bound"},
        {40, 0, 5, 99, 0, 40, "a price of 0 counts as 1: the money"},
        {40, 0, 90, 99, 0, 9, "a price of 0, bounded by the cap"},
        {40, 0, 5, 99, 6, 6, "a price of 0, bounded by the limit"},
        {29, 30, 0, 99, 0, 0, "too little money for one"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopQuantityLimits::BuyBound(c.money, c.price, c.owned, c.cap, c.limit), c.expected)
            << c.why;
}

// The money bound is the room under the cap divided by the sell price, rounded down: 10000 - 9991
// = 9, and 9 / 5 gives 1. With a sell price of 0 this bound is dropped, so even money at the cap
// lets the 10 - 2 = 8 free units go.
TEST(ShopQuantityLimitsBounds, ASaleIsBoundByUnitsNotInUseAndMoneyCapRoom) {
    struct Case {
        std::int32_t money, moneyCap, sellPrice, count, reserved, expected;
        const char* why;
    };
    const Case cases[] = {
        {9991, 10000, 5, 10, 2, 1, "the room 9 over the sell price 5"},
        {0, 10000, 5, 10, 2, 8, "the units not in use"},
        {10000, 10000, 5, 10, 0, 0, "money at the cap"},
        {10000, 10000, 0, 10, 2, 8, "a sell price of 0 sets no money bound"},
        {0, 10000, 5, 3, 3, 0, "every unit in use"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopQuantityLimits::SellBound(c.money, c.moneyCap, c.sellPrice, c.count, c.reserved),
                  c.expected)
            << c.why;
}

// The sample's Emberford shop, with the owned-count cap 99 and the money cap 10000.
class ShopQuantityLimitsTest : public PartyDataTest {
protected:
    void SetUp() override {
        WriteTable("shop_lineup",
                   master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "shop_lineup.csv"));
        Load({{"MaxItemCount", 99}, {"MaxMoney", 10000}});
        UserDataManager::Instance().Clear();
    }
    // lineupId has to name a loaded row whose item exists, since the row and the optional entry
    // are both dereferenced.
    static game::RecordHolder Entry(std::int32_t lineupId) {
        const auto* row = game::MasterData::Instance()->Get<game::ShopLineupRecord>(lineupId);
        return *game::ShopRules::CreateEntry(
            row, game::MasterData::Instance()->Get<game::ContentRecord>(row->GetItemId()));
    }
    static std::shared_ptr<game::OwnedItem> Owned(std::int32_t itemId) {
        for (const auto& item : UserDataManager::Instance().GetItemsA())
            if (item->GetId() == itemId)
                return item;
        return nullptr;
    }
};

TEST_F(ShopQuantityLimitsTest, TheBoundsReadTheMoneyTheOwnedCountsAndTheCaps) {
    const game::RecordHolder tonic = Entry(1);  // the Herb Tonic at 30, sold for 15
    ASSERT_EQ(tonic.GetUnitPrice(), 30);
    UserDataManager::Instance().SetMoney(250);
    EXPECT_EQ(ShopQuantityLimits::MaxBuyCount(tonic), 8) << "none owned: the money alone";
    game::PartyRules::AddItemById(tonic.GetRecordId(), 97);
    EXPECT_EQ(ShopQuantityLimits::MaxBuyCount(tonic), 2) << "97 owned under the cap 99";

    // Money of 9969 leaves a room of 31, which holds two sales at 15 and not a third.
    UserDataManager::Instance().SetMoney(10000 - 31);
    const auto owned = Owned(tonic.GetRecordId());
    ASSERT_NE(owned, nullptr);
    ASSERT_EQ(owned->GetStatG(), 15);
    EXPECT_EQ(ShopQuantityLimits::MaxSellCount(*owned), 2) << "the room 31 over the sell price 15";
    UserDataManager::Instance().SetMoney(0);
    // With no money the room allows 10000 / 15 = 666 units, so the 97 owned units set the bound.
    EXPECT_EQ(ShopQuantityLimits::MaxSellCount(*owned), 97);
}

}  // namespace
