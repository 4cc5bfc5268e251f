/*
 * Reads one fixed int column of a record and lets a registered hook replace the stored value,
 * given the record's id.
 */
#include "game/data/master/RecordValueSelector.h"

#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"

namespace game {

std::int32_t RecordValueSelector::GetValue(const MasterRecord* record) {
    // Column indexes start at 0, so at least nine int columns are needed.
    if (record == nullptr || record->IntColumnCount() <= kValueColumn)
        return 0;
    const std::int32_t stored = record->GetInt(kValueColumn);
    const auto* hook = ServiceHub::Instance().Hook<RecordValueSelectorHook>();
    return hook != nullptr ? hook->SelectValue(record->GetId(), stored) : stored;
}

}  // namespace game
