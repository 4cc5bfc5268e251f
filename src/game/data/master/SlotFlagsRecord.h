#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// One flag per equipment slot 1-6: an item may go into slot k when flag k holds exactly 1.
class SlotFlagsRecord final : public MasterRecordOf<SlotFlagsRecord> {
public:
    static constexpr RecordLayout kLayout{
        "SlotFlagsRecord",
        TableId::SlotFlags,
        7,
        0,
        "int 0-6",
        "int 1 slot1, int 2 slot2, int 3 slot3, int 4 slot4, int 5 slot5, int 6 slot6"};

    std::int32_t GetSlot1() const { return GetInt01(); }
    std::int32_t GetSlot2() const { return GetInt02(); }
    std::int32_t GetSlot3() const { return GetInt03(); }
    std::int32_t GetSlot4() const { return GetInt04(); }
    std::int32_t GetSlot5() const { return GetInt05(); }
    std::int32_t GetSlot6() const { return GetInt06(); }
    // Whether an item may go into equipment slot 1 to 6: the slot's flag holds exactly 1.
    bool AllowsSlot(int slot) const { return GetInt(slot) == 1; }
    bool HasFlag1() const { return AllowsSlot(1); }
    bool HasFlag2() const { return AllowsSlot(2); }
    bool HasFlag3() const { return AllowsSlot(3); }
    bool HasFlag4() const { return AllowsSlot(4); }
    bool HasFlag5() const { return AllowsSlot(5); }
    bool HasFlag6() const { return AllowsSlot(6); }
};

}  // namespace game
