#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// The list keeper of the battle's units: the party's and the foes' units still in battle (the lists the
// battle manager keeps in BattleActivity, so the rules below the battle read the same ones), the foes taken
// off the field, and the handler every chosen action is posted to. The battle installs the handler when it
// sets up; the behaviours post through RequestAction. Main thread only.
class BattleUnitRoster {
public:
    using UnitList = std::vector<BattleUnit*>;
    using ActionHandler = std::function<void(std::shared_ptr<BattleAction>)>;

    // The lists themselves.
    UnitList& PartyUnits();
    UnitList& EnemyUnits();
    UnitList& RemovedUnits() { return removed_; }

    // Copies of the lists.
    UnitList GetPartyList() const;
    UnitList GetEnemyList() const;
    UnitList GetRemovedList() const { return removed_; }
    // A new list, party then foes; kept as the merged list.
    const UnitList& BuildAllUnits();
    // The party units that are able to act (BattleUtility::IsUnableToAct of their parameters is false), in
    // party order.
    UnitList GetActivePartyUnits() const;
    // The party units whose current conditions let them act (the condition rules do not count them
    // disabled), in party order; a unit without parameters or conditions acts.
    UnitList GetActingPartyUnits() const;

    // Appends the unit and orders the party by slot index (equal slots keep their order).
    void AddPartyUnit(BattleUnit* unit);
    void AddEnemyUnit(BattleUnit* unit);
    // Takes the first foe with the slot index off the field: its queued actions cancelled, its gauge gone,
    // flagged removed, its view destroyed, moved to the removed list. No foe with the slot: nothing.
    void RemoveEnemyBySlot(std::int32_t slotIndex);
    // Takes the party unit out of the party list: its queued actions cancelled and its gauge (and waiting
    // action) gone. False, changing nothing, when the list does not hold it.
    bool RemovePartyUnit(BattleUnit& unit);
    // Every foe in order: its actions cancelled, its gauge gone, flagged removed; then all of them, in order,
    // move to the removed list. The views stay.
    void RemoveAllEnemies();
    // Empties the party, the foes, the merged and the removed lists.
    void Clear();

    void SetActionHandler(ActionHandler handler) { actionHandler_ = std::move(handler); }
    bool HasActionHandler() const { return static_cast<bool>(actionHandler_); }
    // Hands the action to the installed handler; without one a NullReferenceException naming the roster
    // (the action would be lost).
    void RequestAction(std::shared_ptr<BattleAction> action);

private:
    UnitList removed_;
    UnitList merged_;
    ActionHandler actionHandler_;
};

}  // namespace game
