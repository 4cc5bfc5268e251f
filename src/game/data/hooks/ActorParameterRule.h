#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ActorParameterRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The field actors' parameter rule: the float of a map's actor parameter value. Without a provider the value
// itself (0 gives 0.0); the base level of an object script's level change, 0.5 without a provider.
class ActorParameterRule final : public SideHookOf<ActorParameterRuleProvider> {
public:
    std::string Name() const override { return "ActorParameterRule"; }
    float GetActorParameter(std::int32_t mapValue) const {
        return Provider() != nullptr ? Provider()->GetActorParameter(mapValue) : static_cast<float>(mapValue);
    }
    float GetBaseShadeLevel() const { return Provider() != nullptr ? Provider()->GetBaseShadeLevel() : 0.5f; }
};

}  // namespace game
