/*
 * Changes a foe's look in stages: a staged look first, then a replacement sprite, and finally the
 * original again. OnStart asks for the assets ahead of time, and BeginStage and EndStage start the
 * two halves. UpdateStages has to be called regularly in between, because the wait before the
 * replacement is counted there. The condition's mark follows OnStart and OnEnd separately from
 * these stages.
 */
#include "game/battle/units/ConditionBehaviour437.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/ReplaceableSpriteActor.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

// Finds the replacement by the sprite id in the unit's record. Null means there is no battle data
// or no entry for that id, and both callers then leave the replacement out.
const BattleDataHolder::SpriteReplacement* ReplacementOf(const BattleUnit* unit) {
    const MasterRecord* monster = unit == nullptr ? nullptr : unit->GetUnitRecord();
    const std::int32_t id = MasterRecord::IntOrZero(monster, BattleObjectSpawner::kMonsterSpriteColumn);
    const BattleDataHolder* data = BattleManager::Instance().FindBattleData();
    return data == nullptr ? nullptr : data->FindSpriteReplacement(id);
}

}  // namespace

// The state callbacks capture this object, so a copy's stages would still act on the original.
ConditionBehaviour437::ConditionBehaviour437() {
    SetConditionId(kConditionId);
    stages_.AddState(kIdle);
    stages_.AddState(
        kAppearing, [this]() { EnterAppearing(); }, [this]() { UpdateAppearing(); });
    stages_.AddState(kReplaced, [this]() { BuildReplacement(); });
    stages_.AddState(kRestoring, [this]() { EnterRestoring(); });
    stages_.ChangeState(kIdle);
}

void ConditionBehaviour437::OnStart() {
    ConditionMark::Show(GetUnit(), kConditionId);
    // The id is stored before the spawner test because EnterAppearing needs it later to set up the
    // view.
    objectId_ = GameConstants::GetInt2(kStageSpriteKey);
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        return;
    spawner->RequestSpriteRecord(objectId_);
    // These are the same group and name that BuildReplacement loads later, so the request is made
    // before the sprite is needed.
    if (const BattleDataHolder::SpriteReplacement* replacement = ReplacementOf(GetUnit()))
        spawner->RequestSpriteAssets(replacement->assetGroup, replacement->assetName);
}

// Only the mark is taken off here; the sprite is put back through EndStage.
void ConditionBehaviour437::OnEnd() {
    ConditionMark::Show(GetUnit(), 0);
}

void ConditionBehaviour437::BeginStage() {
    stages_.ChangeState(kAppearing);
}

void ConditionBehaviour437::EndStage() {
    stages_.ChangeState(kRestoring);
}

void ConditionBehaviour437::UpdateStages() {
    stages_.Update();
}

// Resetting the timer gives each new stage the full wait. A unit without a view skips the staged
// look but still goes through the timed step, while a view of the wrong type throws.
void ConditionBehaviour437::EnterAppearing() {
    timer_ = 0.0f;
    BattleUnitView* view = ConditionUnitParts::View(GetUnit());
    if (view == nullptr)
        return;
    auto* enemyView = dynamic_cast<EnemyUnitView*>(view);
    if (enemyView == nullptr)
        throw eng::InvalidCastException("ConditionBehaviour437: the view of " +
                                        BattleCommandFlow::DescribeUnit(GetUnit()) + " is not a foe's view");
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException("ConditionBehaviour437: the battle has no object spawner to give " +
                                          BattleCommandFlow::DescribeUnit(GetUnit()) + " its staged look");
    spawner->SetupEnemyView(*enemyView, objectId_);
}

// Adds up frame time, so the wait is in seconds and does not depend on the frame rate. The change
// comes in the first update that reaches the limit, which can be up to a frame late.
void ConditionBehaviour437::UpdateAppearing() {
    timer_ += eng::Time::deltaTime();
    if (timer_ >= kAppearSeconds)
        stages_.ChangeState(kReplaced);
}

// Answers null when there is no view or no actor, and callers treat that as nothing to do. An
// actor of another type throws instead, with the caller's name in the message.
ReplaceableSpriteActor* ConditionBehaviour437::ReplaceableActor(const char* caller) const {
    BattleUnitView* view = ConditionUnitParts::View(GetUnit());
    ActorStateMachineBase* actor = view == nullptr ? nullptr : view->GetAnimator();
    if (actor == nullptr)
        return nullptr;
    auto* replaceable = dynamic_cast<ReplaceableSpriteActor*>(actor);
    if (replaceable == nullptr)
        throw eng::InvalidCastException(std::string("ConditionBehaviour437::") + caller + ": the actor of " +
                                        BattleCommandFlow::DescribeUnit(GetUnit()) +
                                        " cannot show a replacement");
    return replaceable;
}

void ConditionBehaviour437::BuildReplacement() {
    // The type is tested before the lookup, so a unit that is not a foe throws even when no
    // replacement exists for it.
    if (dynamic_cast<EnemyBattleUnit*>(GetUnit()) == nullptr)
        throw eng::InvalidCastException(
            "ConditionBehaviour437: " + BattleCommandFlow::DescribeUnit(GetUnit()) +
            " is not a foe and cannot be replaced");
    const BattleDataHolder::SpriteReplacement* replacement = ReplacementOf(GetUnit());
    // With no entry the foe keeps the look that EnterAppearing gave it, and the stage still counts
    // as replaced.
    if (replacement == nullptr)
        return;
    ReplaceableSpriteActor* actor = ReplaceableActor("BuildReplacement");
    if (actor == nullptr)
        return;
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException(
            "ConditionBehaviour437: the battle has no object spawner to replace " +
            BattleCommandFlow::DescribeUnit(GetUnit()));
    // The prefab needs both group and name, the sprite only the group. The two offset pairs are
    // converted to float vectors for the actor.
    actor->ReplaceSprite(
        spawner->LoadPrefab(replacement->assetGroup, replacement->assetName),
        spawner->GetSprite(replacement->assetGroup),
        eng::Vector2(static_cast<float>(replacement->offsetX), static_cast<float>(replacement->offsetY)),
        eng::Vector2(static_cast<float>(replacement->secondOffsetX),
                     static_cast<float>(replacement->secondOffsetY)));
}

// The undo is asked for whenever there is an actor, even if EndStage came during the wait and
// nothing was replaced yet. Going on to idle leaves the stages ready for another BeginStage.
void ConditionBehaviour437::EnterRestoring() {
    if (ReplaceableSpriteActor* actor = ReplaceableActor("EndStage"))
        actor->UndoSpriteReplacement();
    stages_.ChangeState(kIdle);
}

}  // namespace game
