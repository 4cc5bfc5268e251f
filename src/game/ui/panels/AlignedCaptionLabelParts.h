#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class LayoutGroup;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;

// The parts of an aligned caption label: the name with its icon, the layout group that aligns it, and the
// caption under it with the object shown with the caption.
class AlignedCaptionLabelParts : public eng::MonoBehaviour {
public:
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::LayoutGroup> layout;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::GameObject> captionObject;

    void ClearName();

    std::string TypeName() const override { return "AlignedCaptionLabelParts"; }
};

}  // namespace game
