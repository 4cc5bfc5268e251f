#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/PairTestProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The party data's pair test; held beside the hub's slots, true without a provider.
class PairTestHook final : public SideHookOf<PairTestProvider> {
public:
    std::string Name() const override { return "PairTestHook"; }
    bool Test(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr ? Provider()->Test(a, b) : true;
    }
};

}  // namespace game
