#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// Something the party can obtain: its kind says which table its target id belongs to (see ContentKind).
class ContentRecord final : public MasterRecordOf<ContentRecord> {
public:
    static constexpr RecordLayout kLayout{
        "ContentRecord",
        TableId::Content,
        4,
        3,
        "int 0, text 0-2, int 1-3",
        "text 0 nameKey, text 2 detailKey, int 2 contentKind, int 3 targetId"};

    const std::string& GetNameKey() const { return GetString0(); }
    const std::string& GetDetailKey() const { return GetString2(); }
    std::int32_t GetContentKind() const { return GetInt02(); }
    std::int32_t GetTargetId() const { return GetInt03(); }
};

}  // namespace game
