#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of PlainTextHook (hub slot MenuHookJ).
class PlainTextProvider : public SlotProvider<HubSlot::MenuHookJ> {
public:
    virtual std::optional<std::string> GetPlainText(const std::string& /*key*/) const { return std::nullopt; }
};

}  // namespace game
