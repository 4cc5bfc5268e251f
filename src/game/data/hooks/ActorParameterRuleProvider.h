#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ActorParameterRule, a hook beside the hub's slots: the float a map's actor parameter value
// gives the map's field actors (the value itself by default), and the base level an object script's level
// change starts from (0.5 by default).
class ActorParameterRuleProvider : public virtual RuleProvider {
public:
    virtual float GetActorParameter(std::int32_t mapValue) const { return static_cast<float>(mapValue); }
    virtual float GetBaseShadeLevel() const { return 0.5f; }
};

}  // namespace game
