#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// The game's own table beside the numbered ones, registered after the catalogue's.
inline constexpr TableId kEquipCommandTable = static_cast<TableId>(96);

// The command an equipped item grants its wearer (0: none), which a paired equipment command asks for.
class EquipCommandRecord final : public MasterRecordOf<EquipCommandRecord> {
public:
    static constexpr RecordLayout kLayout{"EquipCommandRecord",           kEquipCommandTable, 3, 0, "int 0-2",
                                          "int 1 commandId, int 2 itemId"};

    std::int32_t GetCommandId() const { return GetInt01(); }
    std::int32_t GetItemId() const { return GetInt02(); }
};

}  // namespace game
