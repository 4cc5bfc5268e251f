#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of EffectValueHook, a hook beside the hub's slots: the value an equipment effect of type 62
// adds to the parameter its description lists as magic evasion, by the effect's first parameter.
class EffectValueProvider : public virtual RuleProvider {
public:
    virtual std::int32_t ValueFor(std::int32_t /*effectParameter*/) const { return 0; }
};

}  // namespace game
