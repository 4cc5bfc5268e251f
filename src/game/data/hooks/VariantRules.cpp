/*
 * Gives the baseline answer to each variant rule question. Every function returns a constant or,
 * for the category names, does nothing; none reads an argument or any stored state, so calls may
 * come in any order and repeat with the same result. Most answers mean off or nothing: false, 0,
 * null or an empty list. The ones that differ are the party limit, the two menu lists, the result
 * level rows and the two scales.
 */
#include "game/data/hooks/VariantRules.h"

namespace game {

std::int32_t VariantRules::GetPartyLimit() const {
    return 4;
}
std::int32_t VariantRules::GetAbilityCostMode() const {
    return 0;
}
std::int32_t VariantRules::GetRuleMode3() const {
    return 0;
}
std::int32_t VariantRules::GetInitialBattleTimeMode() const {
    return 0;
}
// Null means there is no rule object, so a caller has to test the pointer before using it; the
// other rule object getters answer the same way.
const VariantRuleObject* VariantRules::GetRuleObject5() const {
    return nullptr;
}
const VariantRuleObject* VariantRules::GetRuleObject6() const {
    return nullptr;
}
std::int32_t VariantRules::GetRuleValue7() const {
    return 0;
}
bool VariantRules::GetRuleFlag8() const {
    return false;
}
bool VariantRules::GetRuleFlag9() const {
    return false;
}
bool VariantRules::GetRuleFlag10() const {
    return false;
}
const VariantRuleObject* VariantRules::GetRuleObject11() const {
    return nullptr;
}
std::int32_t VariantRules::GetRuleValue12() const {
    return 0;
}
std::int32_t VariantRules::GetRuleValue13() const {
    return 0;
}
// Builds a new vector on each call, so changing the result affects no later caller. The kinds have
// gaps: index 1 holds kind 3 and index 5 holds kind 10, so an index cannot stand in for a kind.
std::vector<std::int32_t> VariantRules::GetMenuEntryKinds() const {
    return {1, 3, 5, 7, 9, 10};
}
const VariantRuleObject* VariantRules::GetRuleObject14() const {
    return nullptr;
}
const VariantRuleObject* VariantRules::GetRuleObject15() const {
    return nullptr;
}
// The argument is ignored, so every number, negative ones included, gives null.
const VariantRuleObject* VariantRules::GetRuleObject16(std::int32_t) const {
    return nullptr;
}
bool VariantRules::GetRuleFlag18() const {
    return false;
}
bool VariantRules::GetRuleFlag19() const {
    return false;
}
bool VariantRules::UsesInitialLearnValue() const {
    return false;
}
bool VariantRules::GetRuleFlag21() const {
    return false;
}
bool VariantRules::SyncsHeldAbilityItems() const {
    return false;
}
bool VariantRules::IsVariantRuleC() const {
    return false;
}
bool VariantRules::GetRuleFlag25() const {
    return false;
}
bool VariantRules::GetRuleFlag26() const {
    return false;
}
bool VariantRules::GetRuleFlag28() const {
    return false;
}
bool VariantRules::GetRuleFlag29() const {
    return false;
}
bool VariantRules::GetRuleFlag30() const {
    return false;
}
bool VariantRules::GetRuleFlag31() const {
    return false;
}
bool VariantRules::GetRuleFlag32() const {
    return false;
}
bool VariantRules::GetRuleFlag33() const {
    return false;
}
bool VariantRules::GetRuleFlag34() const {
    return false;
}
bool VariantRules::GetRuleFlag35() const {
    return false;
}
bool VariantRules::GetRuleFlag36() const {
    return false;
}
bool VariantRules::GetRuleFlag37() const {
    return false;
}
bool VariantRules::GetRuleFlag38() const {
    return false;
}
bool VariantRules::GetRuleFlag39() const {
    return false;
}
bool VariantRules::GetRuleFlag42() const {
    return false;
}
bool VariantRules::GetRuleFlag43() const {
    return false;
}
bool VariantRules::GetRuleFlag44() const {
    return false;
}
// The argument is not read: the answer is false whichever value is passed.
bool VariantRules::RestrictsCommandsToMenu(std::int32_t) const {
    return false;
}

bool VariantRules::GetRuleFlag45() const {
    return false;
}
const VariantRuleObject* VariantRules::GetRuleObject46() const {
    return nullptr;
}
std::vector<FlagDefinition> VariantRules::GetFlagDefinitions() const {
    return {};
}

// Leaves the map untouched, so the names the caller filled in stay as they were.
void VariantRules::AdjustCategoryNames(std::map<std::int32_t, std::string>& /*names*/) const {}

// The order is part of the result: the leading numbers run 1, 3, 2, 4, 7, 9, with 3 ahead of 2,
// and sorting them would change the layout handed out.
std::vector<MenuCommandRule> VariantRules::GetFieldMenuLayout() const {
    return {{1, ""}, {3, ""}, {2, ""}, {4, ""}, {7, ""}, {9, ""}};
}

bool VariantRules::HasPickerExtraPart() const {
    return false;
}

bool VariantRules::UsesDetailedConditionView() const {
    return false;
}

std::int32_t VariantRules::GetBattleOptionRule() const {
    return 0;
}

bool VariantRules::BattleKeepsFieldMusic() const {
    return false;
}

bool VariantRules::IsVariantRuleA() const {
    return false;
}

bool VariantRules::IsVariantRuleB() const {
    return false;
}

// The one yes/no rule here whose baseline is true.
bool VariantRules::ShowsResultLevelRows() const {
    return true;
}

std::int32_t VariantRules::GetPartyLayoutRule() const {
    return 0;
}

std::int32_t VariantRules::GetRuleVariantFlag() const {
    return 0;
}

bool VariantRules::IsExtraHelpLineOn() const {
    return false;
}

bool VariantRules::ShowsHandSlotNote() const {
    return false;
}

bool VariantRules::GetCommandHintRule() const {
    return false;
}

// An empty list is the plain answer here; unlike the condition ids below, this type cannot tell
// "no answer" from "no ids".
std::vector<std::int32_t> VariantRules::GetSlotPaneIds() const {
    return {};
}
// No value is distinct from an empty vector, so a caller has to check for one before reading the
// list.
std::optional<std::vector<std::int32_t>> VariantRules::GetShownConditionIds() const {
    return std::nullopt;
}

float VariantRules::GetBodyHeight() const {
    return 0.0f;
}

// A factor of 1 leaves whatever it multiplies unchanged (1.5 stays 1.5), whereas 0 would reduce it
// to nothing.
float VariantRules::GetCharacterScale() const {
    return 1.0f;
}

float VariantRules::GetOverlayScale() const {
    return 1.0f;
}

}  // namespace game
