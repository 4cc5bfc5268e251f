#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/SideHook.h"
#include "game/data/hooks/ValueSourceProvider.h"

namespace game {

// The learn value the achievement kind-24 check counts; 0 without a provider.
class ValueSourceHook final : public SideHookOf<ValueSourceProvider> {
public:
    std::string Name() const override { return "ValueSourceHook"; }
    std::int32_t Value() const { return Provider() != nullptr ? Provider()->Value() : 0; }
};

}  // namespace game
