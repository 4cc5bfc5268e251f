#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Selectable;
class Text;
}  // namespace eng

namespace game {

// The parts of one row of the message key checker's list: its root, its button, its label and the part
// that shows it selected.
class MessageKeyRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Selectable> selectionTarget;

    std::string TypeName() const override { return "MessageKeyRowView"; }
};

}  // namespace game
