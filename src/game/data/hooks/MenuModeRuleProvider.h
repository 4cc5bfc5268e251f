#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "game/data/hooks/MenuModeHost.h"
#include "game/data/hooks/MenuModeOwner.h"
#include "game/data/hooks/MenuModeSecondHost.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of MenuModeRule, a hook beside the hub's slots: the mode rules of the menu input controllers.
// The base is the default mode provider: it knows no modes, moves nothing, answers no range and hands out no
// value.
class MenuModeRuleProvider : public virtual RuleProvider {
public:
    virtual std::vector<std::int32_t> GetModeList() const { return {}; }
    virtual std::vector<std::int32_t> GetSecondList() const { return {}; }
    virtual std::map<std::int32_t, std::int32_t> GetModeMap() const { return {}; }
    virtual void Refresh(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/, std::int32_t /*d*/) {}
    virtual void Apply(std::int32_t /*a*/, std::int32_t /*b*/) {}
    // One step of the controller in the mode, for an input of the type; the host hears what the step moves.
    virtual void Step(std::int32_t /*mode*/, std::int32_t /*type*/, MenuModeHost& /*host*/) {}
    // The range of an entry type, written to first and second when the type has one.
    virtual bool GetRange(std::int32_t /*type*/, std::int32_t& /*first*/, std::int32_t& /*second*/) const {
        return false;
    }
    virtual bool IsMode3(std::int32_t /*mode*/) const { return false; }
    // Hands the second host a value for the owner's current record when the options call for it; answers
    // whether it did. Never here.
    virtual bool ApplyPairValue(const std::set<std::int32_t>& /*options*/, const MenuModeOwner& /*owner*/,
                                const MenuModeHost& /*host*/, MenuModeSecondHost& /*second*/) {
        return false;
    }
};

}  // namespace game
