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
// for the parameters that have one a second value beside the first (its separator and number). The row
// knows which parameter kinds it shows; the panel writes them. Main thread only.
class LabelValueRow : public eng::MonoBehaviour {
public:
    // The separator's fixed text before the second value.
    static constexpr const char* kSecondSeparator = "/";

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> valueLabel;
    eng::Ref<eng::GameObject> mark;
    // The second value's parts: their holder, the separator and the number.
    eng::Ref<eng::GameObject> secondPart;
    eng::Ref<eng::Text> secondSeparator;
    eng::Ref<eng::Text> secondValue;
    // The parameter kind of the first value, and of the second (0: none).
    std::int32_t firstType = 0;
    std::int32_t secondType = 0;

    // The name into the name label and the number into the value label.
    void Set(const std::string& name, std::int32_t number);
    void SetMarkVisible(bool shown);
    // Shows or hides the second value's parts.
    void SetVisible(bool shown);
    // Nothing without the second value's part.
    void SetSecondValue(std::int32_t number);
    // With the second value's part: its labels cleared and shown, the separator's text and the placeholder
    // of an unknown value (message key 195) in the number. Nothing without the part.
    void ShowDefault();

    std::string TypeName() const override { return "LabelValueRow"; }
};

}  // namespace game
