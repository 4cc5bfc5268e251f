#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of RecordTextRule, a hook beside the hub's slots: the message key of the text a kind value
// (a member option's id) shows on the option page; empty (no text) by default.
class RecordTextRuleProvider : public virtual RuleProvider {
public:
    virtual std::string GetTextKey(std::int32_t /*value*/) const { return {}; }
};

}  // namespace game
