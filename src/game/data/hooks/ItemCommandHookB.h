#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ItemCommandProviderB.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The item commands' rule for the commands whose effect needs an equipped item: whether an item's
// link lets the command through. None without a provider, so such a command is never usable.
class ItemCommandHookB final : public SideHookOf<ItemCommandProviderB> {
public:
    std::string Name() const override { return "ItemCommandHookB"; }

    bool AcceptsLink(std::int32_t linkId) const {
        return Provider() != nullptr && Provider()->AcceptsLink(linkId);
    }
};

}  // namespace game
