/*
 * Turns shop lineup rows into entries, answers what may be bought or sold, and carries out
 * purchases and sales on the money and items kept by the UserDataManager singleton. The purchases
 * by lineup id build a temporary entry and hand it to the entry-based ones, which go through
 * CheckPayment before they change anything. A sale looks the item up again in the party's own list
 * and works on that. The Can queries only read state; Buy and Sell do not call them. Nothing is
 * stored here, so results follow the master data and user data at the time of the call.
 */
#include "game/state/party/ShopRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/ShopLineupRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

constexpr std::int32_t kShopItemKind = 1;
constexpr std::int32_t kShopAbilityKind = 4;
// The detail columns whose 1 forbids selling: the item's int 25, the equipment's int 39, the second
// equipment kind's int 33.
constexpr int kItemNoSellColumn = 25;
constexpr int kEquipmentNoSellColumn = 39;
constexpr int kSecondEquipmentNoSellColumn = 33;
// Holds the id of an EffectSetRecord; GetLineupCategory follows it from a kind-1 item.
constexpr int kItemEffectSetColumn = 21;

// Missing master data gives the same null as an unknown id, so callers need only one null check
// for both.
template <class C>
const C* ShopRecord(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<C>(id) : nullptr;
}

// The string column holds a message key, not the text itself. The count check keeps the index in
// range: column 2 needs at least three string columns. Without the table or the column the text is
// empty, and the entry is still built.
std::string ShopText(const ContentRecord& item, int column) {
    if (!MessageTable::HasInstance() || item.StringColumnCount() <= column)
        return std::string();
    return MessageTable::Instance()->Get(item.GetString(column), true);
}

bool HoldsAbilityItem(std::int32_t itemId) {
    const auto& held = UserDataManager::Instance().HeldAbilityItemIds();
    return std::find(held.begin(), held.end(), itemId) != held.end();
}

// Places in the list may be null and are skipped. The returned shared pointer keeps the item alive
// for the caller even if the list drops it meanwhile.
std::shared_ptr<OwnedItem> OwnedOf(std::int32_t itemId) {
    for (const std::shared_ptr<OwnedItem>& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == itemId)
            return item;
    return nullptr;
}

// A null detail forbids nothing, so CanSell can test all three details without first asking which
// kind the item is.
bool ForbidsSelling(const MasterRecord* detail, int column) {
    return detail != nullptr && detail->GetInt(column) == 1;
}

// The money after adding `amount`, counted wide: what the cap check compares.
std::int64_t MoneyRoom() {
    // Widened to 64 bits before the subtraction so that it cannot overflow. With a cap of 1000 and
    // 990 in hand the room is 10; it turns negative when the money is already above the cap.
    return std::int64_t{ConfigManager::GetMasterConstantA()} - UserDataManager::Instance().GetMoney();
}

}  // namespace

ShopRules::Entries ShopRules::GetLineup(std::int32_t shopId) {
    Entries entries;
    if (!MasterData::HasInstance())
        return entries;
    const RecordDictionary<ShopLineupRecord>* lineup = MasterData::Instance()->GetAll<ShopLineupRecord>();
    if (lineup == nullptr)
        return entries;
    // Scans the whole table, since rows are matched by their shop id and not by their own. A row
    // whose item has no content record makes CreateEntry answer nullopt and is left out without an
    // error line.
    for (const ShopLineupRecord& row : *lineup)
        if (row.GetShopId() == shopId)
            if (std::optional<RecordHolder> entry =
                    CreateEntry(&row, ShopRecord<ContentRecord>(row.GetItemId())))
                entries.push_back(std::move(*entry));
    return entries;
}

std::optional<RecordHolder> ShopRules::CreateEntry(const ShopLineupRecord* lineup,
                                                   const ContentRecord* item) {
    if (lineup == nullptr || item == nullptr)
        return std::nullopt;
    // String columns 0 and 2 of the item carry the message keys of its name and its description.
    return RecordHolder::FromOffer(lineup, item, ShopText(*item, 0), ShopText(*item, 2));
}

std::int32_t ShopRules::GetLineupCategory(const Entries& entries) {
    if (entries.empty())
        return 1;
    // Only the first entry decides, so a lineup of mixed kinds takes the category of whichever row
    // comes first in the table.
    const RecordHolder& first = entries.front();
    const std::int32_t kind = first.GetRecordKind();
    // The chain runs from the target id to the item record, from its int 21 to the effect set, and
    // from there to that record's int 1. A value of 47 gives category 8; a missing record anywhere
    // along the way falls through to the plain kind.
    if (kind == kShopItemKind)
        if (const ItemRecord* detail = ShopRecord<ItemRecord>(first.GetTargetId()))
            if (const EffectSetRecord* link =
                    ShopRecord<EffectSetRecord>(detail->GetInt(kItemEffectSetColumn));
                link != nullptr && link->GetInt(1) == kSpecialCategoryLink)
                return kSpecialCategory;
    return kind;
}

// Takes the result of GetLineupCategory. Kinds 2 and 3 share one prefix, and 8 is the category
// that is no item kind of its own.
std::string ShopRules::GetCategoryAssetPrefix(std::int32_t category) {
    switch (category) {
        case 1:
            return "shop_items";
        case 2:
        case 3:
            return "shop_gear";
        case 4:
            return "shop_arts";
        case kSpecialCategory:
            return "shop_lessons";
        default:
            return std::string();
    }
}

bool ShopRules::CanBuyOne(const RecordHolder& entry) {
    // Raising a price of 0 to 1 also keeps the division below valid. With 250 money and a price of
    // 100, two units are affordable; a free entry still needs at least 1 money.
    const std::int32_t price = entry.GetUnitPrice() == 0 ? 1 : entry.GetUnitPrice();
    const std::int32_t affordable = UserDataManager::Instance().GetMoney() / price;
    // Ability items are looked up in a separate list of held ids, where only presence matters.
    // Under variant rule C they fall through to the counted stack check like other kinds.
    if (entry.GetRecordKind() == kShopAbilityKind && !ConfigManager::IsVariantRuleC())
        return affordable > 0 && !HoldsAbilityItem(entry.GetRecordId());
    const std::shared_ptr<OwnedItem> owned = OwnedOf(entry.GetRecordId());
    const std::int32_t count = owned != nullptr ? owned->GetCount() : 0;
    return count < ConfigManager::GetMasterConstantB() && affordable > 0;
}

bool ShopRules::CanBuy(std::int32_t amount, const RecordHolder& entry, const OwnedItem* owned) {
    // Compares the caller's amount, not the stored money, and relies on the caller to pass the
    // owned item that belongs to the entry.
    if (amount < entry.GetUnitPrice())
        return false;
    if (entry.GetRecordKind() == kShopAbilityKind && !ConfigManager::IsVariantRuleC())
        return !HoldsAbilityItem(entry.GetRecordId());
    return IsBelowStackLimit(owned);
}

bool ShopRules::IsBelowStackLimit(const OwnedItem* owned) {
    return owned == nullptr || owned->GetCount() < ConfigManager::GetMasterConstantB();
}

bool ShopRules::CanSell(const OwnedItem& owned) {
    if (ForbidsSelling(owned.GetKindOneDetail(), kItemNoSellColumn) ||
        ForbidsSelling(owned.GetKindTwoDetail(), kEquipmentNoSellColumn) ||
        ForbidsSelling(owned.GetKindThreeDetail(), kSecondEquipmentNoSellColumn))
        return false;
    // The id list entries are the units in use. With 3 owned and 3 in use nothing is free to sell;
    // with 2 in use one unit is. An item with no units and no uses is refused here as well.
    if (owned.GetCount() == owned.CountIdListEntries())
        return false;
    // An exact fit is allowed: with room for 99, a price of 99 passes and 100 does not.
    return MoneyRoom() >= owned.GetStatG();
}

bool ShopRules::Buy(const RecordHolder* entry, std::int32_t count) {
    // A count below 1 would pay the party for taking nothing.
    if (count < 1) {
        eng::Debug::LogError(fmt::format("Shop: cannot buy {} units; a purchase takes at least one", count));
        return false;
    }
    // A null entry gives a total of 0 and a null item, so CheckPayment reaches its own null test
    // and reports that as the reason.
    const std::int32_t total = entry != nullptr ? entry->TotalPrice(count) : 0;
    const ContentRecord* item = entry != nullptr ? ShopRecord<ContentRecord>(entry->GetRecordId()) : nullptr;
    if (!CheckPayment(entry, total, item))
        return false;
    // An ability item joins the party-wide entries, which every member then learns from.
    PartyRules::AddItem(item, count);
    PartyRules::SpendMoney(total);
    return true;
}

bool ShopRules::BuyByLineupId(std::int32_t lineupId, std::int32_t count) {
    const ShopLineupRecord* lineup = ShopRecord<ShopLineupRecord>(lineupId);
    // The conditional keeps a null row from being dereferenced; CreateEntry turns a missing row
    // and a missing item into the same empty result.
    const std::optional<RecordHolder> entry =
        CreateEntry(lineup, lineup != nullptr ? ShopRecord<ContentRecord>(lineup->GetItemId()) : nullptr);
    if (!entry.has_value()) {
        eng::Debug::LogError(
            fmt::format("Shop: the lineup row {} or its item is missing; nothing is bought", lineupId));
        return false;
    }
    // The entry lives on this stack frame, so the pointer is good only for the duration of the
    // call.
    return Buy(&*entry, count);
}

bool ShopRules::BuyForMember(const RecordHolder* entry, std::int32_t memberId, std::int32_t slot) {
    // Covers exactly one unit, so there is no count. The item itself is not added to the party; it
    // only leads to the ability that goes into the slot.
    const std::int32_t total = entry != nullptr ? entry->GetUnitPrice() : 0;
    const ContentRecord* item = entry != nullptr ? ShopRecord<ContentRecord>(entry->GetRecordId()) : nullptr;
    if (!CheckPayment(entry, total, item))
        return false;
    // The item can be dereferenced from here on because CheckPayment has refused a null one.
    if (item->GetContentKind() != kShopAbilityKind) {
        eng::Debug::LogError(fmt::format(
            "Shop: item {} is no ability item; only those go into a member's slot", item->GetId()));
        return false;
    }
    const std::int32_t abilityId = item->GetTargetId();
    if (ShopRecord<AbilityRecord>(abilityId) == nullptr) {
        eng::Debug::LogError(fmt::format("Shop: the ability {} the item teaches is missing", abilityId));
        return false;
    }
    if (memberId == 0 || slot == 0) {
        eng::Debug::LogError(fmt::format("Shop: no member ({}) or slot ({}) to buy into", memberId, slot));
        return false;
    }
    // The last step that can refuse, placed before the payment so that a rejected slot costs
    // nothing.
    if (!CharacterLearning::AssignAbilityToSlot(memberId, abilityId, slot))
        return false;
    PartyRules::SpendMoney(total);
    return true;
}

bool ShopRules::BuyForMemberByLineupId(std::int32_t lineupId, std::int32_t memberId, std::int32_t slot) {
    const ShopLineupRecord* lineup = ShopRecord<ShopLineupRecord>(lineupId);
    const std::optional<RecordHolder> entry =
        CreateEntry(lineup, lineup != nullptr ? ShopRecord<ContentRecord>(lineup->GetItemId()) : nullptr);
    if (!entry.has_value()) {
        eng::Debug::LogError(
            fmt::format("Shop: the lineup row {} or its item is missing; nothing is bought", lineupId));
        return false;
    }
    return BuyForMember(&*entry, memberId, slot);
}

// The entry is tested first because the last message reads its offer id. When the money is short
// and the item is missing too, only the money is reported.
bool ShopRules::CheckPayment(const RecordHolder* entry, std::int32_t total, const ContentRecord* item) {
    if (entry == nullptr) {
        eng::Debug::LogError("Shop: no entry to buy");
        return false;
    }
    if (UserDataManager::Instance().GetMoney() < total) {
        eng::Debug::LogError(fmt::format("Shop: the money does not cover the total of {}", total));
        return false;
    }
    if (item == nullptr) {
        eng::Debug::LogError(
            fmt::format("Shop: the item of the lineup row {} is missing", entry->GetOfferId()));
        return false;
    }
    return true;
}

bool ShopRules::Sell(const OwnedItem* owned, std::int32_t count) {
    if (owned == nullptr) {
        eng::Debug::LogError("Shop: no owned item to sell");
        return false;
    }
    // A count below 1 would hand units back and take money for them.
    if (count < 1) {
        eng::Debug::LogError(fmt::format("Shop: cannot sell {} units; a sale takes at least one", count));
        return false;
    }
    // The argument supplies only the id. Counts, uses and price are read from the party's own
    // item, so an outdated object passed in cannot sell more than is really there.
    const std::shared_ptr<OwnedItem> held = OwnedOf(owned->GetId());
    if (held == nullptr) {
        eng::Debug::LogError(fmt::format("Shop: the party owns no item {} to sell", owned->GetId()));
        return false;
    }
    if (held->GetCount() < count) {
        eng::Debug::LogError(fmt::format("Shop: only {} units are owned", held->GetCount()));
        return false;
    }
    // Units in use must stay behind. With 5 owned and 2 in use, selling 3 leaves 2 and passes,
    // while selling 4 leaves 1 and is refused.
    if (held->GetCount() - count < held->CountIdListEntries()) {
        eng::Debug::LogError(fmt::format("Shop: {} units are in use", held->CountIdListEntries()));
        return false;
    }
    // Multiplied in 64 bits: 99 units at 50,000,000 make 4,950,000,000, beyond a 32-bit integer,
    // and the clamp below brings that down to 2,147,483,647 before the cast. The price is read
    // before the units are removed.
    const std::int64_t amount = std::int64_t{count} * held->GetStatG();
    PartyRules::RemoveItemByKind(held->GetKind(), held->GetDetailId(), count);
    PartyRules::AddMoney(
        static_cast<std::int32_t>(std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max())));
    eng::Debug::Log(fmt::format("Shop: sold for {}", amount));
    return true;
}

}  // namespace game
