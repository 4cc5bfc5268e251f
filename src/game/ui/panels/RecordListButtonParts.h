#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class EventTrigger;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of a record list button: the background the list's cursor follows, the name label, the button
// with its animator, and the press source whose pointer-down reports a press. Missing parts are skipped.
class RecordListButtonParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> background;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::EventTrigger> pressSource;

    // Clear, then the background and the label shown again.
    void Reset();
    // The background and the label hidden, the label emptied and in the normal colour.
    void Clear();
    void SetName(const std::string& text);
    void SetColor(std::uint32_t packedColour);
    void ShowBackground();
    void ShowName();

    std::string TypeName() const override { return "RecordListButtonParts"; }
};

}  // namespace game
