#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/hooks/ItemNoteProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookC: an item's note and text colour in the list screens and battle windows.
class ItemNoteHook final : public HookOf<ItemNoteProvider> {
public:
    bool TestItemA(std::int32_t itemId, std::int32_t characterId) const {
        return Provider() != nullptr && Provider()->TestItemA(itemId, characterId);
    }
    // The colour code of the item's text; the normal text colour without a provider.
    std::int32_t GetTextColour(std::int32_t itemId, std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->GetTextColour(itemId, characterId)
                                     : ItemNoteProvider::kDefaultTextColour;
    }
    bool HasNote(std::int32_t itemId, std::int32_t characterId) const {
        return Provider() != nullptr && Provider()->HasNote(itemId, characterId);
    }
    // Appended to the item's text when HasNote is true; none without a provider, empty from a provider that
    // does not answer.
    std::optional<std::string> GetNote(std::int32_t itemId, std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->GetNote(itemId, characterId) : std::nullopt;
    }
};

}  // namespace game
