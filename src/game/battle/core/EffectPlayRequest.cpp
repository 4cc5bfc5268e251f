/*
 * Drives one effect from load to end: set-up stores the source and targets and starts the load,
 * and repeated updates play it once loaded and then wait for the playback to go idle. Playing
 * comes back through the player function set in the constructor, which reads the stored source and
 * targets at that moment.
 */
#include "game/battle/core/EffectPlayRequest.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/EffectPlayback.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

EffectPlayRequest::EffectPlayRequest() {
    effects_.player = [this](const BattleAction*, const BattleResourceSet::Effect& effect, bool) {
        PlayOnTheBattlesPlayback(effect);
    };
}

void EffectPlayRequest::PlayOnTheBattlesPlayback(const BattleResourceSet::Effect& effect) const {
    EffectPlayback* playback = BattleManager::Instance().GetEffectPlayback();
    eng::GameObject* object = effect.Object();
    if (playback == nullptr || object == nullptr)
        return;
    std::vector<eng::Object*> targets;
    targets.reserve(targetObjects_.size());
    // Null targets are passed on, so each target keeps its position in the list.
    for (const eng::Ref<eng::Object>& target : targetObjects_)
        targets.push_back(target.get());
    playback->PlayFromSource(source_.get(), targets, effect.record, object);
}

void EffectPlayRequest::SetUp(std::int32_t effectId, eng::Object* source,
                              const std::vector<eng::Object*>& targets) {
    anchor_ = nullptr;
    targets_.clear();
    // Stored before the load starts, because Begin can play the effect within this same call.
    source_ = eng::Ref<eng::Object>(source);
    targetObjects_.clear();
    for (eng::Object* target : targets)
        targetObjects_.emplace_back(target);
    effects_.StartLoad(source, effectId);
    Begin();
}

void EffectPlayRequest::SetUpForUnit(std::int32_t effectId, BattleUnit* unit,
                                     const std::vector<BattleUnit*>& units) {
    std::vector<eng::Object*> views;
    views.reserve(units.size());
    for (BattleUnit* target : units)
        views.push_back(target != nullptr ? target->GetView().get() : nullptr);
    SetUp(effectId, unit != nullptr ? unit->GetView().get() : nullptr, views);
    // SetUp clears the anchor and the unit list, so they are filled after it. For units A, none, B
    // the request holds three target objects but two units.
    anchor_ = unit;
    for (BattleUnit* target : units)
        if (target != nullptr)
            targets_.push_back(target);
}

void EffectPlayRequest::Begin() {
    state_ = kLoading;
    // Without a record there is nothing to load: the request plays at once.
    if (!effects_.HasExtraEffect()) {
        effects_.PlayExtraEffect();
        state_ = kPlaying;
    }
}

void EffectPlayRequest::Update() {
    if (state_ == kLoading) {
        if (!effects_.AllLoaded())
            return;
        effects_.PlayExtraEffect();
        state_ = kPlaying;
    }
    // Tested in the same update that starts the play, so a request can go from 0 to 2 in one call
    // if the playback is idle by then.
    if (state_ == kPlaying && BattleResourceSet::IsPlaybackIdle())
        state_ = kDone;
}

std::int32_t EffectPlayRequest::GetEffectId() const {
    const BattleResourceSet::Effect* effect = effects_.GetExtraEffect();
    return effect != nullptr ? effect->id : 0;
}

}  // namespace game
