/*
 * Carries out condition effect requests by looking up the unit's attached effect set on each call
 * and acting on the groups that belong to the condition. Without a set the setters do nothing and
 * the queries answer an empty optional. The duplicate methods work on a second set on a copy
 * sprite's object: AttachDuplicate makes and fills it, and the sync, match and scale calls only
 * find it, so they have an effect or a real comparison only after that.
 */
#include "game/battle/effects/ViewConditionEffectDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/AttachedEffectSet.h"
#include "game/battle/effects/ConditionEffectViews.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/core/MirrorGroup.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ViewConditionEffectDisplay::SetShown(BattleUnit& unit, std::int32_t conditionId, bool shown) {
    if (AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false))
        for (AttachedEffectGroup* group : set->GroupsOfCondition(conditionId))
            UiExtensions::SetComponentActive(group, shown);
}

// The first group speaks for the condition, which holds as long as SetShown switches its groups
// together. An empty optional means there is nothing to show, as distinct from false for hidden.
std::optional<bool> ViewConditionEffectDisplay::IsShown(BattleUnit& unit, std::int32_t conditionId) const {
    const AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false);
    if (set == nullptr)
        return std::nullopt;
    const auto groups = set->GroupsOfCondition(conditionId);
    if (groups.empty())
        return std::nullopt;
    return groups.front()->gameObject()->activeSelf();
}

std::optional<std::int32_t> ViewConditionEffectDisplay::GetOrder(BattleUnit& unit) const {
    const AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false);
    if (set == nullptr)
        return std::nullopt;
    return set->order;
}

void ViewConditionEffectDisplay::SetOrder(BattleUnit& unit, std::int32_t order) {
    if (AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false))
        set->order = order;
}

// The set takes its order from the unit's current effect list, so a unit without a status keeps
// the order it had.
void ViewConditionEffectDisplay::UpdateOrder(BattleUnit& unit, std::int32_t conditionId) {
    AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false);
    BattleUnitStatus* parameters = unit.GetParameters();
    if (set != nullptr && parameters != nullptr)
        set->UpdateOrder(parameters->GetEffectList(), conditionId);
}

void ViewConditionEffectDisplay::SetFirstReactionMarks(BattleUnit& unit,
                                                       const std::vector<std::int32_t>& marks) {
    if (UnitReactionPlayer* player = UnitReactionPlayer::Of(unit))
        player->SetFirstMarks(marks);
}

namespace {

AttachedEffectSet* SetOfCopy(const BattleSpriteRenderer& copy) {
    eng::GameObject* object = copy.gameObject();
    return object != nullptr ? object->GetComponent<AttachedEffectSet>() : nullptr;
}

}  // namespace

void ViewConditionEffectDisplay::AttachDuplicate(BattleUnit& unit, BattleSpriteRenderer& copy) {
    const AttachedEffectSet* source = ConditionEffectViews::SetOf(unit, false);
    if (source == nullptr)
        return;
    // A set already on the copy is used again, so attaching twice does not stack a second
    // component.
    AttachedEffectSet* set = SetOfCopy(copy);
    if (set == nullptr)
        set = copy.gameObject()->AddComponent<AttachedEffectSet>();
    // The sprite, the event target and the source's mirror group (null when it has none) are in
    // place before the groups are duplicated.
    set->ownerSprite = &copy;
    MirrorGroup* facing = source->GetComponent<MirrorGroup>();
    set->SetOwner(ConditionEffectViews::BattleEventTarget(), facing);
    set->DuplicateFrom(*source);
}

void ViewConditionEffectDisplay::SyncDuplicate(BattleUnit& unit, BattleSpriteRenderer& copy) {
    const AttachedEffectSet* source = ConditionEffectViews::SetOf(unit, false);
    AttachedEffectSet* set = SetOfCopy(copy);
    if (source == nullptr || set == nullptr)
        return;
    set->CopyStateFrom(*source);
    // The refresh follows the copied state and runs only for a source that has a mirror group.
    if (source->GetComponent<MirrorGroup>() != nullptr)
        set->Refresh();
}

// With either set missing there is nothing to compare and the answer is true. Otherwise only the
// group counts are compared, not their conditions: 3 against 2 answers false.
bool ViewConditionEffectDisplay::DuplicateMatches(BattleUnit& unit, const BattleSpriteRenderer& copy) const {
    const AttachedEffectSet* source = ConditionEffectViews::SetOf(unit, false);
    const AttachedEffectSet* set = SetOfCopy(copy);
    return source == nullptr || set == nullptr ||
           source->CountDuplicatedGroups() == set->CountDuplicatedGroups();
}

void ViewConditionEffectDisplay::ScaleDuplicateEffect(const BattleSpriteRenderer& copy,
                                                      std::int32_t conditionId, bool shown) {
    const AttachedEffectSet* set = SetOfCopy(copy);
    if (set == nullptr)
        return;
    const auto groups = set->GroupsOfCondition(conditionId);
    if (groups.empty())
        return;
    // Hiding by scale 0 leaves the group's object active, unlike SetShown. Only the copy's first
    // group of the condition is touched, and showing it sets scale 1 whatever it was before.
    const float scale = shown ? 1.0f : 0.0f;
    groups.front()->transform()->set_localScale(eng::Vector3(scale, scale, scale));
}

}  // namespace game
