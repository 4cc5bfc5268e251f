#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace game {
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::options {

// The parts of one parameter row: the label, the change arrow, the new and the current value and the two
// placeholders (beside the current and beside the new value).
class StatCompareRowView : public eng::MonoBehaviour {
public:
    // The text a placeholder shows for a parameter that has no number to show.
    static constexpr const char* kPlaceholderText = "-";

    eng::Ref<eng::RectTransform> layout;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Image> arrow;
    eng::Ref<eng::Text> newValue;
    eng::Ref<eng::Text> currentValue;
    eng::Ref<eng::Text> placeholderA;
    eng::Ref<eng::Text> placeholderB;

    // Label emptied in the caption colour; the values and placeholders emptied in the normal colour.
    void Reset();
    // Reset, then label, values and arrow shown and both placeholders shown with the placeholder text.
    void ResetAndShow();

    std::string TypeName() const override { return "options::StatCompareRowView"; }
};

// One parameter of the comparison: its type and its view.
class StatCompareRow : public eng::MonoBehaviour {
public:
    eng::Ref<StatCompareRowView> view;
    std::int32_t parameterType = 0;

    // The view reset and shown, the label the parameter's name.
    void Setup();
    void SetCurrentValue(std::int32_t value);
    void SetNewValue(std::int32_t value);
    // The three looks: the new value, the arrow and the second placeholder in one colour (normal, lower,
    // higher), the arrow turned 0, -45 or +45 degrees about z, hidden for the same value.
    void ShowSame();
    void ShowLower();
    void ShowHigher();
    // The current-only look and the comparison look.
    void ShowCurrentOnly();
    void ShowComparisonColumns();
    float LabelWidth() const;
    void SetLayoutWidth(float width);

    std::string TypeName() const override { return "options::StatCompareRow"; }

private:
    void ShowLook(std::int32_t colourEntry, float angle, bool arrowShown);
};

// The column of parameter rows beside the equipment pages: the member's current values, or in the candidate
// list the values with the focused item fitted and an arrow for the change.
class StatCompareList : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> header;
    std::vector<eng::Ref<StatCompareRow>> rows;

    // The header restarted, every row set up, the labels given the widest label's width.
    void Setup();
    void ShowCurrent(const OwnedCharacter& character);
    // The values of a copy of the character with the item in the slot kind against the character's own.
    void ShowComparison(const OwnedCharacter& character, const OwnedItem& item, std::int32_t slotKind);
    void ResetRows();
    void ShowNewColumn();

    // The value the rules give the character for a parameter type (flag 1: the value form, 0: the other).
    static std::int32_t Evaluate(const OwnedCharacter& character, std::int32_t type, std::int32_t flag);
    // The form the comparison reads, by the equipment screen's rules.
    static std::int32_t CompareFlag();

    std::string TypeName() const override { return "options::StatCompareList"; }
};

}  // namespace game::options
