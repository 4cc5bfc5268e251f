#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class CharacterRecord;
class OwnedCharacter;
class OwnedItem;

// The operations that build, restore and change the owned characters of the user-data store. Stateless:
// callers create an instance (or use a temporary) and call it. A character "with id N" is the first stored
// character whose instance id is N. Operations work on the stored objects; queries of the store hand out
// copies, which come back through UserDataManager::StoreCharacter.
class CharacterDataUtil {
public:
    // Game-constant key of the low-HP divisor (HP at or below max / N is critical).
    static constexpr const char* kLowHpDivisorKey = "LowHpDivisor";
    // The condition key of the critical condition.
    static constexpr std::int32_t kCriticalConditionKey = 4;

    // --- creation and restore ---------------------------------------------------------------------------
    // Appends a new character built from the record; an empty name takes the record's default name text.
    // A null record logs an error and changes nothing.
    void CreateFromMaster(const CharacterRecord* record, const std::string& name) const;
    // Rebuilds a saved character, repairs its granted commands and equipment against the current data and
    // inventory, and appends it to the store. An unreadable text or unknown character id logs an error.
    void RestoreFromJson(const std::string& text, bool saveFlag) const;

    // --- HP and MP (null when there is no such character) ----------------------------------------------
    OwnedCharacter* RestoreHp(std::int32_t characterId, std::int32_t amount) const;
    OwnedCharacter* RestoreMp(std::int32_t characterId, std::int32_t amount) const;
    OwnedCharacter* DamageHp(std::int32_t characterId, std::int32_t amount, bool allowZero) const;
    OwnedCharacter* AddBonusValue(std::int32_t characterId, std::int32_t amount) const;

    // --- conditions -------------------------------------------------------------------------------------
    OwnedCharacter* AddCondition(std::int32_t characterId, std::int32_t conditionId) const;
    OwnedCharacter* RemoveCondition(std::int32_t characterId, std::int32_t conditionId, bool removeAll) const;

    // --- jobs and names ---------------------------------------------------------------------------------
    // Appends a job entry (counter 1) unless the character already has one for the job.
    void AddJobEntry(std::int32_t characterId, std::int32_t jobId) const;
    // 7-12 for 1-6, 1-6 for 7-12, 0 otherwise.
    static std::int32_t GetPairedJobId(std::int32_t jobId);
    // Stores the given name and publishes it; error log without such a character.
    void SetByQuery(std::int32_t characterId, const std::string& name) const;

    // --- equipment --------------------------------------------------------------------------------------
    // Whether the item may go into the slot for a character of the hand kind: the item's slot flags allow
    // the slot and its equipment type flags allow the hand kind.
    static bool CanEquip(const OwnedItem& item, std::int32_t slot, std::int32_t handKind);
    // Puts the item into the slot when the permission test passes; false (with an error line) otherwise.
    bool EquipWithOptions(OwnedCharacter& character, std::int32_t slot,
                          std::shared_ptr<OwnedItem> item) const;
    // 0 for slot 5, 1 for slot 6, 99 otherwise.
    static std::int32_t GetAccessoryIndex(std::int32_t slot);

    // The first stored character with the instance id; null when none.
    static OwnedCharacter* Find(std::int32_t characterId);
};

}  // namespace game
