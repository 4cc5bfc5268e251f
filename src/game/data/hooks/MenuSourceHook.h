#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/MenuSourceProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookA: the entries of one of the interface lists' sources.
class MenuSourceHook final : public HookOf<MenuSourceProvider> {
public:
    // None without a provider; a provider that does not answer gives an empty collection.
    std::optional<std::vector<std::int32_t>> GetEntries() const {
        return Provider() != nullptr ? Provider()->GetEntries() : std::nullopt;
    }
};

}  // namespace game
