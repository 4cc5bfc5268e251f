#pragma once

#include <string>

#include "game/data/hooks/ProviderImplB.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The service hub's provider B: the running variant's ProviderImplB, or none.
class ProviderImplHookB final : public SideHookOf<ProviderImplB> {
public:
    std::string Name() const override { return "ProviderImplHookB"; }
};

}  // namespace game
