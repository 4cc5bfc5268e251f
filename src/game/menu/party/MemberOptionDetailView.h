#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class OptionEntryRow;

// The parts of the pointer option detail page: the option's name, three captions with their value labels (the
// second value shows the option's extra text), the description, the action button and its label, the cost
// caption and number, one row per taught entry, the title's anchor, button and animator, the held and usable
// markers and the row cursor's parent. Every part may be missing. Main thread only.
class MemberOptionDetailView : public eng::MonoBehaviour {
public:
    // The captions' message places.
    static constexpr std::int32_t kCaptionAPlace = 600;
    static constexpr std::int32_t kCaptionBPlace = 545;
    static constexpr std::int32_t kCaptionCPlace = 544;

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> captionA;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Text> captionC;
    eng::Ref<eng::Text> valueA;
    eng::Ref<eng::Text> valueB;
    eng::Ref<eng::Text> valueC;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Button> actionButton;
    eng::Ref<eng::Text> actionLabel;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> costNumber;
    std::vector<eng::Ref<OptionEntryRow>> rows;
    eng::Ref<eng::GameObject> titleAnchor;
    eng::Ref<eng::Button> titleButton;
    eng::Ref<eng::Animator> titleAnimator;
    eng::Ref<eng::GameObject> heldMarker;
    eng::Ref<eng::GameObject> usableMarker;
    eng::Ref<eng::GameObject> rowCursorParent;

    // Every label reset (captions in the caption colour, values in the normal one) and the captions given
    // their texts (places 600, 545, 544 and the cost's 455).
    void Clear();
    // Clear, then every label and the action button's label shown.
    void Show();
    // The cost caption and number together.
    void SetCostVisible(bool visible);

    std::string TypeName() const override { return "MemberOptionDetailView"; }
};

}  // namespace game
