#pragma once

#include <cstdint>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// The game's own table beside the numbered ones, registered after the catalogue's.
inline constexpr TableId kCommandLinkTable = static_cast<TableId>(95);

// A link of the command rules: what a link row ties a command or an item to. Link kind 7 ties a command
// (the target) to the blocked-id list by this row's own id; link kind 2 ties an equipped item (the target)
// to the item rule hook's answer.
class CommandLinkRecord final : public MasterRecordOf<CommandLinkRecord> {
public:
    static constexpr RecordLayout kLayout{
        "CommandLinkRecord", kCommandLinkTable, 4, 0, "int 0-3", "int 2 linkKind, int 3 targetId"};

    static constexpr std::int32_t kCommandLink = 7;
    static constexpr std::int32_t kItemLink = 2;

    std::int32_t GetLinkKind() const { return GetInt02(); }
    std::int32_t GetTargetId() const { return GetInt03(); }
};

}  // namespace game
