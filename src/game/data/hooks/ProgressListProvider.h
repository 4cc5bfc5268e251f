#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of ProgressListHook (hub slot SystemHookD): the lists the achievement checks read; every
// list empty by default.
class ProgressListProvider : public SlotProvider<HubSlot::SystemHookD> {
public:
    // Indexed by the mark table's int 6: true leaves that mark out of the kind-5 check.
    virtual std::vector<bool> ListA() const { return {}; }
    // Flag ids every one of which must be flagged (kind 12).
    virtual std::vector<std::int32_t> ListB() const { return {}; }
    // Ability ids every one of which must be known (kinds 15 and 16).
    virtual std::vector<std::int32_t> ListC() const { return {}; }
    virtual std::vector<std::int32_t> ListD() const { return {}; }
    // Script flag indices: all set (kind 21), how many are set (kind 26).
    virtual std::vector<std::int32_t> ListE() const { return {}; }
    // The ability ids counted for a character (kind 24).
    virtual std::vector<std::int32_t> ListF(std::int32_t /*characterId*/) const { return {}; }
    // Item master ids every one of which the party must own (kind 22).
    virtual std::vector<std::int32_t> ListG() const { return {}; }
    // The monster ids a won battle's foes are checked against (kind 27).
    virtual std::vector<std::int32_t> ListH() const { return {}; }
    // Script flag indices any one of which is enough (kind 28).
    virtual std::vector<std::int32_t> ListI() const { return {}; }
};

}  // namespace game
