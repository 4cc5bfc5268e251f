#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class MasterRecord;

// Condition 507's behaviour, for a variant factory (this game's factory gives id 507 the default
// behaviour): it keeps the unit's third auxiliary record (BattleUnit::auxObjectC) from its start, and its
// value is that record's int 25 while the action the queue runs has a first command of kind 4 (int 4), else
// 0.
class ConditionBehaviour507 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 507;
    static constexpr std::int32_t kCountedCommandKind = 4;
    static constexpr int kCommandKindColumn = 4;
    static constexpr int kValueColumn = 25;

    void OnStart() override;
    std::int32_t GetValue() const;
    const MasterRecord* GetUnitRecord() const { return unitRecord_; }

private:
    const MasterRecord* unitRecord_ = nullptr;
};

}  // namespace game
