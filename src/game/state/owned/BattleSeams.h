#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

class BattleRules;
class CharacterParameter;
class MasterRecord;

// The battle's calls to parts not built yet. Each starts empty, and an empty one gives the answer of a
// battle without them: no battle-wide effect holds a unit and none absorbs damage, no command has a kind
// class, and the battle rules object is the default one (BattleRules: every variant question answered no).
// Whoever builds the owner installs it here when it starts and removes the member once callers call the
// owner directly. Main thread only.
struct BattleSeams : Seam<BattleSeams> {
    // Whether battle-wide effect `effectId` is active and its unit list holds the unit.
    std::function<bool(std::int32_t effectId, const CharacterParameter& unit)> isUnitInEffect;
    // Hands damage to every active battle-wide effect.
    std::function<void(std::int32_t damage)> absorbDamage;
    // The command's kind class (the menu command rules' category; 1 marks commands counters answer).
    std::function<std::int32_t(const MasterRecord& command)> commandKindClass;
    // The build variant's battle rules object (the battle-side variant selector); null is an error.
    std::function<BattleRules*()> battleObject;
};

}  // namespace game
