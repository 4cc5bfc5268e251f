/*
 * Looks up a unit's view and passes the transforms of its two renderers to the current provider,
 * which does the turning itself.
 */
#include "game/battle/units/UnitVisualSwitch.h"

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

eng::Transform* TransformOf(const eng::Ref<BattleSpriteRenderer>& renderer) {
    return renderer ? renderer->transform() : nullptr;
}

}  // namespace

void UnitVisualSwitch::Change(BattleUnit& unit, bool attach) {
    UnitVisualProvider* provider = UnitVisualRegistry::Instance().Current();
    if (provider == nullptr)
        return;
    const BattleUnitView* view = ConditionUnitParts::View(&unit);
    // Each renderer is resolved on its own, so one that is unset arrives as null beside a valid
    // other, and the provider is called even when both are null.
    eng::Transform* body = view != nullptr ? TransformOf(view->body) : nullptr;
    eng::Transform* second = view != nullptr ? TransformOf(view->secondRenderer) : nullptr;
    if (attach)
        provider->Flip(&unit, body, second);
    else
        provider->ResetFacing(&unit, body, second);
}

}  // namespace game
