#pragma once

namespace game {

// A clock that plays something for a duration: started, paused and resumed, asked how much time has passed.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // Sets the duration and starts as if `alreadyElapsed` seconds had passed.
    virtual void Start(double duration, double alreadyElapsed) = 0;
    virtual void SetPaused(bool pause) = 0;
    virtual double GetElapsed() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsSet() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Clear() = 0;
};

}  // namespace game
