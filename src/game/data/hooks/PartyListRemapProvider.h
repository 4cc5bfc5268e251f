#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of PartyListRemapHook (hub slot MenuHookB). None keeps the list as it is.
class PartyListRemapProvider : public SlotProvider<HubSlot::MenuHookB> {
public:
    virtual std::optional<std::vector<const OwnedCharacter*>> Remap(
        const std::vector<const OwnedCharacter*>& /*members*/) const {
        return std::nullopt;
    }
};

}  // namespace game
