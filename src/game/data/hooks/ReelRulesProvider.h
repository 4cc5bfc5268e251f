#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// Provider base of ReelRules, a hook beside the hub's slots: the symbols on the battle's three reels, whether
// the second and third reels are pulled onto the symbols before them, and the command a stopped combination
// yields.
class ReelRulesProvider : public virtual RuleProvider {
public:
    virtual std::optional<std::vector<std::int32_t>> GetReel1Symbols() const { return std::nullopt; }
    virtual std::optional<std::vector<std::int32_t>> GetReel2Symbols() const { return std::nullopt; }
    virtual std::optional<std::vector<std::int32_t>> GetReel3Symbols() const { return std::nullopt; }
    virtual bool ForceReel2(std::int32_t /*symbol1*/) const { return false; }
    virtual bool ForceReel3(std::int32_t /*symbol1*/, std::int32_t /*symbol2*/) const { return false; }
    virtual const MasterRecord* Combine(std::int32_t /*symbol1*/, std::int32_t /*symbol2*/,
                                        std::int32_t /*symbol3*/) const {
        return nullptr;
    }
};

}  // namespace game
