#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/StaticTableProvider.h"

namespace game {

// The hook of hub slot PartyHookJ. Without a provider both notices go nowhere.
class StaticTableHook final : public HookOf<StaticTableProvider> {
public:
    // Every name variable has been set anew.
    void Rebuild() const {
        if (Provider() != nullptr)
            Provider()->Rebuild();
    }
    // The character with the instance id changed its job or its name.
    void NotifyChanged(std::int32_t characterId) const {
        if (Provider() != nullptr)
            Provider()->NotifyChanged(characterId);
    }
};

}  // namespace game
