/*
 * Answers an effect's requests against the running battle. Sprites are translated to units by
 * scanning the units' views, and the unit lists and the current action are looked up afresh for
 * each request, so an answer always reflects the battle at that moment. What is kept between calls
 * is the source view, the stage, the variation list and the kept reaction kind; the source view
 * has to be set before an effect asks for a reaction or an animation state. Most requests with
 * nothing to work on do nothing, while SetSourceAnimState and ApplyCurrentAction throw.
 */
#include "game/battle/effects/BattleEffectEventTarget.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/SpriteIndexSwitcher.h"
#include "game/battle/units/StatusMarker.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {
namespace {

// Inclusive limit, both for the ids searched by name and for a number written in digits.
constexpr std::int32_t kLastMotionId = 64;

// The motion id a motion's name stands for: the id whose name in the motion table it is, or the id written
// out in digits; 0 (no motion) for an empty or unknown name.
std::int32_t MotionIdOfName(const std::string& motion) {
    if (motion.empty())
        return 0;
    // The table comes before the digits, so a name that is itself a number still gets its table
    // id. If two ids share a name, the lower one is returned.
    for (std::int32_t id = 0; id <= kLastMotionId; ++id)
        if (MotionNameTable::Get(id) == motion)
            return id;
    // Only one or two digits get past this test, so std::stoi can neither throw nor overflow. For
    // names the table lacks, "07" gives 7 and "64" gives 64, while "65" fails the range test and
    // "100" the length test, both giving 0.
    if (motion.size() > 2 || motion.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const std::int32_t id = std::stoi(motion);
    return id <= kLastMotionId ? id : 0;
}

// Null for a null unit or when the object found is not a BattleUnitView. The const is dropped
// because callers change the view's motion and body through the result.
BattleUnitView* ViewOf(const BattleUnit* unit) {
    return unit != nullptr ? const_cast<BattleUnitView*>(
                                 dynamic_cast<const BattleUnitView*>(FindActorView(unit->GetView().get())))
                           : nullptr;
}

// Can be null, so each caller tests the result before using it.
BattleAction* CurrentAction() {
    return BattleManager::Instance().FindCurrentAction();
}

}  // namespace

BattleUnit* BattleEffectEventTarget::UnitOfSprite(const BattleSpriteRenderer* sprite) {
    if (sprite == nullptr)
        return nullptr;
    // Sprites are compared by address, and units without a view are passed over.
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits()) {
        const BattleUnitView* view = ViewOf(unit);
        if (view != nullptr && view->body.get() == sprite)
            return unit;
    }
    return nullptr;
}

void BattleEffectEventTarget::CheckUnit(BattleSpriteRenderer* sprite) {
    if (BattleUnit* unit = UnitOfSprite(sprite))
        BattleManager::Instance().GetConditionManager().UpdateUnit(unit);
}

void BattleEffectEventTarget::SetBehaviourValue(BattleSpriteRenderer* sprite, bool flag, std::int32_t value) {
    BattleUnit* unit = UnitOfSprite(sprite);
    if (unit == nullptr)
        return;
    // A local copy is walked, so the loop stays valid even if a behaviour changes the unit's own
    // list while it takes the value.
    const BattleUnit::BehaviourList behaviours = unit->GetConditionBehaviours();
    for (const auto& behaviour : behaviours) {
        if (behaviour == nullptr)
            continue;
        behaviour->SetEffectFlag(flag);
        behaviour->TakeEffectValue(value);
    }
}

void BattleEffectEventTarget::ReactToHit(const std::string& motion, bool faceLeft,
                                         const std::vector<BattleSpriteRenderer*>& sprites) {
    ReactToHit(MotionIdOfName(motion), faceLeft, sprites);
}

void BattleEffectEventTarget::ReactToHit(std::int32_t motion, bool faceLeft,
                                         const std::vector<BattleSpriteRenderer*>& sprites) {
    // The source reacts by default, but only as a party view. With a foe as source this is null,
    // and unless a party target takes over below, only the facing changes.
    BattleUnitView* reacting = dynamic_cast<PartyUnitView*>(sourceView_.get());
    if (!sprites.empty() && sprites.front() != nullptr) {
        BattleUnit* unit = UnitOfSprite(sprites.front());
        // Only a sole sprite with a known unit can move the reaction to the target; with two or
        // more sprites it stays on the source. The return for a foe target also skips the turning
        // at the end.
        if (sprites.size() == 1 && unit != nullptr) {
            auto* partyView = dynamic_cast<PartyUnitView*>(ViewOf(unit));
            if (partyView == nullptr)
                return;
            // Without a running action the target reacts; an action of the kept kind leaves the
            // reaction on the source.
            const BattleAction* action = CurrentAction();
            if (action == nullptr || action->kind != keepsSourceReactionKind)
                reacting = partyView;
        }
    }
    if (reacting != nullptr) {
        if (reacting->motion != nullptr)
            reacting->motion->SetMotion(motion);
        if (reacting->statusMarkerShown && reacting->GetStatusMarkerAnimator() != nullptr)
            reacting->GetStatusMarkerAnimator()->SetMotion(motion);
    }
    // The source turns even when the target took the motion. The x scale becomes exactly -1 or 1
    // whatever it was before, while y and z are kept.
    if (BattleUnitView* source = sourceView_.get()) {
        eng::Vector3 scale = source->body->transform()->localScale();
        scale.x = faceLeft ? -1.0f : 1.0f;
        source->body->transform()->set_localScale(scale);
    }
}

void BattleEffectEventTarget::SetSourceAnimState(bool state) {
    BattleUnitView* source = sourceView_.get();
    auto* animator = source != nullptr ? dynamic_cast<EnemyAnimator*>(source->GetAnimator()) : nullptr;
    // A missing source, a missing animator and an animator of another class all end here, so this
    // may be called only while a foe with an EnemyAnimator is the source.
    if (animator == nullptr)
        throw eng::InvalidCastException(
            "BattleEffectEventTarget::SetSourceAnimState: the source has no foe's animator");
    animator->ChangeState(state ? 20 : 0);
}

void BattleEffectEventTarget::SendActorValuePair(BattleSpriteRenderer* /*actor*/, std::int32_t a,
                                                 std::int32_t b) {
    RunSpawnerStep(a, b);
}

bool BattleEffectEventTarget::RunSpawnerStep(std::int32_t a, std::int32_t b) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return spawner != nullptr && spawner->RunStep(a, b);
}

namespace {

// The variant rules are asked even when no command is found; they then receive 0 and decide what
// that means.
std::int32_t CurrentCommandId() {
    const BattleAction* action = CurrentAction();
    const MasterRecord* command = action != nullptr ? action->GetFirstCommand() : nullptr;
    return command != nullptr ? command->GetId() : 0;
}

}  // namespace

bool BattleEffectEventTarget::VariantCommandHookA() {
    return BattleRules::Current().EffectCommandRuleA(CurrentCommandId());
}

bool BattleEffectEventTarget::VariantCommandHookB() {
    return BattleRules::Current().EffectCommandRuleB(CurrentCommandId());
}

void BattleEffectEventTarget::RetargetToFallenEnemy() {
    std::vector<BattleUnit*> fallen;
    // Fallen means current HP below 1; a unit without parameters does not count.
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr && unit->GetParameters()->GetCurrentHp() < 1)
            fallen.push_back(unit);
    BattleUnit* chosen = BattleUtility::PickRandomMatching(fallen);
    BattleUnitView* view = ViewOf(chosen);
    // Leaving here keeps the stage's sprites and the action's target as they were, so the effect
    // never points at a unit without a view.
    if (view == nullptr)
        return;
    if (stage_ != nullptr && stage_->transform() != nullptr)
        EffectStage::SetRootSprites(*stage_, {view->body.get()});
    if (BattleAction* action = CurrentAction())
        action->SetTarget(chosen);
}

void BattleEffectEventTarget::LockPartyMotions(bool lock) {
    // Members whose motion control is missing or of another class are skipped.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (auto* motion =
                unit != nullptr ? dynamic_cast<UnitMotionController*>(unit->GetMotionControl()) : nullptr)
            motion->PushLock(lock);
}

void BattleEffectEventTarget::ApplyCurrentAction() {
    BattleAction* action = CurrentAction();
    if (action == nullptr)
        throw eng::InvalidOperationException(
            "BattleEffectEventTarget::ApplyCurrentAction: no action is running");
    // The return is essential: without it, results left to the queue would also be applied here at
    // once.
    if (BattleRules::Current().DefersResults(*action)) {
        BattleManager::Instance().GetActionQueue().ApplyCurrentResultsLater();
        return;
    }
    ActionEffectPlayer::ApplyNow(*action);
}

void BattleEffectEventTarget::ShowSpriteIndex(BattleSpriteRenderer* actor, std::int32_t index) {
    ShowSpriteIndex(actor != nullptr ? actor->gameObject() : nullptr, index);
}

void BattleEffectEventTarget::ShowSpriteIndex(eng::GameObject* object, std::int32_t index) {
    // Only the lower bound is tested here; the switcher deals with an index past its end.
    if (object == nullptr || index < 0)
        return;
    if (auto* switcher = object->GetComponent<SpriteIndexSwitcher>())
        switcher->Show(index);
}

std::int32_t BattleEffectEventTarget::GetActorSaveValue() {
    const BattleAction* action = CurrentAction();
    const auto* member = action != nullptr ? dynamic_cast<const PartyBattleUnit*>(action->actor) : nullptr;
    return member != nullptr && member->GetCharacter() != nullptr ? member->GetCharacter()->GetProgressId()
                                                                  : 0;
}

bool BattleEffectEventTarget::IsActorSideSwapped() {
    const BattleAction* action = CurrentAction();
    const BattleUnit* actor = action != nullptr ? action->actor : nullptr;
    if (actor == nullptr)
        return false;
    // A unit with any table condition is judged by its conditions alone. The behaviours below
    // count only for a unit that has none.
    if (BattleUtility::UnitHasAnyTableCondition(actor))
        return !BattleUtility::UnitHasConditions12And630(actor);
    bool has12 = false;
    bool has630 = false;
    for (const auto& behaviour : actor->GetConditionBehaviours()) {
        if (behaviour == nullptr)
            continue;
        has12 = has12 || behaviour->GetConditionId() == BattleUtility::kSideSwapConditionA;
        has630 = has630 || behaviour->GetConditionId() == BattleUtility::kSideSwapConditionB;
    }
    // The two conditions cancel each other: 12 alone or 630 alone gives true, both together or
    // neither gives false.
    return has12 != has630;
}

}  // namespace game
