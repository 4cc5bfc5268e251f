#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class IconLabelView;
}  // namespace game

namespace game::title {

// The panel above the member slot picker that names the record being placed: a caption composed of the
// record's name (with its icon) and three part labels, a value label and two further labels. Every operation
// skips a missing part. Main thread only.
class PickTargetPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> iconLabel;
    eng::Ref<eng::Text> firstPart;
    eng::Ref<eng::Text> secondPart;
    eng::Ref<eng::Text> furtherLabelA;
    eng::Ref<eng::Text> furtherLabelB;
    eng::Ref<eng::Text> valueLabel;
    // Left alone by Clear and Reset.
    eng::Ref<eng::GameObject> furtherPart;
    eng::Ref<eng::Text> thirdPart;

    // Reset, then the labels shown again with empty texts (the third part's label component enabled only:
    // the caption's layout shows it when it has a part to hold).
    void Clear();
    // The icon label cleared and the six labels hidden, emptied and given the normal text colour.
    void Reset();

    std::string TypeName() const override { return "title::PickTargetPanel"; }
};

}  // namespace game::title
