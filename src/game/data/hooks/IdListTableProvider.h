#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of IdListTableHook, a hook beside the hub's slots: which learned abilities a character of a
// given kind masters at once; by default none.
class IdListTableProvider : public virtual RuleProvider {
public:
    virtual void MarkMastered(OwnedCharacter* /*character*/) {}
};

}  // namespace game
