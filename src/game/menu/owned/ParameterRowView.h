#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::owned {

// The five labels of a parameter row: the name, the second value's caption, the second value, the first
// value and the mark. Every operation skips a missing label.
class ParameterRowView : public eng::MonoBehaviour {
public:
    // The mark of a row with nothing to show, the same for every row.
    static constexpr const char* kPlaceholderMark = "-";
    // The second caption's text of the empty look, by its place in the menus' key table.
    static constexpr std::int32_t kEmptyCaptionPlace = 195;

    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> secondCaption;
    eng::Ref<eng::Text> secondValue;
    eng::Ref<eng::Text> firstValue;
    eng::Ref<eng::Text> mark;

    // Every label emptied in its colour (the name in its own); the second caption hidden.
    void Reset();
    // Reset, then the name, the values and the placeholder mark shown; the second caption keeps its empty
    // text hidden.
    void SetEmpty();
    void SetSecondCaptionEmptyText();
    void ShowPlaceholderMark();

    void SetName(const std::string& text);
    void SetFirstValue(const std::string& text);
    void SetSecondValue(const std::string& text);
    void SetSecondCaption(const std::string& text);
    void SetMark(const std::string& text);
    // The second caption and the second value together.
    void SetSecondVisible(bool visible);
    void SetMarkVisible(bool visible);

    std::string TypeName() const override { return "owned::ParameterRowView"; }
};

}  // namespace game::owned
