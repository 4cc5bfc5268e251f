#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/tasks/ITask.h"

namespace game {

// The loading sequence the loading scene set runs while its screens come up: its steps one after the other,
// each a routine run to its end, then the done flag, which the title menu and a system menu screen read
// through SceneSetHostD::IsLoadingSequenceDone. The loading set's standard steps wait for what its screens
// read and start-up may still be loading: the message tables, then the scene loads in progress. A step that
// fails is logged with its name and the sequence goes on, so the flag always comes. Main thread only.
class LoadingSequence : public std::enable_shared_from_this<LoadingSequence> {
public:
    struct Step {
        std::string name;
        // A new routine of the step, not started; stepped once a frame.
        std::function<eng::Routine()> create;
    };

    LoadingSequence() : LoadingSequence(StandardSteps()) {}
    explicit LoadingSequence(std::vector<Step> steps) : steps_(std::move(steps)) {}

    // Message tables, then scene loads.
    static std::vector<Step> StandardSteps();

    // A task running the steps in order and then setting the done flag; the flag is cleared now. A task of
    // an earlier Build, or one whose sequence was released or is gone, runs nothing more and sets nothing.
    TaskPtr Build();
    bool IsDone() const { return done_; }
    // Drops the sequence's work; it is not done any more.
    void Release();

    const std::vector<Step>& steps() const { return steps_; }

private:
    bool IsCurrent(std::uint32_t build) const { return !released_ && build == build_; }
    static eng::Routine RunStep(std::weak_ptr<LoadingSequence> weak, std::uint32_t build, Step step);

    std::vector<Step> steps_;
    bool done_ = false;
    bool released_ = false;
    std::uint32_t build_ = 0;
};

}  // namespace game
