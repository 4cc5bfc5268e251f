#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The labels the countdown display writes: the separator, the minutes and the seconds, and the canvas group
// its blink fades.
class CountdownLabels : public eng::MonoBehaviour {
public:
    // The three labels hidden, in the highlight colour (entry 2) and emptied.
    void Reset();
    // Reset, then the three labels' objects shown.
    void ResetAndShow();

    std::string TypeName() const override { return "CountdownLabels"; }

    eng::Ref<eng::Text> separatorLabel;
    eng::Ref<eng::Text> minutesLabel;
    eng::Ref<eng::Text> secondsLabel;
    eng::Ref<eng::CanvasGroup> canvasGroup;
};

}  // namespace game
