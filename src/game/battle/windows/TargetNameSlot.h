#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class BattleUnit;
class ConditionRecord;
class ConditionStrip;
class TargetNameSlotView;

// One entry of the target name list (and the group entry above it), as the window keeps it: the unit it
// shows and its text, whether the slot shows, which of its parts show (the all-targets entry with its arrow,
// the unit part, the plain or the condition layout, the short name), whether it is marked, highlighted and
// enabled, and the conditions shown beside a party member's name. Its view (when it has one) shows that state
// once the window applies it; its condition strip is the view's.
struct TargetNameSlot {
    // The arrow of the all-targets entry: turned to the party (180) or to the foes (0).
    static constexpr float kArrowToParty = 180.0f;
    static constexpr float kArrowToEnemies = 0.0f;

    BattleUnit* unit = nullptr;
    std::string text;
    bool shown = true;
    bool allEntryShown = false;
    bool unitPartShown = true;
    float arrowRotation = kArrowToEnemies;
    bool marked = false;
    bool highlighted = false;
    bool enabled = true;
    bool plainPartShown = true;
    bool shortNameShown = false;
    std::vector<const ConditionRecord*> previousConditions;
    std::vector<const ConditionRecord*> shownConditions;
    eng::Ref<TargetNameSlotView> view;
    eng::Ref<ConditionStrip> conditionStrip;

    // The unit and its name: a foe (or no unit) in the plain layout, a party member with conditions to show
    // in the condition layout.
    void SetUnit(BattleUnit* shownUnit, const std::string& name);
    // A party member's conditions without those of record int 2 = 4 or 0, rebuilt only when the member's list
    // changed (count or any condition); a foe's list as it is; none for no unit.
    std::vector<const ConditionRecord*> GetShownConditions(const BattleUnit* shownUnit);
    // Empty text, the short name and plain part hidden, the conditions dropped.
    void Clear();
    void SetUnitPartShown(bool partShown);
    // The unit's condition list: its battle parameters', else its member's; none for no unit.
    static const std::vector<const ConditionRecord*>* ConditionsOf(const BattleUnit* unit);
    void PointAllEntryToParty() { arrowRotation = kArrowToParty; }
    void PointAllEntryToEnemies() { arrowRotation = kArrowToEnemies; }

    // Takes the view and its condition strip.
    void SetView(TargetNameSlotView* slotView);
    // Shows the state in the view (nothing without one): the slot, the all-targets entry with its arrow's
    // turn, the unit part, the name in the normal or (disabled) dimmed colour, the plain or the condition
    // layout with the strip's icons, the marked and highlighted looks, and the button taking clicks only
    // while enabled.
    void ApplyToView();
    // Replace every run-time click listener of the slot's button, respectively of the all-targets entry's
    // side-switch button, by the callback (nothing without a view or that button).
    void BindSlotClick(std::function<void()> callback);
    void BindSwitchClick(std::function<void()> callback);
    void ClearConditions();
};

}  // namespace game
