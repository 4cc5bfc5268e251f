/*
 * Loads one effect and follows it to its end by polling: a start call only begins the load and
 * resets the state, and play and finish happen in updates. Only the view goes to the load; the
 * target units are kept for callers to read.
 */
#include "game/battle/core/EffectPlayTask.h"

#include "game/state/owned/BattleUnit.h"

namespace game {

void EffectPlayTask::Start(std::int32_t effectId, BattleUnit* anchor,
                           const std::vector<BattleUnit*>& targets) {
    anchor_ = anchor;
    targets_.clear();
    for (BattleUnit* unit : targets)
        if (unit != nullptr)
            targets_.push_back(unit);
    effects_.StartLoad(anchor != nullptr ? anchor->GetView().get() : nullptr, effectId);
    state_ = kLoading;
}

void EffectPlayTask::StartAt(std::int32_t effectId, eng::Object* view) {
    anchor_ = nullptr;
    targets_.clear();
    effects_.StartLoad(view, effectId);
    state_ = kLoading;
}

void EffectPlayTask::Update() {
    if (state_ == kLoading) {
        if (!effects_.AllLoaded())
            return;
        effects_.PlayExtraEffect();
        state_ = kPlaying;
    }
    // Also reached in the update that starts the play, so an idle playback takes the state from 0
    // to 2 in one call.
    if (state_ == kPlaying && BattleResourceSet::IsPlaybackIdle())
        state_ = kFinished;
}

std::int32_t EffectPlayTask::GetEffectId() const {
    const BattleResourceSet::Effect* effect = effects_.GetExtraEffect();
    return effect != nullptr ? effect->id : 0;
}

}  // namespace game
