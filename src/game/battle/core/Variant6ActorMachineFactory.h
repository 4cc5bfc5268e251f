#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/ActorStateMachineBase.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

// Build variant 6's battle actor machine: the base machine with all its defaults, nothing added. It is a
// provider of the hub's table so that the hub makes it with the variant's other classes; no slot or side
// hook takes it.
class Variant6ActorMachineFactory final : public ActorStateMachineBase, public virtual RuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    // A new machine of this class.
    static std::shared_ptr<Variant6ActorMachineFactory> Create() {
        return std::make_shared<Variant6ActorMachineFactory>();
    }
};

}  // namespace game
