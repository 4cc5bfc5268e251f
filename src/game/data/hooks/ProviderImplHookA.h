#pragma once

#include <string>

#include "game/data/hooks/ProviderImplA.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The service hub's provider A: the running variant's ProviderImplA, or none.
class ProviderImplHookA final : public SideHookOf<ProviderImplA> {
public:
    std::string Name() const override { return "ProviderImplHookA"; }
};

}  // namespace game
