#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class BattleAction;
class BattleUnit;

// Provider base of BattleActionHook (hub slot BattleHookA): what the battle action queue asks around an
// action. The 16-byte result value is handed on as the queue holds it.
class BattleActionProvider : public SlotProvider<HubSlot::BattleHookA> {
public:
    virtual void DescribeResult(const BattleAction* /*action*/, const std::array<std::byte, 16>& /*value*/,
                                std::string& /*text*/) const {}
    virtual void DescribeAction(std::int32_t /*kind*/, const BattleAction* /*action*/,
                                std::string& /*text*/) const {}
    virtual void OnUnitAction(BattleUnit* /*unit*/) {}
    virtual bool AllowsAction(std::int32_t /*kind*/, const BattleUnit* /*unit*/) const { return true; }
    // The turn-order system's chosen actions, sorted by order value: the variant may rewrite the list in
    // place (nothing by default).
    virtual void RewriteTurnActions(std::vector<std::shared_ptr<BattleAction>>& /*actions*/) const {}
};

}  // namespace game
