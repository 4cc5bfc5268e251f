#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// Shows and hides the debug overlay on the developer's gestures: Left Shift held with Z pressed, or a
// horizontal swipe of pointer 0 longer than the screen width less the margin; Left Shift held with M pressed
// opens the overlay's menu of its mode (its cancel closes it). Does nothing while the developer tools are off
// or there is no overlay. Main thread only.
class DebugOverlayToggle : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kDefaultSwipeMargin = 150;

    void Update() override;
    // Hides the overlay's panel while the menu overlay's focus is locked, then looks for the chords.
    void CheckKeys();
    // Judged once, on the frame pointer 0 is released: a release position kept afterwards toggles no more.
    void CheckSwipe();
    // A visible panel is hidden and its overlay disabled; otherwise the overlay is enabled and shown.
    static void Toggle();

    std::string TypeName() const override { return "DebugOverlayToggle"; }

    std::int32_t swipeMargin = kDefaultSwipeMargin;
};

}  // namespace game
