#pragma once

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class VerticalListScroller;

// The frame of a scrolling list: its scroll view, the cursor's parent and the two indicators that more
// rows lie above or below. Main thread only.
struct ScrollFrameParts {
    eng::Ref<VerticalListScroller> scrollView;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> moreAbove;
    eng::Ref<eng::GameObject> moreBelow;

    void Hide() const;
    // Hidden and shown again, so that their show animations start over.
    void Refresh() const;
};

}  // namespace game
