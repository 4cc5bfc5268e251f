#pragma once

#include "game/data/hooks/RuleProvider.h"

namespace game {

// A rule base a variant may override, reached through the hub's exposing hook (ExposingHook): its one rule
// sets the provider's own flag, which is clear after construction.
class FlagRulesProvider : public virtual RuleProvider {
public:
    virtual void Rule1() { flag_ = true; }
    bool GetFlag() const { return flag_; }

private:
    bool flag_ = false;
};

}  // namespace game
