/*
 * Provides the default lookups that FieldObjectSeams holds as replaceable functions. Each finds
 * one master row by id and copies a few of its columns into a value the caller owns. A missing row
 * gives nullopt, which keeps it distinct from a row whose text is empty.
 */
#include "game/field/render/FieldObjectSeams.h"

#include "game/data/master/LocationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"

namespace game {

std::optional<std::string> FieldObjectSeams::ObjectNameOf(std::int32_t id) {
    const Table30Record* record = RecordLookup::Find<Table30Record>(id);
    return record != nullptr ? std::optional<std::string>(record->GetString(0)) : std::nullopt;
}

std::optional<std::string> FieldObjectSeams::AppearanceNameOf(std::int32_t id) {
    const Table12Record* record = RecordLookup::Find<Table12Record>(id);
    return record != nullptr ? std::optional<std::string>(record->GetString(0)) : std::nullopt;
}

std::optional<std::array<std::string, 2>> FieldObjectSeams::MapTextsOf(std::int32_t id) {
    const LocationRecord* record = RecordLookup::Find<LocationRecord>(id);
    if (record == nullptr)
        return std::nullopt;
    return std::array<std::string, 2>{record->GetString(0), record->GetString(1)};
}

std::optional<std::array<std::int32_t, 3>> FieldObjectSeams::TransportValuesOf(std::int32_t id) {
    const Table50Record* record = RecordLookup::Find<Table50Record>(id);
    if (record == nullptr)
        return std::nullopt;
    // The columns are not in ascending order: index 0 holds column 10, index 1 column 9 and index
    // 2 column 15.
    return std::array<std::int32_t, 3>{record->GetInt(10), record->GetInt(9), record->GetInt(15)};
}

}  // namespace game
