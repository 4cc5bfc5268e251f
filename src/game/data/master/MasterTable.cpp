/*
 * Drops a master table's records and describes the table for messages.
 */
#include "game/data/master/MasterTable.h"

#include <cstdint>

#include <fmt/format.h>

namespace game {

void MasterTable::Clear() {
    // Nothing to drop before loading or after an earlier clear.
    if (!records)
        return;
    records->Clear();
    records.reset();
}

std::string MasterTable::Describe() const {
    return fmt::format("master table {} '{}' ({})", static_cast<std::int32_t>(id), name, schema->className());
}

}  // namespace game
