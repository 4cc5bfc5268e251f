#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ItemUseRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle's item and command rules (ItemUseRuleProvider). The item use empties the text before the
// provider may write it, so a caller never sees a stale notice.
class ItemUseRule final : public SideHookOf<ItemUseRuleProvider> {
public:
    std::string Name() const override { return "ItemUseRule"; }
    void MarkCommand504(BattleAction& action) const {
        if (Provider() != nullptr)
            Provider()->MarkCommand504(action);
    }
    bool AllowsChainAction(const BattleAction& action, const BattleUnit* unit) const {
        return Provider() == nullptr || Provider()->AllowsChainAction(action, unit);
    }
    void TryUseItem(OwnedCharacter* character, std::int32_t itemId, OwnedItem* item,
                    std::string& text) const {
        text.clear();
        if (Provider() != nullptr)
            Provider()->TryUseItem(character, itemId, item, text);
    }
};

}  // namespace game
