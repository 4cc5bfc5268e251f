/*
 * Owns the units it adopts and runs the battle's steps over the roster, whose lists hold bare
 * pointers. The party tick refreshes each member's look and tracks its HP and MP. The menu step
 * compares the menu's open state with the one last seen and tells the controllers only on a
 * change, while SyncMenuState takes over the current state without telling them. The modifier
 * refresh gathers what a unit's condition behaviours give and applies it through the unit's own
 * tables.
 */
#include "game/battle/core/BattleUnitManager.h"

#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

BattleUnitManager::BattleUnitManager(std::int32_t kind, BattleUnitRoster& roster)
    : kind_(kind), roster_(&roster) {}

BattleUnitManager::~BattleUnitManager() {
    // The roster outlives a manager made again at the next set-up: it must not keep the units going here.
    const auto made = [this](BattleUnit* unit) {
        for (const auto& owned : units_)
            if (owned.get() == unit)
                return true;
        return false;
    };
    // The removed units are searched too, since a unit that left the battle may still be owned
    // here. This runs in the destructor's body, while units_ still holds the addresses to compare.
    for (BattleUnitRoster::UnitList* list :
         {&roster_->PartyUnits(), &roster_->EnemyUnits(), &roster_->RemovedUnits()})
        std::erase_if(*list, made);
    // Building the merged list again from the pruned lists drops the same pointers from it.
    // Without owned units nothing was pruned, so the old list can stay.
    if (!units_.empty())
        roster_->BuildAllUnits();
}

void BattleUnitManager::TickParty() {
    // The flag stops this tick alone; the menu step and the modifier refresh do not test it.
    if (!enabled)
        return;
    BattleDamageTracker& tracker = BattleDamageTracker::Instance();
    // A copy: the look step must not see the merged list rebuilt under it.
    const std::vector<BattleUnit*> units = roster_->BuildAllUnits();
    for (BattleUnit* unit : units) {
        if (unit == nullptr || !unit->IsPartyUnit())
            continue;
        BattleLoopSeams::TickPartyLook(*unit);
        tracker.TrackHp(unit);
        tracker.TrackMp(unit);
    }
}

void BattleUnitManager::TickMenuState() {
    if (!MenuWindowHost::HasInstance())
        return;
    const bool open = MenuWindowHost::Instance()->IsOpen();
    // Starting from closed, the readings closed, open, open, closed reach the controllers twice,
    // at the second and the fourth.
    if (open == menuWasOpen_)
        return;
    // Stored before the controllers are called, so a controller that throws or leads back into
    // this step does not cause the same change to be told again.
    menuWasOpen_ = open;
    for (BattleUnit* unit : roster_->GetPartyList()) {
        BattleUnit::Controller* controller = unit != nullptr ? unit->GetController() : nullptr;
        if (controller != nullptr && controller->IsMenuSensitive())
            controller->OnMenuStateChanged();
    }
}

void BattleUnitManager::SyncMenuState() {
    // A missing menu host counts as closed here, whereas TickMenuState keeps the last known state
    // when there is none.
    menuWasOpen_ = MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->IsOpen();
    RefreshAllUnitModifiers();
}

void BattleUnitManager::Clear() {
    // Only the roster is emptied. The adopted units stay alive in units_, so pointers to them held
    // elsewhere remain valid after this call.
    roster_->Clear();
}

BattleUnit& BattleUnitManager::Adopt(std::unique_ptr<BattleUnit> unit) {
    units_.push_back(std::move(unit));
    // The reference is to the unit itself, not to its place in the vector, so later adoptions that
    // grow the vector do not invalidate it. Entering the unit in the roster is left to the caller.
    return *units_.back();
}

BattleUnit* BattleUnitManager::FindUnitForRecord(const OwnedCharacter* character) const {
    if (character == nullptr)
        return nullptr;
    // Characters are matched by address, so another object with equal data does not find the unit.
    for (BattleUnit* unit : roster_->PartyUnits())
        if (unit != nullptr && unit->GetCharacter() == character)
            return unit;
    return nullptr;
}

void BattleUnitManager::RefreshAllUnitModifiers() {
    for (BattleUnit* unit : roster_->BuildAllUnits())
        if (unit != nullptr)
            RefreshUnitModifiers(*unit);
}

void BattleUnitManager::RefreshUnitModifiers(BattleUnit& unit) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        return;
    std::vector<const UnitModifierTables::BehaviourModifiers*> modifiers;
    bool any = false;
    for (const auto& behaviour : unit.GetConditionBehaviours()) {
        if (behaviour == nullptr)
            continue;
        const UnitModifierTables::BehaviourModifiers& given = behaviour->GetModifiers();
        // One behaviour with content is enough to have the tables applied, and the empty ones are
        // then passed along as well: two empty behaviours and one with a bonus give a list of
        // three.
        any = any || !given.bonus.empty() || !given.tableB.empty() || !given.tableC.empty() ||
              !given.entries.empty();
        modifiers.push_back(&given);
    }
    // Behaviours that give nothing leave the parameters as the battle's actions set them, unless the unit's
    // own table A holds the group bonuses a modifier applier gave it.
    if (any || unit.GetModifierTables().HasTableA())
        unit.GetModifierTables().ApplyToParameters(*parameters, modifiers);
}

}  // namespace game
