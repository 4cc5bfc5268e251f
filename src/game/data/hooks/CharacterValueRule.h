#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's tests of a character's kind value (its second saved integer), handed out by the hub
// (ServiceHub::Exposed<CharacterValueRule>()); none stands for no character. Without a provider no value is
// excluded and every character is allowed.
class CharacterValueRule : public virtual RuleProvider {
public:
    virtual bool IsExcludedA(std::int32_t /*value*/) const { return false; }
    virtual bool IsAllowed(std::optional<std::int32_t> /*value*/) const { return true; }
};

}  // namespace game
