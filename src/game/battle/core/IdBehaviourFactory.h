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

// The behaviour factory of build variant 6. Conditions 3, 5, 10, 407 and 602 get their own classes (the
// escape, the knock-out, the two pausable timed conditions and the collapse); every other condition id gets
// the base behaviour, which runs the record's trigger rule and nothing else, until its own class is written.
class ConditionBehaviourFactory : public ConditionBehaviourFactoryProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    std::int32_t GetVariantId() const override { return kVariantId; }
    std::shared_ptr<IdBehaviourBase> Create(std::int32_t conditionId) const override;
};

}  // namespace game
