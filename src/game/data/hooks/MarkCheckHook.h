#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/MarkCheckProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// Whether a class is kept from learning through equipped items: no class without a provider.
class MarkCheckHook final : public SideHookOf<MarkCheckProvider> {
public:
    std::string Name() const override { return "MarkCheckHook"; }
    bool IsExempt(std::int32_t classId) const {
        return Provider() != nullptr && Provider()->IsExempt(classId);
    }
};

}  // namespace game
