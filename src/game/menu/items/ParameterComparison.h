#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {
class OwnedCharacter;
class OwnedItem;
}  // namespace game

namespace game::items {

// One parameter row of the equipment comparison: the parameter's name, its current value, the value it
// would have with the candidate and an arrow (up in colour 6 at +45 degrees, down in colour 5 at -45,
// none for an equal value), and two fixed marks. Every part is optional. Main thread only.
class ParameterCompareRow : public eng::MonoBehaviour {
public:
    // The fixed texts of the two marks.
    static constexpr const char* kMarkText = "*";
    static constexpr float kArrowAngle = 45.0f;

    // Prefab settings: the parameter kind (0: a row without values) and the parts.
    std::int32_t parameterType = 0;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Image> arrow;
    eng::Ref<eng::Text> newValueText;
    eng::Ref<eng::Text> currentValueText;
    eng::Ref<eng::Text> extraMark;
    eng::Ref<eng::Text> comparisonMark;

    // Every part hidden and emptied (the name in colour 3, the rest 0) and shown again; the marks' fixed
    // text; the name of the parameter kind.
    void Reset();
    void SetCurrentValue(std::int32_t value);
    void SetNewValue(std::int32_t value);
    void ShowEqual();
    void ShowUp();
    void ShowDown();
    void ShowSameItemLook(bool markFlag);
    void ShowComparisonLook(bool markFlag);
    float PreferredNameWidth() const;
    void SetNameWidth(float width);
    // The arrow's angle about the z axis as last set.
    float arrowAngle() const { return arrowAngle_; }

    std::string TypeName() const override { return "items::ParameterCompareRow"; }

private:
    void ShowArrow(std::int32_t colour, float angle, bool shown);

    float arrowAngle_ = 0.0f;
};

// The column of parameter rows of the equipment comparison, in layout order. Main thread only.
class ParameterComparisonPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::vector<eng::Ref<ParameterCompareRow>> rows;

    void ResetRows();
    // Every row's name column as wide as the widest name.
    void AlignNameWidths();
    // For every row: the character's value now and with the item in the slot (worked out on a copy; the
    // character is left as it is), with the arrow of their difference.
    virtual void Compare(const OwnedCharacter& character, const OwnedItem& item, std::int32_t slot);
    // Current values only: new values, arrows and comparison marks hidden.
    void ShowSameItemLook();
    void ShowComparisonLook();
    // The value of the parameter kind the comparison reads.
    static std::int32_t Evaluate(const OwnedCharacter& character, std::int32_t parameterType,
                                 std::int32_t mode);

    std::string TypeName() const override { return "items::ParameterComparisonPanel"; }
};

}  // namespace game::items
