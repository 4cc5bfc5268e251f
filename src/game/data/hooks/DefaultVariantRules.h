#pragma once

#include <cstdint>

#include "game/data/hooks/VariantRules.h"

namespace game {

// The rules in force when no build variant installs its own: the service hub starts with them, so every
// rule getter of the configuration store answers from the first call on.
class DefaultVariantRules final : public VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
};

}  // namespace game
