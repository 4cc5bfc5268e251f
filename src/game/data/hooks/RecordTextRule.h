#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RecordTextRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The value text rule: without a provider no kind value has a text.
class RecordTextRule final : public SideHookOf<RecordTextRuleProvider> {
public:
    std::string Name() const override { return "RecordTextRule"; }
    std::string GetTextKey(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->GetTextKey(value) : std::string();
    }
};

}  // namespace game
