/*
 * Holds the unit and takes one condition record away from the picked target, then frees the unit
 * and shows it again. The record is looked up in the master table first and then sought in the
 * target's own list, so both must yield it. The target's loss is not undone at the end.
 */
#include "game/battle/units/ConditionBehaviour661.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/BehaviourQueryPredicates.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

constexpr int kStealConditionColumn = 1;

// The first record of the condition table with condition 604 and trigger rule 19; null without one.
const ConditionRecord* StolenConditionRecord() {
    const auto* table = RecordLookup::All<ConditionRecord>();
    if (table == nullptr)
        return nullptr;
    return table->FindFirst([](const ConditionRecord& record) {
        return record.GetInt(kStealConditionColumn) == ConditionBehaviour661::kStolenConditionId &&
               ConditionKindPredicates::IsColumn7Kind19(&record);
    });
}

}  // namespace

void ConditionBehaviour661::OnStart() {
    BattleUnit& unit = *GetUnit();
    // Held before the early return, so the lock and busy count that OnEnd gives back were taken
    // even when there is nothing to steal.
    ImmobilisingSteps::Hold(unit, kConditionId);
    BattleUnit* picked = GetRandomTarget();
    const ConditionRecord* stolen = StolenConditionRecord();
    if (picked == nullptr || stolen == nullptr || picked->GetParameters() == nullptr)
        return;
    auto& conditions = picked->GetParameters()->Conditions();
    // Compares pointers, so the list entry must be the very record found in the table; only the
    // first entry goes if it is listed twice. The test against end() matters because erasing end()
    // is undefined.
    if (auto found = std::find(conditions.begin(), conditions.end(), stolen); found != conditions.end())
        conditions.erase(found);
}

void ConditionBehaviour661::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::ZeroGauge(unit);
    if (BattleUnitView* view = ConditionUnitParts::View(&unit)) {
        for (BattleSpriteRenderer* renderer : {view->body.get(), view->secondRenderer.get()})
            if (renderer != nullptr)
                renderer->set_enabled(true);
        // Only the body has its tint and fade set; the second renderer keeps whatever values it
        // had.
        if (BattleSpriteRenderer* body = view->body.get()) {
            body->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
            body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 0.0f);
        }
    }
    ImmobilisingSteps::RequireMotion(unit, kConditionId, "end motion").SetMotion(kEndMotion);
}

}  // namespace game
