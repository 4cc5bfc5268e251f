/*
 * Exercises the shop's rules against the sample tables plus a few added rows: what a lineup lists,
 * what can be bought or sold, and what a trade does to the store. The tests build a RecordHolder
 * from a lineup row, set the money and the owned items in UserDataManager, call ShopRules and read
 * the store back. Refused trades are checked by the false answer and by unchanged money or items,
 * in several cases also by the error written to the console. The fixture loads the master data
 * first, then empties the store and loads the message table.
 */
#include "game/state/party/ShopRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/ShopLineupRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::RecordHolder;
using game::ShopRules;
using game::UserDataManager;

// SetUp loads these two as MaxMoney and MaxItemCount, so the limits in the tests follow from here.
constexpr std::int32_t kShopMoneyCap = 10000;
constexpr std::int32_t kShopStackCap = 99;
constexpr std::int32_t kHerbTonic = 1;
constexpr std::int32_t kBronzeSword = 11;
constexpr std::int32_t kCopperRing = 16;
constexpr std::int32_t kMend = 25;

// With rule C on, an ability item that is already held can be bought again, subject to the stack
// limit.
class ResellsAbilityItems final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    bool IsVariantRuleC() const override { return true; }
};

// The sample's Emberford shop (shop 1) and, added here, shop 2 selling Mend (an ability item, kind 4) and
// shop 3 selling the Bronze Sword at 1000 and the Herb Tonic for nothing.
class ShopRulesTest : public PartyDataTest {
protected:
    void SetUp() override {
        // The fourth column is added to the article's own price: 120 + 880 makes the sword 1000,
        // and 30 - 30 makes the tonic 0. The table has to be written before Load reads it.
        WriteTable("shop_lineup",
                   master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "shop_lineup.csv") +
                       "7,25,2,0,0\n8,11,3,880,0\n9,1,3,-30,0\n");
        std::filesystem::copy(testing_support::SampleDataRoot() / "message", copy.root() / "message",
                              std::filesystem::copy_options::recursive);
        Load({{"MaxItemCount", kShopStackCap}, {"MaxMoney", kShopMoneyCap}});
        UserDataManager::Instance().Clear();
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        // LoadRoutine is a coroutine, so the host has to be run until it ends. Ending does not
        // prove success, which is why IsLoaded is asserted after it.
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
    }
    static UserDataManager& Store() { return UserDataManager::Instance(); }
    static RecordHolder Entry(std::int32_t lineupId) {
        const auto* row = game::MasterData::Instance()->Get<game::ShopLineupRecord>(lineupId);
        return *ShopRules::CreateEntry(
            row, game::MasterData::Instance()->Get<game::ContentRecord>(row->GetItemId()));
    }
    static std::shared_ptr<game::OwnedItem> Owned(std::int32_t itemId) {
        for (const auto& item : Store().GetItemsA())
            if (item->GetId() == itemId)
                return item;
        return nullptr;
    }
    static std::int32_t CountOf(std::int32_t itemId) {
        const auto item = Owned(itemId);
        return item != nullptr ? item->GetCount() : 0;
    }
    std::size_t Errors() { return console().Count(eng::LogType::Error); }
};

TEST_F(ShopRulesTest, TheEmberfordLineupListsItsSevenArticlesWithPricesAndSellValues) {
    const ShopRules::Entries entries = ShopRules::GetLineup(1);
    std::vector<std::int32_t> ids, prices, second;
    for (const RecordHolder& entry : entries) {
        ids.push_back(entry.GetRecordId());
        prices.push_back(entry.GetUnitPrice());
        second.push_back(entry.GetSecondValue());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 11, 14, 15, 30}));
    EXPECT_EQ(prices, (std::vector<std::int32_t>{30, 80, 25, 120, 80, 60, 50}));
    // Half the price rounded down, as 25 gives 12, except for article 30, which costs 50 and has a
    // sell price of 0.
    EXPECT_EQ(second, (std::vector<std::int32_t>{15, 40, 12, 60, 40, 30, 0})) << "the sell prices";
    EXPECT_EQ(entries.front().GetName(), "Herb Tonic");
    EXPECT_FALSE(entries.front().GetDescription().empty());

    EXPECT_EQ(ShopRules::GetLineupCategory(entries), 1);
    // Shop 2 sells an ability item of kind 4 and gets category 4; a lineup without entries falls
    // back to 1.
    EXPECT_EQ(ShopRules::GetLineupCategory(ShopRules::GetLineup(2)), 4);
    EXPECT_TRUE(ShopRules::GetLineup(99).empty());
    EXPECT_EQ(ShopRules::GetLineupCategory({}), 1) << "an empty lineup";
    EXPECT_EQ(ShopRules::GetCategoryAssetPrefix(2), ShopRules::GetCategoryAssetPrefix(3));
    EXPECT_NE(ShopRules::GetCategoryAssetPrefix(1), ShopRules::GetCategoryAssetPrefix(4));
    EXPECT_EQ(ShopRules::GetCategoryAssetPrefix(5), "");
    EXPECT_FALSE(ShopRules::CreateEntry(nullptr, nullptr).has_value());
}

TEST_F(ShopRulesTest, WhatCanBeBoughtFollowsTheMoneyTheStackLimitAndHeldAbilityItems) {
    const RecordHolder sword = Entry(8);  // 1000
    // CanBuyOne takes the money from the store, whereas CanBuy is handed the money and the owned
    // item, with null for an item not owned. 999 and 1000 are the two sides of the price.
    Store().SetMoney(999);
    EXPECT_FALSE(ShopRules::CanBuyOne(sword));
    EXPECT_FALSE(ShopRules::CanBuy(999, sword, nullptr));
    Store().SetMoney(1000);
    EXPECT_TRUE(ShopRules::CanBuyOne(sword));
    EXPECT_TRUE(ShopRules::CanBuy(1000, sword, nullptr));

    const RecordHolder freeTonic = Entry(9);  // price 0: counted as 1
    // Counting a price of 0 as 1 means that a party without money buys nothing, not even a free
    // article.
    Store().SetMoney(0);
    EXPECT_FALSE(ShopRules::CanBuyOne(freeTonic));
    Store().SetMoney(1);
    EXPECT_TRUE(ShopRules::CanBuyOne(freeTonic));
    game::PartyRules::AddItemById(kHerbTonic, kShopStackCap);
    EXPECT_FALSE(ShopRules::CanBuyOne(freeTonic)) << "a full stack";
    EXPECT_FALSE(ShopRules::IsBelowStackLimit(Owned(kHerbTonic).get()));
    EXPECT_TRUE(ShopRules::IsBelowStackLimit(nullptr));

    const RecordHolder mend = Entry(7);
    Store().SetMoney(kShopMoneyCap);
    EXPECT_TRUE(ShopRules::CanBuyOne(mend));
    // Being held is enough to refuse Mend: the money is at the cap and no stack is passed to
    // CanBuy.
    Store().HeldAbilityItemIds().push_back(kMend);
    EXPECT_FALSE(ShopRules::CanBuyOne(mend)) << "held already, whatever the money";
    EXPECT_FALSE(ShopRules::CanBuy(kShopMoneyCap, mend, nullptr));
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<ResellsAbilityItems>());
    EXPECT_TRUE(ShopRules::CanBuyOne(mend)) << "rule C: the stack limit decides";
    EXPECT_TRUE(ShopRules::CanBuy(kShopMoneyCap, mend, nullptr));
}

TEST_F(ShopRulesTest, APurchaseAddsTheItemsThenPaysAndARefusalChangesNothing) {
    Store().SetMoney(100);
    const RecordHolder tonic = Entry(1);
    // A count below 1 is refused before money or items change, with one error each, hence the two
    // counted below.
    for (std::int32_t count : {0, -1}) {
        EXPECT_FALSE(ShopRules::Buy(&tonic, count)) << count;
        EXPECT_EQ(Store().GetMoney(), 100) << count;
        EXPECT_EQ(CountOf(kHerbTonic), 0) << count;
    }
    EXPECT_EQ(console().Count(eng::LogType::Error, "a purchase takes at least one"), 2u);

    // 4 x 30 = 120 against 100; the message carries the total, not the unit price.
    EXPECT_FALSE(ShopRules::Buy(&tonic, 4)) << "120 is more than the money";
    EXPECT_EQ(console().Count(eng::LogType::Error, "the money does not cover the total of 120"), 1u);
    EXPECT_FALSE(ShopRules::Buy(nullptr, 1));
    EXPECT_FALSE(ShopRules::BuyByLineupId(999, 1));
    EXPECT_EQ(Store().GetMoney(), 100);
    EXPECT_EQ(CountOf(kHerbTonic), 0);

    // The error count is taken after the refusals, so the comparison at the end shows that the
    // successful purchases log none. 3 x 30 = 90 leaves 10.
    const std::size_t errors = Errors();
    EXPECT_TRUE(ShopRules::Buy(&tonic, 3));
    EXPECT_EQ(CountOf(kHerbTonic), 3);
    EXPECT_EQ(Store().GetMoney(), 10);
    Store().SetMoney(500);
    EXPECT_TRUE(ShopRules::BuyByLineupId(7, 1));
    EXPECT_EQ(Store().HeldAbilityItemIds(), (std::vector<std::int32_t>{kMend})) << "the ability item is held";
    EXPECT_EQ(Store().GetMoney(), 500 - Entry(7).GetUnitPrice());
    EXPECT_EQ(Errors(), errors);
}

TEST_F(ShopRulesTest, ASaleNeedsAFreeUnitAndRoomUnderTheMoneyCap) {
    game::PartyRules::AddItemById(kHerbTonic, 2);
    game::PartyRules::AddItemById(kBronzeSword, 1);
    game::PartyRules::AddItemById(kCopperRing, 1);
    Store().SetMoney(100);
    EXPECT_TRUE(ShopRules::CanSell(*Owned(kHerbTonic)));
    EXPECT_FALSE(ShopRules::CanSell(*Owned(kCopperRing))) << "its detail forbids selling";

    // One unit owned and one in use leaves none free, so CanSell and Sell both refuse.
    game::PartyRules::MarkHolder(kBronzeSword, 1, 1);
    EXPECT_FALSE(ShopRules::CanSell(*Owned(kBronzeSword))) << "the only unit is worn";
    EXPECT_FALSE(ShopRules::Sell(Owned(kBronzeSword).get(), 1));
    EXPECT_EQ(console().Count(eng::LogType::Error, "1 units are in use"), 1u);
    EXPECT_EQ(CountOf(kBronzeSword), 1);

    Store().SetMoney(kShopMoneyCap);
    EXPECT_FALSE(ShopRules::CanSell(*Owned(kHerbTonic))) << "at the money cap";
    // A room of exactly one sell price is enough; the cap may be reached but not passed.
    Store().SetMoney(kShopMoneyCap - 15);
    EXPECT_TRUE(ShopRules::CanSell(*Owned(kHerbTonic))) << "15 still fits";

    Store().SetMoney(100);
    // 0 and -1 are below one unit, and 3 is one more than the 2 owned.
    for (std::int32_t count : {0, -1, 3}) {
        EXPECT_FALSE(ShopRules::Sell(Owned(kHerbTonic).get(), count)) << count;
        EXPECT_EQ(Store().GetMoney(), 100) << count;
        EXPECT_EQ(CountOf(kHerbTonic), 2) << count;
    }
    EXPECT_EQ(console().Count(eng::LogType::Error, "only 2 units are owned"), 1u);
    // The temporary shared pointer lives until the end of the whole expression, so the raw pointer
    // stays valid during the sale. Two units at 15 bring 100 to 130.
    EXPECT_TRUE(ShopRules::Sell(Owned(kHerbTonic).get(), 2));
    EXPECT_EQ(Store().GetMoney(), 130);
    EXPECT_EQ(CountOf(kHerbTonic), 0);
    EXPECT_FALSE(ShopRules::Sell(nullptr, 1));
}

// Added here: ability 40 of slot group 1, taught by the ability item 60 that lineup row 10 sells for 50.
TEST_F(ShopRulesTest, ABuyForAMemberPutsTheAbilityIntoItsSlotThenPaysAndARefusalChangesNothing) {
    // The price of 50 stands in the ability record, field 30; the item points to ability 40
    // through field 3, and the lineup row to the item through field 1.
    master_test::PutRecord<game::AbilityRecord>({{0, 40}, {2, 1}, {30, 50}});
    master_test::PutRecord<game::ContentRecord>({{0, 60}, {2, 4}, {3, 40}});
    master_test::PutRecord<game::ShopLineupRecord>({{0, 10}, {1, 60}, {2, 2}});
    game::CharacterCreation::CreateFromMaster(game::MasterData::Instance()->Get<game::CharacterRecord>(1),
                                              "Ada");
    const game::OwnedCharacter& ada = *Store().Characters().back();
    // Gives the ability id in a slot of group 1, 0 for a slot that is absent or null, and -1 when
    // Ada has no such group. A result of 0 therefore also proves that the group is there.
    const auto slotOf = [&ada](std::int32_t index) {
        for (const auto& group : ada.SlotTables())
            if (group != nullptr && group->GetKey() == 1) {
                const auto& slots = group->GetSlots();
                const auto found = slots.find(index);
                return found != slots.end() && found->second != nullptr ? found->second->GetData().FirstId
                                                                        : 0;
            }
        return -1;
    };
    const std::size_t learned = ada.Pairs().size();
    Store().SetMoney(49);
    struct Case {
        const char* what;
        std::int32_t lineup;
        std::int32_t member;
        std::int32_t slot;
    };
    const std::vector<Case> refused{
        {"49 does not pay 50", 10, ada.GetId(), 2},
        {"the Herb Tonic is no ability item", 1, ada.GetId(), 2},
        {"Mend's slot group 0 is none of Ada's", 7, ada.GetId(), 2},
        {"member 0", 10, 0, 2},
        {"slot 0", 10, ada.GetId(), 0},
        {"no member 9", 10, 9, 2},
        {"no lineup row 99", 99, ada.GetId(), 2},
    };
    for (const Case& c : refused) {
        // Only the first case gets 49; the others get 500, so that a lack of money cannot be the
        // cause of their refusal.
        Store().SetMoney(c.lineup == 10 && c.member == ada.GetId() && c.slot == 2 ? 49 : 500);
        const std::int32_t money = Store().GetMoney();
        const std::size_t errors = Errors();
        EXPECT_FALSE(ShopRules::BuyForMemberByLineupId(c.lineup, c.member, c.slot)) << c.what;
        EXPECT_EQ(Errors(), errors + 1) << c.what;
        EXPECT_EQ(Store().GetMoney(), money) << c.what;
        EXPECT_EQ(ada.Pairs().size(), learned) << c.what;
        EXPECT_EQ(slotOf(2), 0) << c.what;
    }
    EXPECT_FALSE(ShopRules::BuyForMember(nullptr, ada.GetId(), 2));

    Store().SetMoney(500);
    // 500 - 50 = 450. Learning and filling the slot are separate effects: the pair list grows by
    // one and slot 2 holds ability 40.
    EXPECT_TRUE(ShopRules::BuyForMemberByLineupId(10, ada.GetId(), 2));
    EXPECT_EQ(slotOf(2), 40);
    EXPECT_EQ(ada.Pairs().size(), learned + 1) << "Ada learns the ability";
    EXPECT_EQ(Store().GetMoney(), 450);
    EXPECT_EQ(CountOf(60), 0) << "the item goes into the slot, not the inventory";
}

}  // namespace
