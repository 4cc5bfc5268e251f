/*
 * Instantiates the track's prefab and works out its place, turn and scale in a single pass when
 * the track begins. The copy's name and its optional EffectObjectInfo choose the anchor, then
 * mirroring, the track's offset and the camera anchor are applied in that order. Any standard
 * exception while copying is logged and ends the step, leaving the rest of the effect to go on.
 */
#include "game/battle/effects/CreatePrefabPlayer.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "game/system/debug/SharedContext.h"

namespace game {
namespace {

constexpr std::int32_t kCreateScaleMirroredLayout = 4;

// Whether the first unit the current action lists is a foe whose monster the run's effect offsets list.
bool FirstUnitIsListedFoe() {
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    // Only the front target counts, and a missing action, target, record or run simply gives
    // false.
    if (action == nullptr || action->targets.empty() || action->targets.front() == nullptr)
        return false;
    const BattleUnit* unit = action->targets.front();
    const MasterRecord* record = unit->GetUnitRecord();
    const RunContext* run = SharedContext::GetCurrent();
    if (unit->IsPartyUnit() || record == nullptr || run == nullptr)
        return false;
    for (const auto& entry : run->battle.monsterEffectOffsets)
        if (entry.monsterId == record->GetId())
            return true;
    return false;
}

}  // namespace

void CreatePrefabPlayer::OnBeginTransform(eng::Transform* transform) {
    // Cleared first, so that GetCreated does not return an earlier begin's copy when this one
    // fails.
    created_ = nullptr;
    try {
        if (settings.createObj == nullptr)
            throw eng::NullReferenceException("the track names no prefab");
        created_ = eng::Instantiate(settings.createObj.get(), parent);
        // The copy keeps the prefab's name: without placement settings its last characters are its side and
        // layout codes.
        created_->set_name(settings.createObj->name());
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(std::string("CreatePrefabPlayer: nothing created: ") + error.what());
        return;
    }
    eng::Transform* placed = created_->transform();
    placed->set_localPosition(eng::Vector3::zero());
    placed->set_localRotation(eng::Quaternion::Euler(settings.createRotation.x, settings.createRotation.y,
                                                     settings.createRotation.z));
    const BattleSpriteRenderer* handedSprite =
        transform != nullptr ? transform->gameObject()->GetComponentInChildren<BattleSpriteRenderer>(true)
                             : nullptr;
    auto* info = created_->GetComponent<EffectObjectInfo>();
    if (info != nullptr) {
        // Changed on the copy's own info, not the prefab's, and before the mode is read for the
        // anchor below, so a listed foe gets the other anchor in this same begin.
        if (info->anchorKind == kOwnSideMode && FirstUnitIsListedFoe())
            info->anchorKind = kListedFoeMode;
        info->startTime = 0.0f;
        // Without a sprite under the handed transform, Setup receives default bounds.
        info->Setup(handedSprite != nullptr ? handedSprite->GetSpriteBounds() : eng::Bounds{}, mirrored,
                    playSkippable);
    }
    const std::int32_t side = BattleEffectLookup::GetSideCode(*created_);
    const std::int32_t layout = BattleEffectLookup::GetLayoutCode(*created_);
    // A copy without an info is anchored in the listed-foe mode, whoever the target is.
    const std::int32_t code = info != nullptr ? info->anchorKind : kListedFoeMode;
    eng::Vector3 at = BattleEffectLookup::GetWorldAnchor(
        side, code, targetSprite != nullptr ? targetSprite->gameObject() : nullptr,
        transform != nullptr ? transform->gameObject() : nullptr, mirrored);
    eng::Vector3 scale = placed->localScale();
    // With an anchor x of 2 and an offset x of 1, a mirrored layout-4 copy turns its scale and
    // stands at 2 - 1 = 1, while any other mirrored copy stands at -2 + 1 = -1, both before the
    // camera anchor.
    if (mirrored) {
        if (layout == kCreateScaleMirroredLayout)
            scale.x = -scale.x;
        else
            at.x = -at.x;
    }
    const bool offsetTurns = mirrored && layout == kCreateScaleMirroredLayout;
    // The camera anchor is added after the mirroring, so it is never negated.
    at = at +
         eng::Vector3{offsetTurns ? -settings.createOffset.x : settings.createOffset.x,
                      settings.createOffset.y, settings.createOffset.z} +
         BattleEffectLookup::GetCameraAnchor(layout);
    placed->set_localPosition(at);
    // Multiplies the copy's own scale: 1.5 in x with a createScale of 2 gives 3, or -3 once
    // flipped.
    placed->set_localScale({settings.createScale.x * scale.x, settings.createScale.y * scale.y,
                            settings.createScale.z * scale.z});
}

}  // namespace game
