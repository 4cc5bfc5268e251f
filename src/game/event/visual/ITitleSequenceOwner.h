#pragma once

namespace eng {
class Transform;
}

namespace game {

// What the title sequence asks of the screen it plays behind (the title menu implements it). The effect
// calls these in this order's numbering: 0 the parent of the effect, 1 whether the sequence goes on (false
// ends a run, and ends the wait of an idle one), 2 whether a new effect starts idle (waiting) instead of
// playing, 3 the run's end fade is under way, 4 whether the owner is paused (the wait holds), 5 a run was
// ended before its end, 6 the effect waits to replay, 7 the effect's picture shows, 8 a run played to its
// end.
class ITitleSequenceOwner {
public:
    virtual ~ITitleSequenceOwner() = default;
    virtual eng::Transform* GetParent() = 0;
    virtual bool KeepPlaying() = 0;
    virtual bool StartIdle() = 0;
    virtual void SetEnding(bool ending) = 0;
    virtual bool IsPaused() = 0;
    virtual void OnRunInterrupted() = 0;
    virtual void SetWaiting(bool waiting) = 0;
    virtual void SetSequenceShown(bool shown) = 0;
    virtual void OnSequenceCompleted() = 0;
};

}  // namespace game
