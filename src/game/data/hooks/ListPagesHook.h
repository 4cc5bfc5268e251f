#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/ListPagesProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookE: extra pages of the list screens and the battle windows. Lists are new
// lists on every call.
class ListPagesHook final : public HookOf<ListPagesProvider> {
public:
    std::vector<std::int32_t> GetPageA() const {
        return Provider() != nullptr ? Provider()->GetPageA() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> GetPageB() const {
        return Provider() != nullptr ? Provider()->GetPageB() : std::vector<std::int32_t>{};
    }
    std::vector<std::int32_t> GetPageC() const {
        return Provider() != nullptr ? Provider()->GetPageC() : std::vector<std::int32_t>{};
    }
    bool PageFlag(std::int32_t page) const { return Provider() != nullptr && Provider()->PageFlag(page); }
    bool PageTest(std::int32_t page, std::int32_t value) const {
        return Provider() != nullptr && Provider()->PageTest(page, value);
    }
    const MasterRecord* GetPageEntry(std::int32_t page, std::int32_t row, std::int32_t column) const {
        return Provider() != nullptr ? Provider()->GetPageEntry(page, row, column) : nullptr;
    }
};

}  // namespace game
