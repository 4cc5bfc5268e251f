#pragma once

#include <cstdint>

namespace game {

class OwnedCharacter;

// A stored character's jobs and the commands they and the skill slots grant: job changes, job entries, the
// skill slots, the special item, the character record and the fixed id list. A character "with id N" is
// found by CharacterLookup.
class CharacterJobs {
public:
    CharacterJobs() = delete;

    // --- jobs -------------------------------------------------------------------------------------------
    // Removes the first command of each id the job grants. DataNotFoundException without the job record.
    static void RemoveJobGrants(OwnedCharacter& character, std::int32_t jobId);
    // Moves the character's commands from its current job to the new one (ApplyJob) and tells the rules;
    // the current job id is left to SetCurrentJob. An error line when there is no such character.
    static void ChangeJob(std::int32_t characterId, std::int32_t jobId);
    // Empties the skill slots, withdrawing what their items granted, fills them with the job's default
    // skill items (the command items of the job's ints 2, 3 and 4) and adds the commands the job grants
    // that the character lacks. DataNotFoundException without the job record.
    static void ApplyJob(OwnedCharacter& character, std::int32_t jobId);
    // Makes the job current for every character with the id, when the party knows the job, and tells the
    // rules. DataNotFoundException without the job record.
    static void SetCurrentJob(std::int32_t characterId, std::int32_t jobId);
    // Tells the rules that a character's job was set; an error line when there is no such character.
    static void NotifyJobSet(std::int32_t characterId, std::int32_t jobId);
    // Moves every character to the paired job, when a record has that id.
    static void ToggleAllJobTiers();
    // Links the character record and rebuilds the parameters at full HP and MP; an error line when the
    // character or the record is missing.
    static void SetCharacterRecord(std::int32_t characterId, std::int32_t characterRecordId);
    // Appends a job entry (counter 1) unless the character already has one for the job; nothing when the
    // character or the job record is missing.
    static void AddJobEntry(std::int32_t characterId, std::int32_t jobId);
    // 7-12 for 1-6, 1-6 for 7-12, 0 otherwise.
    static std::int32_t GetPairedJobId(std::int32_t jobId);
    // The fixed id list becomes 882, 899, 924, 930, 337, 345; an error line when there is no such character.
    static void SetFixedIdList(std::int32_t characterId);

    // --- skill slots ------------------------------------------------------------------------------------
    // The first item record (in table order) of the kind whose target id (int 3) is the id: the item that
    // grants that ability (kind 4) or command (kind 7); 0 when none is or without the item table.
    static std::int32_t FirstItemGranting(std::int32_t kind, std::int32_t targetId);
    // Grants what the item gives: an item of kind 4 a learn entry of its ability (when the ability exists),
    // an item of kind 7 its command (when it exists, even twice), then the accessory hooks. A missing item
    // or another kind is written to the game log and changes nothing.
    static void ApplySkill(OwnedCharacter& character, std::int32_t itemId);
    // Withdraws the first learn entry (kind 4) or the first command (kind 7) of the item's ability or
    // command. A missing item or another kind is written to the game log.
    static void RemoveSkillGrants(OwnedCharacter& character, std::int32_t itemId);
    // Puts the item into the slot, withdrawing the old item's grant and granting the new one's, and tells
    // the rules; answers the rules' answer (false without a provider). KeyNotFoundException without the
    // character, IndexOutOfRangeException for an index outside the slots.
    static bool SetSkillSlot(std::int32_t characterId, std::int32_t index, std::int32_t itemId);
    // Empties the slot, withdrawing its item's grant, and tells the rules. A missing character or an index
    // outside the slots is written to the game log instead.
    static void ClearSkillSlot(std::int32_t characterId, std::int32_t index);
    // Stores the special item (an item of kind 9); an error line and nothing stored for a missing character
    // or item and for another kind.
    static void SetSpecialItem(std::int32_t characterId, std::int32_t itemId);
    // The special item back to 0; an error line when there is no such character.
    static void ResetById(std::int32_t characterId);
    // Makes ResetById the user-data store's character reset (UserDataHooks::resetCharacter), which the store
    // runs when a character's catalogue id leaves its list. Start-up calls this once.
    static void InstallReset();
};

}  // namespace game
