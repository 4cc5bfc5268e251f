#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CommandRefreshHook, a hook beside the hub's slots: what a build variant does with a
// character whose command list a worn thing has just changed. By default nothing.
class CommandRefreshProvider : public virtual RuleProvider {
public:
    virtual void Process(OwnedCharacter& /*character*/) {}
};

}  // namespace game
