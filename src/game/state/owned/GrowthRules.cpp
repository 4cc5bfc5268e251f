#include "game/state/owned/GrowthRules.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/data/master/GrowthRecord.h"
#include "game/state/owned/BaseKindColumns.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/ParameterMath.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

using GrowthColumnGain = std::pair<ParameterKind, int>;

constexpr std::array<GrowthColumnGain, 2> kGrowthExtraGains{
    {{ParameterKind::HitRate, 17}, {ParameterKind::MagicEvasion, 18}}};

std::int32_t GrowthRoll(const GrowthRecord& record, int lowColumn, std::int32_t seed) {
    eng::Random::InitState(seed);
    // The engine's integer range leaves out its upper end.
    return eng::Random::Range(record.GetInt(lowColumn), record.GetInt(lowColumn + 1) + 1);
}

template <std::size_t N>
void GrowthAddGains(const GrowthRecord& record, OwnedCharacter& character,
                    const std::array<GrowthColumnGain, N>& gains) {
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException("GrowthRules: the character " + std::to_string(character.GetId()) +
                                          " has no parameters to grow");
    // The saved per-kind values (the permanent bonuses), which the parameter formulas add to the record's
    // base values: the base values are the character record's own and a save does not keep them.
    for (const auto& [kind, column] : gains)
        status->SetPermanentBonus(
            kind, ParameterMath::Saturate(static_cast<std::int64_t>(status->GetPermanentBonus(kind)) +
                                          record.GetInt(column)));
}

}  // namespace

std::int32_t GrowthRules::RollFirstGain(const GrowthRecord& record, std::int32_t seed) {
    return GrowthRoll(record, 4, seed);
}

std::int32_t GrowthRules::RollSecondGain(const GrowthRecord& record, std::int32_t seed) {
    return GrowthRoll(record, 6, seed);
}

void GrowthRules::AddFixedGains(const GrowthRecord& record, OwnedCharacter& character) {
    GrowthAddGains(record, character, kBaseKindColumns);
}

void GrowthRules::AddExtraGains(const GrowthRecord& record, OwnedCharacter& character) {
    GrowthAddGains(record, character, kGrowthExtraGains);
}

}  // namespace game
