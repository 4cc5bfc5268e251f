#pragma once

namespace eng {
class GameObject;
}

namespace game {
class ScrollViewBase;
}

namespace game::lists {

// The two markers of a scrolling list that say more rows lie above or below the view. With content no
// taller than the view (or no view) both are hidden; otherwise, by the vertical position p (1 top, 0 bottom):
// at or below `bottomAt` only the more-above marker shows, at or above `topAt` only the more-below marker,
// between them both. A shown marker plays its keyed animation (0 above, 1 below) when it has an animator.
// Stateless; main thread only.
class ScrollMarkers {
public:
    ScrollMarkers() = delete;

    static void Update(const ScrollViewBase* view, eng::GameObject* above, eng::GameObject* below,
                       float bottomAt, float topAt);
    static void Hide(eng::GameObject* above, eng::GameObject* below);
    // The same for a list that says itself whether it scrolls and where it stands (`position` is read only
    // when `scrollable`).
    static void Show(eng::GameObject* above, eng::GameObject* below, bool scrollable, float position,
                     float bottomAt, float topAt);
};

}  // namespace game::lists
