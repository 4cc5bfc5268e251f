/*
 * Drives a count over a unit from its first update to its outcome. OnStart builds the digits and
 * may start an effect load; OnUpdate then passes its gates in order (done, frozen, down), sets the
 * start value once, adds scaled battle time and steps. At zero it waits for an idle action queue,
 * then either ends with the event or calls the subclass's Resolve. Subclasses supply the start
 * value and the outcome, and build the latter from the shared helpers here, such as Revive,
 * KnockOut and HandOverResources.
 */
#include "game/battle/units/CountdownConditionBehaviour.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitCountdownDigits.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

std::string UnitText(const BattleUnit& unit) {
    return "the unit of slot " + std::to_string(unit.GetSlotIndex());
}

// A static list, because the callers return a reference that must outlive the call.
const std::vector<std::int32_t>& NoIds() {
    static const std::vector<std::int32_t> none;
    return none;
}

// One line each time the count over the unit changes (its start included), and one as it resolves.
void LogCount(const BattleUnit* unit, std::int32_t conditionId, std::int32_t value) {
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the countdown of condition {} over {} shows {}", conditionId,
                                      BattleCommandFlow::DescribeUnit(unit), value));
}

}  // namespace

CountdownConditionBehaviour::CountdownConditionBehaviour()
    : resourceSet(std::make_unique<BattleResourceSet>()) {}

// Defined here, where BattleResourceSet is a complete type, because the header only declares it
// and the unique_ptr has to delete it.
CountdownConditionBehaviour::~CountdownConditionBehaviour() = default;

float CountdownConditionBehaviour::StepSeconds(bool fast, bool slow) {
    if (fast)
        return kFastStepSeconds;
    return slow ? kSlowStepSeconds : kNormalStepSeconds;
}

UnitCountdownDigits* CountdownConditionBehaviour::CreateCountdownDisplay(const BattleUnit& unit,
                                                                         std::int32_t conditionId) {
    const std::string where =
        "the countdown of condition " + std::to_string(conditionId) + " on " + UnitText(unit);
    const BattleUnitView* view = ConditionUnitParts::View(&unit);
    if (view == nullptr || view->body == nullptr)
        throw eng::NullReferenceException(where + ": the unit has no view with a body renderer");
    const eng::GameObject* prefab =
        AssetLoader::HasInstance()
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(kDisplayGroup, kDisplayName)
            : nullptr;
    if (prefab == nullptr)
        throw eng::NullReferenceException(where + ": the prefab '" + std::string(kDisplayGroup) + "/" +
                                          kDisplayName + "' is not loaded");
    eng::GameObject* copy = eng::Instantiate(prefab, view->body->transform());
    auto* display = copy != nullptr ? copy->GetComponent<UnitCountdownDigits>() : nullptr;
    if (display == nullptr)
        throw eng::NullReferenceException(where + ": the prefab has no UnitCountdownDigits");
    return display;
}

UnitCountdownDigits* CountdownConditionBehaviour::GetDisplay() const {
    return countdownDisplay.get();
}

bool CountdownConditionBehaviour::LoadsHere() const {
    return LoadsInEveryVariant() || ConfigManager::GetVariantId() == kVariantSix;
}

// Throws instead of answering null, so the callers use the reference without a check of their own.
BattleUnitStatus& CountdownConditionBehaviour::Status() const {
    BattleUnitStatus* status = GetUnit() != nullptr ? GetUnit()->GetParameters() : nullptr;
    if (status == nullptr)
        throw eng::NullReferenceException("the countdown of condition " + std::to_string(GetConditionId()) +
                                          " has no unit status");
    return *status;
}

const std::vector<std::int32_t>& CountdownConditionBehaviour::FrozenIds() {
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr ? run->battle.countdownFrozenIds : NoIds();
}

// The base IsFrozen does not consult this second list; it reads FrozenIds alone.
const std::vector<std::int32_t>& CountdownConditionBehaviour::RuleFrozenIds() {
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr ? run->battle.countdownRuleFrozenIds : NoIds();
}

bool CountdownConditionBehaviour::HoldsAny(const BattleUnitStatus& status,
                                           const std::vector<std::int32_t>& ids) {
    return BattleUtility::HasAnyConditionOf(status.Conditions(), ids);
}

bool CountdownConditionBehaviour::IsFrozen() const {
    return HoldsAny(Status(), FrozenIds());
}

void CountdownConditionBehaviour::OnStart() {
    if (GetUnit() == nullptr)
        throw eng::NullReferenceException("the countdown of condition " + std::to_string(GetConditionId()) +
                                          " has no unit");
    // The display comes first: if it cannot be built, the exception leaves before any load starts
    // and before the subclass hook runs.
    countdownDisplay = CreateCountdownDisplay(*GetUnit(), GetConditionId());
    if (LoadsHere())
        resourceSet->StartLoad(GetUnit()->GetView().get(), kResourceEffectId);
    OnCountdownStart();
}

void CountdownConditionBehaviour::OnUpdate() {
    if (UsesDoneFlag() && countdownDone)
        return;
    // A frozen frame adds no time and keeps the remainder. Frozen at 1.5 s of a 2 s step, the
    // count needs another 0.5 s after the thaw. The down check below waits for the thaw as well.
    if (IsFrozen())
        return;
    // Read again at each unfrozen update, so a speed change applies to the step under way: with
    // 1.5 s gathered at normal speed, gaining condition 15 makes the step due at once.
    stepSeconds = StepSeconds(HasCondition15(), HasCondition16());
    if (StopsWhenDown() && BattleUtility::HasCondition(Status().Conditions(), kDownCondition)) {
        // Marked done before the hook runs. The digits are only cleared here; their object stays
        // until RemoveDisplay.
        countdownDone = true;
        if (UnitCountdownDigits* display = GetDisplay())
            display->Clear();
        OnStoppedWhenDown();
        return;
    }
    // The start value is taken at the first update that passes the gates, not in OnStart, so a
    // unit frozen from the start shows no number until it thaws.
    if (needsStart) {
        countdownValue = StartValue();
        if (UnitCountdownDigits* display = GetDisplay())
            display->Show(*GetUnit(), countdownValue);
        LogCount(GetUnit(), GetConditionId(), countdownValue);
        needsStart = false;
    }
    // The set is null once HandOverResources has given it away; resourcesReady then keeps its last
    // value.
    if (resourceSet != nullptr && LoadsHere())
        resourcesReady = resourceSet->AllLoaded();
    countdownTime += BattleUtility::GetScaledDeltaTime();
    StepOrResolve();
}

void CountdownConditionBehaviour::StepOrResolve() {
    // A count of 3 at 2 s steps shows 3 at once and reaches 0 after about 6 s. The update that
    // reaches 0 returns here, so the outcome comes in a later one.
    if (countdownValue > 0) {
        if (countdownTime >= stepSeconds) {
            countdownValue -= 1;
            // Subtracting the step keeps the excess: 2.1 s at a 2 s step leaves 0.1 s. One update
            // takes at most one step, so a 5 s frame leaves 3 s and the next update steps again.
            countdownTime -= stepSeconds;
            if (UnitCountdownDigits* display = GetDisplay()) {
                display->Clear();
                display->Show(*GetUnit(), countdownValue);
            }
            LogCount(GetUnit(), GetConditionId(), countdownValue);
        }
        return;
    }
    // While the queue is busy the count rests at zero and this is asked again at the next update.
    if (BattleManager::Instance().GetActionQueue().IsBusy())
        return;
    if (EventEnded()) {
        // Condition 404 is the one removed, whichever condition this countdown belongs to.
        BattleUtility::RemoveUnitCondition(GetUnit(), kEventEndCondition);
        RemoveDisplay();
        countdownDone = true;
        return;
    }
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: the countdown of condition {} over {} runs out",
                                      GetConditionId(), BattleCommandFlow::DescribeUnit(GetUnit())));
    Resolve();
}

bool CountdownConditionBehaviour::EventEnded() {
    ConditionRules::HolderList foes;
    // Foes without a status are left out of the list and so cannot keep the event going.
    for (BattleUnit* foe : BattleManager::Instance().GetEnemyUnits())
        if (foe != nullptr && foe->GetParameters() != nullptr)
            foes.push_back(foe->GetParameters());
    return ConditionRules::AreAllOutOfAction(foes) && BattleScriptBridge::HostHasNoPendingAction();
}

bool CountdownConditionBehaviour::HoldsItem(std::int32_t recordId) const {
    const std::map<std::int32_t, std::int32_t> counts = Status().GetItemCounts();
    const auto found = counts.find(recordId);
    // An item listed with a count of 0 is not held.
    return found != counts.end() && found->second != 0;
}

bool CountdownConditionBehaviour::HoldsGuardItem() const {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return false;
    // The guard table's entries of id 0 stand for no item.
    const auto& ids = run->battle.countdownGuardItemIds;
    // Only the first non-zero id counts: for a list of 0, 7, 9 the unit must hold item 7, and 9 is
    // never asked for.
    const auto first = std::find_if(ids.begin(), ids.end(), [](std::int32_t id) { return id != 0; });
    return first != ids.end() && HoldsItem(*first);
}

void CountdownConditionBehaviour::ShowPopup(std::int32_t value, bool healing, bool alternate) {
    lastPopup = BattleUtility::ShowHpPopup(GetUnit(), value, healing, alternate);
}

void CountdownConditionBehaviour::Revive() {
    BattleUnitStatus& status = Status();
    const std::int32_t maximum = status.GetMaxHp();
    // The popup shows the full maximum, not the HP gained, and must be decided before the HP
    // changes. At 30 of 100 it shows 100, and the sum of 130 is capped to 100; at 0 HP there is no
    // popup and the HP becomes 100.
    if (status.GetCurrentHp() > 0)
        ShowPopup(maximum, true, false);
    // Added in 64 bits so that two large HP values cannot overflow before the cap.
    const std::int64_t raised = static_cast<std::int64_t>(status.GetCurrentHp()) + maximum;
    status.SetCurrentHp(static_cast<std::int32_t>(std::min<std::int64_t>(raised, maximum)));
}

void CountdownConditionBehaviour::KnockOut(std::int32_t conditionId) {
    BattleManager::Instance().GetConditionManager().AddCondition(*GetUnit(), conditionId);
    // A unit that falls to its count does not act any more: its queued or waiting action goes with it.
    BattleUtility::CancelUnitActions(*GetUnit(), 0);
}

void CountdownConditionBehaviour::HandOverResources() {
    if (resourceSet == nullptr)
        return;
    // Cleared while the behaviour still owns the set; the move below leaves resourceSet null, so a
    // second call does nothing.
    resourceSet->ClearExtraEffect();
    GetUnit()->SetPendingResourceSet(std::shared_ptr<BattleResourceSet>(std::move(resourceSet)));
}

// Can be called repeatedly, as the trigger, the end and the event's end all come here: the
// reference is dropped after the destroy, and a later call finds no display.
void CountdownConditionBehaviour::RemoveDisplay() {
    if (UnitCountdownDigits* display = GetDisplay())
        eng::Object::Destroy(display->gameObject());
    countdownDisplay = nullptr;
}

void CountdownConditionBehaviour::OnEnd() {
    RemoveDisplay();
}

void CountdownConditionBehaviour::OnBeforeTrigger() {
    RemoveDisplay();
}

// Only the object's active state changes; the count itself runs on while hidden.
void CountdownConditionBehaviour::SetDisplayVisible(bool visible) {
    if (UnitCountdownDigits* display = GetDisplay())
        UiExtensions::SetObjectActive(display->gameObject(), visible);
}

}  // namespace game
