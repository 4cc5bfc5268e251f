/*
 * Moves items, money and registered ids in and out of the party's data, and writes the parameter
 * text of equipment entries. A catalogue record's content kind decides where an addition goes:
 * into one of two item lists, to the money, to the party-wide entries or to the registered ids.
 * Both lists, the storage and the money are reached through Access(), which is the UserDataManager
 * singleton, so a change is seen at once by the next call. Storing and retrieving are built on the
 * same add and remove paths. The text functions turn a record into a fixed row of values, then
 * into lines from the message table.
 */
#include "game/state/party/PartyRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/hooks/EffectValueHook.h"
#include "game/data/hooks/ItemDisplayRules.h"
#include "game/data/hooks/RecordListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/PartyWideEntries.h"
#include "game/state/party/QueryPredicates.h"
#include "game/state/party/SaturatingMath.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/AchievementTracker.h"

namespace game {

namespace {

// The parameter display table: int 1 a parameter kind, int 2 its display mode (1, 2 or 3).
using ParameterDisplayRecord = Table62Record;

// Kinds 1 to 3 become entries of an item list; CreateOwnedItem makes nothing for 4, 5 and 9, which
// AddItem sends elsewhere before it gets that far.
constexpr std::int32_t kItemKind = 1;
constexpr std::int32_t kEquipmentKind = 2;
constexpr std::int32_t kSecondEquipmentKind = 3;
constexpr std::int32_t kPartyWideKind = 4;
constexpr std::int32_t kMoneyKind = 5;
constexpr std::int32_t kRegisteredKind = 9;

const ContentRecord* CatalogueRecord(std::int32_t id) {
    return RecordLookup::Find<ContentRecord>(id);
}

// The item's use record puts it into the second item list.
bool GoesToSecondList(const ContentRecord& record) {
    // The kind is tested first because the target id is an item id only for this kind; for
    // equipment the same number would find an unrelated item record.
    if (record.GetContentKind() != kItemKind)
        return false;
    const ItemRecord* use = RecordLookup::Find<ItemRecord>(record.GetTargetId());
    return use != nullptr && use->IsCategory2();
}

// Gives an iterator into the caller's own list, so the count can be changed in place, or end()
// when the id is not there. Being a template, it serves the item lists and the storage alike.
template <class List>
auto PartyRulesFindEntry(List& list, std::int32_t id) {
    return std::find_if(list.begin(), list.end(),
                        [id](const OwnedItemData& data) { return data.ItemId == id; });
}

// The entry's catalogue record has the kind and the linked id.
bool IsOfKind(const OwnedItemData& data, std::int32_t kind, std::int32_t linkedId) {
    const ContentRecord* record = CatalogueRecord(data.ItemId);
    // Linked ids are unique only within one kind's table, so kind and id must both match.
    return record != nullptr && record->GetContentKind() == kind && record->GetTargetId() == linkedId;
}

// Lowers the entry by `count` and takes it out of its list at 0 or below; answers whether it found one.
template <class List>
bool RemoveFrom(List& list, std::int32_t kind, std::int32_t linkedId, std::int32_t count) {
    // Only the first matching entry is lowered. With 3 copies and a count of 5 the entry is erased
    // and the answer is still true; the other 2 are not looked for elsewhere.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const OwnedItemData& data) { return IsOfKind(data, kind, linkedId); });
    if (it == list.end())
        return false;
    // The subtraction is done in 64 bits because a negative count raises the entry and could pass
    // the 32-bit range; the result is then held to that range's maximum.
    const std::int64_t left = std::int64_t{it->Count} - count;
    // The entry leaves the list it was found in.
    if (left <= 0)
        list.erase(it);
    else
        it->Count =
            static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    return true;
}

bool HasDisplayRow(std::int32_t kind, bool zeroValue) {
    if (!MasterData::HasInstance())
        return false;
    const MasterData& data = *MasterData::Instance();
    if (data.GetTable<ParameterDisplayRecord>() == nullptr)
        return false;
    const auto* rows = data.GetAll<ParameterDisplayRecord>();
    if (rows == nullptr)
        return false;
    // A row of mode 1 lets a kind show only when its value is not zero; modes 2 and 3 let it show
    // at zero as well.
    const std::int32_t firstMode = zeroValue ? 2 : 1;
    for (std::int32_t mode = firstMode; mode <= 3; ++mode)
        for (const ParameterDisplayRecord& row : *rows)
            if (row.GetInt01() == kind && row.GetInt02() == mode)
                return true;
    return false;
}

std::string Trimmed(const std::string& text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v'; };
    std::size_t first = 0;
    while (first < text.size() && space(text[first]))
        ++first;
    std::size_t last = text.size();
    // The bound is `first`, not 0, so a text of blanks alone ends with both positions equal and
    // gives an empty string.
    while (last > first && space(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::int32_t EffectValueOf(const EquipmentRecord& record) {
    const EffectSetRecord* effect = RecordLookup::Find<EffectSetRecord>(record.GetEffectSetId());
    // Only the set's first effect is looked at; when it is of another type, or there is no effect
    // set, the value is 0.
    if (effect == nullptr || effect->GetEffect0Kind() != PartyRules::kEffectValueType)
        return 0;
    return ServiceHub::Instance().GetSideHook<EffectValueHook>().ValueFor(effect->GetEffect0ParamA());
}

}  // namespace

PartyDataAccess& PartyRules::Access() {
    return UserDataManager::Instance();
}

// --- items and money
// ------------------------------------------------------------------------------------------

void PartyRules::AddItemById(std::int32_t catalogueId, std::int32_t count) {
    const ContentRecord* record = CatalogueRecord(catalogueId);
    if (record == nullptr) {
        eng::Debug::LogError(
            fmt::format("PartyRules: no catalogue record has the id {}; nothing is added", catalogueId));
        return;
    }
    AddItem(record, count);
}

void PartyRules::AddItem(const ContentRecord* record, std::int32_t count) {
    if (record == nullptr) {
        eng::Debug::LogError("PartyRules: AddItem was given no catalogue record; nothing is added");
        return;
    }
    // `count` means copies for the item kinds and an amount for money; party-wide entries and
    // registered ids ignore it.
    switch (record->GetContentKind()) {
        case kPartyWideKind:
            AddPartyWideEntry(record->GetId());
            return;
        case kMoneyKind:
            AddMoney(count);
            return;
        case kRegisteredKind:
            AddRegisteredId(record->GetId());
            return;
        case kItemKind:
        case kEquipmentKind:
        case kSecondEquipmentKind:
            break;
        default:
            eng::Debug::LogError(
                fmt::format("PartyRules: the catalogue record {} is of kind {}, which cannot be "
                            "given to the party; nothing is added",
                            record->GetId(), record->GetContentKind()));
            return;
    }
    const std::int32_t cap = ConfigManager::GetMasterConstantB();
    // The count is capped here as well as in the merge, since a new entry is pushed as it is,
    // without passing through the capped sum.
    const std::shared_ptr<OwnedItem> entry = CreateOwnedItem(record, std::min(count, cap));
    // The log line has already been written: for these three kinds a null entry means the linked
    // record was not found.
    if (entry == nullptr)
        return;
    PartyDataAccess& access = Access();
    // An id already owned only has its count raised, keeping one entry per catalogue id and
    // leaving the rest of that entry as it was. With a cap of 99, adding 10 to 95 gives 99.
    const auto merge = [&](auto& list) {
        auto it = PartyRulesFindEntry(list, record->GetId());
        if (it != list.end())
            it->Count = SaturatingMath::CappedSum(it->Count, entry->GetCount(), cap);
        else
            list.push_back(entry->GetStored());
    };
    // This choice has to agree with GoesToSecondList, by which RetrieveItem measures the free room
    // before it calls AddItem.
    if (entry->IsKindOneColumn2Is2())
        merge(access.GetSecondItems());
    else
        merge(access.GetItems());
}

// Only builds the entry; putting it into a list is left to the caller. The content kind decides
// which table the target id is looked up in, and a kind other than 1 to 3 gives null without a log
// line.
std::shared_ptr<OwnedItem> PartyRules::CreateOwnedItem(const ContentRecord* record, std::int32_t count) {
    if (record == nullptr)
        return nullptr;
    const std::int32_t linked = record->GetTargetId();
    const auto missing = [&](const char* table) {
        eng::Debug::LogError(
            fmt::format("PartyRules: the catalogue record {} names {} {}, which does not exist; "
                        "no item is made",
                        record->GetId(), table, linked));
        return nullptr;
    };
    std::shared_ptr<OwnedItem> entry;
    switch (record->GetContentKind()) {
        case kItemKind: {
            const ItemRecord* use = RecordLookup::Find<ItemRecord>(linked);
            if (use == nullptr)
                return missing("the item");
            entry = std::make_shared<OwnedItem>(record, use, count);
            entry->SetParameterText({});
            return entry;
        }
        case kEquipmentKind: {
            const EquipmentRecord* equipment = RecordLookup::Find<EquipmentRecord>(linked);
            if (equipment == nullptr)
                return missing("the equipment");
            // The equipment record is required, but the ability is not: its lookup result is
            // handed on unchecked.
            entry = std::make_shared<OwnedItem>(record, equipment, count,
                                                RecordLookup::Find<AbilityRecord>(equipment->GetAbilityId()));
            break;
        }
        case kSecondEquipmentKind: {
            const Table11Record* equipment = RecordLookup::Find<Table11Record>(linked);
            if (equipment == nullptr)
                return missing("the kind-3 equipment");
            entry = std::make_shared<OwnedItem>(record, equipment, count,
                                                RecordLookup::Find<AbilityRecord>(equipment->GetInt14()));
            break;
        }
        default:
            return nullptr;
    }
    // Done last because the description is read from the finished entry, by its kind and catalogue
    // record. Plain items have returned above with an empty text.
    entry->SetParameterText(BuildEntryDescription(*entry));
    return entry;
}

void PartyRules::AddMoney(std::int32_t amount) {
    PartyDataAccess& access = Access();
    UserDataManager& store = UserDataManager::Instance();
    access.SetMoney(SaturatingMath::CappedSum(store.GetMoney(), amount, ConfigManager::GetMasterConstantA()));
    // A negative amount changes the balance but not the running total of money earned.
    if (amount >= 0)
        access.SetMoneyTotal(SaturatingMath::SaturatedSum(store.GetMoneyEarnedTotal(), amount));
    // The amount reported is the one asked for, even when the cap let less of it into the balance.
    AchievementTracker::Report(AchievementTracker::kGainKind, amount, 0, true);
}

void PartyRules::SpendMoney(std::int32_t amount) {
    const std::int64_t left = std::int64_t{UserDataManager::Instance().GetMoney()} - amount;
    std::int32_t money =
        static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    // Spending 150 out of 100 gives -50, so the balance becomes 0 and an error is logged. The
    // caller gets no answer, so one that must refuse the purchase has to compare the money
    // beforehand.
    if (left < 0) {
        eng::Debug::LogError(
            fmt::format("PartyRules: spending {} leaves less than no money; money is set to 0", amount));
        money = 0;
    }
    Access().SetMoney(money);
}

void PartyRules::AddPartyWideEntry(std::int32_t catalogueId) {
    // The entry is added first so that the sync already runs with it in place.
    PartyWideEntries::Add(catalogueId);
    CharacterLearning::SyncHeldAbilityItems();
}

void PartyRules::AddRegisteredId(std::int32_t catalogueId) {
    Access().AddRegisteredId(catalogueId);
}

void PartyRules::RemoveRegisteredId(std::int32_t catalogueId) {
    Access().RemoveRegisteredId(catalogueId);
}

void PartyRules::RemoveItemById(std::int32_t catalogueId, std::int32_t count) {
    const ContentRecord* record = CatalogueRecord(catalogueId);
    if (record == nullptr) {
        eng::Debug::LogError(
            fmt::format("PartyRules: no catalogue record has the id {}; nothing is removed", catalogueId));
        return;
    }
    // From here on the entry is matched by kind and linked id instead of the catalogue id, so two
    // catalogue records with the same pair count as the same item.
    RemoveItemByKind(record->GetContentKind(), record->GetTargetId(), count);
}

void PartyRules::RemoveItemByKind(std::int32_t kind, std::int32_t linkedId, std::int32_t count) {
    if (kind == kRegisteredKind) {
        if (!MasterData::HasInstance())
            return;
        const auto* records = MasterData::Instance()->GetAll<ContentRecord>();
        if (records == nullptr)
            return;
        // Registered ids are kept by catalogue id, so the pair is first turned back into a record.
        // The first match is the one removed, and `count` plays no part.
        for (const ContentRecord& record : *records) {
            if (record.GetContentKind() == kind && record.GetTargetId() == linkedId) {
                RemoveRegisteredId(record.GetId());
                return;
            }
        }
        return;
    }
    PartyDataAccess& access = Access();
    // The second list is tried only when the first holds no match, so one call never lowers both.
    if (RemoveFrom(access.GetItems(), kind, linkedId, count) ||
        RemoveFrom(access.GetSecondItems(), kind, linkedId, count))
        return;
    eng::Debug::LogError(fmt::format(
        "PartyRules: the party owns no item of kind {} linked to {}; nothing is removed", kind, linkedId));
}

// Looks at the first item list only; copies in the second list or in storage do not count, nor
// does an entry whose count is 0.
bool PartyRules::HasItem(std::int32_t catalogueId) {
    const StoredItemList& items = Access().GetItems();
    return std::any_of(items.begin(), items.end(), [catalogueId](const OwnedItemData& data) {
        return data.ItemId == catalogueId && data.Count > 0;
    });
}

bool PartyRules::StoreItem(std::int32_t catalogueId, std::int32_t count) {
    if (catalogueId == 0 || count < 0)
        return false;
    const std::int32_t capacity = GameConstants::GetInt(kStorageCapacityKey);
    PartyDataAccess& access = Access();
    StoredItemList& items = access.GetItems();
    const auto source = PartyRulesFindEntry(items, catalogueId);
    if (source == items.end() || source->Count < count)
        return false;
    std::vector<OwnedItemData>& storage = access.GetStoredItems();
    auto target = PartyRulesFindEntry(storage, catalogueId);
    if (target == storage.end()) {
        // A copy of the entry without holders and without copies; it stays even when the move is refused.
        storage.push_back(OwnedItemData{source->ItemId, 0});
        // The push may move the storage's elements, so the iterator is taken again from the end.
        // `source` points into another list and stays valid.
        target = std::prev(storage.end());
    }
    // The capacity holds for each id separately, and a move is refused whole: with a capacity of
    // 99 and 95 stored, 4 more are taken but 5 are not.
    if (std::int64_t{target->Count} + count > capacity)
        return false;
    target->Count += count;
    // This can erase the entry `source` points to, so `source` must not be used after it.
    RemoveItemById(catalogueId, count);
    return true;
}

// May move fewer copies than asked for and still answer true, unlike StoreItem, which moves all or
// nothing. Asking for more than is stored is refused outright.
bool PartyRules::RetrieveItem(std::int32_t catalogueId, std::int32_t count) {
    if (catalogueId == 0 || count < 0)
        return false;
    PartyDataAccess& access = Access();
    std::vector<OwnedItemData>& storage = access.GetStoredItems();
    const auto stored = PartyRulesFindEntry(storage, catalogueId);
    if (stored == storage.end() || stored->Count < count)
        return false;
    const ContentRecord* record = CatalogueRecord(catalogueId);
    if (record == nullptr) {
        eng::Debug::LogError(fmt::format(
            "PartyRules: no catalogue record has the stored id {}; it stays stored", catalogueId));
        return false;
    }
    // Only what fits under the cap beside the copies owned moves: copies above it would be lost.
    const std::int32_t cap = ConfigManager::GetMasterConstantB();
    std::int64_t owned = 0;
    const auto countOwned = [&](auto& list) {
        auto it = PartyRulesFindEntry(list, catalogueId);
        owned = it != list.end() ? it->Count : 0;
    };
    // The copies are counted in the list AddItem will put them into; counting in the other one
    // would misjudge the room left.
    if (GoesToSecondList(*record))
        countOwned(access.GetSecondItems());
    else
        countOwned(access.GetItems());
    // With a cap of 99, 95 owned and 10 asked for, 4 move and 6 stay stored. Owning more than the
    // cap would make the room negative, which the clamp turns into 0.
    const auto moving =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{cap} - owned, 0, count));
    if (moving == 0)
        return false;
    AddItem(record, moving);
    // The storage entry is kept even at a count of 0, and StoreItem finds and reuses it later.
    stored->Count -= moving;
    return true;
}

// Storage, registered ids and party-wide entries are not touched here. The money is set directly
// instead of through AddMoney, so nothing is reported to the achievement tracker.
void PartyRules::ClearInventory() {
    PartyDataAccess& access = Access();
    access.GetItems().clear();
    access.GetSecondItems().clear();
    access.GetTrackedIds().clear();
    access.SetMoney(0);
    access.SetMoneyTotal(0);
}

void PartyRules::SetTrackedIds(std::span<const std::int32_t> ids) {
    PartyDataAccess::IdList& tracked = Access().GetTrackedIds();
    // Replaces the whole list. `ids` must not be a view of the tracked list itself, because a
    // container may not be assigned from its own range.
    tracked.assign(ids.begin(), ids.end());
}

// --- equipment holders
// ------------------------------------------------------------------------------------------

bool PartyRules::HasSpareItem(std::int32_t itemId) {
    const std::vector<std::shared_ptr<OwnedItem>> items = UserDataManager::Instance().GetItemsA();
    const auto first = std::find_if(items.begin(), items.end(), [itemId](const auto& item) {
        return item != nullptr && item->GetId() == itemId;
    });
    // Only the first entry with the id is judged, and the end check has to come first because the
    // iterator is dereferenced twice.
    return first != items.end() && QueryPredicates::HasSpareCopy(**first);
}

bool PartyRules::HasSpareItemAlt(std::int32_t itemId) {
    const std::vector<std::shared_ptr<OwnedItem>> items = UserDataManager::Instance().GetItemsA();
    return std::any_of(items.begin(), items.end(), [itemId](const auto& item) {
        // Compares the length of the entry's id list with its count: 3 copies with 2 ids listed
        // answer true, 3 with 3 answer false. Any entry with the id can satisfy it, not just the
        // first.
        return item != nullptr && item->GetId() == itemId && item->CountIdListEntries() != item->GetCount();
    });
}

// --- description text
// -------------------------------------------------------------------------------------------

std::string PartyRules::BuildParameterLine(std::int32_t parameterKind, std::int32_t value,
                                           std::int32_t catalogueId) {
    if (!MessageTable::HasInstance())
        return {};
    if (value != 0) {
        if (!HasDisplayRow(parameterKind, false))
            return {};
    } else {
        // A zero needs two permissions: a display row of mode 2 or 3 for its kind, and one of the
        // two item rules agreeing for this catalogue id.
        const ItemDisplayRules& rules = ServiceHub::Instance().GetSideHook<ItemDisplayRules>();
        if (!HasDisplayRow(parameterKind, true) ||
            !(rules.ShowZeroValue(catalogueId) || rules.ShowZeroValueAlt(catalogueId)))
            return {};
    }
    MessageTable& messages = *MessageTable::Instance();
    // Both variables are set before the line text is fetched, so that the text can use them. They
    // belong to the shared message table and keep these values afterwards.
    messages.SetVariable(kNameVariable, messages.GetText(ParamRules::GetNameKey(parameterKind)));
    // The number is written without its sign, which the choice of line key carries: -5 gives "5"
    // with the negative key. Widening to 64 bits keeps the lowest 32-bit value from overflowing.
    messages.SetVariable(kValueVariable, std::to_string(std::llabs(std::int64_t{value})));
    return messages.GetText(value >= 0 ? kLineKey : kNegativeLineKey) + messages.GetText(kLineEndKey);
}

std::string PartyRules::BuildParameterText(const ParameterValues& values, std::int32_t catalogueId) {
    if (!MessageTable::HasInstance())
        return {};
    std::string lines;
    // Kinds and values are paired by position alone, so the order in both ValuesOf functions must
    // follow kDescriptionKinds.
    for (std::size_t i = 0; i < kDescriptionKinds.size(); ++i)
        lines += BuildParameterLine(kDescriptionKinds[i], values[i], catalogueId);
    // The trim covers the joined lines, taking blanks and line breaks off both ends but not from
    // between them. The closing text is added after it, even when no line was shown.
    return Trimmed(lines) + MessageTable::Instance()->GetText(kClosingKey);
}

// Column 27 stands before 26 because kind 6 comes before kind 5 in the order below; sorting the
// columns would show each under the other's name. A fixed 0 is still a value, and its line can
// appear where zeros are allowed.
PartyRules::ParameterValues PartyRules::ValuesOf(const EquipmentRecord& record) {
    // Kinds 10, 11, 16, 17, 12, 13, 7, 4, 6, 5, 8, 9, 14, 15.
    return {record.GetEffectiveValue(),
            0,
            record.GetInt10(),
            record.GetInt11(),
            0,
            EffectValueOf(record),
            record.GetInt09(),
            record.GetInt25(),
            record.GetInt27(),
            record.GetInt26(),
            record.GetInt28(),
            record.GetInt29(),
            record.GetInt30(),
            0};
}

// Fills the same 14 positions from the other table. Here kind 10 is the fixed 0 and kind 11 has a
// column, the reverse of the function above, and kind 13 is read from a column instead of through
// the effect hook.
PartyRules::ParameterValues PartyRules::ValuesOf(const Table11Record& record) {
    return {0,
            record.GetInt05(),
            0,
            record.GetInt08(),
            record.GetInt06(),
            record.GetInt09(),
            record.GetInt07(),
            record.GetInt20(),
            record.GetInt22(),
            record.GetInt21(),
            record.GetInt23(),
            record.GetInt24(),
            record.GetInt25(),
            0};
}

std::string PartyRules::BuildEntryDescription(const OwnedItem& entry) {
    const ContentRecord* record = entry.GetItemRecord();
    if (record == nullptr || !MessageTable::HasInstance())
        return {};
    if (entry.GetKind() == kEquipmentKind) {
        const EquipmentRecord* equipment = RecordLookup::Find<EquipmentRecord>(record->GetTargetId());
        // The entry's own id goes along because the rules for showing zeros are asked by catalogue
        // id, not by equipment id.
        return equipment != nullptr ? BuildParameterText(ValuesOf(*equipment), entry.GetId()) : std::string();
    }
    if (entry.GetKind() == kSecondEquipmentKind) {
        const Table11Record* equipment = RecordLookup::Find<Table11Record>(record->GetTargetId());
        return equipment != nullptr ? BuildParameterText(ValuesOf(*equipment), entry.GetId()) : std::string();
    }
    return {};
}

// The entry keeps its text as a stored copy, so it has to be rebuilt whenever something the text
// depends on changes.
void PartyRules::RefreshDescription(OwnedItem& entry) {
    entry.SetParameterText(BuildEntryDescription(entry));
}

void PartyRules::RefreshDescriptions(std::span<const std::shared_ptr<OwnedItem>> entries) {
    const auto* hook = ServiceHub::Instance().Hook<RecordListHook>();
    const std::vector<std::int32_t> bonused = hook != nullptr ? hook->GetList() : std::vector<std::int32_t>{};
    // Without the hook, or with an empty list from it, no text is rebuilt.
    if (bonused.empty())
        return;
    for (const std::shared_ptr<OwnedItem>& entry : entries) {
        const EquipmentRecord* equipment = entry != nullptr ? entry->GetKindTwoDetail() : nullptr;
        // The hook's list is compared with the equipment record's id, not the catalogue id. Null
        // entries and those without a kind-2 record are passed over.
        if (equipment != nullptr &&
            std::find(bonused.begin(), bonused.end(), equipment->GetId()) != bonused.end())
            RefreshDescription(*entry);
    }
}

}  // namespace game
