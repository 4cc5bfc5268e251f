#pragma once

#include <cstdint>

namespace game {

class BattleUnit;

// The watch conditions 679 and 680 keep on their own effect: once the effect's first object has been fully
// playing for 0.8 s, the watch counts as finished, and 0.3 s later, in a frame in which the unit's motion
// controller is in mode 0, the condition is done. An effect whose load failed counts as playing from the
// start, so the condition ends by this clock alone; one that never shows never ends this way.
class ConditionEffectWatch {
public:
    static constexpr float kPlayingSeconds = 0.8f;
    static constexpr float kDoneSeconds = 0.3f;

    enum class Step { Waiting, Finished, Done };

    // One frame of the watch over the condition's effects on the unit, with the frame's time. Answers
    // Finished in the frame the effect has played long enough and Done when the condition is to end.
    Step Advance(BattleUnit& unit, std::int32_t conditionId, bool loadFailed, float frameTime);

    bool IsFinished() const { return finished; }
    float GetElapsed() const { return elapsed; }

private:
    bool finished = false;
    float elapsed = 0.0f;
};

}  // namespace game
