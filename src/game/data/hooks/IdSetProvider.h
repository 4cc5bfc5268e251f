#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// Provider base of IdSetHook, a hook beside the hub's slots: a fixed set of ids and the command-12 test; by
// default no id is in it and no record passes.
class IdSetProvider : public virtual RuleProvider {
public:
    virtual bool Contains(std::int32_t /*id*/) const { return false; }
    virtual bool IsCommand12(const MasterRecord* /*record*/) const { return false; }
};

}  // namespace game
