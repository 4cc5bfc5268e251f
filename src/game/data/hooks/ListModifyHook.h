#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/hooks/ListModifyProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot SystemHookC: the variant's changes to the id lists of the character data, the rules
// and the battle results.
class ListModifyHook final : public HookOf<ListModifyProvider> {
public:
    // May change the list in place.
    void Modify(std::vector<std::int32_t>& list) const {
        if (Provider() != nullptr)
            Provider()->Modify(list);
    }
    // The provider's list, or the given one without a provider or an answer.
    std::vector<std::int32_t> Filter(std::int32_t characterId, const std::vector<std::int32_t>& list) const {
        if (Provider() != nullptr)
            if (std::optional<std::vector<std::int32_t>> answer = Provider()->Filter(characterId, list))
                return *std::move(answer);
        return list;
    }
};

}  // namespace game
