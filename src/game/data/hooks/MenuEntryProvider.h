#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of MenuEntryHook (hub slot MenuHookF).
class MenuEntryProvider : public SlotProvider<HubSlot::MenuHookF> {
public:
    virtual std::optional<std::map<std::int32_t, std::int32_t>> GetEntryList() const {
        return std::map<std::int32_t, std::int32_t>{};
    }
    virtual std::int32_t RecordIdFor(std::int32_t /*entry*/) const { return 0; }
    virtual std::int32_t ValueFor(std::int32_t /*entry*/) const { return 0; }
    // A further value the menus do not ask for; a variant may answer it for its own use.
    virtual std::int32_t ExtraValue(std::int32_t /*entry*/) const { return 0; }
    virtual bool UsesFixedText(std::int32_t /*entry*/) const { return false; }
};

}  // namespace game
