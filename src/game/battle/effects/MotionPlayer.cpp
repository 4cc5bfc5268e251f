/*
 * Sends one motion to the targets when the window begins and another when it ends. The hooks come
 * once per target, so begun_ lets the first begin through and then the first end, and holds back
 * the rest.
 */
#include "game/battle/effects/MotionPlayer.h"

#include "game/battle/core/MotionNameTable.h"
#include "game/battle/effects/BattleEffectEventTarget.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {
namespace {

constexpr std::int32_t kSingleTarget = 3;
constexpr std::int32_t kEndMotionVariant = 6;
constexpr std::int32_t kStandingMotion = 0;
constexpr std::int32_t kConditionalEndMotion = 3;

}  // namespace

void MotionPlayer::OnPrepare() {
    // Lets a replayed track send its opening motion again.
    begun_ = false;
}

// The hooks run once per target transform; the motions go to all targets at once, the first time.
void MotionPlayer::OnBeginTransform(eng::Transform* /*transform*/) {
    if (begun_ || context == nullptr)
        return;
    begun_ = true;
    const std::vector<BattleSpriteRenderer*> targets = settings.targetKind == kSingleTarget
                                                           ? std::vector<BattleSpriteRenderer*>{targetSprite}
                                                           : targetSprites;
    context->ReactToHit(MotionNameTable::Get(settings.motionId), settings.mirrorTarget, targets);
}

// In build variant 6, an end motion of 3 is kept for a sprite without a party unit, or for a unit
// that is out of HP or blocked. With 10 HP and no block the unit gets the ready motion instead.
// Ids other than 0 and 3 pass through unchanged.
std::int32_t MotionPlayer::EndMotion() const {
    if (ConfigManager::GetVariantId() != kEndMotionVariant)
        return kStandingMotion;
    if (settings.endMotionId == 0)
        return kReadyMotion;
    if (settings.endMotionId == kConditionalEndMotion) {
        const BattleUnit* unit = BattleEffectEventTarget::UnitOfSprite(targetSprite);
        if (unit != nullptr && unit->IsPartyUnit()) {
            const BattleUnitStatus* status = unit->GetParameters();
            // A unit without its status counts as not blocked.
            if (status == nullptr || (status->GetCurrentHp() > 0 && !status->IsActBlocked()))
                return kReadyMotion;
        }
    }
    return settings.endMotionId;
}

void MotionPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (!begun_ || context == nullptr)
        return;
    // Cleared before the motion is sent, so the end hooks of the other targets return early.
    begun_ = false;
    context->ReactToHit(MotionNameTable::Get(EndMotion()), false, targetSprites);
}

}  // namespace game
