#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/formulas/CalcInfo.h"

namespace game {

class CharacterParameter;
class OwnedCharacter;

// What the battle rules gather for one ability (or recovery) on one target, in the calculation's own order.
// Actor and target are required; everything else may be absent.
struct AbilityDamageInput {
    // Formula types.
    static constexpr std::int32_t kScaledWithVariance = 0;
    static constexpr std::int32_t kFixed = 1;
    static constexpr std::int32_t kScaledOnly = 2;
    // Stat modes.
    static constexpr std::int32_t kMagicStat = 0;
    static constexpr std::int32_t kStrengthStat = 1;

    CharacterParameter* actor = nullptr;
    CharacterParameter* target = nullptr;
    // The actor's character data: its accessories may raise the damage. Null for a unit without one.
    const OwnedCharacter* owner = nullptr;
    std::int32_t power = 0;
    // Its target count splits the damage outside a battle; its attack kind is traced.
    CalcInfo calcInfo;
    // The ability's hit rate, 0 to 255 (higher values count as 255).
    std::int32_t rate = 0;
    // The attack's elements, applied in order.
    std::vector<std::int32_t> elements;
    // The action's number of targets, read while a battle runs.
    std::int32_t targetCount = 1;
    std::int32_t formulaType = kScaledWithVariance;
    // The ability's flag list (RecordGroups::CollectPairIdsD): 1 a sure hit, 2 keep whole, 5 ignore defence.
    std::int32_t flagListId = 0;
    bool sureHit = false;
    bool ignoreDefense = false;
    // Type 0 skips the magic defence unless it is forced.
    bool defenseExempt = false;
    bool defenseForced = false;
    // The base value is halved.
    bool halve = false;
    // The damage is not split over the targets.
    bool keepWhole = false;
    std::int32_t statMode = kMagicStat;
};

}  // namespace game
