#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A variant's rules for the start of the field, handed out by the hub
// (ServiceHub::Exposed<FieldStartRule>()): the party leader's slot before the field reads it. Without a
// provider the saved slot is left as it is.
class FieldStartRule : public virtual RuleProvider {
public:
    virtual void EnsureLeaderSlot() {}
};

}  // namespace game
