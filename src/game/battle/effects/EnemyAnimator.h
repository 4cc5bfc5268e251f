#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/ReplaceableSpriteActor.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
class BattleUnit;
class BattleUnitView;
class ConditionRecord;
class EnemyUnitView;
class IdBehaviourBase;
class MasterRecord;

// The foes' actor: what an enemy's view shows is moved and looked through it. This class holds the
// animator's fields, its binding to the view and the shared steps its sequences are made of (the facing
// rule, the step, leg and sink rules, the sprite swap), the defeat its state 22 runs
// (EnemyAnimatorDefeat.cpp) and the entrance, movement and look hooks (EnemyAnimatorHooks.cpp,
// EnemyAnimatorLooks.cpp); RunHandler says which states run which hooks. Condition 437's staged object
// stands in for the foe's picture through its replacement (EnemyAnimatorReplacement.cpp).
class EnemyAnimator : public ActorStateMachineBase, public ReplaceableSpriteActor {
public:
    // The monsters whose sprite sinks by a 35th of its height per step (else a 10th).
    static constexpr std::int32_t kSlowSinkMonsters[] = {296, 297};
    static constexpr std::int32_t kSilentDefeatMonster = 299;

    EnemyAnimator();

    // The view must be an EnemyUnitView (anything else is an InvalidCastException); the source is where the
    // view is looked up again when it goes.
    void Bind(BattleUnitView* view, eng::Object* source);
    // The motion controller's binding: the view (an EnemyUnitView, else an InvalidCastException) bound with
    // its holder's object as the source it is looked up on again.
    void Setup(ActorView* view, eng::Transform* holder) override;
    // Keeps the record and its entrance kind (int 3), which it answers.
    std::int32_t SetMonster(const MasterRecord* record);
    // The view; a lost one is looked up again on the view source (with a log line).
    EnemyUnitView* GetView();
    // x negated when the formation kind is 4 and the own foe stands on side 0, or the kind is 5 and the
    // current action's actor on side 1.
    float ApplyFacing(float x);
    // One frame of the straight move to the target; idle on arrival.
    void StepToTarget(float speed);
    // The same, but a NaN progress counts as 0 and arrival is the view standing on the target.
    void StepToTargetChecked(float speed);
    // One frame of a leg from `from` to `to` (equal points: a pause); at its end the next leg, and idle when
    // asked.
    void StepLeg(float speed, const eng::Vector3& from, const eng::Vector3& to, bool idle);
    // The view sinks below the kept position by the integer part of half the body's height times the ratio.
    void SinkBy(float ratio);
    void PrepareSpriteSwap(eng::Sprite* body, eng::Sprite* shadow, eng::Vector2 bodySize,
                           eng::Vector2 shadowSize);
    void ApplySpriteSwap();
    void RestoreSprites();
    float GetSinkDivisor() const;
    bool PlaysDefeatSound() const;
    bool IsOwnUnit(const BattleUnit& unit);
    bool IsOwnUnitByBody(const BattleUnit& unit);
    void Suspend(bool value) { suspended = value; }

    // --- the staged replacement (EnemyAnimatorReplacement.cpp) -----------------------------------------
    // The copy is a child of the view's object; a prefab that is not loaded (null) replaces nothing, with
    // a warning. Without a view a NullReferenceException.
    void ReplaceSprite(const eng::GameObject* prefab, eng::Sprite* sprite, const eng::Vector2& offset,
                       const eng::Vector2& secondOffset) override;
    void UndoSpriteReplacement() override;
    bool IsSpriteReplaced() const override { return replacement_ != nullptr; }
    eng::GameObject* GetSpriteObject() override;
    eng::GameObject* GetReplacement() const { return replacement_.get(); }

    // --- the defeat sequences (EnemyAnimatorDefeat.cpp) ------------------------------------------------
    // A battle effect a hook plays on the unit: advanced each frame until done.
    class EffectRequest {
    public:
        virtual ~EffectRequest() = default;
        virtual void Update() = 0;
        virtual bool IsDone() const = 0;
    };
    // Starts a battle effect by id on the unit's view: by default the battle's effect play request
    // (EffectPlayRequest, at the view); a defeat that waits on an effect that never ends ends by its time
    // limit.
    using EffectStarter =
        std::function<std::shared_ptr<EffectRequest>(std::int32_t effectId, EnemyUnitView& view)>;
    EffectStarter startEffect;
    // Plays a defeat sound at a pan; empty: the battle's sound effects (BattleUtility::PlaySe).
    std::function<void(std::int32_t id, float pan)> playSe;
    // The game constants of the defeat sounds and the default defeat effect; the dissolve's tint.
    static constexpr const char* kDefeatSoundKey = "EnemyDefeatSound";
    static constexpr const char* kDissolveSoundKey = "EnemyDissolveSound";
    static constexpr const char* kDefeatEffectKey = "EnemyDefeatEffect";
    static const eng::Color kDissolveTint;
    // The actor state in which a defeated foe is gone.
    static constexpr std::int32_t kGoneState = 23;
    // Kinds 3 and 5 reach the gone state at the latest this long after the defeat began.
    static constexpr float kDefeatTimeLimit = 10.0f;

    // The sequence of the monster's defeat kind (int 4): 1 dissolve, 2 sinking dissolve with a jitter, 3 a
    // battle effect, 4 a slide to the left, 5 the variant's effect then the kind-2 dissolve. A kind outside
    // 1 to 5 plays kind 1's sequence, with one warning naming the monster.
    void DefeatBegin();
    void DefeatUpdate();
    void ClearFadeLevelForDissolve();
    void StartVariantDefeatEffect();
    void StartDissolve();
    void StepSinkDissolve();
    void StartDefeatEffect();
    void StepDefeatEffect();
    void StepVariantDefeat();
    // The defeat kind the sequences follow (an unknown kind reads as 1).
    std::int32_t GetDefeatKind() const;
    // The states a foe's motion controller shows run the hooks: state 2 (the entrance) AppearBegin, then
    // QuickStepUpdate until it stands where it belongs; state 3 (motion 7, a foe back on its feet)
    // ClearLook, then FadeInUpdate; state 4 (motion 8) DarkBegin, then BrightenUpdate; state 6 (motion 2,
    // an action's step out) LungeBegin, then LungeUpdate: the foe lunges at the party and springs back
    // before its action plays; state 7 (motion 1, the step back) finds the foe back where it stood and
    // idles (ReturnToIdle); state 8 (motion 4, the hold an escape puts on the unit) FleeBegin, then
    // FleeUpdate; state 22 (the foe is down) the defeat.
    void RunHandler(std::int32_t handler) override;
    // The base's handlers those states are bound to (enter and update of each).
    static constexpr std::int32_t kEntranceEnter = 3;
    static constexpr std::int32_t kEntranceUpdate = 4;
    static constexpr std::int32_t kState3Enter = 6;
    static constexpr std::int32_t kState3Update = 7;
    static constexpr std::int32_t kBrightenEnter = 9;
    static constexpr std::int32_t kBrightenUpdate = 10;
    static constexpr std::int32_t kStepOutEnter = 13;
    static constexpr std::int32_t kStepOutUpdate = 14;
    static constexpr std::int32_t kStepBackUpdate = 17;
    static constexpr std::int32_t kState8Enter = 19;
    static constexpr std::int32_t kState8Update = 20;
    static constexpr std::int32_t kDefeatEnter = 44;
    static constexpr std::int32_t kDefeatUpdate = 45;

    // --- the entrance, movement and look hooks (EnemyAnimatorHooks.cpp) --------------------------------
    // The key the flash keeps a faded body's flash values under.
    static constexpr const char* kFlashOverrideKey = "EnemyFlash";
    // PlaceForFormation, then StartEntrance.
    void AppearBegin();
    // In formation 453 monster 128 stands 136 to the right of the first monster 282 (none: it stays).
    void PlaceForFormation();
    // By the entrance kind (int 3): 2 from half the battle view's width to the left, 3 from beyond the
    // left edge, 4 dropping from 105 above (each then steps to where it stands), 5, 6 and 8 a motion of
    // their own (7, 8, 11); 7 appears with its monster's effect (AppearWithMonsterEffect) and stands; any
    // other kind stands (motion 0).
    void StartEntrance();
    void SnapToTarget();
    void RestoreFormationPlacement();
    void RestorePose();
    void LungeBegin();
    void LungeShortBegin();
    void HopLungeBegin();
    // The leg patterns: each waits its delay on legTimer, then runs its legs (StepLeg).
    void LungeUpdate();
    void DelayedLungeUpdate();
    void HopLungeUpdate();
    void SlideLeftBegin();
    void RiseBegin();
    void SinkBegin();
    // The slide at 0.7; at its end the gone state.
    void SlideOutUpdate();
    void SlowStepUpdate();
    void QuickStepUpdate();
    // The run out of the ranks (the base's step target: off the battle's left edge for a foe), then, after a
    // second's wait, the move there at 1.3; idle on arrival.
    void FleeBegin();
    void FleeUpdate();
    bool ResetLegTimers();
    void ResetLegTimer() { legTimer = 0.0f; }
    void FadeInUpdate();
    void FadeOutUpdate();
    // The fade level 1 - effectTimer, not clamped; past a second the gone state and motion 0.
    void FadeOutToGoneUpdate();
    void FadeOutOnceUpdate();
    void ShowSolid();
    void HideRenderers();
    void ResetLook();
    void WhitenBodies();
    void ClearLook();
    // The double white flash: on for 0.1 s of each 0.2 s period, restored after the second period; a faded
    // body keeps its values under kFlashOverrideKey and shows solid while it flashes.
    void FlashBegin();
    void FlashUpdate();
    void FlashArmUpdate();
    void FlashReset() { flashDone = false; }
    void ReturnToIdle();
    // In build variant 6, the current action's first command 337 takes state 67.
    void CheckVariantCommand337();
    // A new target needs nothing more of the foe's animator.
    void OnTargetSet() {}

    // --- shakes, darkness, texture sets, the centre shrink (EnemyAnimatorLooks.cpp) -------------------
    // The view's shaker: one one-sided swing of 2 to the left (0.2 s period); after 0.5 s of legTimer five
    // swings of 2 to each side; after 0.6 s five one-sided swings of 10 (both through the facing rule).
    void ShakeOnceBegin();
    void ShakeAfterDelayUpdate();
    void StrongShakeUpdate();
    void StopShake();
    // The body dark (0.15 grey, faded out, texture set 1); then brightening from 0.15 to white while it fades
    // in over a second, reaching white together with the fade for a quad 128 pixels high.
    void DarkBegin();
    void BrightenUpdate();
    // Faded out, effectTimer 0, the body on texture set 2.
    void HideWithTexture();
    // Towards the battle's centre while shrinking to nothing, after a 2 s wait; monster 161 is gone at the
    // end, every other foe idle.
    void CentreShrinkBegin();
    void CentreShrinkUpdate();
    void StepToTargetScaling(float speed);
    // State 3's or state 8's enter (kState3Enter: the look cleared; kState8Enter: the run out), then the
    // body on texture set 2 or 3; CastUpdate is state 8's update, ActUpdate state 3's.
    void ActWithTexture2();
    void ActWithTexture3();
    void CastWithTexture2();
    void CastWithTexture3();
    void CastUpdate();
    void ActUpdate();
    // The party unit test of BrightenUpdate: a party member still able to act (the brightened foe's
    // entrance ends once the party can answer it).
    std::function<bool(const BattleUnit&)> brightenPartyTest;

    // --- effects, loads, looks and the asynchronous appearances (EnemyAnimatorLooks.cpp) ---------------
    // Effects 2917, 1163, 1041 and 1043 played on the foe's view (startEffect), kept in effectRequest.
    void PlayEffect2917();
    void PlayEffect1163();
    void PlayEffect1041();
    void PlayEffect1043();
    // Advances effectRequest; once it is done the foe is gone (state 23) and idle.
    void WaitEffectToGone();
    // Effects loaded into the actor's resource set (GetEffectTable) with the view as owner.
    void LoadEffect1036();
    void LoadEffect1037();
    void LoadEffect1164();
    // The foe in slot 5 loads effect 1193 and its shadow turns transparent white.
    void SecondFormLook();
    // Monster 302 in slot 5: its shadow white at alpha 127/255.
    void HalfShadowFor302();
    // The appearances wait for their effect on the view's UnitEffectDirector (its load-and-show wait: the
    // view hidden while the effect loads; a load that fails or has not finished within the director's time
    // limit shows the foe without it, with one log line): 1164 with the body fully faded in; by monster id
    // (301 effect 1037, 302 1193 in slot 5, 338 1164, 341 and 342 1036, any other none); the one-second
    // fade-in, with the standing motion's value 0 for FadeInAsyncIdle.
    void AppearWithEffect1164();
    void AppearWithMonsterEffect();
    void FadeInAsync();
    void FadeInAsyncIdle();
    // The foe holding condition 602 (CheckCondition602): its timers reset (ConditionReset), its motion
    // kind 0, condition 659 taken off and the condition keyed 5 put on.
    void CheckCondition602();
    void ConditionReset();
    // The first foe of the battle whose view is this animator's; null when none is.
    BattleUnit* FindOwnUnit();

    // --- the skew and the cover placement (EnemyAnimatorSkew.cpp) -------------------------------------
    // The body's skew (its renderer's shear, kept in skewBody): a lean of factor 1.5 over 0.3 s, then the
    // straightening over 0.5 s, then off.
    void SkewBegin();
    void SkewUpdate();
    // The foe steps in front of the unit it covers: when the current action's first target passing
    // coverUnitTest holds a condition passing coverConditionTest and a condition behaviour passing
    // coverBehaviourTest for the action's covered unit (linkedUnit), it stands 16 to the left of the covered
    // unit's view, mirrored (SnapToTarget turns it back); otherwise 16 to the right of startPosition.
    // targetPosition keeps where it stood.
    void PlaceForCover();
    // The cover tests; empty, they are: the target is this foe (IsOwnUnit), the condition is 612 (drawing
    // attacks) and the behaviour is condition 612's, covering another unit than its bearer.
    std::function<bool(BattleUnit& target)> coverUnitTest;
    std::function<bool(const ConditionRecord& condition)> coverConditionTest;
    std::function<bool(const IdBehaviourBase& behaviour, const BattleUnit& bearer, const BattleUnit& covered)>
        coverBehaviourTest;
    eng::Ref<BattleSpriteRenderer> skewBody;
    float legTimer = 0.0f;
    std::shared_ptr<EffectRequest> effectRequest;
    float defeatTime = 0.0f;

    const MasterRecord* monster = nullptr;
    std::int32_t entranceKind = 0;
    float effectTimer = 0.0f;
    float fadeTimer = 0.0f;
    std::int32_t flashCount = 0;
    float savedFlashLevel = 0.0f;
    bool flashDone = true;
    bool mirrored = true;
    eng::Ref<eng::Sprite> keptBodySprite;
    eng::Ref<eng::Sprite> keptShadowSprite;
    eng::Ref<eng::Sprite> swapBodySprite;
    eng::Ref<eng::Sprite> swapShadowSprite;
    eng::Vector2 swapBodySize;
    eng::Vector2 swapShadowSize;
    bool suspended = false;
    eng::Ref<eng::Object> viewSource;
    std::string fadePropertyName = "_FadeLevel";
    float savedFadeValue = 1.0f;
    eng::Color savedFlashColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
    eng::Color savedFlashShade = eng::Color(0.0f, 0.0f, 0.0f, 1.0f);
    bool formationPlaced = false;
    eng::Vector3 anchorPosition;
    bool skewDone = false;
    float skewTime = 0.0f;
    bool skewPhase = false;
    std::int32_t defeatStep = 0;
    // The positions and scales of the sequences, and the leg in progress.
    eng::Vector3 hopPosition;
    eng::Vector3 returnPosition;
    eng::Vector3 keptPosition;
    eng::Vector3 keptScale;
    eng::Vector3 endScale;
    std::int32_t legIndex = 0;

private:
    void PlayOwnEffect(std::int32_t id);
    void LoadOwnEffect(std::int32_t id);
    void SetBodyTextureSet(std::int32_t set);
    void ShowSprites(eng::Sprite* body, eng::Sprite* shadow);
    void LungeBy(float distance);
    void SlideBy(const eng::Vector3& shift);
    // Adds the frame time to legTimer while it is below the delay; answers whether it still waits.
    bool WaitLegDelay(float delay);
    void SetViewFadeLevel(float level);
    void SetBodyColour(const eng::Color& colour);
    // Motion 0 through the view's idle request, any other through the view's motion controller.
    void SetUnitMotion(std::int32_t motion);

    eng::Ref<EnemyUnitView> view_;
    // The staged copy shown in the view's place, and the view's renderers it hid (to show them again).
    eng::Ref<eng::GameObject> replacement_;
    std::vector<eng::Ref<BattleSpriteRenderer>> hiddenRenderers_;
};

}  // namespace game
