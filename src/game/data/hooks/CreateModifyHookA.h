#pragma once

#include <cstdint>

#include "game/data/hooks/CreateModifyProviderA.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot SystemHookA: a value the party data may let the variant change.
class CreateModifyHookA final : public HookOf<CreateModifyProviderA> {
public:
    // May change the value in place.
    void Modify(std::int32_t& value) const {
        if (Provider() != nullptr)
            Provider()->Modify(value);
    }
};

}  // namespace game
