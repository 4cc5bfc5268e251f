#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

class IdPairRecord;
class OwnedCharacter;

// Provider base of IdPermissionHook, a hook beside the hub's slots: which character kinds an entry is for; by
// default every entry is allowed.
class IdPermissionProvider : public virtual RuleProvider {
public:
    virtual bool IsAllowed(const OwnedCharacter* /*character*/, const IdPairRecord* /*entry*/) const {
        return true;
    }
};

}  // namespace game
