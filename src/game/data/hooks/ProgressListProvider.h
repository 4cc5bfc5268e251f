#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of ProgressListHook (hub slot SystemHookD).
class ProgressListProvider : public SlotProvider<HubSlot::SystemHookD> {
public:
    virtual std::vector<std::int32_t> ListA() const { return {}; }
    virtual std::vector<std::int32_t> ListB() const { return {}; }
    virtual std::vector<std::int32_t> ListC() const { return {}; }
    virtual std::vector<std::int32_t> ListD() const { return {}; }
    virtual std::vector<std::int32_t> ListE() const { return {}; }
    virtual std::vector<std::int32_t> ListF(std::int32_t /*id*/) const { return {}; }
    virtual std::vector<std::int32_t> ListG() const { return {}; }
    virtual std::vector<std::int32_t> ListH() const { return {}; }
    virtual std::vector<std::int32_t> ListI() const { return {}; }
};

}  // namespace game
