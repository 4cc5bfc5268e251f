/*
 * Routes a toggle's change, by its array position, to one switch of the rule provider that is
 * current when the flip happens.
 */
#include "game/ui/debug/RuleTogglePage.h"

#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/system/config/SharedRuleRegistry.h"

namespace game {

void RuleTogglePage::OnToggle(std::size_t index, bool on) {
    SharedRuleProvider& rules = SharedRuleRegistry::Instance().Get();
    const std::int32_t value = on ? kValueOn : kValueOff;
    switch (index) {
        case 0:
            rules.SetDebugFlag<CommandRecord>(on);
            break;
        case 1:
            rules.SetDebugFlag<ConditionRecord>(on);
            break;
        case 2:
            rules.SetDebugValue<AbilityRecord>(value);
            break;
        case 3:
            rules.SetDebugValue<ItemRecord>(value);
            break;
        default:
            throw eng::ArgumentOutOfRangeException("RuleTogglePage: no toggle " + std::to_string(index));
    }
}

void RuleTogglePage::Initialize() {
    controls.clear();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // An unset slot is skipped, but the rest keep their array index: with slot 1 empty, slot 2
        // is the second control and still sets the ability value.
        if (!toggles[i])
            continue;
        // The index is captured by value because the handler runs long after the loop variable is
        // gone.
        toggles[i]->SetOnChanged([i](bool on) { OnToggle(i, on); });
        controls.emplace_back(toggles[i].get());
    }
}

}  // namespace game
