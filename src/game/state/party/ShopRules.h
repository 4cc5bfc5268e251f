#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/RecordHolder.h"

namespace game {

class ContentRecord;
class OwnedItem;
class ShopLineupRecord;

// The rules behind the shop screens: a shop's entries built from its lineup (shop_lineup), whether an
// entry can be bought and an owned item sold, and the purchase and the sale on the party's money and items.
// A refused purchase or sale writes one error line, answers false and changes nothing; a purchase is checked
// whole before anything changes, then the items come first and the money second.
class ShopRules {
public:
    using Entries = std::vector<RecordHolder>;

    // The shop screens' accelerating key repeat of their count selection: its step and floor, in seconds.
    static constexpr float repeatStep = 0.007f;
    static constexpr float repeatFloor = 0.0125f;
    // A lineup whose first item is of kind 1 and teaches (its item record's effect set, int 21, starts with
    // effect kind 47) is the category 8.
    static constexpr std::int32_t kSpecialCategoryLink = 47;
    static constexpr std::int32_t kSpecialCategory = 8;

    ShopRules() = delete;

    // The entries of the lineup rows of the shop, in table order, each whose item exists.
    static Entries GetLineup(std::int32_t shopId);
    // The entry of the lineup row for the item: the base price from the item's detail record plus the row's
    // price adjustment, the detail's second value, the row's lineup value, the item's name and description
    // texts. None when either is missing.
    static std::optional<RecordHolder> CreateEntry(const ShopLineupRecord* lineup, const ContentRecord* item);
    // 1 for no entries; otherwise the first entry's item kind, or 8 for a special kind-1 lineup.
    static std::int32_t GetLineupCategory(const Entries& entries);
    // The asset-key prefix of the category's shop assets; empty for a category without assets.
    static std::string GetCategoryAssetPrefix(std::int32_t category);

    // Whether the money buys one unit now (a price of 0 counts as 1): an ability item (kind 4) not yet held
    // unless variant rule C sells held ones again; any other item while fewer than the stack limit are owned.
    static bool CanBuyOne(const RecordHolder& entry);
    // Whether `amount` pays the entry's price and the party may take the item (the owned item of it, or
    // null).
    static bool CanBuy(std::int32_t amount, const RecordHolder& entry, const OwnedItem* owned);
    // True for null; else whether fewer than the stack limit are owned.
    static bool IsBelowStackLimit(const OwnedItem* owned);
    // Whether one unit may be sold: no detail record forbids it, a unit is not in use, and its sell price
    // still fits under the money cap.
    static bool CanSell(const OwnedItem& owned);

    // A purchase of `count` units; true on success. A count below 1 is refused.
    static bool Buy(const RecordHolder* entry, std::int32_t count);
    static bool BuyByLineupId(std::int32_t lineupId, std::int32_t count);
    // A purchase of one ability item (kind 4) straight into a slot of the member (its instance id): the
    // ability the item teaches is put into the slot, then the price is paid; true on success. Refused for
    // other kinds, a missing ability, member 0 or slot 0, and when the slot does not take the ability.
    static bool BuyForMember(const RecordHolder* entry, std::int32_t memberId, std::int32_t slot);
    static bool BuyForMemberByLineupId(std::int32_t lineupId, std::int32_t memberId, std::int32_t slot);
    // True when the entry exists, the money covers the total and the item exists; else the matching error.
    static bool CheckPayment(const RecordHolder* entry, std::int32_t total, const ContentRecord* item);
    // A sale of `count` units of the owned item: the units leave, the money gains count x the unit sell
    // price (within the money cap); true on success. A count below 1 is refused.
    static bool Sell(const OwnedItem* owned, std::int32_t count);
};

}  // namespace game
