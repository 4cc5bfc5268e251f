#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/data/hooks/KindTableRule.h"

namespace game {

// Build variant 6's kind tables (kinds 0 to 5): three 4 x 4 tables of kinds, the odds of a kind (1 in n, n
// from the first odds table; n <= 1 always passes) and of a matching pair (n from the second), and the
// ability three kinds give: the kind's own ability when all three agree, 215 for the pair of 5s with a 2, 210
// otherwise. A kind outside an odds table never passes, and the warning names it; three equal kinds outside
// the ability table are a KeyNotFoundException naming the kind.
class KindTableProvider final : public KindTableRule {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kPairAbility = 215;
    static constexpr std::int32_t kOtherAbility = 210;

    KindTableProvider();

    std::int32_t VariantId() const override { return kVariantId; }
    const Table& GetTableA() const override { return tableA_; }
    const Table& GetTableB() const override { return tableB_; }
    const Table& GetTableC() const override { return tableC_; }
    bool RollKind(std::int32_t kind) const override;
    bool RollMatch(std::int32_t a, std::int32_t b) const override;
    const AbilityRecord* GetAbility(std::int32_t a, std::int32_t b, std::int32_t c) const override;
    // The id of the ability three kinds give.
    std::int32_t AbilityIdFor(std::int32_t a, std::int32_t b, std::int32_t c) const;

private:
    using Odds = std::map<std::int32_t, std::int32_t>;
    // n of the kind in the table; none (with the warning) for a kind it lacks.
    static std::optional<std::int32_t> OddsOf(const Odds& odds, std::int32_t kind, const char* roll);
    static bool RollOneIn(std::int32_t n);

    Table tableA_;
    Table tableB_;
    Table tableC_;
    Odds oddsA_;
    Odds oddsB_;
    std::map<std::int32_t, std::int32_t> abilityByKind_;
};

}  // namespace game
