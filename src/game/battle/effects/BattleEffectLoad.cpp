/*
 * Starts one effect's load at most once and hands its record and object to the launcher together,
 * only after polling reports the load finished.
 */
#include "game/battle/effects/BattleEffectLoad.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

void BattleEffectLoad::Load(std::int32_t effectId) {
    if (started_)
        return;
    started_ = true;
    effect_ = BattleResourceSet::Load(effectId);
    if (effect_ == nullptr)
        eng::Debug::LogWarning("BattleEffectLoad: the master table 'table44' has no battle effect record " +
                               std::to_string(effectId));
}

bool BattleEffectLoad::Poll() {
    return effect_ == nullptr || effect_->Poll();
}

const BattleEffectLauncher::EffectData* BattleEffectLoad::GetData() {
    // Poll() is also true without an effect, so the null test must stand beside it; until both
    // hold, data_ keeps its null defaults.
    if (effect_ != nullptr && Poll()) {
        data_.record = effect_->record;
        data_.effect = eng::Ref<eng::GameObject>(effect_->Object());
    }
    return &data_;
}

}  // namespace game
