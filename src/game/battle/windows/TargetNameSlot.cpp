/*
 * Keeps the state of one target name slot and pushes it into a view on request. Setting a unit
 * picks the plain or the condition layout through two flags and fills a filtered condition list.
 * These changes stay in the slot until ApplyToView copies them to the view, while Clear, the
 * condition reset and the click bindings touch the view's objects directly. A view has to be set
 * before clicks are bound, because binding without one drops the callback.
 */
#include "game/battle/windows/TargetNameSlot.h"

#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/ui/widgets/ConditionStrip.h"

namespace game {

namespace {

// The condition column whose values 4 and 0 keep a condition off the name list.
constexpr int kShownColumn = 2;

}  // namespace

// The result points into the unit's or member's own status, so it is read at once and not kept.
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
    // The foe branch leaves the cached party lists alone. They stay off screen because ApplyToView
    // resets the strip while shortNameShown is false.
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
    // The cache is keyed by the list's contents, not by the unit: two members with equal lists
    // share one filtered result.
    if (*current == previousConditions)
        return shownConditions;
    previousConditions = *current;
    shownConditions.clear();
    // Order is kept: conditions with column values 1, 4, 0, 2 leave the first and the last.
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
    // Both lists must be emptied together. If the previous list stayed, the same member set again
    // would match it and get the emptied shown list back.
    previousConditions.clear();
    if (view)
        view->ClearAndShow();
    ClearConditions();
}

void TargetNameSlot::SetView(TargetNameSlotView* slotView) {
    view = slotView;
    conditionStrip = slotView != nullptr ? slotView->conditionStrip.get() : nullptr;
}

void TargetNameSlot::ApplyToView() {
    TargetNameSlotView* parts = view.get();
    if (parts == nullptr)
        return;
    // A hidden slot stops after this, so the rest of its view keeps its old look until it is
    // applied while shown.
    parts->gameObject()->SetActive(shown);
    if (!shown)
        return;
    UiExtensions::SetComponentActive(parts->allEntry.get(), allEntryShown);
    if (parts->arrow)
        parts->arrow->transform()->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, arrowRotation));
    parts->SetUnitPartShown(unitPartShown);
    if (parts->nameRoot)
        parts->nameRoot->SetActive(true);
    UiExtensions::SetComponentActive(parts->nameLabel.get(), true);
    parts->SetName(text);
    parts->SetNameColor(UiColorTable::Get(enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    // The condition layout goes with the short name; a slot cleared shows neither layout.
    if (shortNameShown) {
        parts->ShowConditionLayout();
    } else {
        // After Clear both flags are false, so the plain part that this call turns on is hidden
        // again just below.
        parts->ShowPlainLayout();
        if (!plainPartShown && parts->plainPart)
            parts->plainPart->SetActive(false);
    }
    // The strip is refilled only when its list differs, so applying an unchanged slot again does
    // not rebuild it.
    if (ConditionStrip* strip = conditionStrip.get()) {
        if (!shortNameShown)
            strip->Reset();
        else if (strip->Conditions() != shownConditions)
            strip->SetConditions(shownConditions);
    }
    parts->SetLooks(marked, highlighted);
    if (eng::Button* button = parts->buttonHolder.get()) {
        button->set_interactable(enabled);
        button->set_enabled(enabled);
    }
}

void TargetNameSlot::BindSlotClick(std::function<void()> callback) {
    if (!view || !view->buttonHolder)
        return;
    // Old listeners go first; otherwise binding again would make one click run several callbacks.
    view->buttonHolder->onClick.RemoveAllListeners();
    view->buttonHolder->onClick.AddListener(std::move(callback));
}

void TargetNameSlot::BindSwitchClick(std::function<void()> callback) {
    if (!view || !view->switchButton)
        return;
    view->switchButton->onClick.RemoveAllListeners();
    view->switchButton->onClick.AddListener(std::move(callback));
}

void TargetNameSlot::ClearConditions() {
    if (conditionStrip)
        conditionStrip->Reset();
}

// The unit is dropped whichever value is passed, so a unit to be kept has to be set after this
// call.
void TargetNameSlot::SetUnitPartShown(bool partShown) {
    unitPartShown = partShown;
    unit = nullptr;
}

}  // namespace game
