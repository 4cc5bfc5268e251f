#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/BattleVariantRegistries.h"

namespace game {

// The behaviour factory of build variant 6: a new, unbound behaviour of the class of a condition id. Every id
// without a class of its own (0 and negative ids too) gets DefaultConditionBehaviour, which shows the
// condition's effect while it holds. Conditions 621 and 684 share a class; 684 makes its fixed-duration form.
class ConditionBehaviourFactory : public ConditionBehaviourFactoryProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    std::int32_t GetVariantId() const override { return kVariantId; }
    std::shared_ptr<IdBehaviourBase> Create(std::int32_t conditionId) const override;
};

}  // namespace game
