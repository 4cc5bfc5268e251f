#include "game/battle/effects/ConditionEffectViews.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/effects/ViewConditionEffectDisplay.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

AttachedEffectSet* ConditionEffectViews::SetOf(const BattleUnit& unit, bool create) {
    // A unit keeps its view as the view's object or as the view itself.
    eng::Object* held = unit.GetView().get();
    auto* object = dynamic_cast<eng::GameObject*>(held);
    if (auto* component = dynamic_cast<eng::Component*>(held))
        object = component->gameObject();
    BattleUnitView* view = object != nullptr ? object->GetComponent<BattleUnitView>() : nullptr;
    if (view == nullptr)
        return nullptr;
    if (auto* set = view->GetComponent<AttachedEffectSet>())
        return set;
    if (!create)
        return nullptr;
    auto* set = view->gameObject()->AddComponent<AttachedEffectSet>();
    set->ownerSprite = view->body;
    return set;
}

void ConditionEffectViews::Register() {
    ConditionEffectDisplay::Install(std::make_shared<ViewConditionEffectDisplay>());
    ConditionEffectSeams& seams = ConditionEffectSeams::Current();
    seams.attach = [](BattleUnit& unit, const ConditionEffectLoad& load, std::int32_t conditionId) {
        AttachedEffectSet* set = SetOf(unit, true);
        if (set != nullptr && load.prefab)
            set->Attach(*load.prefab, load.effectId, load.effectId, conditionId);
    };
    seams.remove = [](BattleUnit& unit, std::int32_t conditionId) {
        if (AttachedEffectSet* set = SetOf(unit, false))
            set->RemoveByCondition(conditionId);
    };
    seams.isFinished = [](BattleUnit& unit, std::int32_t effectId) {
        const AttachedEffectSet* set = SetOf(unit, false);
        return set == nullptr || set->IsFinished(effectId);
    };
    seams.count = [](BattleUnit& unit) {
        const AttachedEffectSet* set = SetOf(unit, false);
        return set != nullptr ? set->GroupCount() : 0;
    };
    seams.bindTable = [](BattleUnit& unit, const ConditionEffectSeams::EffectTable& table) {
        if (AttachedEffectSet* set = SetOf(unit, true))
            set->BindConditionEffects(table);
    };
}

}  // namespace game
