#include "game/battle/units/ConditionMark.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

BattleUnitView* ConditionMark::ViewOf(eng::Object* object) {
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

void ConditionMark::Show(BattleUnit* unit, std::int32_t conditionId) {
    if (unit == nullptr)
        return;
    BattleUnitView* view = ViewOf(unit->GetView().get());
    if (view == nullptr)
        return;
    BattleUnitStatus* status = unit->GetParameters();
    static const std::vector<const ConditionRecord*> kNone;
    view->ShowConditionState(status != nullptr ? status->GetConditions() : kNone, conditionId);
}

}  // namespace game
