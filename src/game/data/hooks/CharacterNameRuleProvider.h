#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of CharacterNameRule: the variant's reference name of a character record, the name the rename
// flow leaves uncut. None (the empty text) by default.
class CharacterNameRuleProvider : public virtual RuleProvider {
public:
    virtual std::string ReferenceName(std::int32_t /*characterRecordId*/) const { return {}; }
};

}  // namespace game
