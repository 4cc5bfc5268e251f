#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of IdArrayHook, a hook beside the hub's slots: the slot lists, the things a kind may use and
// the gated id list; by default empty lists, and every thing usable.
class IdArrayProvider : public virtual RuleProvider {
public:
    virtual std::vector<std::int32_t> GetSlotList(std::int32_t /*key*/) const { return {}; }
    virtual bool IsUsableBy(const OwnedCharacter* /*character*/, std::int32_t /*value*/) const {
        return true;
    }
    virtual std::vector<std::int32_t> GetIdList() const { return {}; }
    virtual std::vector<std::int32_t> GetOpenIdList() const { return {}; }
};

}  // namespace game
