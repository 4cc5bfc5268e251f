#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/EntryListRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The entry lists' holder: without a provider no character has lists of its own, and an own list is empty.
class EntryListRule final : public SideHookOf<EntryListRuleProvider> {
public:
    using EntryList = EntryListRuleProvider::EntryList;

    std::string Name() const override { return "EntryListRule"; }
    bool HasOwnList(std::int32_t characterId) const {
        return Provider() != nullptr && Provider()->HasOwnList(characterId);
    }
    // A new list: the provider's, or an empty one when there is none or it gives none.
    EntryList GetOwnList(const MasterRecord* category) const {
        if (Provider() == nullptr)
            return {};
        return Provider()->GetOwnList(category).value_or(EntryList{});
    }
};

}  // namespace game
