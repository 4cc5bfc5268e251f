#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/data/hooks/MenuEntryProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookF: the variant's own entries of the interface menus.
class MenuEntryHook final : public HookOf<MenuEntryProvider> {
public:
    // The menus use the list only when it holds an entry; none without a provider.
    std::optional<std::map<std::int32_t, std::int32_t>> GetEntryList() const {
        return Provider() != nullptr ? Provider()->GetEntryList() : std::nullopt;
    }
    // The id looked up in the command table; 0 is none.
    std::int32_t RecordIdFor(std::int32_t entry) const {
        return Provider() != nullptr ? Provider()->RecordIdFor(entry) : 0;
    }
    std::int32_t ValueFor(std::int32_t entry) const {
        return Provider() != nullptr ? Provider()->ValueFor(entry) : 0;
    }
    // True: the entry shows the fixed menu text in place of its own.
    bool UsesFixedText(std::int32_t entry) const {
        return Provider() != nullptr && Provider()->UsesFixedText(entry);
    }
};

}  // namespace game
