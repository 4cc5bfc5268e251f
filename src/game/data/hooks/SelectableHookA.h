#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/SelectableProviderA.h"

namespace game {

// The hook of hub slot MenuHookD: whether the interface lists and the popups may select an id.
class SelectableHookA final : public HookOf<SelectableProviderA> {
public:
    bool IsSelectable(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->IsSelectable(id) : true;
    }
};

}  // namespace game
