/*
 * Keeps what stored characters have learned: it adds and removes learn entries, places them in
 * keyed slot groups, and orders or filters the entry lists held for a command. Learning goes
 * through AddLearnEntry and forgetting through RemoveLearnEntry; the slot methods call these and
 * then write the slot, so entries, item ids and slots change together. The lists and slots share
 * the same IdPairRecord objects, so a value set through one holder shows in the others. Missing
 * records and refused requests are logged and answered with null or false, and the checks run
 * before the first change.
 */
#include "game/state/party/CharacterLearning.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterOrdering.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The item order table: int 1 an item id; its rows in table order, and its ids, order command entries.
using ItemOrderRecord = Table65Record;

using EntryPtr = std::shared_ptr<IdPairRecord>;

// New ids go to the end, so the list keeps the order of first arrival. ByEntryItems relies on that
// order when it sorts by the character's item ids.
void CharacterLearningAddIfAbsent(std::vector<std::int32_t>& list, std::int32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

// The entry must not be null. Entry lists and slots can hold null elements, so callers test for
// null before they ask.
std::int32_t AbilityIdOf(const EntryPtr& entry) {
    return entry->GetData().FirstId;
}

// The id of the entry's item record; none without one.
std::optional<std::int32_t> ItemIdOf(const EntryPtr& entry) {
    if (entry->GetSecond() == nullptr)
        return std::nullopt;
    return entry->GetSecond()->GetId();
}

// Answers a shared pointer rather than a reference, so the entry stays alive for the caller even
// after it has been erased from the character's list. RemoveLearnEntry depends on this.
EntryPtr FindEntry(const OwnedCharacter& character, std::int32_t abilityId) {
    for (const EntryPtr& entry : character.Pairs())
        if (entry != nullptr && AbilityIdOf(entry) == abilityId)
            return entry;
    return nullptr;
}

// The pointer does not own the group; the character's slot tables do, so it must not outlive them.
// Null tables are skipped.
PairSlotTable* FindGroup(const OwnedCharacter& character, std::int32_t key) {
    for (const auto& group : character.SlotTables())
        if (group != nullptr && group->GetKey() == key)
            return group.get();
    return nullptr;
}

// The ability of the id, with an error line naming it when there is none.
const AbilityRecord* FindAbilityOrReport(std::int32_t abilityId, std::string_view consequence) {
    const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(abilityId);
    if (ability == nullptr)
        eng::Debug::LogError(fmt::format("No ability record has the id {}; {}", abilityId, consequence));
    return ability;
}

// The slot group an ability goes into, with an error line naming the key when the character has none.
PairSlotTable* FindGroupOrReport(const OwnedCharacter& character, const AbilityRecord& ability) {
    const std::int32_t key = ability.GetInt(CharacterLearning::kSlotGroupColumn);
    PairSlotTable* group = FindGroup(character, key);
    if (group == nullptr)
        eng::Debug::LogError(fmt::format("Character {} has no slot group {}; ability {} is not placed",
                                         character.GetId(), key, ability.GetId()));
    return group;
}

// Where a placement goes: the character, the ability and its slot group. Null (with the error line of the
// first that is missing) when any is missing.
struct Placement {
    const OwnedCharacter* character = nullptr;
    PairSlotTable* group = nullptr;
};
// The order of the checks is fixed by what each needs: the group key is read from the ability
// record, and the group is then searched for in the character. The text in `what` is used only for
// the missing character's line.
Placement FindPlacementOrReport(std::int32_t characterId, std::int32_t abilityId, const std::string& what) {
    const OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, what);
    if (character == nullptr)
        return {};
    const AbilityRecord* ability = FindAbilityOrReport(abilityId, "it is not placed");
    if (ability == nullptr)
        return {};
    PairSlotTable* group = FindGroupOrReport(*character, *ability);
    if (group == nullptr)
        return {};
    return {character, group};
}

// group[index] = entry; an index the group does not have yet is added.
void PutInSlot(PairSlotTable& group, std::int32_t index, EntryPtr entry) {
    // An index already present, even one holding null, is written directly. Otherwise the whole
    // slot map is copied, extended and handed back, so the other slots keep their entries.
    if (group.GetSlots().contains(index)) {
        group.Set(index, std::move(entry));
        return;
    }
    PairSlotTable::Slots slots = group.GetSlots();
    slots[index] = std::move(entry);
    group.SetSlots(std::move(slots));
}

// Whether AddLearnEntry will take the ability once the entry at `leaving` (null for none) is forgotten; an
// error line names what it would refuse. The ability record exists.
bool CanLearn(const OwnedCharacter& character, std::int32_t abilityId, const EntryPtr& leaving) {
    // A known ability is accepted only when it is the one about to leave. With ability 12 in slot
    // 2, placing 12 in slot 2 again passes, while placing it in slot 3 over ability 15 is refused,
    // because 12 would still be learned after 15 is forgotten.
    const EntryPtr known = FindEntry(character, abilityId);
    if (known != nullptr && !(leaving != nullptr && AbilityIdOf(leaving) == abilityId)) {
        eng::Debug::LogError(
            fmt::format("Character {} has learned ability {} already; it is not placed again",
                        character.GetId(), abilityId));
        return false;
    }
    if (CharacterLearning::TeachingItem(abilityId) == nullptr) {
        eng::Debug::LogError(fmt::format("No ability item teaches ability {}; it is not placed", abilityId));
        return false;
    }
    return true;
}

void CharacterLearningWriteGameLog(const std::string& text) {
    Log::Instance().Write(LogLevel::General, text);
}

// The id of the first item order row naming the item; 0 when none does (or the entry has no item).
std::int32_t OrderKey(const EntryPtr& entry) {
    const std::optional<std::int32_t> itemId = ItemIdOf(entry);
    const auto* rows = RecordLookup::All<ItemOrderRecord>();
    // Without the order table every entry gets 0, so this key no longer separates entries of equal
    // cost.
    if (!itemId || rows == nullptr)
        return 0;
    const ItemOrderRecord* row =
        rows->FindFirst([&itemId](const ItemOrderRecord& order) { return order.GetInt01() == *itemId; });
    return row != nullptr ? row->GetId() : 0;
}

// Looks up the ability record and the order key once per entry before sorting, because OrderKey
// scans a table and the comparison runs many times. The entries must not be null.
void SortByCost(std::vector<EntryPtr>& entries, bool ascending) {
    std::vector<std::pair<EntryPtr, std::pair<const AbilityRecord*, std::int32_t>>> keyed;
    for (EntryPtr& entry : entries)
        keyed.emplace_back(entry,
                           std::pair{RecordLookup::Find<AbilityRecord>(AbilityIdOf(entry)), OrderKey(entry)});
    const auto compare =
        ascending ? &CharacterOrdering::CompareByValue : &CharacterOrdering::CompareByValueDescending;
    // The comparison gets a null ability where the record is missing. Entries that compare equal
    // keep their earlier order, as the sort is stable.
    std::stable_sort(keyed.begin(), keyed.end(), [compare](const auto& a, const auto& b) {
        return compare(a.second.first, a.second.second, b.second.first, b.second.second) < 0;
    });
    // The sorted pointers go back into the caller's vector, whose size has not changed.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        entries[i] = std::move(keyed[i].first);
}

// The character's item id list dictates the order, and an entry whose item is not in that list
// does not appear in the result. With ids 30, 10 and entries for items 10, 20, 30, the result is
// the entries for 30 and 10.
std::vector<EntryPtr> ByEntryItems(const OwnedCharacter& character, const std::vector<EntryPtr>& entries) {
    std::vector<EntryPtr> result;
    for (const std::int32_t itemId : character.IdListA()) {
        // An entry without an item gives an empty optional, which equals no id, so it is never
        // matched here.
        const auto found = std::find_if(entries.begin(), entries.end(), [itemId](const EntryPtr& entry) {
            return ItemIdOf(entry) == itemId;
        });
        if (found != entries.end())
            result.push_back(*found);
    }
    return result;
}

// Entries named by the order table come first, in table order; the rest follow in the order they
// came in. With rows for items 20, 40, 10 and entries for items 10, 99, 20, the result is 20, 10,
// 99. Without the table the order stays as it was.
std::vector<EntryPtr> ByItemOrder(const std::vector<EntryPtr>& entries) {
    std::vector<EntryPtr> result;
    std::vector<std::int32_t> placed;
    if (const auto* rows = RecordLookup::All<ItemOrderRecord>()) {
        for (const ItemOrderRecord& row : *rows) {
            const std::int32_t itemId = row.GetInt01();
            const auto found = std::find_if(entries.begin(), entries.end(), [itemId](const EntryPtr& entry) {
                return ItemIdOf(entry) == itemId;
            });
            if (found == entries.end())
                continue;
            result.push_back(*found);
            placed.push_back(itemId);
        }
    }
    // The second pass picks up entries that have no item or whose item no row names, so that
    // sorting does not lose them.
    for (const EntryPtr& entry : entries) {
        const std::optional<std::int32_t> itemId = ItemIdOf(entry);
        if (!itemId || std::find(placed.begin(), placed.end(), *itemId) == placed.end())
            result.push_back(entry);
    }
    return result;
}

}  // namespace

// The first matching row in table order wins when several items target the ability. Null means
// either no such item or no item table; AddLearnEntry, CanLearn and MasterAbility all treat that
// as an ability that cannot be learned.
const ContentRecord* CharacterLearning::TeachingItem(std::int32_t abilityId) {
    const auto* items = RecordLookup::All<ContentRecord>();
    if (items == nullptr)
        return nullptr;
    return items->FindFirst([abilityId](const ContentRecord& row) {
        return row.GetContentKind() == 4 && row.GetTargetId() == abilityId;
    });
}

// Gathers two views of the ability's columns. If columns 1 to 5 hold 8, 0, 15, 0, 3, the id list
// becomes 8, 15, 3, with zeros left out, so a position there does not tell the column. The linked
// items keep their positions: the second one always belongs to column 3, here the item whose
// target is 15.
CharacterLearning::LinkedRecordIds CharacterLearning::CollectLinkedRecords(std::int32_t abilityId) {
    // The item kind that links an ability column to an item, and the columns read.
    constexpr std::int32_t kLinkedItemKind = 7;
    constexpr int kFirstColumn = 1;
    constexpr int kLastColumn = 5;
    constexpr std::array<int, 3> kLinkedColumns{2, 3, 4};
    const AbilityRecord& ability = MasterData::GetRequired<AbilityRecord>(abilityId);
    LinkedRecordIds ids;
    for (int column = kFirstColumn; column <= kLastColumn; ++column)
        if (const std::int32_t value = ability.GetInt(column); value != 0)
            ids.columns.push_back(value);
    const auto* items = RecordLookup::All<ContentRecord>();
    for (std::size_t i = 0; i < kLinkedColumns.size(); ++i) {
        const std::int32_t target = ability.GetInt(kLinkedColumns[i]);
        const ContentRecord* item =
            items == nullptr ? nullptr : items->FindFirst([target](const ContentRecord& row) {
                return row.GetContentKind() == kLinkedItemKind && row.GetTargetId() == target;
            });
        // 0 marks a column without a linked item and holds its place, so later columns do not move
        // up.
        ids.linkedItems[i] = item != nullptr ? item->GetId() : 0;
    }
    return ids;
}

// --- learn entries ---------------------------------------------------------------------------------------

std::shared_ptr<IdPairRecord> CharacterLearning::AddLearnEntry(std::int32_t characterId,
                                                               std::int32_t abilityId) {
    // All refusals come before the first change, so a null answer leaves the character and the
    // known abilities untouched.
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "it learns nothing");
    if (character == nullptr)
        return nullptr;
    // One entry per ability is the rule here. RemoveLearnEntry and FindEntry work on the first
    // match and count on it.
    if (FindEntry(*character, abilityId) != nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {} has learned ability {} already", characterId, abilityId));
        return nullptr;
    }
    const AbilityRecord* ability = FindAbilityOrReport(abilityId, "it is not learned");
    if (ability == nullptr)
        return nullptr;
    const ContentRecord* item = TeachingItem(abilityId);
    if (item == nullptr) {
        eng::Debug::LogError(fmt::format("No ability item teaches ability {}; it is not learned", abilityId));
        return nullptr;
    }
    // The entry points at the ability and item records and starts with 0; MasterAbility raises the
    // learn value later.
    auto entry = std::make_shared<IdPairRecord>(ability, item, 0);
    character->Pairs().push_back(entry);
    CharacterLearningAddIfAbsent(character->IdListA(), item->GetId());
    // Runs after the entry and its item id are stored, so the merge works on a character that
    // already has the new ability.
    CharacterCommandUser::MergeQueryResults(*character);
    // This list belongs to the user and not to one character. RemoveLearnEntry does not shorten
    // it, so an ability stays known after a character forgets it.
    CharacterLearningAddIfAbsent(UserDataManager::Instance().KnownAbilityIds(), abilityId);
    return entry;
}

// Takes the entry out of the command lists, the entry list and the item id list. Slots are not
// touched: a caller that forgets a placed ability must clear or overwrite the slot itself, as
// ClearAbilitySlot and AssignAbilityToSlot do.
void CharacterLearning::RemoveLearnEntry(std::int32_t characterId, std::int32_t abilityId) {
    OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("ability {} is not forgotten", abilityId));
    if (character == nullptr)
        return;
    const EntryPtr entry = FindEntry(*character, abilityId);
    if (entry == nullptr) {
        eng::Debug::LogError(fmt::format("Character {} has not learned ability {}; nothing is forgotten",
                                         characterId, abilityId));
        return;
    }
    auto& groups = character->PairGroups();
    // Only lists of commands the character links to are searched, and a command without a list is
    // passed over. The lookup uses find, so no empty list is created for it.
    for (const MasterRecord* command : character->LinkedRecords()) {
        const auto listed = groups.find(command);
        if (listed == groups.end())
            continue;
        auto& list = listed->second;
        const auto place = std::find_if(list.begin(), list.end(), [abilityId](const EntryPtr& element) {
            return element != nullptr && AbilityIdOf(element) == abilityId;
        });
        if (place != list.end())
            list.erase(place);
    }
    auto& entries = character->Pairs();
    // The search cannot fail: the entry was found in this same list, and nothing above has changed
    // the list.
    entries.erase(std::find(entries.begin(), entries.end(), entry));
    // The local pointer still holds the entry after the erase, so its item can be read here.
    if (const std::optional<std::int32_t> itemId = ItemIdOf(entry)) {
        auto& itemIds = character->IdListA();
        if (const auto found = std::find(itemIds.begin(), itemIds.end(), *itemId); found != itemIds.end())
            itemIds.erase(found);
    }
}

// Gives every character the abilities of the held items it has no entry for. Failures inside
// AddLearnEntry are logged and the loop goes on with the next item.
void CharacterLearning::SyncHeldAbilityItems() {
    UserDataManager& user = UserDataManager::Instance();
    const std::vector<std::int32_t> held = user.HeldAbilityItemIds();
    if (held.empty())
        return;
    // A snapshot of the characters: learning changes none of them but their learn entries.
    const std::vector<std::shared_ptr<OwnedCharacter>> characters = user.Characters();
    for (const auto& character : characters) {
        if (character == nullptr)
            continue;
        for (const std::int32_t itemId : held) {
            // Looked up afresh for each item, so an entry added for an earlier item counts. An
            // item id that is held twice is therefore learned once.
            const auto& entries = character->Pairs();
            const bool known = std::any_of(entries.begin(), entries.end(), [itemId](const EntryPtr& entry) {
                return entry != nullptr && ItemIdOf(entry) == itemId;
            });
            if (known)
                continue;
            // The target id of the item is the ability to learn. A held id without an item record
            // is skipped without a log line.
            if (const ContentRecord* item = RecordLookup::Find<ContentRecord>(itemId))
                AddLearnEntry(character->GetId(), item->GetTargetId());
        }
    }
}

// Answers true only when the learn value was really changed; an ability that is already mastered
// gives false. An ability the character lacks is learned first.
bool CharacterLearning::MasterAbility(std::int32_t characterId, std::int32_t abilityId) {
    if (CharacterLookup::Find(characterId) == nullptr) {
        CharacterLearningWriteGameLog(
            fmt::format("No character has the id {}; ability {} is not mastered", characterId, abilityId));
        return false;
    }
    if (RecordLookup::Find<AbilityRecord>(abilityId) == nullptr) {
        CharacterLearningWriteGameLog(
            fmt::format("No ability record has the id {}; it is not mastered", abilityId));
        return false;
    }
    // Checked even for an ability that is already learned, so an ability without a teaching item
    // cannot be mastered either way.
    if (TeachingItem(abilityId) == nullptr) {
        CharacterLearningWriteGameLog(
            fmt::format("No ability item teaches ability {}; it is not mastered", abilityId));
        return false;
    }
    const OwnedCharacter* character = CharacterLookup::Find(characterId);
    EntryPtr entry = FindEntry(*character, abilityId);
    if (entry == nullptr)
        entry = AddLearnEntry(characterId, abilityId);
    if (entry == nullptr)
        return false;
    // Evaluate compares with the same rule value, so an entry mastered here passes its filter.
    const std::int32_t maximum = RecordValueRule::GetMinimumValue();
    if (entry->GetValue() == maximum) {
        CharacterLearningWriteGameLog(
            fmt::format("Character {} has mastered ability {} already (learn value {})", characterId,
                        abilityId, maximum));
        return false;
    }
    entry->SetValue(maximum);
    return true;
}

// --- slot groups -----------------------------------------------------------------------------------------

bool CharacterLearning::AssignAbilityToSlot(std::int32_t characterId, std::int32_t abilityId,
                                            std::int32_t index) {
    const auto [character, group] = FindPlacementOrReport(
        characterId, abilityId, fmt::format("ability {} is not placed at index {}", abilityId, index));
    // Testing the group is enough: a placement with a group also has its character.
    if (group == nullptr)
        return false;
    // Checked before the old entry goes, so that a refused placement forgets nothing.
    const EntryPtr occupant = group->Get(index);
    if (!CanLearn(*character, abilityId, occupant))
        return false;
    // The old entry must go before the new one is added. When both are the same ability,
    // AddLearnEntry would otherwise refuse it as already learned; the price is that the ability
    // starts over with a fresh entry.
    if (occupant != nullptr)
        RemoveLearnEntry(characterId, AbilityIdOf(occupant));
    EntryPtr entry = AddLearnEntry(characterId, abilityId);
    if (entry == nullptr)
        return false;
    PutInSlot(*group, index, std::move(entry));
    return true;
}

bool CharacterLearning::AssignAbilityToFreeSlot(std::int32_t characterId, std::int32_t abilityId) {
    PairSlotTable* group =
        FindPlacementOrReport(characterId, abilityId, fmt::format("ability {} is not placed", abilityId))
            .group;
    if (group == nullptr)
        return false;
    std::int32_t index = 0;
    for (const auto& [key, held] : group->GetSlots()) {
        if (held == nullptr) {
            index = key;
            break;
        }
    }
    // No earlier CanLearn check is needed, because no entry is forgotten on this path. If
    // AddLearnEntry refuses, the group has not been touched.
    EntryPtr entry = AddLearnEntry(characterId, abilityId);
    if (entry == nullptr)
        return false;
    PutInSlot(*group, index, std::move(entry));
    return true;
}

void CharacterLearning::ClearAbilitySlot(std::int32_t characterId, std::int32_t groupKey, std::int32_t index,
                                         bool clear) {
    // The index, the character and the group are checked even when `clear` is false, so such a
    // call changes nothing but still reports a bad request.
    if (index < kFirstSlotIndex || index > kLastSlotIndex) {
        eng::Debug::LogError(
            fmt::format("Slot index {} is not one of {} to {}; slot group {} of character {} "
                        "stays as it is",
                        index, kFirstSlotIndex, kLastSlotIndex, groupKey, characterId));
        return;
    }
    const OwnedCharacter* character = CharacterLookup::FindOrReport(
        characterId, fmt::format("index {} of its slot group {} stays", index, groupKey));
    if (character == nullptr)
        return;
    PairSlotTable* group = FindGroup(*character, groupKey);
    if (group == nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {} has no slot group {}; index {} stays", characterId, groupKey, index));
        return;
    }
    if (!clear)
        return;
    // Holds its own reference, so the entry remains valid while it is being forgotten. An empty
    // slot needs no work and is not an error.
    const EntryPtr held = group->Get(index);
    if (held == nullptr)
        return;
    RemoveLearnEntry(characterId, AbilityIdOf(held));
    // The index stays in the group with a null entry, which AssignAbilityToFreeSlot recognises as
    // free.
    group->Set(index, nullptr);
}

bool CharacterLearning::UnassignAbility(std::int32_t characterId, std::int32_t abilityId, bool freeSlot) {
    const OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("ability {} stays", abilityId));
    if (character == nullptr)
        return false;
    // Without `freeSlot` only the learn entry goes and the slots are left alone. The answer is
    // true even when the ability was not learned; RemoveLearnEntry only logs that.
    if (!freeSlot) {
        RemoveLearnEntry(characterId, abilityId);
        return true;
    }
    // The group key comes from the ability record of the learned entry, the same column that
    // FindGroupOrReport uses when placing.
    std::int32_t key = 0;
    for (const EntryPtr& entry : character->Pairs()) {
        if (entry != nullptr && entry->GetFirst() != nullptr && entry->GetFirst()->GetId() == abilityId) {
            key = entry->GetFirst()->GetInt(kSlotGroupColumn);
            break;
        }
    }
    const PairSlotTable* group = FindGroup(*character, key);
    if (group == nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {} has no slot group {}; ability {} stays", characterId, key, abilityId));
        return false;
    }
    std::int32_t index = 0;
    for (const auto& [slot, held] : group->GetSlots()) {
        if (held != nullptr && AbilityIdOf(held) == abilityId) {
            index = slot;
            break;
        }
    }
    // An ability placed nowhere (index 0) is reported by ClearAbilitySlot, and nothing was unassigned.
    ClearAbilitySlot(characterId, key, index, true);
    return index >= kFirstSlotIndex && index <= kLastSlotIndex;
}

// --- command entries -------------------------------------------------------------------------------------

OwnedCharacter::PairGroupTable* CharacterLearning::SortCommandEntries(std::int32_t characterId,
                                                                      const MasterRecord* command,
                                                                      OwnedCharacter::PairList list,
                                                                      std::int32_t mode) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "no command entries are sorted");
    if (character == nullptr)
        return nullptr;
    if (command == nullptr) {
        eng::Debug::LogError(fmt::format(
            "Character {}: command entries are sorted for no command; nothing changes", characterId));
        return nullptr;
    }
    auto& groups = character->PairGroups();
    std::vector<EntryPtr> entries;
    std::size_t empties = 0;
    for (EntryPtr& element : list) {
        // Empty elements are set aside because the comparisons read through the pointers. The
        // others are copied and not moved, so `list` is still whole when the mode is unknown.
        if (element == nullptr)
            ++empties;
        else
            entries.push_back(element);
    }
    std::optional<std::vector<EntryPtr>> ordered;
    switch (mode) {
        case kByAbilityColumn:
            std::stable_sort(entries.begin(), entries.end(), [](const EntryPtr& a, const EntryPtr& b) {
                return CharacterOrdering::CompareByColumn1(a->GetFirst(), b->GetFirst()) < 0;
            });
            ordered = std::move(entries);
            break;
        case kByEntryItems:
            ordered = ByEntryItems(*character, entries);
            break;
        case kByCostAscending:
        case kByCostDescending:
            SortByCost(entries, mode == kByCostAscending);
            ordered = std::move(entries);
            break;
        case kByItemOrder:
            ordered = ByItemOrder(entries);
            break;
        // An unknown mode leaves `ordered` unset, and the list is stored exactly as given, with
        // its empty elements in their places.
        default:
            break;
    }
    if (ordered) {
        // Growing the vector adds null pointers, so the empty elements end up last. Three entries
        // and two empties give the three sorted entries followed by two nulls.
        ordered->resize(ordered->size() + empties);
        list = std::move(*ordered);
    }
    groups[command] = std::move(list);
    return &groups;
}

// The result depends on the command and the list alone; the id and the mode are not read. Empty
// elements are kept along with entries at or above the rule value: with a value of 5, a list of 3,
// null, 5 becomes null, 5. Nothing is written to a character.
OwnedCharacter::PairGroupTable CharacterLearning::Evaluate(std::int32_t /*characterId*/,
                                                           const MasterRecord* command,
                                                           const OwnedCharacter::PairList& list,
                                                           std::int32_t /*mode*/) {
    OwnedCharacter::PairGroupTable result;
    if (command == nullptr)
        return result;
    const std::int32_t maximum = RecordValueRule::GetMinimumValue();
    OwnedCharacter::PairList learned;
    for (const auto& entry : list)
        if (entry == nullptr || entry->GetValue() >= maximum)
            learned.push_back(entry);
    result.emplace(command, std::move(learned));
    return result;
}

// Brings the command's cached list up to date with the character's entries and answers the
// complete ones. Without a cached list the evaluated fresh list is returned, and nothing is
// cached.
OwnedCharacter::PairList CharacterLearning::CompleteEntries(OwnedCharacter& owner,
                                                            const MasterRecord* command) {
    constexpr std::int32_t kBuildMode = 1;
    const auto idOf = [](const std::shared_ptr<IdPairRecord>& entry) {
        return entry != nullptr ? entry->GetIntA() : 0;
    };
    // A null command makes Evaluate answer an empty table, which becomes an empty list here.
    const auto listOf = [command](const OwnedCharacter::PairGroupTable& evaluated) {
        const auto found = evaluated.find(command);
        return found != evaluated.end() ? found->second : OwnedCharacter::PairList{};
    };
    const OwnedCharacter::PairList fresh = DataQuery::Query(command, owner.Pairs(), true);
    const auto cached = owner.PairGroups().find(command);
    if (cached == owner.PairGroups().end())
        return listOf(Evaluate(owner.GetId(), command, fresh, kBuildMode));
    // The cached list itself takes the counts and the first new entry; an evaluation then stands in for it.
    OwnedCharacter::PairList* working = &cached->second;
    // Declared outside the loop because `working` points at it from the first new entry onward.
    OwnedCharacter::PairList evaluated;
    // With a rule value of 5, a cached list of A(5) and fresh entries A(5), B(3), C(5): A only
    // refreshes its value, B is added to the cached list and filtered out of the evaluated one,
    // and C joins the evaluated list only. The cache ends as A, B and the answer is A, C.
    for (const std::shared_ptr<IdPairRecord>& item : fresh) {
        if (item == nullptr)
            continue;
        const auto same =
            std::find_if(working->begin(), working->end(), [&](const std::shared_ptr<IdPairRecord>& entry) {
                return entry != nullptr && idOf(entry) == idOf(item);
            });
        if (same != working->end()) {
            (*same)->SetValue(item->GetValue());
            continue;
        }
        working->push_back(item);
        // From the second new entry on, `working` is `evaluated` itself. That is sound because
        // Evaluate builds a separate table before the assignment replaces the list.
        evaluated = listOf(Evaluate(owner.GetId(), command, *working, kBuildMode));
        working = &evaluated;
    }
    // Filtered once more, since a refreshed value can leave a cached entry below the threshold and
    // Evaluate lets empty elements through.
    const std::int32_t threshold = RecordValueRule::GetMinimumValue();
    OwnedCharacter::PairList complete;
    for (const std::shared_ptr<IdPairRecord>& entry : *working)
        if (entry != nullptr && entry->GetValue() == threshold)
            complete.push_back(entry);
    return complete;
}

}  // namespace game
