#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Coroutine.h"

namespace eng {
class Animator;
}

namespace game::owned {

// The five slide animations of a key-item detail page (a member entry page or the parameter page): each
// sets its trigger on the page's animator, waits a frame, then waits while the animator plays the slide's
// state. A state that never ends is given up after kWaitFrames frames with a warning, so a page turn
// always finishes; a missing animator ends the slide after its first frame. Main thread only.
class PageSlide {
public:
    enum class Kind : std::uint8_t { LeaveBackward, LeaveForward, EnterForward, EnterBackward, Settle };

    static constexpr int kWaitFrames = 120;
    // By kind: the trigger set and the animator state waited on.
    static constexpr std::array<const char*, 5> kTriggers{"OutBackward", "OutForward", "InForward",
                                                          "InBackward", "Settle"};
    static constexpr std::array<const char*, 5> kStates{"PageOutBackward", "PageOutForward", "PageInForward",
                                                        "PageInBackward", "PageSettle"};

    PageSlide() = delete;

    static const char* TriggerOf(Kind kind) { return kTriggers[static_cast<std::size_t>(kind)]; }
    static const char* StateOf(Kind kind) { return kStates[static_cast<std::size_t>(kind)]; }
    // The slide on the animator (which may be null); `owner` names the page in the warning.
    static eng::Routine Play(eng::Animator* animator, Kind kind, const char* owner);
};

}  // namespace game::owned
