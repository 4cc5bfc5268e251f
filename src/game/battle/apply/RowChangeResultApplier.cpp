/*
 * Moves party members to the other battle row, plays the matching step motion and reports when the
 * targets have come to rest. The row is held in three places, the battle unit, the spawner's slot
 * entry and the user data, and Flip writes the same value to all of them. FlipRows chooses whom to
 * flip; PlayRowMotions then reads the row value left on the units, so it has to run after the
 * flip.
 */
#include "game/battle/apply/RowChangeResultApplier.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/log/Log.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/PartyFacade.h"

namespace game {

namespace {

// Members are told apart by character id: the spawner keeps copies of the user data's characters.
BattleUnit* UnitOf(const OwnedCharacter& character) {
    // Linear search by id; empty entries and units without a character are passed over, and a
    // member with no unit gives null, which the callers handle.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetCharacter() != nullptr &&
            unit->GetCharacter()->GetId() == character.GetId())
            return unit;
    return nullptr;
}

FormationEntry* SlotOf(const OwnedCharacter& character) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return spawner == nullptr ? nullptr : spawner->GetPartySlots().FindSlotOf(character);
}

// A party target with its character, else null.
const OwnedCharacter* MemberOf(const BattleUnit* unit) {
    // The cast of a null unit is null too, so an empty target is turned away before GetCharacter
    // is called.
    return dynamic_cast<const PartyBattleUnit*>(unit) == nullptr ? nullptr : unit->GetCharacter();
}

}  // namespace

std::int32_t RowChangeResultApplier::RowOf(const OwnedCharacter& character) {
    // A battle unit's row value is set once its row has changed in this battle; the battle's set-up leaves
    // it 0, and then the slot's value is the member's row.
    const BattleUnit* unit = UnitOf(character);
    // Anything but 1 or 2 counts as not set here, which is why a 0 falls through to the slot's
    // value.
    if (unit != nullptr && (unit->rowValue == 1 || unit->rowValue == 2))
        return unit->rowValue;
    if (const FormationEntry* slot = SlotOf(character))
        return slot->GetPlacement();
    return unit != nullptr ? unit->rowValue : 1;
}

void RowChangeResultApplier::Flip(const OwnedCharacter& character) {
    // The new row is worked out once, before any write, because RowOf reads the very values
    // changed below. With a unit value of 0 and a slot value of 1, the member's row is 1 and all
    // three places receive 2.
    const std::int32_t row = BattleUtility::OtherRow(RowOf(character));
    if (BattleUnit* unit = UnitOf(character))
        unit->rowValue = row;
    if (FormationEntry* slot = SlotOf(character))
        slot->SetPlacement(row);
    PartyFacade::Instance().SetSlotValueOfCharacter(character.GetId(), row);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the row of character {} becomes {}", character.GetId(), row));
}

void RowChangeResultApplier::FlipRows() {
    const BattleAction& action = RequireAction("RowChangeResultApplier::FlipRows");
    BattleManager& battle = BattleManager::Instance();
    if (battle.GetFormationKind() == kFixedRowsFormationKind) {
        Log::Instance().Write(LogLevel::General, "Battle: the formation's rows are fixed; no row changes");
        return;
    }
    // These two target types flip one member at most; when the first target is not a party unit,
    // or there is no target, nothing changes.
    if (action.targetType == BattleAction::kOnePartyUnit || action.targetType == BattleAction::kPassedIn) {
        if (const OwnedCharacter* member =
                action.targets.empty() ? nullptr : MemberOf(action.targets.front()))
            Flip(*member);
        return;
    }
    // Ids already flipped are remembered so that the second pass does not turn those members back.
    // With targets 3 and 5 and placed members 3, 5 and 8, the second pass flips 8 alone.
    std::vector<std::int32_t> flipped;
    for (const BattleUnit* target : action.targets)
        if (const OwnedCharacter* member = MemberOf(target)) {
            Flip(*member);
            flipped.push_back(member->GetId());
        }
    if (const BattleObjectSpawner* spawner = battle.GetSpawner())
        for (const auto& character : spawner->GetPartySlots().characters)
            if (character != nullptr &&
                std::find(flipped.begin(), flipped.end(), character->GetId()) == flipped.end())
                Flip(*character);
}

void RowChangeResultApplier::PlayRowMotions() {
    for (BattleUnit* target : RequireAction("RowChangeResultApplier::PlayRowMotions").targets) {
        // A unit without pictures (no motion controller) has no step to play.
        if (dynamic_cast<PartyBattleUnit*>(target) == nullptr || target->GetMotionControl() == nullptr)
            continue;
        // A unit whose value is neither 1 nor 2 gets no motion, since there is no row to step to.
        if (target->rowValue == 1)
            target->SetMotion(kRowOneMotion);
        else if (target->rowValue == 2)
            target->SetMotion(kRowTwoMotion);
    }
}

bool RowChangeResultApplier::RefreshWhenIdle() {
    const BattleAction& action = RequireAction("RowChangeResultApplier::RefreshWhenIdle");
    if (std::any_of(action.targets.begin(), action.targets.end(),
                    [](const BattleUnit* unit) { return unit != nullptr && unit->IsBusy(); }))
        return false;
    // Reached once no target is busy, so resetting the motion here does not cut a step short.
    for (BattleUnit* target : action.targets)
        if (dynamic_cast<PartyBattleUnit*>(target) != nullptr && target->GetMotionControl() != nullptr) {
            target->SetMotionMode(0);
            target->TrySetMotionValue(0);
        }
    return true;
}

}  // namespace game
