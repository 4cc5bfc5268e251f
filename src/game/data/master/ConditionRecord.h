#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A status condition, looked up by id or key by battle, rule and field code.
class ConditionRecord final : public MasterRecordOf<ConditionRecord> {
public:
    static constexpr RecordLayout kLayout{
        "ConditionRecord",
        TableId::Condition,
        27,
        2,
        "int 0-20, text 0-1, int 21-26",
        "int 1 conditionId, int 4 stackingFlag, int 5 conditionKind, int 7 triggerCode, int 8 threshold, int "
        "21 conditionGroup, text 1 panelText"};

    std::int32_t GetConditionId() const { return GetInt01(); }
    std::int32_t GetStackingFlag() const { return GetInt04(); }
    std::int32_t GetConditionKind() const { return GetInt05(); }
    std::int32_t GetTriggerCode() const { return GetInt07(); }
    std::int32_t GetThreshold() const { return GetInt08(); }
    std::int32_t GetConditionGroup() const { return GetInt21(); }
    const std::string& GetPanelText() const { return GetString1(); }

    // Only the value 1 sets the flag.
    bool IsFlag4Set() const { return GetInt04() == 1; }
};

}  // namespace game
