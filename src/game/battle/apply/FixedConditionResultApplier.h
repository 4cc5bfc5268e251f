#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class BattleAction;
class ConditionRecord;

// Works one result per target out (a target that has one keeps it) and, in its apply step, appends the
// condition whose key (int 1) is 1 to every target's conditions, held already or not: a target holding it
// gets a second copy. Without such a record nothing is appended and the battle log says so.
class FixedConditionResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 17;
    static constexpr std::int32_t kConditionKey = 1;

    void Start() override { AddCondition(); }
    void AddCondition();
    // The action as the variant's battle rules adjust it (BattleActionFactory::Create).
    BattleAction& CreateAction();
    // The first condition record whose key is kConditionKey; null when there is none.
    static const ConditionRecord* FindFixedCondition();
};

}  // namespace game
