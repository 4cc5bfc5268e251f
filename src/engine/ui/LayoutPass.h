#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace eng {

class ContentSizeFitter;

// The running engine's layout pass: in the post-late phase of every frame it fits each content size fitter
// that is alive, enabled and active in the hierarchy, in the order they were added; fitters that are gone
// leave the pass.
class LayoutPass {
public:
    // Hooks Step into the post-late phase of the engine that is running now.
    LayoutPass();
    static LayoutPass& Current();

    void Add(ContentSizeFitter* fitter);
    void Step();

private:
    std::vector<Ref<ContentSizeFitter>> fitters_;
};

}  // namespace eng
