/*
 * Holds the battle's working stock of items and carries a battle's results into the saved user
 * data. SetUpBattle fills the stock from the user's two item lists; lookups and additions during
 * the battle touch only that stock. CommitItems works from the tallies of granted and used items
 * plus the drops, not from the stock. The party methods take the characters of the party units,
 * refresh or restore them, and store them back.
 */
#include "game/battle/core/BattleCounterTable.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleFormation.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The characters of the party units, in order; a unit without one is a NullReferenceException.
std::vector<OwnedCharacter*> PartyCharacters(const char* caller) {
    // The list is completed before it is returned, so a unit without a character throws before the
    // calling method has changed anyone.
    std::vector<OwnedCharacter*> characters;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        if (character == nullptr)
            throw eng::NullReferenceException(std::string(caller) + ": a party unit has no character");
        characters.push_back(character);
    }
    return characters;
}

// The caller's name goes into the message, so the exception tells which operation met the
// character without parameters.
PartyMemberStatus& StatusOf(OwnedCharacter& character, const char* caller) {
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": character " +
                                          std::to_string(character.GetCharacterId()) + " has no parameters");
    return *status;
}

// Refreshes what the character's equipment gives, keeping its current HP and MP.
void RefreshKeepingHpMp(OwnedCharacter& character, const char* caller) {
    PartyMemberStatus& status = StatusOf(character, caller);
    const std::int32_t hp = status.GetCurrentHp();
    const std::int32_t mp = status.GetCurrentMp();
    character.Refresh();
    // Asked for again rather than using the reference from before, so nothing here depends on
    // Refresh keeping the same parameters object.
    PartyMemberStatus& refreshed = StatusOf(character, caller);
    refreshed.SetCurrentHp(hp);
    refreshed.SetCurrentMp(mp);
}

}  // namespace

// Returns the stock's own entry, not a copy: a count changed through it changes the stock.
std::shared_ptr<OwnedItem> BattleCounterTable::FindStockItem(std::int32_t itemId) const {
    for (const auto& item : items_)
        if (item != nullptr && item->GetId() == itemId)
            return item;
    return nullptr;
}

// Merges by id: with 3 held, adding 2 makes the same entry 5. The limit is not checked here;
// IsStockItemAtLimit answers that separately.
void BattleCounterTable::AddStockItem(std::int32_t itemId, std::int32_t count) {
    if (const std::shared_ptr<OwnedItem> found = FindStockItem(itemId)) {
        found->SetCount(found->GetCount() + count);
        return;
    }
    // If no item can be created for the id, the stock stays as it is.
    if (std::shared_ptr<OwnedItem> item =
            PartyRules::CreateOwnedItem(RecordLookup::Find<ContentRecord>(itemId), count))
        items_.push_back(std::move(item));
}

bool BattleCounterTable::IsStockItemAtLimit(std::int32_t itemId) const {
    const std::shared_ptr<OwnedItem> found = FindStockItem(itemId);
    // An item not in the stock counts as 0. With a limit of 10, a count of 10 is at the limit and
    // 9 is not.
    return (found == nullptr ? 0 : found->GetCount()) >= ConfigManager::GetMasterConstantB();
}

// Neither the tallies nor the drops are emptied here, so a second call would book the same items
// again.
void BattleCounterTable::CommitItems(const BattleCounterTable& table) {
    BattleManager& battle = BattleManager::Instance();
    // Grants are booked before uses, so an item both gained and used up in the battle is there to
    // be removed: 0 saved, 2 granted and 1 used leave 1.
    for (const auto& [itemId, count] : table.granted_)
        PartyRules::AddItemById(itemId, count);
    // Under this flag the uses are not charged to the saved items; grants and drops are still
    // booked.
    if (!battle.HasBattleFlag(kFreeItemsFlag))
        for (const auto& [itemId, uses] : table.usedItems_)
            PartyRules::RemoveItemById(itemId, uses);
    for (const BattleDropTable::DropEntry& drop : battle.GetDropTable().GetDrops())
        PartyRules::AddItemById(drop.itemId, drop.count);
}

void BattleCounterTable::GiveMoney(std::int32_t amount) {
    PartyRules::AddMoney(amount);
}

void BattleCounterTable::CommitFormation() {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        return;
    // The filled slots, in slot order, each with its value column.
    const std::vector<MonsterData>& slots = spawner->GetFormation().GetSlots();
    // The target slot is the position in the list, not the slot's own number: entries with extra
    // 1, 0, 1 write those values to party slots 0, 1 and 2. Party slots past the list's end are
    // not written.
    for (std::size_t index = 0; index < slots.size(); ++index)
        PartyFacade::Instance().SetSlotValue(static_cast<std::int32_t>(index), slots[index].extra);
}

void BattleCounterTable::RefreshPartyCharacters() {
    for (OwnedCharacter* character : PartyCharacters("BattleCounterTable::RefreshPartyCharacters"))
        RefreshKeepingHpMp(*character, "BattleCounterTable::RefreshPartyCharacters");
}

void BattleCounterTable::StoreParty() {
    for (OwnedCharacter* character : PartyCharacters("BattleCounterTable::StoreParty"))
        CharacterRoster::StoreCharacter(*character);
    // The characters are stored first, then their equipment and id lists are copied over, and the
    // party check runs last, after both.
    StoreMemberStates();
    PartyRules::CheckPartyState();
}

void BattleCounterTable::StoreMemberStates() {
    // The stored characters are changed where they stand: a party unit may hold one of them itself.
    std::vector<UserDataManager::CharacterPtr>& stored = UserDataManager::Instance().Characters();
    for (OwnedCharacter* character : PartyCharacters("BattleCounterTable::StoreMemberStates")) {
        const auto block = std::find_if(stored.begin(), stored.end(), [&](const auto& candidate) {
            return candidate != nullptr && candidate->GetCharacterId() == character->GetCharacterId();
        });
        // When the stored character is the unit's own object there is nothing to copy, and
        // clearing the target's equipment below would wipe the very source of the copy.
        if (block == stored.end() || block->get() == character)
            continue;
        OwnedCharacter& target = **block;
        target.Equipment().clear();
        // Each item is duplicated, so later changes to the battle unit's equipment do not reach
        // the stored character. Slots holding null are dropped.
        for (const auto& [slot, item] : character->Equipment())
            if (item != nullptr)
                target.Equipment()[slot] = std::make_shared<OwnedItem>(*item);
        target.IdListA() = character->IdListA();
    }
}

// Goes through the whole list of saved characters, not just those who fought. One without
// parameters throws, and those before it have been pruned and stored by then.
void BattleCounterTable::PruneConditions() {
    for (const UserDataManager::CharacterPtr& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        auto& conditions = StatusOf(*character, "BattleCounterTable::PruneConditions").Conditions();
        std::erase_if(conditions, [](const ConditionRecord* record) {
            // A null record reads as 0 and is removed, as is any value other than 3 or 19.
            const std::int32_t kept = record == nullptr ? 0 : record->GetInt(kKeptConditionColumn);
            return kept != 3 && kept != 19;
        });
        // Stored in place: the character keeps its object.
        CharacterRoster::StoreCharacter(*character);
    }
}

void BattleCounterTable::RestoreParty() {
    for (OwnedCharacter* character : PartyCharacters("BattleCounterTable::RestoreParty")) {
        PartyMemberStatus& status = StatusOf(*character, "BattleCounterTable::RestoreParty");
        // Cleared before the refresh, so that the maximum values read afterwards are those of a
        // character without conditions.
        status.Conditions().clear();
        character->Refresh();
        PartyMemberStatus& refreshed = StatusOf(*character, "BattleCounterTable::RestoreParty");
        refreshed.SetCurrentHp(refreshed.GetMaxHp());
        refreshed.SetCurrentMp(refreshed.GetMaxMp());
    }
}

// Adds one per call, so it belongs at a point reached once per counted battle.
void BattleCounterTable::IncrementUserCounter() {
    UserDataManager& userData = UserDataManager::Instance();
    userData.SetBattleCount(userData.GetBattleCount() + 1);
}

}  // namespace game
