#pragma once

#include <cstdint>

#include "game/data/hooks/CursorValueProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookO: cursor values of the list screens and the battle windows.
class CursorValueHook final : public HookOf<CursorValueProvider> {
public:
    std::int32_t AdjustId(std::int32_t id) const {
        return Provider() != nullptr ? Provider()->AdjustId(id) : id;
    }
    // False hides a part.
    bool TestA(std::int32_t value) const { return Provider() != nullptr ? Provider()->TestA(value) : true; }
    bool TestB(std::int32_t value) const { return Provider() != nullptr && Provider()->TestB(value); }
};

}  // namespace game
