#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

// The labels and rectangles of a scroll text roll: one label per paragraph, copied from the line template
// under the content parent, the offsets rectangle that frames the roll, the viewport and the content that
// moves through it. Main thread only.
class ScrollTextView : public eng::MonoBehaviour {
public:
    // What follows every line inside a paragraph.
    static constexpr const char* kLineSeparator = "\n";

    eng::Ref<eng::Text> linePrefab;
    eng::Ref<eng::Transform> contentParent;
    std::vector<eng::Ref<eng::Text>> lines;
    eng::Ref<eng::GameObject> optionalPart;
    eng::Ref<eng::RectTransform> offsetsRect;
    eng::Ref<eng::RectTransform> viewportRect;
    eng::Ref<eng::RectTransform> contentRect;

    // The paragraphs of the text, a label each.
    void SetText(const std::string& text);
    // A paragraph ends at every empty line (an empty line right after another makes an empty paragraph).
    static std::vector<std::string> SplitParagraphs(const std::string& text);
    void ClearLines();
    void AddLines(std::size_t count);
    void SetFontSize(std::int32_t size);
    void SetColor(std::uint32_t packedColour);
    void SetAlignment(std::int32_t alignment);
    // The offsets rectangle's lower-left offset becomes (a, d) and its upper-right one (c, b).
    void SetOffsets(float a, float b, float c, float d);
    void ShowLines();
    bool IsOptionalPartMissing() const { return !optionalPart; }

    std::string TypeName() const override { return "ScrollTextView"; }
};

}  // namespace game
