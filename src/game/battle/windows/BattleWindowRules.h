#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/Seam.h"

namespace game {

class BattleUnit;
class MasterRecord;
class OwnedCharacter;

// The variant's answers the button-driven battle windows ask that no rule provider carries yet: the party
// layout rule (4: the panels' second insets and spacing), the rule variant flag (1: the status rows show the
// info label instead of the time gauge), the slot ids of the list window's slot pane, and the enemy display
// rules (a foe's display group, whether its name is replaced by the fixed name, whether a group's count
// shows). Each answers as the base game without a variant.
struct BattleWindowRules : Seam<BattleWindowRules> {
    std::function<std::int32_t()> partyLayoutRule = [] { return 0; };
    std::function<std::int32_t()> ruleVariantFlag = [] { return 0; };
    std::function<std::vector<std::int32_t>()> slotPaneIds = [] { return std::vector<std::int32_t>{}; };
    // The display group of an enemy record id (its own id by default).
    std::function<std::int32_t(std::int32_t)> enemyGroupId = [](std::int32_t id) { return id; };
    std::function<bool(const BattleUnit*)> usesFixedName = [](const BattleUnit*) { return false; };
    std::function<bool(std::int32_t)> showsGroupCount = [](std::int32_t) { return true; };
};

}  // namespace game
