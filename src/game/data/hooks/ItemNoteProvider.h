#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of ItemNoteHook (hub slot MenuHookC).
class ItemNoteProvider : public SlotProvider<HubSlot::MenuHookC> {
public:
    // The code of the normal text colour (entry 0 of the interface colours).
    static constexpr std::int32_t kDefaultTextColour = 0;

    virtual bool TestItemA(std::int32_t /*itemId*/, std::int32_t /*characterId*/) const { return false; }
    virtual std::int32_t GetTextColour(std::int32_t /*itemId*/, std::int32_t /*characterId*/) const {
        return kDefaultTextColour;
    }
    virtual bool HasNote(std::int32_t /*itemId*/, std::int32_t /*characterId*/) const { return false; }
    virtual std::optional<std::string> GetNote(std::int32_t /*itemId*/, std::int32_t /*characterId*/) const {
        return std::string();
    }
};

}  // namespace game
