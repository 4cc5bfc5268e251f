#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/IdSetProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for a fixed set of ids and the command-12 test; without a provider no id is in it
// and no record passes.
class IdSetHook final : public SideHookOf<IdSetProvider> {
public:
    std::string Name() const override { return "IdSetHook"; }
    bool Contains(std::int32_t id) const { return Provider() != nullptr && Provider()->Contains(id); }
    bool IsCommand12(const MasterRecord* record) const {
        return Provider() != nullptr && Provider()->IsCommand12(record);
    }
};

}  // namespace game
