#pragma once

namespace game {

// One piece of loading work that its owner, or the asset loader's initialisation queue, polls once per frame
// until it is finished. Stage waits ask IsFinished first and poll only the steps that are not.
class LoadStep {
public:
    virtual ~LoadStep() = default;

    // Advances the step; true once it is done.
    virtual bool Poll() = 0;
    virtual bool IsFinished() const = 0;
    // Ends the step as finished without what it was waiting for: the asset loader calls it when a poll fails
    // or when it goes away with the step still queued, so that an owner waiting on the step is not left
    // waiting for ever.
    virtual void Abandon() = 0;
};

}  // namespace game
