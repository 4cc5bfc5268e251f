#pragma once

#include <string>

#include "game/data/hooks/MeasureProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The service hub's measurement holder: the running variant's MeasureProvider, or none (no variant of the
// sample has one).
class MeasureHolder final : public SideHookOf<MeasureProvider> {
public:
    std::string Name() const override { return "MeasureHolder"; }
};

}  // namespace game
