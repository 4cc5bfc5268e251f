#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConditionStrip;

// The parts one entry of the target name list shows: the name under its root (a long and a short label, both
// given the name), the slot's button, the part shown for a unit with its plain layout (the name alone, also a
// foe's) and its condition layout (the name with the condition icons), and the all-targets entry with its
// arrow and its side-switch button. Main thread only.
class TargetNameSlotView : public eng::MonoBehaviour {
public:
    // The two boolean parameters of the button's animator.
    static constexpr const char* kMarkedParameter = "marked";
    static constexpr const char* kHighlightedParameter = "highlighted";

    eng::Ref<eng::GameObject> nameRoot;
    eng::Ref<eng::Component> root;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> shortNameLabel;
    eng::Ref<eng::Button> buttonHolder;
    // On the button's object: its marked and highlighted looks.
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> unitPart;
    eng::Ref<eng::Component> allEntry;
    // The all-targets entry's arrow (turned to the side it points at) and its side-switch button.
    eng::Ref<eng::Component> arrow;
    eng::Ref<eng::Button> switchButton;
    eng::Ref<eng::GameObject> plainPart;
    eng::Ref<eng::GameObject> conditionPart;
    // The condition icons of the condition layout.
    eng::Ref<ConditionStrip> conditionStrip;

    // The plain slot on the object: every part a child of it, the button and its animator on the object
    // itself.
    static TargetNameSlotView* Build(eng::GameObject* object);

    void SetName(const std::string& text);
    void SetNameColor(std::uint32_t packed);
    // The name with its condition icons and the short name; the plain layout hidden.
    void ShowConditionLayout();
    void ShowPlainLayout();
    void SetUnitPartShown(bool shown);
    // The animator's two parameters, only while it is active and enabled.
    void SetLooks(bool marked, bool highlighted);
    // The name root, both labels and the plain part hidden, the labels emptied in the normal text colour.
    void Clear();
    // Clear, then the name root and the long label shown again.
    void ClearAndShow();

    std::string TypeName() const override { return "TargetNameSlotView"; }
};

}  // namespace game
