#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/BattleEffectLauncher.h"

namespace game {

// One battle effect an applier plays itself: the effect record of an id (`table44`) and its effect object,
// loaded as the action's own effects are (BattleResourceSet::Load), handed to the battle's effect launcher.
// The load starts once; an id without a record is one warning line and loads nothing, so a wait on the
// load still ends and the launcher then plays nothing.
class BattleEffectLoad {
public:
    // Starts the load of the effect; a second call changes nothing.
    void Load(std::int32_t effectId);
    bool IsStarted() const { return started_; }
    // Polls the asset request; true once it has finished (at once for an id without record or object).
    bool Poll();
    // The record and the loaded object as the launcher takes them; both null before the load finished.
    const BattleEffectLauncher::EffectData* GetData();

private:
    bool started_ = false;
    std::unique_ptr<BattleResourceSet::Effect> effect_;
    BattleEffectLauncher::EffectData data_;
};

}  // namespace game
