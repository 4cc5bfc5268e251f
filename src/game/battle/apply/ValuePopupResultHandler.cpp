/*
 * Works out one value per target, shows the values as popups and later applies them. Calculation
 * has to come first: it fills the result table that ShowValue reads and stores the calculators
 * that RunRecords runs. The popups shown gather in one list, which ArePopupsGone polls to tell
 * when the display is over.
 */
#include "game/battle/apply/ValuePopupResultHandler.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

std::int32_t ValuePopupResultHandler::CalculateTargets() {
    return CalculateEach(
        BattleActionFactory::Create(RequireAction("ValuePopupResultHandler::CalculateTargets")));
}

std::int32_t ValuePopupResultHandler::CalculateTargetsPlain() {
    return CalculateEach(RequireAction("ValuePopupResultHandler::CalculateTargetsPlain"));
}

std::int32_t ValuePopupResultHandler::CalculateEach(BattleAction& action) {
    if (GetResults() == nullptr)
        throw eng::NullReferenceException("ValuePopupResultHandler: the applier has no result table");
    // The walk and the returned count use a copy, so a change to the action's target list on the
    // way does not disturb them.
    const BattleAction::UnitList targets = action.targets;
    for (BattleUnit* target : targets) {
        // Checked target by target, so those ahead of a bad one already have their calculator and
        // result when this throws.
        if (target == nullptr || target->GetParameters() == nullptr)
            throw eng::NullReferenceException(
                "ValuePopupResultHandler: a target of the action has no parameters");
        std::shared_ptr<EffectHandler> calculator = CreateCalculator();
        calculator->Setup(&action.GetActorParameter(), target->GetParameters(), action.GetFirstCommand(),
                          action.GetFirstItem());
        // Targets A, B, A leave three calculators but two table entries, A's being the result of
        // its second calculation; the answer is still 3.
        AddRecord(target, calculator);
        (*GetResults())[target] = calculator->GetResult();
    }
    return static_cast<std::int32_t>(targets.size());
}

std::unique_ptr<EffectHandler> ValuePopupResultHandler::CreateCalculator() {
    return EffectHandlerFactory::Create(
        GetKind(), GetParameterA(), GetParameterB(), GetParameterC(),
        RequireAction("ValuePopupResultHandler::CreateCalculator").targetType);
}

void ValuePopupResultHandler::ShowValue(BattleUnit* unit) {
    // Looked up before the show test, so a missing result throws even for a unit whose value would
    // not be shown.
    const ActionResult* result = FindResult(unit);
    if (result == nullptr)
        throw eng::KeyNotFoundException("ValuePopupResultHandler::ShowValue: the unit has no result");
    const bool shown = ShowsValueOf(unit);
    if (shown)
        popups_.push_back(CreatePopup(unit, result->GetValue(true), false, shown));
}

// A null popup counts as gone. The base CreatePopup makes popups that are not alive, so this holds
// at once unless a subclass returns live ones.
bool ValuePopupResultHandler::ArePopupsGone() const {
    return std::none_of(popups_.begin(), popups_.end(),
                        [](const auto& popup) { return popup != nullptr && popup->alive; });
}

void ValuePopupResultHandler::RunRecords() {
    // Unit by unit in the order the targets got their calculators: a target listed twice holds both of its
    // calculators once, and each runs once.
    for (const auto& [unit, calculators] : GetAllRecords())
        for (const auto& calculator : calculators)
            if (calculator != nullptr)
                calculator->Apply();
}

std::int32_t ValuePopupResultHandler::ApplyAll() {
    // Copied so that an ApplyTarget override may change the action's targets during the walk. Null
    // targets are passed on as they are.
    const BattleAction::UnitList targets = RequireAction("ValuePopupResultHandler::ApplyAll").targets;
    for (BattleUnit* target : targets)
        ApplyTarget(target);
    return static_cast<std::int32_t>(targets.size());
}

std::shared_ptr<ActionResultHandler::Popup> ValuePopupResultHandler::CreatePopup(const BattleUnit* unit,
                                                                                 std::int32_t value,
                                                                                 bool styleA, bool styleB) {
    BattleUtility::ShowHpPopup(unit, value, styleA, styleB);
    return std::make_shared<Popup>(Popup{unit, value, styleA, styleB, false});
}

}  // namespace game
