#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// Everything the save keeps of one owned character: the scalar values, read and written through the
// character, and its collections as JSON texts of their own (JSON inside JSON), written by
// OwnedCharacter::ToJson. The field names, in declaration order, are the keys of the save format.
struct CharacterSaveBlock {
    // The instance id, unique among the owned characters.
    std::int32_t Id = 0;
    // Int 0 of the character record; 0 for none.
    std::int32_t CharacterId = 0;
    bool Active = false;
    // The active progress id: the active ProgressEntry and the growth row.
    std::int32_t ProgressId = 0;
    std::string Name;
    // Added to int 4 of the character record; never above the cap constant.
    std::int32_t Bonus = 0;
    // PartyMemberStatus::ToJson of the character's status.
    std::string ParametersJson;
    // JsonList of the linked records' ids.
    std::string LinkedRecordsJson;
    // JsonList of texts: the IdPairRecordData JSON of each pair.
    std::string PairListJson;
    // JsonList of texts: PairSlotTable::ToJson of each slot table.
    std::string SlotTablesJson;
    // JsonList of texts: the ProgressEntryData JSON of each entry.
    std::string ProgressEntriesJson;
    // JsonDictionary slot -> the OwnedItemData JSON of the item.
    std::string EquipmentJson;
    // JsonList of the integers of each id list.
    std::string IdListAJson;
    std::string IdListBJson;
    // JsonDictionary group record id -> JsonList of texts: the IdPairRecordData JSON of each pair, the empty
    // text for an empty place.
    std::string PairGroupsJson;
    // JsonDictionary flag id -> flag.
    std::string FlagsJson;
    std::string IdListCJson;
    std::string IdListDJson;
    std::int32_t ExtraValue = 0;
    std::int32_t SavedIntA = 0;
    std::int32_t SavedIntB = 0;
    std::int32_t SavedIntC = 0;
    // Added after the first saves were written: an earlier save has no key for it and loads it as 0.
    std::int32_t SavedIntD = 0;

    // The record's integers in declaration order.
    std::int32_t GetIntA() const { return Id; }
    std::int32_t GetIntB() const { return CharacterId; }
    std::int32_t GetIntC() const { return ProgressId; }

    friend bool operator==(const CharacterSaveBlock&, const CharacterSaveBlock&) = default;
};

FIELDS(CharacterSaveBlock, Id, CharacterId, Active, ProgressId, Name, Bonus, ParametersJson,
       LinkedRecordsJson, PairListJson, SlotTablesJson, ProgressEntriesJson, EquipmentJson, IdListAJson,
       IdListBJson, PairGroupsJson, FlagsJson, IdListCJson, IdListDJson, ExtraValue, SavedIntA, SavedIntB,
       SavedIntC, SavedIntD);

}  // namespace game
