#pragma once

#include <cstdint>

#include "game/data/hooks/CreateModifyProviderB.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot SystemHookB: a value the creation of characters from master data may let the variant
// change.
class CreateModifyHookB final : public HookOf<CreateModifyProviderB> {
public:
    // May change the value in place.
    void Modify(std::int32_t& value) const {
        if (Provider() != nullptr)
            Provider()->Modify(value);
    }
};

}  // namespace game
