#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/units/BattleUnitView.h"

namespace eng {
class GameObject;
}

namespace game {

class BattleUnit;
class EffectStage;

// The battle's answer to what an effect's players ask: units are named by their body sprite (the first
// unit, party then foes, whose view's body it is) and most operations work on the running battle. The
// launcher sets the source view at every set-up and hands the target to the stage.
class BattleEffectEventTarget : public EffectActionContext {
public:
    void SetSourceView(BattleUnitView* view) { sourceView_ = view; }
    BattleUnitView* GetSourceView() const { return sourceView_.get(); }
    // The stage whose roots a retarget points at the fallen foe.
    void SetStage(EffectStage* stage) { stage_ = stage; }

    // The condition manager's post-hit check for the unit of the sprite (BattleConditionManager::UpdateUnit:
    // its behaviours brought in line, a unit at 0 HP knocked out); nothing for a sprite of no unit.
    void CheckUnit(BattleSpriteRenderer* sprite) override;
    // Every condition behaviour of the sprite's unit, in list order, takes the flag, and the value when its
    // class keeps one (IdBehaviourBase::SetEffectFlag, TakeEffectValue). Nothing without a unit.
    void SetBehaviourValue(BattleSpriteRenderer* sprite, bool flag, std::int32_t value) override;
    // The unit's reaction motion (the source's, or the single party target's), also handed to its shown
    // status marker's animator, then the source faces left (flag) or right. A single target that is not a
    // party member changes nothing. A motion given by name is the motion table's id of that name (or its id
    // in digits); an empty or unknown name is motion 0.
    void ReactToHit(const std::string& motion, bool faceLeft,
                    const std::vector<BattleSpriteRenderer*>& sprites) override;
    void ReactToHit(std::int32_t motion, bool faceLeft, const std::vector<BattleSpriteRenderer*>& sprites);
    // The source's animator, a foe's, goes to state 20 (true) or 0.
    void SetSourceAnimState(bool state) override;
    // The battle's spawner step (the actor is not used): RunSpawnerStep.
    void SendActorValuePair(BattleSpriteRenderer* actor, std::int32_t a, std::int32_t b) override;
    // One step of the battle's object spawner (BattleObjectSpawner::RunStep); false without a spawner.
    bool RunSpawnerStep(std::int32_t a, std::int32_t b);
    // A random fallen foe becomes the action's single target and the stage's sprite target.
    void RetargetToFallenEnemy() override;
    // Raises (true) or lowers every party member's motion lock.
    void LockPartyMotions(bool lock) override;
    // The current action's results: left to the action queue's deferred application when the variant's
    // rules defer them (BattleRules::DefersResults), else built, run and handed over now.
    void ApplyCurrentAction() override;
    void SetVariationList(const std::vector<std::int32_t>& list) override { variationList_ = list; }
    std::vector<std::int32_t> GetVariationList() override { return variationList_; }
    // The variant battle rules' two effect command rules (BattleRules::EffectCommandRuleA, B) for the id of
    // the current action's first command, 0 when there is none.
    bool VariantCommandHookA() override;
    bool VariantCommandHookB() override;
    // The object's sprite switcher shows the index; a negative or too large index changes nothing.
    void ShowSpriteIndex(BattleSpriteRenderer* actor, std::int32_t index) override;
    void ShowSpriteIndex(eng::GameObject* object, std::int32_t index);
    // The current actor's character save value that is its progress id (OwnedCharacter::GetProgressId) when
    // it is a party member; 0 otherwise.
    std::int32_t GetActorSaveValue() override;
    // By the actor's conditions (a side-swap condition, not both), else by its condition behaviours:
    // exactly one of 12 and 630.
    bool IsActorSideSwapped() override;

    // The action kind whose hit reaction stays on the source view even for a single party target; the queue
    // names no such kind yet (-1: none).
    std::int32_t keepsSourceReactionKind = -1;

    // The unit of a body sprite; null when none.
    static BattleUnit* UnitOfSprite(const BattleSpriteRenderer* sprite);

private:
    eng::Ref<BattleUnitView> sourceView_;
    EffectStage* stage_ = nullptr;
    std::vector<std::int32_t> variationList_;
};

}  // namespace game
