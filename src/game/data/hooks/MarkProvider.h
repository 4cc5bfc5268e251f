#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of MarkHook, a hook beside the hub's slots: told when a character gains its learning mark.
class MarkProvider : public virtual RuleProvider {
public:
    virtual void NotifyMarkAdded(OwnedCharacter& /*character*/) const {}
};

}  // namespace game
