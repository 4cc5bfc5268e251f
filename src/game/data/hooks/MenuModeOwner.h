#pragma once

#include "game/data/hooks/MenuModeRecord.h"

namespace game {

// The controller that owns a menu mode provider, as the provider asks it: the record under its cursor, none
// unless it overrides the call.
class MenuModeOwner {
public:
    virtual ~MenuModeOwner() = default;
    virtual const MenuModeRecord* GetCurrentRecord() const { return nullptr; }
};

}  // namespace game
