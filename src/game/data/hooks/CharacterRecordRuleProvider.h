#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CharacterRecordRule, a hook beside the hub's slots: whether a record (a member option's
// item) is usable by the character; no by default.
class CharacterRecordRuleProvider : public virtual RuleProvider {
public:
    virtual bool IsUsable(const OwnedCharacter* /*character*/, std::int32_t /*recordId*/) const {
        return false;
    }
};

}  // namespace game
