#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/ReelRulesProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The reel rules' holder: empty reels, no forced stop and no combination without a provider.
class ReelRules final : public SideHookOf<ReelRulesProvider> {
public:
    std::string Name() const override { return "ReelRules"; }
    // New lists: the provider's, or empty ones when there is none or it gives none.
    std::vector<std::int32_t> GetReel1Symbols() const { return Symbols(&ReelRulesProvider::GetReel1Symbols); }
    std::vector<std::int32_t> GetReel2Symbols() const { return Symbols(&ReelRulesProvider::GetReel2Symbols); }
    std::vector<std::int32_t> GetReel3Symbols() const { return Symbols(&ReelRulesProvider::GetReel3Symbols); }
    bool ForceReel2(std::int32_t symbol1) const {
        return Provider() != nullptr && Provider()->ForceReel2(symbol1);
    }
    bool ForceReel3(std::int32_t symbol1, std::int32_t symbol2) const {
        return Provider() != nullptr && Provider()->ForceReel3(symbol1, symbol2);
    }
    const MasterRecord* Combine(std::int32_t symbol1, std::int32_t symbol2, std::int32_t symbol3) const {
        return Provider() != nullptr ? Provider()->Combine(symbol1, symbol2, symbol3) : nullptr;
    }

private:
    using SymbolQuery = std::optional<std::vector<std::int32_t>> (ReelRulesProvider::*)() const;
    std::vector<std::int32_t> Symbols(SymbolQuery query) const {
        if (Provider() == nullptr)
            return {};
        return (Provider()->*query)().value_or(std::vector<std::int32_t>{});
    }
};

}  // namespace game
