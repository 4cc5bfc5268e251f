#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/owned/BattleUtility.h"

namespace game {

class CharacterRecord;
class ContentRecord;
class IdPairRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// The operations that build, restore and change the owned characters of the user-data store. Stateless:
// callers create an instance (or use a temporary) and call it. A character "with id N" is the first stored
// character whose instance id is N. Operations work on the stored objects; queries of the store hand out
// copies, which come back through UserDataManager::StoreCharacter.
class CharacterDataUtil {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    // Game-constant key of the low-HP divisor (HP at or below max / N is critical).
    static constexpr const char* kLowHpDivisorKey = BattleUtility::kLowHpDivisorKey;
    // The condition key of the critical condition.
    static constexpr std::int32_t kCriticalConditionKey = BattleUtility::kLowHpConditionId;

    // --- creation and restore ---------------------------------------------------------------------------
    // Appends a new character built from the record; an empty name takes the record's default name text.
    // A null record logs an error and changes nothing.
    void CreateFromMaster(const CharacterRecord* record, const std::string& name) const;
    // Rebuilds a saved character, repairs its granted commands and equipment against the current data and
    // inventory, and appends it to the store. An unreadable text or unknown character id logs an error.
    void RestoreFromJson(const std::string& text, bool saveFlag) const;

    // --- learn entries ----------------------------------------------------------------------------------
    // Teaches the character the ability: a new learn entry (value 0) with the first ability item (kind 4)
    // that teaches it, the item id in the entry item ids (once), the command entries rebuilt and the ability
    // id among the known ones. Null with an error line, and nothing changed, when there is no such character,
    // the character knows the ability already, or the ability or its item does not exist.
    std::shared_ptr<IdPairRecord> AddLearnEntry(std::int32_t characterId, std::int32_t abilityId) const;
    // Every character learns the ability of each held ability item (in the store's list) it has no learn
    // entry with that item for. Nothing while the list is empty; an id without an item record is skipped.
    void SyncHeldAbilityItems() const;

    // --- HP and MP (null when there is no such character) ----------------------------------------------
    OwnedCharacter* RestoreHp(std::int32_t characterId, std::int32_t amount) const;
    OwnedCharacter* RestoreMp(std::int32_t characterId, std::int32_t amount) const;
    OwnedCharacter* DamageHp(std::int32_t characterId, std::int32_t amount, bool allowZero) const;
    OwnedCharacter* AddBonusValue(std::int32_t characterId, std::int32_t amount) const;

    // --- conditions -------------------------------------------------------------------------------------
    OwnedCharacter* AddCondition(std::int32_t characterId, std::int32_t conditionId) const;
    OwnedCharacter* RemoveCondition(std::int32_t characterId, std::int32_t conditionId, bool removeAll) const;

    // --- pools (the charges, keyed by charge kind) -------------------------------------------------------
    // pool[key] + amount, lowered to the key's maximum; no lower bound. KeyNotFoundException for a key the
    // pools do not hold (or a character without parameters).
    OwnedCharacter& AddToPool(OwnedCharacter& character, std::int32_t key, std::int32_t amount) const;
    // Null when there is no such character or its pools lack the key.
    OwnedCharacter* AddToPoolById(std::int32_t characterId, std::int32_t key, std::int32_t amount) const;
    // AddToPool for every key the pools held before the first change, in key order.
    OwnedCharacter* AddToAllPools(std::int32_t characterId, std::int32_t amount) const;

    // --- adjustable parameters and the bonus block -----------------------------------------------------
    // The permanent bonus of the kind (1 to 19 or 202; any other kind changes nothing) += amount, held
    // within the 32-bit range, for every character with the id; each one's low-HP condition is then brought
    // in line. Answers the last of them, null when there is none.
    OwnedCharacter* AddToParameter(std::int32_t characterId, std::int32_t kind, std::int32_t amount) const;
    // The four terms of the natural bonus set that the natural values add (kinds 4, 5, 14 and 6) back to 0.
    // NullReferenceException for a character without parameters.
    void ResetBonusBlock(OwnedCharacter& character) const;
    // An error line when there is no such character.
    void ResetBonusBlockById(std::int32_t characterId) const;
    // Raises each of those terms to the record's value when lower: kind 4 to int 3, kind 5 to int 4, kind 14
    // to int 6, kind 6 to int 5. A null record leaves an error line and changes nothing.
    void RaiseBonusBlock(OwnedCharacter& character, const MasterRecord* record) const;
    void RaiseBonusBlockById(std::int32_t characterId, const MasterRecord* record) const;

    // --- jobs and names ---------------------------------------------------------------------------------
    // Removes the first command of each id the job grants. DataNotFoundException without the job record.
    void RemoveJobGrants(OwnedCharacter& character, std::int32_t jobId) const;
    // Moves the character's commands from its current job to the new one (ApplyJob) and tells the rules;
    // the current job id is left to SetCurrentJob. An error line when there is no such character.
    void ChangeJob(std::int32_t characterId, std::int32_t jobId) const;
    // Empties the skill slots, withdrawing what their items granted, fills them with the job's default
    // skill items (the command items of the job's ints 2, 3 and 4) and adds the commands the job grants
    // that the character lacks. DataNotFoundException without the job record.
    void ApplyJob(OwnedCharacter& character, std::int32_t jobId) const;
    // Makes the job current for every character with the id, when the party knows the job, and tells the
    // rules. DataNotFoundException without the job record.
    void SetCurrentJob(std::int32_t characterId, std::int32_t jobId) const;
    // Tells the rules that a character's job was set; an error line when there is no such character.
    void NotifyJobSet(std::int32_t characterId, std::int32_t jobId) const;
    // Moves every character to the paired job, when a record has that id.
    void ToggleAllJobTiers() const;
    // Links the character record and rebuilds the parameters at full HP and MP; an error line when the
    // character or the record is missing.
    void SetCharacterRecord(std::int32_t characterId, std::int32_t characterRecordId) const;
    // Appends a job entry (counter 1) unless the character already has one for the job; nothing when the
    // character or the job record is missing.
    void AddJobEntry(std::int32_t characterId, std::int32_t jobId) const;
    // 7-12 for 1-6, 1-6 for 7-12, 0 otherwise.
    static std::int32_t GetPairedJobId(std::int32_t jobId);
    // Stores the given name and publishes it; error log without such a character.
    void SetByQuery(std::int32_t characterId, const std::string& name) const;
    // Sets the name variable of the character record (its first row in the name-variable table) to the
    // given name of the first character of that record and tells the rules. Nothing unless master data,
    // the message tables, the row and the character all exist.
    void PublishNameVariable(std::int32_t characterRecordId) const;
    // Every name variable to its default text, then those of the characters held to their given names.
    // Nothing while master data or the message tables do not exist.
    void RefreshNameVariables() const;
    // The fixed id list becomes 882, 899, 924, 930, 337, 345; an error line when there is no such character.
    void SetFixedIdList(std::int32_t characterId) const;

    // --- skill slots ------------------------------------------------------------------------------------
    // Grants what the item gives: an item of kind 4 a learn entry of its ability (when the ability exists),
    // an item of kind 7 its command (when it exists, even twice), then the accessory hooks. A missing item
    // or another kind is written to the game log and changes nothing.
    void ApplySkill(OwnedCharacter& character, std::int32_t itemId) const;
    // Withdraws the first learn entry (kind 4) or the first command (kind 7) of the item's ability or
    // command. A missing item or another kind is written to the game log.
    void RemoveSkillGrants(OwnedCharacter& character, std::int32_t itemId) const;
    // Puts the item into the slot, withdrawing the old item's grant and granting the new one's, and tells
    // the rules; answers the rules' answer (false without a provider). KeyNotFoundException without the
    // character, IndexOutOfRangeException for an index outside the slots.
    bool SetSkillSlot(std::int32_t characterId, std::int32_t index, std::int32_t itemId) const;
    // Empties the slot, withdrawing its item's grant, and tells the rules. A missing character or an index
    // outside the slots is written to the game log instead.
    void ClearSkillSlot(std::int32_t characterId, std::int32_t index) const;
    // Stores the special item (an item of kind 9); an error line and nothing stored for a missing character
    // or item and for another kind.
    void SetSpecialItem(std::int32_t characterId, std::int32_t itemId) const;
    // The special item back to 0; an error line when there is no such character.
    void ResetById(std::int32_t characterId) const;

    // --- equipment --------------------------------------------------------------------------------------
    // Slots 1 and 2 are the hands, 3 and 4 the body slots, 5 and 6 the accessories. An item of sub-kind 2
    // (the slot's empty item, DataQuery::Select3) stands for nothing equipped: putting it in clears the slot,
    // and a hand that holds it is free. Who holds which item is marked in the item lists ("holder marks":
    // character id -> slots), in the store's list A for the operations with options.

    // Whether the item's slot record admits the slot for a character of the hand kind (GameRules::CanEquip);
    // `eitherHand` admits the other hand by the primary hand's flag as well.
    static bool CanEquip(const OwnedItem& item, std::int32_t slot, std::int32_t handKind,
                         bool eitherHand = false);
    // Whether the character has the trait that lets it hold a weapon in each hand.
    static bool HasTwoWeaponTrait(const OwnedCharacter& character);

    // Puts a weapon or armour item into the slot: moves the holder mark in the store's list A from the
    // previous item (the new item is marked only for an active character), tells the equipment-rule hook
    // of the item taken off and of a new item with an effect of its own, runs the accessory hooks, then,
    // when the hook asks for it for either item and no re-optimisation is running yet, re-optimises by the
    // saved setting (0: ClearAllEquipment, 1: OptimizeEquipment). No bookkeeping leaves the marks and skips
    // the re-optimisation; no re-optimisation skips only that. Another item kind or a failed permission
    // test leaves an error line and answers false; a null item throws.
    bool EquipWithOptions(OwnedCharacter& character, std::int32_t slot, std::shared_ptr<OwnedItem> item,
                          bool noBookkeeping = false, bool noReoptimise = false) const;
    // EquipWithOptions, the item's conditions taken off (with bookkeeping), then the two hands made to agree
    // with the new item (the empty items come from `items`): two pieces of armour (unless the rules allow
    // them), a two-handed weapon, a paired weapon type 12 or 13 with anything but its partner, or two
    // ordinary weapons without the trait leave the other hand empty. Losing the trait counts as a change of
    // hand 1.
    void EquipOwnedItem(OwnedCharacter& character, const ItemList& items, std::int32_t slot,
                        std::shared_ptr<OwnedItem> item, bool noBookkeeping, bool noReoptimise) const;
    // EquipOwnedItem for the stored character with the id and the store's item list A.
    void EquipById(std::int32_t characterId, std::int32_t slot, std::shared_ptr<OwnedItem> item,
                   bool noBookkeeping, bool noReoptimise) const;
    // EquipOwnedItem with the first item of list A that has the record's id. An inactive character without
    // one equips a single copy made from the record (kind 2 or 3; other kinds do nothing), which the store
    // does not receive; an active character without one gets an error line. A null record throws.
    void EquipItem(OwnedCharacter& character, std::int32_t slot, const ContentRecord* record,
                   bool noBookkeeping, bool noReoptimise) const;
    // Puts the slot's empty item from list A into the slot of the stored character with the id, with
    // bookkeeping and re-optimisation. Nothing without such a character.
    void ClearEquipmentSlot(std::int32_t characterId, std::int32_t slot) const;
    // ClearEquipmentSlot for every slot the character has but the accessories (5 and 6).
    void ClearAllEquipment(OwnedCharacter& character) const;

    // Equips a weapon or armour item into the slot, moving the holder mark in the given list from the
    // previous item to the new one, with the equipment-rule hook and the accessory hooks; then re-optimises
    // by the saved setting when the rules ask it for the new or the previous item. A null character,
    // another item kind or a failed permission test leave an error line and change nothing; a null item
    // throws.
    void Equip(OwnedCharacter* character, ItemList& items, std::int32_t slot,
               std::shared_ptr<OwnedItem> item) const;
    // Equip, then makes the two hands agree with the new item as EquipOwnedItem does.
    void EquipHand(OwnedCharacter* character, ItemList& items, std::int32_t slot,
                   std::shared_ptr<OwnedItem> item) const;
    // Puts into the other hand (2 for hand 1, else 1) its empty item from the list, with Equip or with
    // EquipWithOptions. A hand without an empty item keeps what it holds (an error line).
    void ClearOtherHand(OwnedCharacter* character, ItemList& items, std::int32_t hand) const;
    void ClearOtherHandWithOptions(OwnedCharacter& character, const ItemList& items, std::int32_t hand,
                                   bool noBookkeeping, bool noReoptimise) const;

    // Whether the item's effect set names an effect of the accessory-trigger kind.
    static bool IsAccessoryTriggerItem(const OwnedItem& item);
    // Tells the equipment-rule hook of every accessory (slots 5 and 6) that is a trigger item.
    void RunAccessoryHooks(OwnedCharacter& character) const;
    // Answers the character; null (with an error line) for null.
    OwnedCharacter* RunAccessoryHooksFor(OwnedCharacter* character) const;
    void RunAccessoryHooksById(std::int32_t characterId) const;
    // 0 for slot 5, 1 for slot 6, 99 otherwise.
    static std::int32_t GetAccessoryIndex(std::int32_t slot);

    // The (character, slot) mark of the item with the id in the list: unmarking an id the list lacks logs an
    // error, marking one does nothing; a mark is held once.
    static void MarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                             std::int32_t slot);
    static void UnmarkEquipped(ItemList& items, std::int32_t itemId, std::int32_t characterId,
                               std::int32_t slot);

    // --- equipment optimisation -------------------------------------------------------------------------
    // The items worth considering for the slot given the other hand: without type-12 weapons beside a
    // type-12 weapon (likewise 13); otherwise all of them for the primary hand (any hand with the trait),
    // and only armour for every other slot.
    ItemList FilterEquipCandidates(const OwnedCharacter& character, std::int32_t slot,
                                   const ItemList& items) const;
    // Empties the character's slots but the accessories, then fills each, in slot order (the primary hand
    // first), with the best spare owned item that fits beside what the slots before it received; finally a
    // pair of weapons of types 12 and 13 changes hands. Nothing for a character without slots.
    void OptimizeEquipment(OwnedCharacter& character) const;
    void OptimizeEquipmentById(std::int32_t characterId) const;
    // OptimizeEquipment over every slot, the accessories first.
    void OptimizeEquipmentAlt(std::int32_t characterId) const;
    // Puts the empty item into every slot of the character, last slot first; answers the number of slots
    // (0 without such a character).
    std::int32_t UnequipAll(std::int32_t characterId) const;

    // The first stored character with the instance id; null when none.
    static OwnedCharacter* Find(std::int32_t characterId);
    // Find, with an error line "No character has the id N; <consequence>" when there is none.
    static OwnedCharacter* FindOrReport(std::int32_t characterId, std::string_view consequence);

private:
    // Puts a restored character's saved equipment back on through EquipItem, so the store marks who holds
    // what again (characters restored earlier hold their copies already). A saved item without a free copy
    // gives way to the slot's empty item for an active character; with the save flag, an item the party does
    // not own or whose copies the marks claim exactly gives way for any character. A slot without an item to
    // wear stays empty, with an error line.
    void RestoreEquipment(OwnedCharacter& character, bool saveFlag) const;
};

}  // namespace game
