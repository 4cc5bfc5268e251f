/*
 * Holds fixed kind tables, rolls chances from them and turns three kinds into an ability. Both
 * rolls look up n first and draw only for a listed kind, while the ability path picks an id before
 * reading its record from the master data.
 */
#include "game/battle/windows/KindTableProvider.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

KindTableProvider::KindTableProvider()
    : tableA_{5, 1, 0, 3, 1, 0, 2, 0, 4, 1, 0, 3, 0, 2, 3, 4},
      tableB_{5, 1, 4, 0, 3, 1, 4, 0, 1, 3, 2, 0, 1, 3, 2, 0},
      tableC_{5, 4, 3, 1, 2, 0, 1, 3, 4, 0, 1, 3, 2, 0, 1, 0},
      oddsA_{{0, 1}, {1, 1}, {5, 8}, {4, 64}, {2, 0}, {3, 0}},
      oddsB_{{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 32}},
      abilityByKind_{{0, 213}, {1, 211}, {2, 214}, {3, 212}, {4, 112}, {5, 216}} {}

// Returns an optional because 0 is a real entry (kinds 2 and 3 of the first table), so it cannot
// also mean a missing kind.
std::optional<std::int32_t> KindTableProvider::OddsOf(const Odds& odds, std::int32_t kind, const char* roll) {
    if (const auto found = odds.find(kind); found != odds.end())
        return found->second;
    Log::Instance().WriteWarning(
        LogLevel::General,
        fmt::format("KindTableProvider: {} of kind {}, which has no odds; it fails", roll, kind));
    return std::nullopt;
}

bool KindTableProvider::RollOneIn(std::int32_t n) {
    return eng::Random::Range(0, n) == 0;
}

bool KindTableProvider::RollKind(std::int32_t kind) const {
    const std::optional<std::int32_t> n = OddsOf(oddsA_, kind, "a roll");
    return n.has_value() && RollOneIn(*n);
}

// Unequal kinds fail before the lookup, with no draw and no warning: 5 and 4 never pass, 5 and 5
// pass once in 32.
bool KindTableProvider::RollMatch(std::int32_t a, std::int32_t b) const {
    if (a != b)
        return false;
    const std::optional<std::int32_t> n = OddsOf(oddsB_, b, "a match roll");
    return n.has_value() && RollOneIn(*n);
}

// Order matters for the pair: 5, 5, 2 gives 215, but 5, 2, 5 gives 210. Three 3s give 212.
std::int32_t KindTableProvider::AbilityIdFor(std::int32_t a, std::int32_t b, std::int32_t c) const {
    if (a == b && b == c) {
        const auto found = abilityByKind_.find(a);
        if (found == abilityByKind_.end())
            throw eng::KeyNotFoundException(fmt::format("KindTableProvider: kind {} gives no ability", a));
        return found->second;
    }
    if (a == b && b == 5 && c == 2)
        return kPairAbility;
    return kOtherAbility;
}

// Without master data the answer is null before the kinds are looked at, so the exception for an
// unlisted triple cannot arise then.
const AbilityRecord* KindTableProvider::GetAbility(std::int32_t a, std::int32_t b, std::int32_t c) const {
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->Get<AbilityRecord>(AbilityIdFor(a, b, c));
}

}  // namespace game
