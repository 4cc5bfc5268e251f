#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/hooks/IconIndexProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The icon sets' id table, held beside the hub's slots: the installed provider's, empty without one.
class IconIndexHook final : public SideHookOf<IconIndexProvider> {
public:
    std::string Name() const override { return "IconIndexHook"; }
    std::map<std::int32_t, std::int32_t> GetIndexTable() const {
        return Provider() != nullptr ? Provider()->GetIndexTable() : std::map<std::int32_t, std::int32_t>{};
    }
};

}  // namespace game
