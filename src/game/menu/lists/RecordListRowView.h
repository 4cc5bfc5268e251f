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
class IconLabelView;
}

namespace game::lists {

// The parts of a record list row: three parts the owning screens use, the name (icon and text), the caption,
// the value and an extra label; it remembers the name it wrote last, so an unchanged name is not written
// again. Every part may be missing. Main thread only.
class RecordListRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> firstPart;
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;
    eng::Ref<IconLabelView> namePart;
    eng::Ref<eng::GameObject> partC;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> valueLabel;
    eng::Ref<eng::Text> extraLabel;

    // The name hidden and cleared; the caption hidden and emptied in the caption colour, then given key 21's
    // text; the value and extra labels hidden and emptied in the normal colour.
    void Reset();
    // Reset, then the name and the extra label shown.
    void ResetAndShow();
    // The text (markup removed) written only when it differs from the name written last.
    void SetName(const std::string& text);
    // The name's and the value's colour.
    void SetColor(std::uint32_t packed);
    void SetValueVisible(bool visible);
    void SetNameVisible(bool visible);
    void SetValueText(const std::string& text);

    const std::string& previousName() const { return previousName_; }

    std::string TypeName() const override { return "lists::RecordListRowView"; }

private:
    std::string previousName_;
};

}  // namespace game::lists
