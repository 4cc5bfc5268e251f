#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ItemCommandProviderA.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The item commands' first rule: whether a command needs an equipped item's link, and whether a link
// lets it through. Neither without a provider, so such commands skip the item check.
class ItemCommandHookA final : public SideHookOf<ItemCommandProviderA> {
public:
    std::string Name() const override { return "ItemCommandHookA"; }
    bool AcceptsCommand(const MasterRecord* command) const {
        return Provider() != nullptr && Provider()->AcceptsCommand(command);
    }
    bool AcceptsLink(std::int32_t linkId) const {
        return Provider() != nullptr && Provider()->AcceptsLink(linkId);
    }
};

}  // namespace game
