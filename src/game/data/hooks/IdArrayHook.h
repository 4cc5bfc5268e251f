#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/IdArrayProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for the slot lists, the things a kind may use and the gated id list; without a
// provider empty lists, and every thing usable.
class IdArrayHook final : public SideHookOf<IdArrayProvider> {
public:
    std::string Name() const override { return "IdArrayHook"; }
    std::vector<std::int32_t> GetSlotList(std::int32_t key) const {
        return Provider() != nullptr ? Provider()->GetSlotList(key) : std::vector<std::int32_t>{};
    }
    bool IsUsableBy(const OwnedCharacter* character, std::int32_t value) const {
        return Provider() == nullptr || Provider()->IsUsableBy(character, value);
    }
    std::vector<std::int32_t> GetIdList() const {
        return Provider() != nullptr ? Provider()->GetIdList() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> GetOpenIdList() const {
        return Provider() != nullptr ? Provider()->GetOpenIdList() : std::vector<std::int32_t>{};
    }
};

}  // namespace game
