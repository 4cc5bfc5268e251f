#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's count rule, handed out by the hub (ServiceHub::Exposed<CountRule>()): how many times n fits
// into a count. Without a provider nothing fits.
class CountRule : public virtual RuleProvider {
public:
    virtual std::int32_t CountFits(std::int32_t /*count*/, std::int32_t /*n*/) const { return 0; }
};

}  // namespace game
