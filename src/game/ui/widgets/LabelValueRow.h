#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One parameter row of a member's parameter list: the parameter's name and value, a mark beside them, and
// for the parameters that have one an arrow and a second value beside the first. The row knows which
// parameter kinds it shows; the panel writes them and decides which parts show. Main thread only.
class LabelValueRow : public eng::MonoBehaviour {
public:
    // The mark's fixed text.
    static constexpr const char* kMark = "*";

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> valueLabel;
    eng::Ref<eng::Text> markLabel;
    // The second value's parts: their holder, the arrow before the number and the number.
    eng::Ref<eng::GameObject> secondPart;
    eng::Ref<eng::Text> arrowLabel;
    eng::Ref<eng::Text> secondValue;
    // The parameter kind of the first value, and of the second (0: none).
    std::int32_t firstType = 0;
    std::int32_t secondType = 0;

    // The name into the name label and the number into the value label.
    void Set(const std::string& name, std::int32_t number);
    void SetMarkVisible(bool shown);
    // Shows or hides the arrow and the second value.
    void SetVisible(bool shown);
    // Nothing without the second value's part.
    void SetSecondValue(std::int32_t number);
    // The empty look, with the second value's part (nothing without it): every label emptied in its
    // cleared colour (the name in the caption colour, the others in the normal one); the name, the value,
    // the holder and the empty second value shown; the mark's fixed text shown; the arrow's text (message
    // key 195) written but left hidden, for the panel to show with SetVisible where the kind pairs.
    void ShowDefault();

    std::string TypeName() const override { return "LabelValueRow"; }
};

}  // namespace game
