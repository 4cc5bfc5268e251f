#pragma once

#include <cstdint>

#include "game/data/hooks/CreateModifyProviderC.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookH: a value the battle time system may let the variant change.
class CreateModifyHookC final : public HookOf<CreateModifyProviderC> {
public:
    // May change the value in place.
    void Modify(std::int32_t& value) const {
        if (Provider() != nullptr)
            Provider()->Modify(value);
    }
};

}  // namespace game
