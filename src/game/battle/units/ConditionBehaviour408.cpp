/*
 * Immobilises a unit from OnStart to OnEnd through the motion counter, the busy state and the
 * lock. Each step taken at the start is given back at the end with the opposite flag, so the two
 * methods have to be changed together.
 */
#include "game/battle/units/ConditionBehaviour408.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

void ConditionBehaviour408::ReturnToFormation(BattleUnit& unit) {
    // A foe fails the cast and a unit may carry no character; in both cases the view stays where
    // it is.
    const auto* member = dynamic_cast<const PartyBattleUnit*>(&unit);
    const OwnedCharacter* character = unit.GetCharacter();
    if (member == nullptr || character == nullptr)
        return;
    BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "formation place");
    // The first entry with the same character id decides the place, and null entries are skipped.
    // The local position is set, so the place is relative to the view's parent.
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetCharacterId() == character->GetId()) {
            view.gameObject()->transform()->set_localPosition(
                BattleUtility::GetLayoutValue(*entry, member->partySlot));
            return;
        }
}

void ConditionBehaviour408::OnStart() {
    BattleUnit& unit = *GetUnit();
    UnitMotionController& motion = ImmobilisingSteps::RequireMotion(unit, kConditionId, "hold");
    // The party unit is put in its place and in motion 0 before the three holding steps below
    // begin.
    if (unit.IsPartyUnit()) {
        ReturnToFormation(unit);
        unit.SetMotion(0);
    }
    motion.ChangeCounter(true);
    ImmobilisingSteps::Busy(unit, true);
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    PlayConditionEffect(kConditionId);
}

void ConditionBehaviour408::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::RequireMotion(unit, kConditionId, "release").ChangeCounter(false);
    ImmobilisingSteps::Busy(unit, false);
    StopConditionEffect();
}

}  // namespace game
