#include "game/battle/core/EffectPlayRequest.h"

#include "game/state/owned/BattleUnit.h"

namespace game {

void EffectPlayRequest::SetUp(std::int32_t effectId, eng::Object* source,
                              const std::vector<eng::Object*>& targets) {
    anchor_ = nullptr;
    targets_.clear();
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
    if (state_ == kPlaying && BattleResourceSet::IsPlaybackIdle())
        state_ = kDone;
}

std::int32_t EffectPlayRequest::GetEffectId() const {
    const BattleResourceSet::Effect* effect = effects_.GetExtraEffect();
    return effect != nullptr ? effect->id : 0;
}

}  // namespace game
