#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/BattleVariantRegistries.h"

namespace game {

class IdBehaviourBase;

// The condition behaviour of a condition id, as the selected behaviour factory
// (ConditionBehaviourFactoryRegistry) makes it; with no factory selected, the base behaviour. Null only when
// the selected factory does not know the id.
class IdBehaviourFactory {
public:
    IdBehaviourFactory() = delete;
    static std::shared_ptr<IdBehaviourBase> Create(std::int32_t conditionId);
};

}  // namespace game
