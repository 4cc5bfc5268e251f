#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Coroutine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game::popups {

// The five animations of an animated menu widget, each played to its end: a trigger of the widget's
// parameter table set, one frame, then a wait while layer 0 plays the matching state of its state table up
// to normalised time 1 (given up after kMaxFrames frames with a warning). Main thread only.
class AnimatorTriggerRoutine {
public:
    AnimatorTriggerRoutine() = delete;

    static constexpr int kMaxFrames = 120;
    // The widget's trigger parameters and states, in its table order.
    static constexpr std::array<const char*, 5> kParameters{"In", "Out", "Select", "Decide", "Idle"};
    static constexpr std::array<const char*, 5> kStates{"Selected", "Decided", "Opening", "Closing",
                                                        "Idling"};

    // Parameter 4, state 4; parameter 2, state 0; parameter 3, state 1; parameter 0, state 2 (the parameter's
    // name written to the console first); parameter 1, state 3.
    static eng::Routine Member1(eng::Animator* animator) { return Run(animator, 4, 4, false); }
    static eng::Routine Member2(eng::Animator* animator) { return Run(animator, 2, 0, false); }
    static eng::Routine Member3(eng::Animator* animator) { return Run(animator, 3, 1, false); }
    static eng::Routine Member4(eng::Animator* animator) { return Run(animator, 0, 2, true); }
    static eng::Routine Member5(eng::Animator* animator) { return Run(animator, 1, 3, false); }

private:
    static eng::Routine Run(eng::Animator* animator, std::size_t parameter, std::size_t state, bool logName);
};

}  // namespace game::popups
