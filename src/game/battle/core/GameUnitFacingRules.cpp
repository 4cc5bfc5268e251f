/*
 * Turns a unit by changing the sign of its transforms' x scale, leaving y, z and the size of x
 * alone. Both public actions ask IsExempt before touching anything, then treat the view and its
 * companion alike, skipping a null transform. Flip toggles, so two calls cancel out, whereas
 * ResetFacing gives the same result however often it runs.
 */
#include "game/battle/core/GameUnitFacingRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {
void ScaleX(eng::Transform* transform, float (*change)(float)) {
    if (transform == nullptr)
        return;
    eng::Vector3 scale = transform->localScale();
    scale.x = change(scale.x);
    transform->set_localScale(scale);
}
}  // namespace

void GameUnitFacingRules::Flip(const BattleUnit* unit, eng::Transform* view, eng::Transform* companion) {
    if (IsExempt(unit))
        return;
    const auto negate = [](float x) { return -x; };
    ScaleX(view, negate);
    ScaleX(companion, negate);
}

void GameUnitFacingRules::ResetFacing(const BattleUnit* unit, eng::Transform* view,
                                      eng::Transform* companion) {
    if (IsExempt(unit))
        return;
    const auto positive = [](float x) { return std::fabs(x); };
    ScaleX(view, positive);
    ScaleX(companion, positive);
}

bool GameUnitFacingRules::IsExempt(const BattleUnit* unit) const {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return false;
    const MasterRecord* record = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    // A unit without a record is looked up as id 0, so it counts as exempt if the list itself
    // holds 0.
    const std::int32_t id = record != nullptr ? record->GetId() : 0;
    const auto& ids = run->battle.facingExemptIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace game
