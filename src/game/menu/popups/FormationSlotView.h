#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class AnimatedButton;
class ConditionDisplay;

// The parts of one line of the party formation screen: the character's field graphic, where the two
// cursors sit, the button with its highlight, the frame shown while the line is usable and the number of
// the numbered layout.
class FormationSlotView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<ConditionDisplay> graphic;
    eng::Ref<eng::GameObject> cursorTarget;
    eng::Ref<eng::GameObject> markerTarget;
    eng::Ref<AnimatedButton> button;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::Text> numberLabel;

    ConditionDisplay* GetGraphic() const { return graphic.get(); }
    eng::GameObject* GetCursorTarget() const { return cursorTarget.get(); }
    eng::GameObject* GetMarkerTarget() const { return markerTarget.get(); }
    AnimatedButton* GetButton() const { return button.get(); }
    eng::GameObject* GetFrame() const { return frame.get(); }
    eng::Text* GetNumberLabel() const { return numberLabel.get(); }

    // The graphic and the number hidden.
    void Clear();

    std::string TypeName() const override { return "FormationSlotView"; }
};

}  // namespace game
