#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of CharacterCheckHook, a hook beside the hub's slots: whether a character (by its character
// id) satisfies a row of the achievement kind-19 table; false by default.
class CharacterCheckProvider : public virtual RuleProvider {
public:
    virtual bool Check(std::int32_t /*characterId*/, std::int32_t /*rowId*/) const { return false; }
};

}  // namespace game
