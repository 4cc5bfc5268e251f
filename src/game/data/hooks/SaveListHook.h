#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/SaveListProvider.h"

namespace game {

// The hook of hub slot PartyHookI: a list of the party data as the variant remaps it.
class SaveListHook final : public HookOf<SaveListProvider> {
public:
    // The provider's list, or the given one without a provider or an answer.
    std::vector<std::int32_t> Remap(const std::vector<std::int32_t>& list) const {
        if (Provider() != nullptr)
            if (std::optional<std::vector<std::int32_t>> answer = Provider()->Remap(list))
                return *std::move(answer);
        return list;
    }
};

}  // namespace game
