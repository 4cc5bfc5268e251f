#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The timed conditions whose periodic step can be paused: condition 10 (a periodic change of current HP) and
// condition 407 (poison, hurting its unit at an interval). Holds, the action queue (for build variant 6's
// special command) and the end marks pause them through SetPaused; the periodic steps themselves come with
// the conditions' own behaviour.
class PausableConditionBehaviour : public IdBehaviourBase {
public:
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

private:
    bool paused_ = false;
};

class ConditionBehaviour10 : public PausableConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 10;
    ConditionBehaviour10() { SetConditionId(kConditionId); }
};

class ConditionBehaviour407 : public PausableConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 407;
    ConditionBehaviour407() { SetConditionId(kConditionId); }
};

}  // namespace game
