#include "game/battle/windows/TargetNameSlot.h"

#include <cstdint>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// The condition column whose values 4 and 0 keep a condition off the name list.
constexpr int kShownColumn = 2;

}  // namespace

const std::vector<const ConditionRecord*>* TargetNameSlot::ConditionsOf(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    if (const BattleUnitStatus* status = unit->GetParameters())
        return &status->Conditions();
    if (const OwnedCharacter* member = unit->GetCharacter(); member != nullptr && member->GetParameters())
        return &member->GetParameters()->Conditions();
    return nullptr;
}

void TargetNameSlot::SetUnit(BattleUnit* shownUnit, const std::string& name) {
    unit = shownUnit;
    text = name;
    if (shownUnit != nullptr && !shownUnit->IsPartyUnit()) {
        plainPartShown = true;
        shortNameShown = false;
        return;
    }
    const std::vector<const ConditionRecord*> conditions = GetShownConditions(shownUnit);
    plainPartShown = conditions.empty();
    shortNameShown = !conditions.empty();
}

std::vector<const ConditionRecord*> TargetNameSlot::GetShownConditions(const BattleUnit* shownUnit) {
    const std::vector<const ConditionRecord*>* current = ConditionsOf(shownUnit);
    if (shownUnit == nullptr || current == nullptr)
        return {};
    if (!shownUnit->IsPartyUnit())
        return *current;
    if (*current == previousConditions)
        return shownConditions;
    previousConditions = *current;
    shownConditions.clear();
    for (const ConditionRecord* condition : *current) {
        const std::int32_t column = MasterRecord::IntOrZero(condition, kShownColumn);
        if (column != 4 && column != 0)
            shownConditions.push_back(condition);
    }
    return shownConditions;
}

void TargetNameSlot::Clear() {
    text.clear();
    shortNameShown = false;
    plainPartShown = false;
    shownConditions.clear();
    previousConditions.clear();
}

void TargetNameSlot::SetUnitPartShown(bool partShown) {
    unitPartShown = partShown;
    unit = nullptr;
}

}  // namespace game
