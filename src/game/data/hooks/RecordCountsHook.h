#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RecordCountsProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The play record's two variant counts, held beside the hub's slots: the provider's, 0 without one.
class RecordCountsHook final : public SideHookOf<RecordCountsProvider> {
public:
    std::string Name() const override { return "RecordCountsHook"; }
    std::int32_t GetFirstCount() const { return Provider() != nullptr ? Provider()->GetFirstCount() : 0; }
    std::int32_t GetSecondCount() const { return Provider() != nullptr ? Provider()->GetSecondCount() : 0; }
};

}  // namespace game
