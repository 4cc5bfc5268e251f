#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/core/BattleResourceSet.h"

namespace game {

class BattleUnit;

// One battle effect, named by its effect record id, played on request (by the battle's scripts on units, by a
// foe's defeat at its view, by a unit's effect director): it loads the effect (its record and object), hands
// it once loaded with its source and targets to the battle's effect playback object, and is done once the
// battle's playback is idle. States: 0 waiting for the
// load, 1 playing, 2 done. An effect id without a record has nothing to load: the request goes straight to
// playing, and is done on its first update while the playback is idle.
class EffectPlayRequest {
public:
    static constexpr std::int32_t kLoading = 0;
    static constexpr std::int32_t kPlaying = 1;
    static constexpr std::int32_t kDone = 2;

    EffectPlayRequest();
    // The request's effect plays hand the request itself to the playback object: it stays where it is made.
    EffectPlayRequest(const EffectPlayRequest&) = delete;
    EffectPlayRequest& operator=(const EffectPlayRequest&) = delete;

    // Takes the effect record and starts loading its object; keeps the source and the targets; state 0
    // (state 1 at once when the id has no record).
    void SetUp(std::int32_t effectId, eng::Object* source, const std::vector<eng::Object*>& targets);
    // The same with the unit's view as the source and the views of the units, in their order, as the
    // targets (a unit that is none, or has no view, gives a none target); no unit gives no source.
    void SetUpForUnit(std::int32_t effectId, BattleUnit* unit, const std::vector<BattleUnit*>& units);
    void Update();
    bool IsDone() const { return state_ == kDone; }
    std::int32_t GetState() const { return state_; }
    // The id of the effect record; 0 without one (also on a request never set up).
    std::int32_t GetEffectId() const;
    // The unit the request was set up for (none when set up with a plain source), and its units that are
    // not none.
    BattleUnit* GetAnchor() const { return anchor_; }
    const std::vector<BattleUnit*>& GetTargets() const { return targets_; }
    eng::Object* GetSource() const { return source_.get(); }
    const std::vector<eng::Ref<eng::Object>>& GetTargetObjects() const { return targetObjects_; }
    BattleResourceSet& GetEffects() { return effects_; }

private:
    void Begin();
    // The effects' player: the loaded effect goes to the battle's effect playback object with the
    // request's source and targets; without a playback object, or an effect object, nothing shows.
    void PlayOnTheBattlesPlayback(const BattleResourceSet::Effect& effect) const;

    BattleResourceSet effects_;
    eng::Ref<eng::Object> source_;
    std::vector<eng::Ref<eng::Object>> targetObjects_;
    BattleUnit* anchor_ = nullptr;
    std::vector<BattleUnit*> targets_;
    std::int32_t state_ = kLoading;
};

}  // namespace game
