#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace game {
class KeyGuideEntry;
}

namespace game::lists {

// The page number and the page count of a paged list, as two texts, with an arrow animation for each
// direction of a page turn.
class PageIndicator : public eng::MonoBehaviour {
public:
    static constexpr const char* kArrowTrigger = "Play";

    eng::Ref<eng::Text> currentText;
    eng::Ref<eng::Text> totalText;
    eng::Ref<eng::Animator> forwardArrow;
    eng::Ref<eng::Animator> backwardArrow;
    // The keys that turn the page back (input 9) and forward (input 10).
    eng::Ref<KeyGuideEntry> backwardKeys;
    eng::Ref<KeyGuideEntry> forwardKeys;

    void SetPages(std::int32_t current, std::int32_t total);
    // Both texts hidden and back in the normal colour.
    void Reset();
    // The forward arrow plays only while both arrows are active and enabled; the backward arrow while it is.
    void PlayForward();
    void PlayBackward();
    // Each key entry shows its input's keys without a text; a missing entry is skipped.
    void ShowKeyGuides();

    std::string TypeName() const override { return "PageIndicator"; }
};

}  // namespace game::lists
