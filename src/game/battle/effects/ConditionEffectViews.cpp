#include "game/battle/effects/ConditionEffectViews.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/effects/UnitEffectSet.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/battle/units/UnitViewEffectSeams.h"
#include "game/core/MirrorGroup.h"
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
    return create ? &SetUpViewSet(*view) : nullptr;
}

AttachedEffectSet& ConditionEffectViews::SetUpViewSet(BattleUnitView& view) {
    AttachedEffectSet* set = view.GetComponent<AttachedEffectSet>();
    if (set == nullptr && dynamic_cast<SpriteUnitView*>(&view) != nullptr)
        set = view.gameObject()->AddComponent<UnitEffectSet>();
    else if (set == nullptr)
        set = view.gameObject()->AddComponent<AttachedEffectSet>();
    set->ownerSprite = view.body;
    MirrorGroup* facing = view.GetComponent<MirrorGroup>();
    if (facing == nullptr)
        facing = view.gameObject()->AddComponent<MirrorGroup>();
    set->SetOwner(nullptr, facing);
    return *set;
}

void ConditionEffectViews::Register() {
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
    RegisterViewLinks();
}

void ConditionEffectViews::RegisterViewLinks() {
    UnitViewEffectSeams& links = UnitViewEffectSeams::Current();
    // A view's set shows its effects on the view's body and faces as the view's mirror group does.
    links.setUp = [](BattleUnitView& view) { SetUpViewSet(view); };
    // Only a set holding effects has anything to place again.
    links.refresh = [](BattleUnitView& view) {
        AttachedEffectSet* set = view.GetComponent<AttachedEffectSet>();
        if (set != nullptr && set->GroupCount() > 0 && set->ownerSprite && view.GetComponent<MirrorGroup>())
            set->Refresh();
    };
    links.refreshUnitLook = [](BattleUnitView& view, const std::vector<const ConditionRecord*>* conditions,
                               std::int32_t lookId, bool effectFlag) {
        auto* set = dynamic_cast<UnitEffectSet*>(view.GetComponent<AttachedEffectSet>());
        if (set == nullptr)
            return;
        set->SetUpForUnit(conditions, lookId);
        set->effectFlag = effectFlag;
        if (set->ownerSprite)
            set->Refresh();
    };
    links.setShown = [](BattleUnitView& view, bool shown) {
        if (AttachedEffectSet* set = view.GetComponent<AttachedEffectSet>())
            set->set_enabled(shown);
    };
}

}  // namespace game
