#pragma once

namespace game {

// What the battle's effect playback object tells the stages that wait on it: whether anything it started
// still runs. The battle's effect launcher (battle/effects) is the playback object; the context keeps it
// under this face so the waiting stages need no effects header.
class EffectPlayback {
public:
    virtual ~EffectPlayback() = default;
    // Nothing the playback object started is still running.
    virtual bool IsIdle() const = 0;
};

}  // namespace game
