#pragma once

#include <string>

#include "game/data/hooks/NullRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The variant's fill-in step, held beside the hub's slots: the installed provider's, nothing without one.
class NullRule final : public SideHookOf<NullRuleProvider> {
public:
    std::string Name() const override { return "NullRule"; }
    void Run() const {
        if (Provider() != nullptr)
            Provider()->Run();
    }
};

}  // namespace game
