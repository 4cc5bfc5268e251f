/*
 * Walks a list of targets as a coroutine, spawning one effect for each and starting its player.
 * The owner's parts are gathered anew for each target, so a part switched off between two of them
 * drops out of the later play.
 */
#include "game/battle/effects/TargetEffectController.h"

#include <cstddef>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/core/MirrorGroup.h"

namespace game {

BattleEffectPlayer::SpriteList TargetEffectController::PlayedParts() const {
    BattleEffectPlayer::SpriteList parts;
    for (const eng::Ref<BattleSpriteRenderer>& part : effectParts)
        if (part && part->enabled())
            parts.push_back(part.get());
    return parts;
}

// The list is taken by value because the routine still reads it after its waits, when the caller's
// own list may be gone.
eng::Routine TargetEffectController::PlayOnTargetsRoutine(std::vector<BattleUnitView*> targets) {
    for (std::size_t index = 0; index < targets.size(); ++index) {
        BattleUnitView* target = targets[index];
        // The gap comes before each target but the first: three targets wait 0.6 s in all, with
        // nothing after the last.
        if (index > 0)
            co_yield eng::WaitForSeconds{kTargetGapSeconds};
        // Tested after the wait, since references can go away while the routine is suspended. A
        // throw here also ends the play for the targets still to come.
        if (target == nullptr || !effectPrefab || !ownerView)
            throw eng::NullReferenceException(
                "TargetEffectController::PlayOnTargetsRoutine: a target, the effect or the owner is missing");
        eng::GameObject* effect = eng::Instantiate(effectPrefab.get(), parent.get());
        auto* player = effect->GetComponent<BattleEffectPlayer>();
        if (player == nullptr)
            throw eng::NullReferenceException("TargetEffectController::PlayOnTargetsRoutine: the effect '" +
                                              effect->name() + "' has no effect player");
        const BattleEffectPlayer::SpriteList struck{target->body.get()};
        player->Play(ownerView->body.get(), &struck, PlayedParts(), context, holder.get(), index == 0,
                     nullptr, 0, false, 0, onPlay);
    }
}

}  // namespace game
