#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class KeyGuideEntry;
}

namespace game::lists {

// The page number and the page count of a paged list, as two texts with a separator between them, four
// decorations (the second and fourth shown with the numbers), an arrow animation for each direction of a page
// turn, and the keys that turn the page.
class PageIndicator : public eng::MonoBehaviour {
public:
    static constexpr const char* kArrowTrigger = "Play";
    static constexpr std::size_t kDecorationCount = 4;

    // Each part may be missing.
    std::array<eng::Ref<eng::GameObject>, kDecorationCount> decorations;
    eng::Ref<eng::Text> currentText;
    eng::Ref<eng::Text> totalText;
    eng::Ref<eng::Text> separatorText;
    eng::Ref<eng::Animator> forwardArrow;
    eng::Ref<eng::Animator> backwardArrow;
    // The keys that turn the page back (input 9) and forward (input 10).
    eng::Ref<KeyGuideEntry> backwardKeys;
    eng::Ref<KeyGuideEntry> forwardKeys;

    // An indicator on the object with its four decorations and its three texts as children (the arrows and
    // the page keys left out).
    static PageIndicator* Build(eng::GameObject* object);

    // Cleared, then decorations 2 and 4, both numbers and the separator (with its message text) shown.
    void Setup();
    // Every decoration and the three texts hidden, the texts emptied and back in the normal colour.
    void Clear();
    // Both numbers shown with their texts.
    void SetPages(std::int32_t current, std::int32_t total);
    // The separator shown with message key 14's text.
    void ShowSeparator();
    // Shows decoration 1 to 4 (another number does nothing).
    void ShowDecoration(std::int32_t number);
    void ShowCurrent();
    void ShowTotal();
    // The forward arrow plays only while both arrows are active and enabled; the backward arrow while it is.
    void PlayForward();
    void PlayBackward();
    // Each key entry shows its input's keys without a text; a missing entry is skipped.
    void ShowKeyGuides();

    std::string TypeName() const override { return "PageIndicator"; }
};

}  // namespace game::lists
