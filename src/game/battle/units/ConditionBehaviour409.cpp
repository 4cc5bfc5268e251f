/*
 * Bobs a party unit's view up and down by rewriting one keyed offset each update. OnStart measures
 * the sprite once and draws a speed, OnUpdate works only from those stored numbers, and the active
 * flag keeps all of it from touching a foe.
 */
#include "game/battle/units/ConditionBehaviour409.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/core/RandomUtil.h"

namespace game {

void ConditionBehaviour409::OnStart() {
    BattleUnit& unit = *GetUnit();
    active = unit.IsPartyUnit();
    if (!active)
        return;
    BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "float");
    if (view.body == nullptr)
        throw eng::NullReferenceException(ImmobilisingSteps::Describe(unit, kConditionId, "float") +
                                          ": the view has no body renderer");
    const eng::Vector3 size = view.body->GetSpriteBounds().size;
    baseHeight = size.y / 10.0f;
    amplitude = size.y * 0.0625f;
    // A draw of -2 gives 0.8 and a draw of 2 gives 1.2, so units bob at slightly different rates.
    speed = static_cast<float>(RandomUtil::RangeInclusiveFrom(-2, 2)) / 10.0f + 1.0f;
}

void ConditionBehaviour409::OnUpdate() {
    if (!active)
        return;
    // With a sprite 160 high the base is 16 and the amplitude 10, so y runs from 6 to 26 and stays
    // above 0.
    const float y = std::sin(speed * eng::Time::time() * kPhaseRate) * amplitude + baseHeight;
    ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "float")
        .SetOffset(kOffsetKey, eng::Vector3(0.0f, y, 0.0f));
}

void ConditionBehaviour409::OnEnd() {
    if (active)
        ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "float")
            .SetOffset(kOffsetKey, eng::Vector3());
}

}  // namespace game
