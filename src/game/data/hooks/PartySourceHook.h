#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/PartySourceProvider.h"

namespace game {

// The hook of hub slot PartyHookH: a source of entries for the party data.
class PartySourceHook final : public HookOf<PartySourceProvider> {
public:
    // None without a provider; a provider that does not answer gives an empty collection.
    std::optional<std::vector<std::int32_t>> GetEntries() const {
        return Provider() != nullptr ? Provider()->GetEntries() : std::nullopt;
    }
};

}  // namespace game
