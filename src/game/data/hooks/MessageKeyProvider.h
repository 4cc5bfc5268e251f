#pragma once

#include <optional>
#include <string>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of MessageKeyHook (hub slot MessageHookA): the message key a build variant shows in place of
// another.
class MessageKeyProvider : public SlotProvider<HubSlot::MessageHookA> {
public:
    // None: the key stays.
    virtual std::optional<std::string> RemapKey(const std::string& /*key*/) const { return std::nullopt; }
};

}  // namespace game
