#include "game/battle/units/ConditionUnitParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

BattleUnitView* ConditionUnitParts::View(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    eng::Object* object = unit->GetView().get();
    if (auto* direct = dynamic_cast<BattleUnitView*>(object))
        return direct;
    auto* gameObject = dynamic_cast<eng::GameObject*>(object);
    if (gameObject == nullptr)
        return nullptr;
    for (eng::Component* component : gameObject->components())
        if (auto* found = dynamic_cast<BattleUnitView*>(component))
            return found;
    return nullptr;
}

UnitMotionController* ConditionUnitParts::Motion(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : dynamic_cast<UnitMotionController*>(unit->GetMotionControl());
}

void ConditionUnitParts::Hold(BattleUnit& unit, bool held) {
    if (BattleUnit::MotionControl* motion = unit.GetMotionControl())
        motion->PushLock(held);
    unit.ChangeBusyCount(held);
}

void ConditionUnitParts::RestartGauge(const BattleUnit& unit) {
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->SetGauge(unit, 0.0f);
}

}  // namespace game
