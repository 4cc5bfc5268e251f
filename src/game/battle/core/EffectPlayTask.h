#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/core/BattleResourceSet.h"

namespace game {

class BattleUnit;

// One effect the battle's scripts play on units: it loads the effect (its record and object), plays it at
// its anchor unit's view once loaded, and finishes once the battle's playback is idle. States: 0 waiting
// for the load, 1 playing, 2 finished. An effect id without a record has nothing to load or play and
// finishes on its first update.
class EffectPlayTask {
public:
    static constexpr std::int32_t kLoading = 0;
    static constexpr std::int32_t kPlaying = 1;
    static constexpr std::int32_t kFinished = 2;

    // Takes the effect record and starts loading its object; keeps the anchor and the targets that are not
    // none; state 0.
    void Start(std::int32_t effectId, BattleUnit* anchor, const std::vector<BattleUnit*>& targets);
    // The same without a source unit, played at the given view object (a foe's view when it falls).
    void StartAt(std::int32_t effectId, eng::Object* view);
    void Update();
    bool IsFinished() const { return state_ == kFinished; }
    std::int32_t GetState() const { return state_; }
    // The id of the effect record; 0 without one.
    std::int32_t GetEffectId() const;
    BattleUnit* GetAnchor() const { return anchor_; }
    const std::vector<BattleUnit*>& GetTargets() const { return targets_; }
    BattleResourceSet& GetEffects() { return effects_; }

private:
    BattleResourceSet effects_;
    BattleUnit* anchor_ = nullptr;
    std::vector<BattleUnit*> targets_;
    std::int32_t state_ = kLoading;
};

}  // namespace game
