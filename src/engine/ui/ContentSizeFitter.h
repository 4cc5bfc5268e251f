#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {

// Sizes its rect transform to the text on the same object: with the horizontal fit at PreferredSize the
// rectangle's width becomes the text's preferred width (the text laid out on one line with its own font and
// size). The engine's layout pass fits every active and enabled fitter once a frame, after the late updates
// and before the end-of-frame waits resume, so a routine that changes the text or its size and waits for
// the end of the frame reads the width that follows. SetLayoutHorizontal fits at once.
class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;

    // Nothing while unconstrained, or without a text or a rect transform beside it.
    void SetLayoutHorizontal();

    std::string TypeName() const override { return "ContentSizeFitter"; }

protected:
    // Joins the running engine's layout pass.
    void OnAttached() override;
};

}  // namespace eng
