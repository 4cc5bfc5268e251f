#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

class AbilityRecord;
class CommandRecord;
class ContentRecord;
class MasterRecord;

// One row of an equipment screen's slot or candidate list: an item (its item record and, for an item of
// kind 4 or 7, the detail record the item names), a ready text (the removal entry, a fixed entry) or a bare
// id. `notSlot` marks rows that stand for no equipment slot; `carried` marks candidates the member already
// holds. The records belong to the master data, which outlives every screen.
struct EquipEntry {
    enum class Kind : std::int32_t { Plain, Text, Counted, Kind4, Kind7 };

    Kind kind = Kind::Plain;
    std::int32_t position = 0;
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t amount = 0;
    const AbilityRecord* kind4Detail = nullptr;
    const CommandRecord* kind7Detail = nullptr;
    const ContentRecord* itemRecord = nullptr;
    // The record behind a counted entry.
    const MasterRecord* textRecord = nullptr;
    std::string nameKey;
    std::string secondKey;
    std::string text;
    bool hasText = false;
    bool notSlot = false;
    bool carried = false;

    EquipEntry() = default;
    explicit EquipEntry(std::int32_t entryId) : id(entryId) {}
    EquipEntry(std::int32_t entryId, std::string readyText)
        : kind(Kind::Text), id(entryId), text(std::move(readyText)), hasText(true) {}
    EquipEntry(std::int32_t entryId, std::int32_t entryCount, const MasterRecord* record)
        : kind(Kind::Counted), id(entryId), count(entryCount), textRecord(record) {}
    // Kind 4: both keys come from the item record.
    EquipEntry(std::int32_t entryId, std::int32_t entryCount, std::int32_t entryAmount,
               const AbilityRecord* detail, const ContentRecord* item, bool isNotSlot, bool isCarried);
    // Kind 7: both keys come from the detail record.
    EquipEntry(std::int32_t entryId, std::int32_t entryCount, std::int32_t entryAmount,
               const CommandRecord* detail, const ContentRecord* item, bool isNotSlot, bool isCarried);

    bool IsItem() const { return kind == Kind::Kind4 || kind == Kind::Kind7; }
};

}  // namespace game
