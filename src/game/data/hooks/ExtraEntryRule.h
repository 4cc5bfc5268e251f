#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/ExtraEntryRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The extra entries' holder: without a provider no kind brings an extra entry (id 0).
class ExtraEntryRule final : public SideHookOf<ExtraEntryRuleProvider> {
public:
    std::string Name() const override { return "ExtraEntryRule"; }
    std::int32_t GetExtraEntryId(std::int32_t kindId) const {
        return Provider() != nullptr ? Provider()->GetExtraEntryId(kindId) : 0;
    }
};

}  // namespace game
