#pragma once

#include <cstdint>

namespace eng {
class Component;
}  // namespace eng

namespace game {

// A menu mode provider's second host: it takes a value the provider picks, with the view of the record it
// was picked for (null for none). It does nothing with them unless it overrides the call.
class MenuModeSecondHost {
public:
    virtual ~MenuModeSecondHost() = default;
    virtual void TakePairValue(std::int32_t /*value*/, eng::Component* /*view*/) {}
};

}  // namespace game
