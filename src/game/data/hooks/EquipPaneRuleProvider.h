#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of EquipPaneRule, a hook beside the hub's slots: what the equipment parameter pane shows of a
// piece by its catalogue id: the record its linked rows name (0: none) and their value, and the three
// property flags. 0, 0, no, no and 0 by default.
class EquipPaneRuleProvider : public virtual RuleProvider {
public:
    virtual std::int32_t LinkedRecord(std::int32_t /*itemId*/) const { return 0; }
    virtual std::int32_t LinkedValue(std::int32_t /*itemId*/, std::int32_t /*value*/) const { return 0; }
    virtual bool FlagA(std::int32_t /*itemId*/) const { return false; }
    virtual bool FlagB(std::int32_t /*itemId*/) const { return false; }
    virtual std::int32_t FlagC(std::int32_t /*itemId*/) const { return 0; }
    // The value a special link record (its code) gives the kind-13 parameter row of the key-driven item
    // detail; 0 by default.
    virtual std::int32_t SpecialParameter(std::int32_t /*code*/) const { return 0; }
};

}  // namespace game
