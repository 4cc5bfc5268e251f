#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/IdPassThroughProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for the id an id stands for; without a provider the id itself.
class IdPassThroughHook final : public SideHookOf<IdPassThroughProvider> {
public:
    std::string Name() const override { return "IdPassThroughHook"; }
    std::int32_t Remap(std::int32_t id) const { return Provider() != nullptr ? Provider()->Remap(id) : id; }
};

}  // namespace game
