#pragma once

#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of NameSetHook, a hook beside the hub's slots: a fixed set of texts; by default no text is in
// it.
class NameSetProvider : public virtual RuleProvider {
public:
    virtual bool Contains(const std::string& /*text*/) const { return false; }
};

}  // namespace game
