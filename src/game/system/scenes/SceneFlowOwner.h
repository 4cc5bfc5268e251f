#pragma once

#include <cstdint>

namespace game {

// What the main scene set's flow routines need of the object that runs them: the scene mask they wait for,
// the flag that lets the later states load, the load stopwatch and the pending state parameters.
class SceneFlowOwner {
public:
    virtual ~SceneFlowOwner() = default;

    virtual std::uint32_t GetFlowTarget() const = 0;
    virtual bool IsFlowStarted() const = 0;
    virtual void ResetLoadStopwatch() = 0;
    virtual void StopLoadStopwatch() = 0;
    virtual void ClearPendingReference() = 0;
};

}  // namespace game
