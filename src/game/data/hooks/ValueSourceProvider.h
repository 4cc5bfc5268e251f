#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ValueSourceHook, a hook beside the hub's slots: the learn value the achievement kind-24
// check counts; 0 by default.
class ValueSourceProvider : public virtual RuleProvider {
public:
    virtual std::int32_t Value() const { return 0; }
};

}  // namespace game
