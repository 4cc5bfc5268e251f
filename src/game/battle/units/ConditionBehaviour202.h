#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 202 shows its effect while it holds and decides in a logged rule whether a command affects its
// unit: never a command flagged in column 22; a command of kind 2 (column 4) when its column 13 is below
// the condition record's column 10; no other command.
class ConditionBehaviour202 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 202;
    static constexpr int kExcludedFlagColumn = 22;
    static constexpr int kKindColumn = 4;
    static constexpr std::int32_t kComparedKind = 2;
    static constexpr int kComparedColumn = 13;
    static constexpr int kLimitColumn = 10;

    void OnStart() override;
    void OnEnd() override { StopConditionEffect(); }
    bool AcceptsCommand(const MasterRecord* command, bool strict) const override;
};

}  // namespace game
