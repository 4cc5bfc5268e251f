#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/BattleActionProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookA. The describing operations empty their text before the provider may
// write it, so a caller never sees a stale text.
class BattleActionHook final : public HookOf<BattleActionProvider> {
public:
    void DescribeResult(const BattleAction* action, const std::array<std::byte, 16>& value,
                        std::string& text) const {
        text.clear();
        if (Provider() != nullptr)
            Provider()->DescribeResult(action, value, text);
    }
    void DescribeAction(std::int32_t kind, const BattleAction* action, std::string& text) const {
        text.clear();
        if (Provider() != nullptr)
            Provider()->DescribeAction(kind, action, text);
    }
    void OnUnitAction(BattleUnit* unit) const {
        if (Provider() != nullptr)
            Provider()->OnUnitAction(unit);
    }
    bool AllowsAction(std::int32_t kind, const BattleUnit* unit) const {
        return Provider() != nullptr ? Provider()->AllowsAction(kind, unit) : true;
    }
    void RewriteTurnActions(std::vector<std::shared_ptr<BattleAction>>& actions) const {
        if (Provider() != nullptr)
            Provider()->RewriteTurnActions(actions);
    }
};

}  // namespace game
