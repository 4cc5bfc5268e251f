#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"

namespace eng {
class Sprite;
}

namespace game {

class BattleSpriteRenderer;
class BattleUnit;
class BattleUnitView;
class EnemyUnitView;
class MasterRecord;

// The foes' actor: what an enemy's view shows is moved and looked through it. This class holds the
// animator's fields, its binding to the view and the shared steps its sequences are made of (the facing
// rule, the step, leg and sink rules, the sprite swap); the sequences themselves (entrances, lunges, flashes,
// defeats) come with their own hooks, so until then the states run the base's empty handlers.
class EnemyAnimator : public ActorStateMachineBase {
public:
    // The monsters whose sprite sinks by a 35th of its height per step (else a 10th).
    static constexpr std::int32_t kSlowSinkMonsters[] = {296, 297};
    static constexpr std::int32_t kSilentDefeatMonster = 299;

    EnemyAnimator();

    // The view must be an EnemyUnitView (anything else is an InvalidCastException); the source is where the
    // view is looked up again when it goes.
    void Bind(BattleUnitView* view, eng::Object* source);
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
    void ShowSprites(eng::Sprite* body, eng::Sprite* shadow);

    eng::Ref<EnemyUnitView> view_;
};

}  // namespace game
