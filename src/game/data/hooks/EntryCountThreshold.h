#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/EntryCountThresholdProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The restricted equipment match's count: 0 without a provider, so every entry counts.
class EntryCountThreshold final : public SideHookOf<EntryCountThresholdProvider> {
public:
    std::string Name() const override { return "EntryCountThreshold"; }
    std::int32_t Get() const { return Provider() != nullptr ? Provider()->Get() : 0; }
};

}  // namespace game
